// The effect routines of the normal tier's attack cards, each registered in the dispatch table beside
// it. Most follow the player hit sequence; several move a step of it, and say so.
#include <string>

#include "engine/core/Debug.h"
#include "game/battle/CardManager.h"
#include "game/cards/CardDispatch.h"
#include "game/cards/player/NormalAtkCards.h"
#include "game/combatants/CardEffectSupport.h"
#include "game/combatants/Entity.h"
#include "game/combatants/Monster.h"
#include "game/framework/EventCenterMgr.h"

using card_effects::ConstantsOf;
using card_effects::Strike;
using card_effects::StrikeFollowUps;
using card_effects::TargetObject;

namespace {
constexpr const char* kStunPath = "Prefabs/Card/Normal/U_003";
}  // namespace

// A heavy strike that stuns: two stun cards go to the head of the monster's queue, so it spends its
// next ticks paying for them. Coins are the last follow-up here.
void Entity::HandleCard_Normal_Atk_B_002(BaseCard* card) {
    const auto& self = ConstantsOf<Card_Normal_Atk_B_002>(card);
    Entity* target = Target();
    if (!target) return;
    const float d = Strike(*this, self.atk);
    HandleBothLoss(static_cast<int>(d));
    HurtUITextShow(d, TargetObject(*this), E_Type_NumColor::hurt);
    HandleLouDianBUFF();
    HandleReflectDamage(1);
    HandleVampire();
    HandleLoseCoins();
    engine::Debug::Log(target->gameObject()->name + "遭受重击");

    if (!target->IsPlayer()) {
        engine::Debug::Log("玩家使用002卡");
        auto* monster = dynamic_cast<Monster*>(target);
        for (int i = 0; i < 2; ++i) {
            BaseCard* stun = card_effects::MakeCard(kStunPath, "U_003");
            if (!stun) continue;
            stun->isEnemy = true;
            if (!monster) {
                // An opponent without a queue has nowhere to hold the stun.
                engine::Destroy(stun->gameObject());
                continue;
            }
            monster->AddOneCardToQueueHead(stun->gameObject());
            EventCenterMgr::GetInstance().EventTrigger("怪物卡牌消耗");
        }
        return;
    }
    // Played against the player (a monster replaying it): the stuns go into the player's draw pile.
    auto& deck = CardManager::Instance();
    engine::Debug::Log("直接给玩家的备用卡组中塞了两张，被赛前：{0}", deck.secondCards.size());
    if (auto stun = engine::Resources::Load<engine::Template>(kStunPath)) {
        deck.secondCards.push_back(stun);
        deck.secondCards.push_back(stun);
    }
    engine::Debug::Log("直接给玩家的备用卡组中塞了两张，被赛后：{0}", deck.secondCards.size());
}
REGISTER_CARD_EFFECT(Card_Normal_Atk_B_002, HandleCard_Normal_Atk_B_002, CardDispatch::Attack)

// Heavy strike and three rounds of bleeding; electric leakage reacts before the health drops.
void Entity::HandleCard_Normal_Atk_B_006(BaseCard* card) {
    const auto& self = ConstantsOf<Card_Normal_Atk_B_006>(card);
    Entity* target = Target();
    if (!target) return;
    const float d = ComputeFinalDamage(static_cast<float>(self.atk), target);
    HandleLouDianBUFF();
    target->SetCurHealth(target->curHealth() - d);
    HandleLoseCoins();
    HandleBothLoss(static_cast<int>(d));
    HurtUITextShow(d, target->gameObject(), E_Type_NumColor::hurt);
    target->AddOrIncreaseBuff(self.buff_name_blood, 3);
    HandleReflectDamage(1);
    HandleVampire();
}
REGISTER_CARD_EFFECT(Card_Normal_Atk_B_006, HandleCard_Normal_Atk_B_006, CardDispatch::Attack)

// The player pays in blood, then five strikes.
void Entity::HandleCard_Normal_Atk_B_007(BaseCard* card) {
    const auto& self = ConstantsOf<Card_Normal_Atk_B_007>(card);
    SetCurHealth(curHealth() - static_cast<float>(self.removeHealth));
    HurtUITextShow(static_cast<float>(self.removeHealth), gameObject(), E_Type_NumColor::hurt);
    StartCoroutine(ExecuteMultipleAttack(card, Target()));
}
REGISTER_CARD_EFFECT(Card_Normal_Atk_B_007, HandleCard_Normal_Atk_B_007, CardDispatch::Attack)

