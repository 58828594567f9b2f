/*
 * Plays a strength gain, a shield that may bring recovery, and a strike whose damage is drawn in
 * Start before the handler reads it.
 */
#include "game/cards/monster/MonsterCards_M_N_3.h"

#include "engine/core/Random.h"
#include "game/cards/CardDispatch.h"
#include "game/combatants/Entity.h"

// The rage is the same whether or not it won the aim rule.
void HandleCard_Normal_M_N_103_001(Entity& self, Card_Normal_M_N_103_001& card, bool) {
    // Raise baseAtk and the buff by the same amount, here 3, or the displayed level and the real
    // bonus part ways.
    self.baseAtk += card.normalBaseAtk;
    self.AddOrIncreaseBuff(card.buff_name_power, static_cast<int>(card.normalBaseAtk));
}
REGISTER_CARD(Card_Normal_M_N_103_001, HandleCard_Normal_M_N_103_001, CardDispatch::NotAttack)

void HandleCard_Normal_M_N_103_002(Entity& self, Card_Normal_M_N_103_002& card, bool isAimed) {
    if (!isAimed) {
        self.MonsterGainShield(static_cast<int>(card.normalDef));
        return;
    }
    // Aimed gives 6 shield and one level of recover; the ordinary form has already returned with 3
    // shield and no buff.
    self.MonsterGainShield(static_cast<int>(card.aimedDef));
    self.AddOrIncreaseBuff(card.buff_name_recover, card.level_recover);
}
REGISTER_CARD(Card_Normal_M_N_103_002, HandleCard_Normal_M_N_103_002, CardDispatch::NotAttack)

void Card_Normal_M_N_103_003::Start() {
    BaseCard::Start();
    // The upper bound is excluded: (2, 4) gives 2 or 3.
    atk = static_cast<float>(engine::Random::Range(2, 4));
}
void HandleCard_Normal_M_N_103_003(Entity& self, Card_Normal_M_N_103_003& card) {
    self.MonsterStrikeAs(card.atk, Entity::MonsterStrikeForm::FaithFirst);
}
REGISTER_CARD(Card_Normal_M_N_103_003, HandleCard_Normal_M_N_103_003, CardDispatch::Attack)
