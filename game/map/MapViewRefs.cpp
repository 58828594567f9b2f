/*
 * Fills the view references by object name and switches the map with its two border pieces as one.
 * GetRoomAndMap has to run before SetMapShown, which silently passes over references that are
 * still null.
 */
#include "game/map/MapViewRefs.h"

#include "game/map/PlayerMoveInMap.h"

namespace {

void FindOnce(engine::Ref<engine::GameObject>& ref, const char* name) {
    if (!ref) ref = engine::GameObject::FindIncludingInactive(name);
}

void SetShown(engine::Ref<engine::GameObject>& ref, bool shown) {
    if (engine::GameObject* go = ref.get()) go->SetActive(shown);
}

}  // namespace

void MapViewRefs::GetRoomAndMap() {
    FindOnce(room, "RoomInBack");
    FindOnce(shore, "ShoreInBack");
    FindOnce(adventure, "AdventureInBack");
    FindOnce(map, "Content");
    // The move component is fetched only together with the marker, so a player reference set
    // elsewhere leaves playerMove as it is.
    if (!player) {
        FindOnce(player, "Player");
        if (engine::GameObject* marker = player.get()) playerMove = marker->GetComponent<PlayerMoveInMap>();
    }
    FindOnce(mapButtom, "MapButtom");
    FindOnce(mapTop, "MapTop");
}

void MapViewRefs::SetMapShown(bool shown) {
    SetShown(mapButtom, shown);
    SetShown(mapTop, shown);
    SetShown(map, shown);
}