// A heal (with everything healing sets off), then four strikes.
void Entity::HandleCard_Normal_Atk_B_011(BaseCard* card) {
    const auto& self = ConstantsOf<Card_Normal_Atk_B_011>(card);
    SetCurHealth(curHealth() + static_cast<float>(self.resumeHealth));
    HandleResumeToAddTemporaryPower();
    HurtUITextShow(static_cast<float>(self.resumeHealth), gameObject(), E_Type_NumColor::resume);
    HandleCallingbloodlight(self.resumeHealth);
    StartCoroutine(ExecuteMultipleAttack(card, Target()));
}
REGISTER_CARD_EFFECT(Card_Normal_Atk_B_011, HandleCard_Normal_Atk_B_011, CardDispatch::Attack)

// A strike that heals when it kills; the kill is judged before the follow-ups.
void Entity::HandleCard_Normal_Atk_B_012(BaseCard* card) {
    const auto& self = ConstantsOf<Card_Normal_Atk_B_012>(card);
    if (!Target()) return;
    const float d = Strike(*this, self.atk);
    Entity* target = Target();
    if (!target || target->curHealth() <= 0) {
        SetCurHealth(curHealth() + static_cast<float>(self.resumeHealth));
        HurtUITextShow(static_cast<float>(self.resumeHealth), gameObject(), E_Type_NumColor::resume);
    }
    StrikeFollowUps(*this, d);
}
REGISTER_CARD_EFFECT(Card_Normal_Atk_B_012, HandleCard_Normal_Atk_B_012, CardDispatch::Attack)

// Only the shield goes: no strike, so no thorns, coins or life steal either.
void Entity::HandleCard_Normal_Atk_B_015(BaseCard*) {
    if (Entity* target = Target()) target->def = 0;
}
REGISTER_CARD_EFFECT(Card_Normal_Atk_B_015, HandleCard_Normal_Atk_B_015, CardDispatch::Attack)

// A strike that leaves the monster fragile for the next ones.
void Entity::HandleCard_Normal_Atk_B_016(BaseCard* card) {
    const auto& self = ConstantsOf<Card_Normal_Atk_B_016>(card);
    Entity* target = Target();
    if (!target) return;
    const float d = Strike(*this, static_cast<float>(self.atk));
    HandleLoseCoins();
    HandleBothLoss(static_cast<int>(d));
    HurtUITextShow(d, target->gameObject(), E_Type_NumColor::hurt);
    HandleLouDianBUFF();
    target->AddOrIncreaseBuff(self.buff_name_fragile, self.level_fragile);
    HandleReflectDamage(1);
    HandleVampire();
}
REGISTER_CARD_EFFECT(Card_Normal_Atk_B_016, HandleCard_Normal_Atk_B_016, CardDispatch::Attack)

// Shield first, then the strike; both numbers show together after the leakage check.
void Entity::HandleCard_Normal_Atk_B_017(BaseCard* card) {
    const auto& self = ConstantsOf<Card_Normal_Atk_B_017>(card);
    Entity* target = Target();
    if (!target) return;
    def += static_cast<float>(self.def + HandleExtraDef());
    const float d = Strike(*this, static_cast<float>(self.atk));
    HandleLoseCoins();
    HandleBothLoss(static_cast<int>(d));
    HandleLouDianBUFF();
    HurtUITextShow(static_cast<float>(self.def + HandleExtraDef()), gameObject(), E_Type_NumColor::def);
    HurtUITextShow(d, target->gameObject(), E_Type_NumColor::hurt);
    HandleReflectDamage(1);
    HandleVampire();
}
REGISTER_CARD_EFFECT(Card_Normal_Atk_B_017, HandleCard_Normal_Atk_B_017, CardDispatch::Attack)

// The counter: two strikes of 1.
void Entity::HandleCard_Normal_Atk_B_029_1(BaseCard* card) { StartCoroutine(ExecuteMultipleAttack(card, Target())); }
REGISTER_CARD_EFFECT(Card_Normal_Atk_B_029_1, HandleCard_Normal_Atk_B_029_1, CardDispatch::Attack)
