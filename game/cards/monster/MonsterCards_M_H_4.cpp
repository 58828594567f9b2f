/*
 * Plays four cards built from multi-hit strikes, single strikes and shield, with each handler
 * passing its card's numbers to Entity. Two handlers branch on isAimed: one does nothing without
 * it, the other merely loses a bonus.
 */
#include "game/cards/monster/MonsterCards_M_H_4.h"

#include "game/cards/CardDispatch.h"
#include "game/combatants/Entity.h"

void HandleCard_Middle_M_H_104_001(Entity& self, Card_Middle_M_H_104_001& card) {
    self.MonsterMultiStrike(&card);
}
REGISTER_CARD(Card_Middle_M_H_104_001, HandleCard_Middle_M_H_104_001, CardDispatch::Attack)

// Reached only aimed: the monster's dispatchers skip the card otherwise.
void HandleCard_Middle_M_H_104_002(Entity& self, Card_Middle_M_H_104_002& card, bool isAimed) {
    if (!isAimed) return;
    // The shield of 10 goes up before the strike of 8, so it already stands when the strike
    // resolves.
    self.MonsterGainShield(card.aimedDef);
    self.MonsterStrikeAs(card.atk, Entity::MonsterStrikeForm::FaithFirst);
}
REGISTER_CARD(Card_Middle_M_H_104_002, HandleCard_Middle_M_H_104_002, CardDispatch::NotAttack)

void HandleCard_Middle_M_H_104_003(Entity& self, Card_Middle_M_H_104_003& card) {
    self.MonsterReducedStrike(card.atk);
}
REGISTER_CARD(Card_Middle_M_H_104_003, HandleCard_Middle_M_H_104_003, CardDispatch::Attack)

void HandleCard_Middle_M_H_104_004(Entity& self, Card_Middle_M_H_104_004& card, bool isAimed) {
    // Only the buff level rises by 1; baseAtk is left alone.
    if (isAimed) self.AddOrIncreaseBuff(card.buff_name_power, card.level_power);
    self.MonsterGainShield(card.normalDef);
}
REGISTER_CARD(Card_Middle_M_H_104_004, HandleCard_Middle_M_H_104_004, CardDispatch::NotAttack)
