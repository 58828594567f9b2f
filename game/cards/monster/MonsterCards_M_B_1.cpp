/*
 * Gives each of the boss's five cards its effect, as a thin routine that passes the card's own
 * constants to the playing Entity. The three attacks go through its strike methods, while the
 * other two put a buff on the boss itself. Each registration files the routine under its class
 * name, where the dispatchers find it.
 */
#include "game/cards/monster/MonsterCards_M_B_1.h"

#include "game/cards/CardDispatch.h"
#include "game/combatants/Entity.h"

void HandleCard_Middle_M_B_101_001(Entity& self, Card_Middle_M_B_101_001& card) {
    self.MonsterMultiStrike(&card);
}
REGISTER_CARD(Card_Middle_M_B_101_001, HandleCard_Middle_M_B_101_001, CardDispatch::Attack)

void HandleCard_Middle_M_B_101_002(Entity& self, Card_Middle_M_B_101_002& card) {
    self.MonsterReducedStrike(card.atk);
}
REGISTER_CARD(Card_Middle_M_B_101_002, HandleCard_Middle_M_B_101_002, CardDispatch::Attack)

void HandleCard_Middle_M_B_101_003(Entity& self, Card_Middle_M_B_101_003& card) {
    self.MonsterReducedStrike(card.atk);
}
REGISTER_CARD(Card_Middle_M_B_101_003, HandleCard_Middle_M_B_101_003, CardDispatch::Attack)

// The same whether or not it won the aim rule.
void HandleCard_Middle_M_B_101_004(Entity& self, Card_Middle_M_B_101_004& card, bool) {
    // The unnamed bool still makes kTakesAimed true, so the table entry counts as aimed though
    // both forms add the same 2 levels.
    self.AddOrIncreaseBuff(card.buff_name_electricleakage, card.level_electricleakage);
}
REGISTER_CARD(Card_Middle_M_B_101_004, HandleCard_Middle_M_B_101_004, CardDispatch::NotAttack)

void HandleCard_Middle_M_B_101_005(Entity& self, Card_Middle_M_B_101_005& card, bool) {
    self.AddOrIncreaseBuff(card.buff_name_recover, card.level_recover);
}
REGISTER_CARD(Card_Middle_M_B_101_005, HandleCard_Middle_M_B_101_005, CardDispatch::NotAttack)
