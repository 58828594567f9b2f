/*
 * Makes the player combatant when the view is enabled and destroys it when the view is disabled.
 */
#include "game/map/BattleRoomView.h"

#include "engine/core/Transform.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Resources.h"

REGISTER_COMPONENT(BattleRoomView, FIELD(playerPrefab), FIELD(playerPlace))

void BattleRoomView::OnEnable() {
    // A combatant that still exists is kept, so there are never two from this view.
    if (!playerPrefab || combatant) return;
    engine::GameObject* place = playerPlace.get();
    combatant = engine::Instantiate(playerPrefab, place ? place->transform() : transform(), false);
    if (engine::GameObject* made = combatant.get()) made->name = playerPrefab->name;
}

void BattleRoomView::OnDisable() {
    if (engine::GameObject* made = combatant.get()) engine::Destroy(made);
    // Cleared so that the next OnEnable makes a new one.
    combatant = nullptr;
}
