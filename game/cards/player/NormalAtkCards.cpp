#include "game/cards/player/NormalAtkCards.h"

#include "engine/core/Debug.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/CardManager.h"
#include "game/cards/CardDispatch.h"
#include "game/cards/CardEffectSupport.h"
#include "game/cards/CardNames.h"
#include "game/combatants/Entity.h"
#include "game/combatants/Monster.h"
#include "game/framework/EventCenterMgr.h"
#include "game/framework/EventNames.h"

using card_effects::Strike;
using card_effects::StrikeFollowUps;
using card_effects::TargetObject;


void ShowInShowArea(BaseCard* card) {
    card->atkTarget = engine::GameObject::FindWithTag("Enemy");
    if (!card->atkTarget) {
        engine::Debug::Log("当前场景怪物为空");
        return;
    }
    if (engine::GameObject* area = engine::GameObject::Find("ShowArea")) card->transform()->SetParent(area->transform());
    auto* rect = engine::AsRect(card->transform());
    if (auto* targetRect = engine::AsRect(card->atkTarget->transform()); rect && targetRect)
        rect->SetPivot(targetRect->pivot());
    engine::DOTween::Kill(card->gameObject());
    if (rect) engine::DOAnchorPos(rect, engine::Vector2{0, 0}, 0.5f).SetEase(engine::Ease::OutBack).SetUpdate(true);
    EventCenterMgr::GetInstance().EventTrigger<BaseCard*>(EventName::PlayerUseCard, card);
}

// ------------------------------------------------------------------ B_002

// A heavy strike that stuns: two stun cards go to the head of the monster's queue, so it spends its
// next ticks paying for them. Coins are the last follow-up here.
void HandleCard_Normal_Atk_B_002(Entity& self, Card_Normal_Atk_B_002& card) {
    Entity* target = self.Target();
    if (!target) return;
    const float d = Strike(self, card.atk);
    self.HandleBothLoss(static_cast<int>(d));
    self.HurtUITextShow(d, TargetObject(self), E_Type_NumColor::hurt);
    self.HandleLouDianBUFF();
    self.HandleReflectDamage(1);
    self.HandleVampire();
    self.HandleLoseCoins();
    engine::Debug::Log(target->gameObject()->name + "遭受重击");

    if (!target->IsPlayer()) {
        engine::Debug::Log("玩家使用002卡");
        auto* monster = dynamic_cast<Monster*>(target);
        for (int i = 0; i < 2; ++i) {
            BaseCard* stun = card_effects::MakeCard(CardName::NormalTemplate(CardName::Stun), CardName::Stun);
            if (!stun) continue;
            stun->isEnemy = true;
            if (!monster) {
                // An opponent without a queue has nowhere to hold the stun.
                engine::Destroy(stun->gameObject());
                continue;
            }
            monster->AddOneCardToQueueHead(stun->gameObject());
            EventCenterMgr::GetInstance().EventTrigger(EventName::MonsterCardPaid);
        }
        return;
    }
    // Played against the player (a monster replaying it): the stuns go into the player's draw pile.
    auto& deck = CardManager::Instance();
    engine::Debug::Log("直接给玩家的备用卡组中塞了两张，被赛前：{0}", deck.secondCards.size());
    if (auto stun = engine::Resources::Load<engine::Template>(CardName::NormalTemplate(CardName::Stun))) {
        deck.secondCards.push_back(stun);
        deck.secondCards.push_back(stun);
    }
    engine::Debug::Log("直接给玩家的备用卡组中塞了两张，被赛后：{0}", deck.secondCards.size());
}
REGISTER_CARD(Card_Normal_Atk_B_002, HandleCard_Normal_Atk_B_002, CardDispatch::Attack)

// ------------------------------------------------------------------ B_006

// Heavy strike and three rounds of bleeding.
void HandleCard_Normal_Atk_B_006(Entity& self, Card_Normal_Atk_B_006& card) {
    card_effects::MarkingStrike(self, static_cast<float>(card.atk), card.buff_name_blood, 3);
}
REGISTER_CARD(Card_Normal_Atk_B_006, HandleCard_Normal_Atk_B_006, CardDispatch::Attack)

// ------------------------------------------------------------------ B_007

void Card_Normal_Atk_B_007::ShowEffect() {
    engine::Debug::Log("血之歌颂：开始执行效果");
    ShowInShowArea(this);
}

// The player pays in blood, then five strikes.
void HandleCard_Normal_Atk_B_007(Entity& self, Card_Normal_Atk_B_007& card) {
    self.SetCurHealth(self.curHealth() - static_cast<float>(card.removeHealth));
    self.HurtUITextShow(static_cast<float>(card.removeHealth), self.gameObject(), E_Type_NumColor::hurt);
    self.StartCoroutine(self.ExecuteMultipleAttack(&card, self.Target()));
}
REGISTER_CARD(Card_Normal_Atk_B_007, HandleCard_Normal_Atk_B_007, CardDispatch::Attack)

