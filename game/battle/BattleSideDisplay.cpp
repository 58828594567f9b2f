/*
 * Looks up the tagged combatant only while it holds none, then passes it to the buff row and the
 * health text on every update.
 */
#include "game/battle/BattleSideDisplay.h"

#include "engine/core/GameObject.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Graphic.h"
#include "game/buffs/display/BuffLayOut.h"
#include "game/combatants/Entity.h"

REGISTER_COMPONENT(BattleSideDisplay, FIELD(sideTag), FIELD(buffRow), FIELD(healthText))

void BattleSideDisplay::Update() {
    if (!entity) {
        engine::GameObject* go = engine::GameObject::FindWithTag(sideTag);
        entity = go ? go->GetComponent<Entity>() : nullptr;
    }
    Entity* shown = entity.get();
    if (buffRow && buffRow->entity.get() != shown) buffRow->entity = shown;
    if (!healthText) return;
    // The first number tells a missing combatant, shown as empty text, from one at 0/0. Fractions
    // are cut: 12.7 of 60 reads 12/60.
    const std::array<int, 3> key{shown ? 1 : 0, shown ? static_cast<int>(shown->curHealth()) : 0, shown ? shown->maxHealth : 0};
    health_.Show(*healthText, key, [&key] {
        return key[0] ? std::to_string(key[1]) + "/" + std::to_string(key[2]) : std::string();
    });
}
