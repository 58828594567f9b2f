/*
 * Opens and closes the episode panel by key and keeps the map display's text up to date. The
 * display is loaded in the panel's callback and remembered in obj, which is the only handle Hide
 * has for destroying it. MapInfoDisplay takes its values from the map and the marker anew on each
 * refresh, so it needs no notice of a move.
 */
#include "game/map/PanelShowController.h"

#include "engine/core/Debug.h"
#include "engine/core/Input.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Graphic.h"
#include "game/framework/ResourceManager.h"
#include "game/framework/UIManager.h"
#include "game/map/MapManager.h"
#include "game/map/PlayerMoveInMap.h"

REGISTER_COMPONENT_DERIVED(EpisodesInGamePanel, BasePanel)
REGISTER_COMPONENT(PanelShowController)
REGISTER_COMPONENT(MapInfoDisplay, FIELD(seedText), FIELD(floorText))

namespace {
constexpr const char* kPanel = "Episodes In Game";
}  // namespace

void PanelShowController::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::N)) {
        UIManager::GetInstance().ShowPanel<EpisodesInGamePanel>(kPanel, E_UI_Layer::Top, [this](EpisodesInGamePanel*) {
            engine::Debug::Log("面板显示成功");
            if (engine::GameObject* display = ResourceManager::GetInstance().Load<engine::GameObject>("UI/MapManager")) {
                display->name = "MapManager";
                // A second N replaces the display instead of leaving one behind that M cannot reach.
                if (engine::GameObject* old = obj.get()) engine::Destroy(old);
                obj = display;
            }
        });
    }
    if (engine::Input::GetKeyDown(engine::KeyCode::M)) Hide();
}

// Also runs when the controller is destroyed, possibly with no display made; the null check and
// the reset of obj make repeated calls harmless.
void PanelShowController::Hide() {
    UIManager::GetInstance().HidePanel(kPanel);
    if (engine::GameObject* display = obj.get()) engine::Destroy(display);
    obj = nullptr;
}

void MapInfoDisplay::Refresh() {
    const MapManager* map = MapManager::Instance();
    if (engine::Text* seed = seedText.get()) seed->text = map ? "地图种子：" + map->seedName : std::string("地图种子：无");
    engine::Text* floor = floorText.get();
    if (!floor) return;
    const PlayerMoveInMap* marker = PlayerMoveInMap::Instance();
    // The marker starts with its floor equal to maxTopConut, which stands for not having entered.
    // With 12 floors, 12 gives this text, 11 is shown as floor 1 and 0 as floor 12.
    if (!marker || marker->NowFloor() >= marker->maxTopConut) {
        floor->text = "尚未入图";
        return;
    }
    // Floors are shown counting down from the entrance, the final room last.
    floor->text = "第" + std::to_string(marker->maxTopConut - marker->NowFloor()) + "层";
}