// ------------------------------------------------------------------ B_011

void Card_Normal_Atk_B_011::ShowEffect() {
    engine::Debug::Log("野兽撕咬：造成3点伤害*4，回复5点生命");
    ShowInShowArea(this);
}

// A heal (with everything healing sets off), then four strikes.
void HandleCard_Normal_Atk_B_011(Entity& self, Card_Normal_Atk_B_011& card) {
    self.SetCurHealth(self.curHealth() + static_cast<float>(card.resumeHealth));
    self.HandleResumeToAddTemporaryPower();
    self.HurtUITextShow(static_cast<float>(card.resumeHealth), self.gameObject(), E_Type_NumColor::resume);
    self.HandleCallingbloodlight(card.resumeHealth);
    self.StartCoroutine(self.ExecuteMultipleAttack(&card, self.Target()));
}
REGISTER_CARD(Card_Normal_Atk_B_011, HandleCard_Normal_Atk_B_011, CardDispatch::Attack)

// ------------------------------------------------------------------ B_012

// A strike that heals when it kills; the kill is judged before the follow-ups.
void HandleCard_Normal_Atk_B_012(Entity& self, Card_Normal_Atk_B_012& card) {
    if (!self.Target()) return;
    const float d = Strike(self, card.atk);
    Entity* target = self.Target();
    if (!target || target->curHealth() <= 0) {
        self.SetCurHealth(self.curHealth() + static_cast<float>(card.resumeHealth));
        self.HurtUITextShow(static_cast<float>(card.resumeHealth), self.gameObject(), E_Type_NumColor::resume);
    }
    StrikeFollowUps(self, d);
}
REGISTER_CARD(Card_Normal_Atk_B_012, HandleCard_Normal_Atk_B_012, CardDispatch::Attack)

// ------------------------------------------------------------------ B_015

// Only the shield goes: no strike, so no thorns, coins or life steal either.
void HandleCard_Normal_Atk_B_015(Entity& self, Card_Normal_Atk_B_015&) {
    if (Entity* target = self.Target()) target->def = 0;
}
REGISTER_CARD(Card_Normal_Atk_B_015, HandleCard_Normal_Atk_B_015, CardDispatch::Attack)

// ------------------------------------------------------------------ B_016

// A strike that leaves the monster fragile for the next ones.
void HandleCard_Normal_Atk_B_016(Entity& self, Card_Normal_Atk_B_016& card) {
    Entity* target = self.Target();
    if (!target) return;
    const float d = Strike(self, static_cast<float>(card.atk));
    self.HandleLoseCoins();
    self.HandleBothLoss(static_cast<int>(d));
    self.HurtUITextShow(d, target->gameObject(), E_Type_NumColor::hurt);
    self.HandleLouDianBUFF();
    target->AddOrIncreaseBuff(card.buff_name_fragile, card.level_fragile);
    self.HandleReflectDamage(1);
    self.HandleVampire();
}
REGISTER_CARD(Card_Normal_Atk_B_016, HandleCard_Normal_Atk_B_016, CardDispatch::Attack)

// ------------------------------------------------------------------ B_017

// Shield first, then the strike; both numbers show together after the leakage check.
void HandleCard_Normal_Atk_B_017(Entity& self, Card_Normal_Atk_B_017& card) {
    Entity* target = self.Target();
    if (!target) return;
    self.def += static_cast<float>(card.def + self.HandleExtraDef());
    const float d = Strike(self, static_cast<float>(card.atk));
    self.HandleLoseCoins();
    self.HandleBothLoss(static_cast<int>(d));
    self.HandleLouDianBUFF();
    self.HurtUITextShow(static_cast<float>(card.def + self.HandleExtraDef()), self.gameObject(), E_Type_NumColor::def);
    self.HurtUITextShow(d, target->gameObject(), E_Type_NumColor::hurt);
    self.HandleReflectDamage(1);
    self.HandleVampire();
}
REGISTER_CARD(Card_Normal_Atk_B_017, HandleCard_Normal_Atk_B_017, CardDispatch::Attack)

// ------------------------------------------------------------------ B_029_1

void Card_Normal_Atk_B_029_1::ShowEffect() {
    engine::Debug::Log("反击：造成1点伤害*2");
    ShowInShowArea(this);
}

// The counter: two strikes of 1.
void HandleCard_Normal_Atk_B_029_1(Entity& self, Card_Normal_Atk_B_029_1& card) {
    self.StartCoroutine(self.ExecuteMultipleAttack(&card, self.Target()));
}
REGISTER_CARD(Card_Normal_Atk_B_029_1, HandleCard_Normal_Atk_B_029_1, CardDispatch::Attack)
