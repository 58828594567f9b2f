#include "game/cards/player/AdvancedAtkCards.h"

#include "game/cards/CardDispatch.h"
#include "game/combatants/Entity.h"
#include "game/framework/EventCenterMgr.h"
#include "game/framework/EventNames.h"

// ------------------------------------------------------------------ B_037

// Only damage that got through counts: a strike the shield swallows whole heals nothing and shows
// nothing, but coins, leakage, thorns and life steal still answer it.
void HandleCard_Advanced_Atk_B_037(Entity& self, Card_Advanced_Atk_B_037& card) {
    Entity* target = self.Target();
    if (!target) return;
    self.HandleLoseCoins();
    const float d = self.ComputeFinalDamage(static_cast<float>(card.atk), target);
    if (d != 0) {
        target->SetCurHealth(target->curHealth() - d);
        self.HandleBothLoss(static_cast<int>(d));
        self.HurtUITextShow(d, target->gameObject(), E_Type_NumColor::hurt);
        self.SetCurHealth(self.curHealth() + d);
        self.HurtUITextShow(d, self.gameObject(), E_Type_NumColor::resume);
        self.HandleCallingbloodlight(static_cast<int>(d));
    }
    self.HandleLouDianBUFF();
    self.HandleReflectDamage(1);
    self.HandleVampire();
}
REGISTER_CARD(Card_Advanced_Atk_B_037, HandleCard_Advanced_Atk_B_037, CardDispatch::Attack)

// ------------------------------------------------------------------ B_038

void HandleCard_Advanced_Atk_B_038(Entity& self, Card_Advanced_Atk_B_038& card) {
    self.StartCoroutine(self.ExecuteMultipleAttack(&card, self.Target()));
}
REGISTER_CARD(Card_Advanced_Atk_B_038, HandleCard_Advanced_Atk_B_038, CardDispatch::Attack)

// ------------------------------------------------------------------ B_039

// The discard pile answers the call with its counts ("执行B-039爆发卡"), and the player replays them
// (Entity::HandleAllAtkCards). With no attack card in the pile only the weakness is left.
void HandleCard_Advanced_Atk_B_039(Entity& self, Card_Advanced_Atk_B_039& card) {
    self.AddOrIncreaseBuff(card.buff_name_weak, card.level_weak);
    EventCenterMgr::GetInstance().EventTrigger(EventName::TriggerB039Burst);
    self.HandleLouDianBUFF();
}
REGISTER_CARD(Card_Advanced_Atk_B_039, HandleCard_Advanced_Atk_B_039, CardDispatch::Attack)
