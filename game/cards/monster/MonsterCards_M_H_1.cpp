/*
 * Runs the two cards of hard family 101: a faith-first strike, and a lasting gain of strength with
 * shield.
 */
#include "game/cards/monster/MonsterCards_M_H_1.h"

#include "game/cards/CardDispatch.h"
#include "game/combatants/Entity.h"

void HandleCard_Middle_M_H_101_001(Entity& self, Card_Middle_M_H_101_001& card) {
    self.MonsterStrikeAs(card.atk, Entity::MonsterStrikeForm::FaithFirst);
}
REGISTER_CARD(Card_Middle_M_H_101_001, HandleCard_Middle_M_H_101_001, CardDispatch::Attack)

void HandleCard_Middle_M_H_101_002(Entity& self, Card_Middle_M_H_101_002& card, bool isAimed) {
    // The 5 goes into baseAtk and also becomes the buff's level, so playing the card twice raises
    // baseAtk by 10.
    self.baseAtk += card.normalBaseAtk;
    self.AddOrIncreaseBuff(card.buff_name_power, static_cast<int>(card.normalBaseAtk));
    self.MonsterGainShield(isAimed ? card.aimedDef : card.normalDef);
}
REGISTER_CARD(Card_Middle_M_H_101_002, HandleCard_Middle_M_H_101_002, CardDispatch::NotAttack)
