/*
 * Plays three attacks and a retreat. Two of the attacks also put a buff on the player, and the
 * point at which it lands relative to the damage is what sets their handlers apart.
 */
#include "game/cards/monster/MonsterCards_M_N_5.h"

#include "engine/core/Debug.h"
#include "game/cards/CardDispatch.h"
#include "game/combatants/Entity.h"

void HandleCard_Normal_M_N_105_001(Entity& self, Card_Normal_M_N_105_001& card) {
    Entity* player = self.Target();
    // Checked up front because the buff is put on the player before the strike is made.
    if (!player) return;
    player->AddOrIncreaseBuff(card.buff_name_losecoins, card.level_losecoins);
    self.MonsterStrikeAs(card.atk, Entity::MonsterStrikeForm::FaithFirst);
}
REGISTER_CARD(Card_Normal_M_N_105_001, HandleCard_Normal_M_N_105_001, CardDispatch::Attack)

void HandleCard_Normal_M_N_105_002(Entity& self, Card_Normal_M_N_105_002& card) {
    self.MonsterMultiStrike(&card);
}
REGISTER_CARD(Card_Normal_M_N_105_002, HandleCard_Normal_M_N_105_002, CardDispatch::Attack)

// The weakness lands between the on-hit reactions and the damage.
void HandleCard_Normal_M_N_105_003(Entity& self, Card_Normal_M_N_105_003& card) {
    Entity* player = self.Target();
    if (!player) return;
    // The strike is split into stages so the buff fits in: reactions, buff, damage, then
    // follow-ups fed with the damage result. A single MonsterStrikeAs call would leave no gap for
    // it.
    self.HandlePlayerEffectCard();
    player->AddOrIncreaseBuff(card.buff_name_weak, card.level_weak);
    self.MonsterStrikeFollowUps(self.MonsterStrikeDamage(card.atk, Entity::MonsterStrikeForm::FaithFirst));
}
REGISTER_CARD(Card_Normal_M_N_105_003, HandleCard_Normal_M_N_105_003, CardDispatch::Attack)

void HandleCard_Normal_M_N_105_004(Entity& self, Card_Normal_M_N_105_004& card, bool isAimed) {
    // Aimed gives 9 shield, otherwise 3; the flee level rises by 1 either way.
    self.MonsterGainShield(static_cast<int>(isAimed ? card.aimedDef : card.normalDef));
    self.AddOrIncreaseBuff(card.buff_name_intentiontoflee, card.level_intentiontoflee);
}
REGISTER_CARD(Card_Normal_M_N_105_004, HandleCard_Normal_M_N_105_004, CardDispatch::NotAttack)
