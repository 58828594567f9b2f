/*
 * Plays two self-protecting cards and one that poisons the target. In all three isAimed adds
 * shield, while the buff levels stay the same with or without it.
 */
#include "game/cards/monster/MonsterCards_M_N_4.h"

#include "engine/core/Debug.h"
#include "game/cards/CardDispatch.h"
#include "game/combatants/Entity.h"

void HandleCard_Normal_M_N_104_001(Entity& self, Card_Normal_M_N_104_001& card, bool isAimed) {
    // The 2 shield is an aimed bonus; recover rises by 3 in both forms.
    if (isAimed) self.MonsterGainShield(static_cast<int>(card.aimedDef));
    self.AddOrIncreaseBuff(card.buff_name_recover, card.level_recover);
}
REGISTER_CARD(Card_Normal_M_N_104_001, HandleCard_Normal_M_N_104_001, CardDispatch::NotAttack)

void HandleCard_Normal_M_N_104_002(Entity& self, Card_Normal_M_N_104_002& card, bool isAimed) {
    self.MonsterGainShield(static_cast<int>(isAimed ? card.aimedDef : card.normalDef));
}
REGISTER_CARD(Card_Normal_M_N_104_002, HandleCard_Normal_M_N_104_002, CardDispatch::NotAttack)

void HandleCard_Normal_M_N_104_003(Entity& self, Card_Normal_M_N_104_003& card, bool isAimed) {
    Entity* player = self.Target();
    // Leaving here also skips the aimed shield: without a player the card does nothing at all.
    if (!player) return;
    engine::Debug::Log("atkTarget：" + player->gameObject()->name + ",buffName" + card.buff_name_poisoning);
    if (isAimed) self.MonsterGainShield(static_cast<int>(card.aimedDef), false);
    player->AddOrIncreaseBuff(card.buff_name_poisoning, card.level_poisoning);
}
REGISTER_CARD(Card_Normal_M_N_104_003, HandleCard_Normal_M_N_104_003, CardDispatch::NotAttack)
