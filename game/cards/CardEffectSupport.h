#pragma once
// What the card effect routines of Entity share: a card's constants read through its class, and the
// player strike split from its follow-ups, for the cards that put a step of their own in between.
#include <memory>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/cards/BaseCard.h"
#include "game/combatants/Entity.h"
#include "game/framework/ResourceManager.h"

namespace card_effects {

// The card as its class; the class's construction defaults when a routine runs without its card.
template <class C>
const C& ConstantsOf(BaseCard* card) {
    if (auto* own = dynamic_cast<C*>(card)) return *own;
    static const C defaults;
    return defaults;
}

// The opponent's scene object, for its floating numbers; null once it is gone.
inline engine::GameObject* TargetObject(const Entity& self) {
    Entity* target = self.Target();
    return target ? target->gameObject() : nullptr;
}

// The strike alone: d = the final damage of `atk` against the opponent, taken off its health. 0 and
// nothing spent without an opponent.
inline float Strike(Entity& self, float atk) {
    Entity* target = self.Target();
    if (!target) return 0;
    const float d = self.ComputeFinalDamage(atk, target);
    target->SetCurHealth(target->curHealth() - d);
    return d;
}

// The usual follow-ups of a player strike that dealt d, in their usual order.
inline void StrikeFollowUps(Entity& self, float d) {
    self.HandleLoseCoins();
    self.HandleBothLoss(static_cast<int>(d));
    self.HurtUITextShow(d, TargetObject(self), E_Type_NumColor::hurt);
    self.HandleLouDianBUFF();
    self.HandleReflectDamage(1);
    self.HandleVampire();
}

// The strike of the cards that mark the monster (B_006's bleeding, B_033's fragility): electric
// leakage reacts before the health drops, and the mark goes on after the hurt number.
inline void MarkingStrike(Entity& self, float atk, const std::string& buffName, int level) {
    Entity* target = self.Target();
    if (!target) return;
    const float d = self.ComputeFinalDamage(atk, target);
    self.HandleLouDianBUFF();
    target->SetCurHealth(target->curHealth() - d);
    self.HandleLoseCoins();
    self.HandleBothLoss(static_cast<int>(d));
    self.HurtUITextShow(d, target->gameObject(), E_Type_NumColor::hurt);
    target->AddOrIncreaseBuff(buffName, level);
    self.HandleReflectDamage(1);
    self.HandleVampire();
}

// A card object made from a template through the resource manager and named after its short id;
// null (with a warning) when the template is missing.
inline BaseCard* MakeCard(const std::string& path, const std::string& name) {
    engine::GameObject* obj = ResourceManager::GetInstance().Load<engine::GameObject>(path);
    if (!obj) {
        engine::Debug::LogWarning("无法找到卡牌预制体: " + name);
        return nullptr;
    }
    obj->name = name;
    auto* card = obj->GetComponent<BaseCard>();
    if (!card) {
        engine::Debug::LogWarning("无法找到卡牌预制体: " + name);
        engine::Destroy(obj);
    }
    return card;
}

}  // namespace card_effects
