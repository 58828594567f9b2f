/*
 * Plays one heavy strike and one shield, each through a single Entity call.
 */
#include "game/cards/monster/MonsterCards_M_N_6.h"

#include "engine/core/Debug.h"
#include "game/cards/CardDispatch.h"
#include "game/combatants/Entity.h"

void HandleCard_Normal_M_N_106_001(Entity& self, Card_Normal_M_N_106_001& card) {
    self.MonsterStrikeAs(card.atk, Entity::MonsterStrikeForm::FaithFirst);
}
REGISTER_CARD(Card_Normal_M_N_106_001, HandleCard_Normal_M_N_106_001, CardDispatch::Attack)

void HandleCard_Normal_M_N_106_002(Entity& self, Card_Normal_M_N_106_002& card, bool isAimed) {
    // Aim doubles the shield, 30 against 15; the cast is needed because the fields are floats.
    self.MonsterGainShield(static_cast<int>(isAimed ? card.aimedDef : card.normalDef));
}
REGISTER_CARD(Card_Normal_M_N_106_002, HandleCard_Normal_M_N_106_002, CardDispatch::NotAttack)
