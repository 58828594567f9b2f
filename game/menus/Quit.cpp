/*
 * Links one game event to one animator flag for as long as the component exists.
 */
#include "game/menus/Quit.h"

#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/framework/EventCenterMgr.h"
#include "game/framework/EventNames.h"

REGISTER_COMPONENT(Quit)

void Quit::Awake() {
    animator = GetComponent<engine::Animator>();
    EventCenterMgr::GetInstance().AddEventListener(EventName::MonsterFled, this, "quit", [this] {
        if (animator) animator->SetBool("Quit", true);
    });
}

// The listener holds this object's address, so it must not outlive it.
void Quit::OnDestroy() { EventCenterMgr::GetInstance().RemoveEventListeners(this); }
