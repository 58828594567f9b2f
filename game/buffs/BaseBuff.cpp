/*
 * Gives each buff its life cycle: it finds its combatant on its own object, listens for the settle
 * and round events, and leaves once usefulTime has run out. The round event just lowers the
 * number; Update notices the end and removes the entry and the behaviour. Subclasses add their
 * effects through BuffWork and OnBuffDestroyed and reach the combatant through LiveTarget.
 */
#include "game/buffs/BaseBuff.h"

#include "engine/resources/Resources.h"
#include "game/combatants/DamageNumber.h"
#include "game/combatants/Entity.h"
#include "game/framework/EventCenterMgr.h"
#include "game/framework/EventNames.h"
#include "game/framework/ResourceManager.h"

void BaseBuff::Awake() {
    canvas = engine::GameObject::Find("Canvas");
    effectTarget = GetComponent<Entity>();
    targetRef_ = effectTarget;
    auto& center = EventCenterMgr::GetInstance();
    center.AddEventListener(EventName::SettleBuffs, this, &BaseBuff::BuffWork);
    center.AddEventListener(EventName::RoundAdvanced, this, &BaseBuff::HandleRoundEffect);
}

void BaseBuff::Update() {
    // The time must be set between attaching and the first Update, since it starts at 0 and would
    // end the buff at once.
    if (usefulTime > 0) return;
    if (Entity* target = LiveTarget()) {
        // A new behaviour of the same name may already have taken over the entry this frame.
        bool replaced = false;
        // Entries are keyed by name. If an old buff at 0 removed the entry while a fresh one of
        // the same name was running, the fresh one would lose its entry.
        for (BaseBuff* other : gameObject()->GetComponents<BaseBuff>())
            if (other != this && other->buffName == buffName && !other->IsPendingDestroy()) replaced = true;
        if (!replaced) target->buffDic.Remove(buffName);
    }
    engine::Destroy(this);
}

void BaseBuff::OnDestroy() {
    auto& center = EventCenterMgr::GetInstance();
    center.RemoveEventListener(EventName::SettleBuffs, this, &BaseBuff::BuffWork);
    center.RemoveEventListener(EventName::RoundAdvanced, this, &BaseBuff::HandleRoundEffect);
    // Runs after the listeners are gone, so events raised by the subclass's last step no longer
    // reach this buff.
    OnBuffDestroyed();
}

Entity* BaseBuff::LiveTarget() const {
    Entity* target = targetRef_.get();
    // An object marked for destruction can still be reached until it goes, so both the combatant
    // and its object are checked.
    if (!target || target->IsPendingDestroy() || target->gameObject()->IsPendingDestroy()) return nullptr;
    return target;
}

void BaseBuff::HurtUITextShow(float res, engine::GameObject* target, E_Type_NumColor numColor) {
    if (!target) return;
    engine::GameObject* number = ResourceManager::GetInstance().Load<engine::GameObject>("UI/GameScene/TextHurt");
    if (!number) return;
    if (canvas) number->transform()->SetParent(canvas->transform(), false);
    damageTextObj = number;
    ShowDamageNumber(number, res, target, numColor);
}
