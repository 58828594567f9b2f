/*
 * Holds the second boss's card effects, which work on three different places: the opponent's
 * health and buffs, the boss's own shield and buff, and the player's deck. Only the poisoning and
 * the stone skin read isAimed. The routines keep no state of their own, so everything lasting sits
 * on the combatants or in the deck.
 */
#include "game/cards/monster/MonsterCards_M_B_2.h"

#include "game/cards/CardDispatch.h"
#include "game/cards/CardNames.h"
#include "game/combatants/Entity.h"

void HandleCard_Middle_M_B_102_001(Entity& self, Card_Middle_M_B_102_001& card) {
    self.MonsterMultiStrike(&card);
}
REGISTER_CARD(Card_Middle_M_B_102_001, HandleCard_Middle_M_B_102_001, CardDispatch::Attack)

// Aimed, the extra round of poison comes first; then the infection turns into poison level for level.
void HandleCard_Middle_M_B_102_002(Entity& self, Card_Middle_M_B_102_002& card, bool isAimed) {
    Entity* player = self.Target();
    if (!player) return;
    // This stands before the infection check, so an aimed card poisons even a player without
    // spores. With 3 levels of infection it adds 1 and then 3 poison, unaimed just the 3.
    if (isAimed) player->AddOrIncreaseBuff(card.buff_name_poisoning, card.aimed_level_poisoning);
    if (!player->HasBuff(BuffName::sporeinfection)) return;
    // Read before the decrease, which takes away the very levels that the poison below is measured
    // by.
    const int s = player->BuffLevel(BuffName::sporeinfection);
    player->DecreaseBuff(BuffName::sporeinfection, s);
    player->AddOrIncreaseBuff(card.buff_name_poisoning, s);
}
REGISTER_CARD(Card_Middle_M_B_102_002, HandleCard_Middle_M_B_102_002, CardDispatch::NotAttack)

void HandleCard_Middle_M_B_102_003(Entity& self, Card_Middle_M_B_102_003& card, bool isAimed) {
    self.AddOrIncreaseBuff(card.buff_name_petrochemical, card.level_petrochemical);
    self.MonsterGainShield(isAimed ? card.aimedDef : card.normaldef);
}
REGISTER_CARD(Card_Middle_M_B_102_003, HandleCard_Middle_M_B_102_003, CardDispatch::NotAttack)

void HandleCard_Middle_M_B_102_004(Entity& self, Card_Middle_M_B_102_004&) {
    for (int i = 0; i < 2; ++i) self.AddCardToPlayerDeck(CardName::NormalTemplate(CardName::Hallucination));
}
REGISTER_CARD(Card_Middle_M_B_102_004, HandleCard_Middle_M_B_102_004, CardDispatch::Attack)
