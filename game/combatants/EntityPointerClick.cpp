/*
 * Walks up from the object under the pointer to the nearest Entity and toggles its buff panel when
 * that owner passes as player or monster.
 */
#include "game/combatants/EntityPointerClick.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/combatants/Entity.h"

REGISTER_COMPONENT(EntityPointerClick)

void EntityPointerClick::OnPointerClick(engine::PointerEventData& eventData) {
    engine::Debug::Log("{0}", 1);
    engine::GameObject* hit = eventData.pointerCurrentRaycast.gameObject.get();
    if (!hit) return;
    auto* entity = hit->GetComponentInParent<Entity>();
    if (!entity) return;
    const engine::GameObject* owner = entity->gameObject();
    // Tag or name is enough, and the word may stand anywhere in the name: "Monster(Clone)"
    // qualifies without a tag.
    const bool isPlayer = owner->tag() == "Player" || owner->name.find("Player") != std::string::npos;
    const bool isMonster = owner->tag() == "Enemy" || owner->name.find("Monster") != std::string::npos;
    if (isPlayer || isMonster) entity->ToggleBuffPanel();
}
