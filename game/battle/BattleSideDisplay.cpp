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
    healthText->text = shown ? std::to_string(static_cast<int>(shown->curHealth())) + "/" +
                                   std::to_string(shown->maxHealth)
                             : std::string();
}
