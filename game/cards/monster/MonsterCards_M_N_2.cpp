/*
 * Plays a plain strike, a multi-hit, a shield and a mix of strike and shield. The first three hand
 * their work to one Entity call, while the last runs the stages of a strike by hand to fit the
 * shield between them.
 */
#include "game/cards/monster/MonsterCards_M_N_2.h"

#include "engine/core/Debug.h"
#include "game/cards/CardDispatch.h"
#include "game/combatants/Entity.h"

void HandleCard_Normal_M_N_102_001(Entity& self, Card_Normal_M_N_102_001& card) {
    self.MonsterStrikeAs(card.atk, Entity::MonsterStrikeForm::Standard);
}
REGISTER_CARD(Card_Normal_M_N_102_001, HandleCard_Normal_M_N_102_001, CardDispatch::Attack)

void HandleCard_Normal_M_N_102_002(Entity& self, Card_Normal_M_N_102_002& card) {
    self.MonsterMultiStrike(&card);
}
REGISTER_CARD(Card_Normal_M_N_102_002, HandleCard_Normal_M_N_102_002, CardDispatch::Attack)

void HandleCard_Normal_M_N_102_003(Entity& self, Card_Normal_M_N_102_003& card, bool isAimed) {
    self.MonsterGainShield(static_cast<int>(isAimed ? card.aimedDef : card.normalDef));
}
REGISTER_CARD(Card_Normal_M_N_102_003, HandleCard_Normal_M_N_102_003, CardDispatch::NotAttack)

// The shield goes up between the hit and its follow-ups; both numbers show at the end.
void HandleCard_Normal_M_N_102_004(Entity& self, Card_Normal_M_N_102_004& card) {
    if (!self.Target()) return;
    self.HandlePlayerEffectCard();
    // The returned r, not card.atk, feeds the loss handling and the number shown.
    const int r = self.MonsterStrikeDamage(card.atk, Entity::MonsterStrikeForm::Standard);
    // Passing false leaves the shield's number to the explicit HurtUITextShow at the end, so it
    // isn't shown here.
    self.MonsterGainShield(static_cast<int>(card.def), false);
    self.HandleBothLoss(r);
    self.HandleDpressive();
    self.HandleReflectDamage(1);
    self.HurtUITextShow(static_cast<float>(r), self.atkTarget.get(), E_Type_NumColor::hurt);
    self.HurtUITextShow(card.def, self.gameObject(), E_Type_NumColor::def);
}
REGISTER_CARD(Card_Normal_M_N_102_004, HandleCard_Normal_M_N_102_004, CardDispatch::Attack)
