/*
 * Plays a dance that only logs, a shield and a readied flight. The dance and the flight are
 * registered as Attack although neither handler makes a strike.
 */
#include "game/cards/monster/MonsterCards_M_N_8.h"

#include "engine/core/Debug.h"
#include "game/cards/CardDispatch.h"
#include "game/combatants/Entity.h"

void HandleCard_Normal_M_N_108_001(Entity&, Card_Normal_M_N_108_001&) {
    engine::Debug::Log("跳舞！");
}
REGISTER_CARD(Card_Normal_M_N_108_001, HandleCard_Normal_M_N_108_001, CardDispatch::Attack)

void HandleCard_Normal_M_N_108_002(Entity& self, Card_Normal_M_N_108_002& card, bool isAimed) {
    // Aimed gives 10 shield, otherwise 5.
    self.MonsterGainShield(static_cast<int>(isAimed ? card.aimedDef : card.normalDef));
}
REGISTER_CARD(Card_Normal_M_N_108_002, HandleCard_Normal_M_N_108_002, CardDispatch::NotAttack)

// The lure readies the toad's flight: with this many levels it leaves at the next planning.
void HandleCard_Normal_M_N_108_003(Entity& self, Card_Normal_M_N_108_003& card) {
    // Adds 100 levels in one play, on top of those already held.
    self.AddOrIncreaseBuff(card.buff_name_intentiontoflee, card.level_intentiontoflee);
}
REGISTER_CARD(Card_Normal_M_N_108_003, HandleCard_Normal_M_N_108_003, CardDispatch::Attack)
