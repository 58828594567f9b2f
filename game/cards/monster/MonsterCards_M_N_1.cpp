/*
 * Plays two strikes and one debuff, none of which depends on aim. The first card's damage is drawn
 * in Start and stays in atk until its handler reads it.
 */
#include "game/cards/monster/MonsterCards_M_N_1.h"

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "game/cards/CardDispatch.h"
#include "game/cards/CardNames.h"
#include "game/combatants/Entity.h"


void Card_Normal_M_N_101_001::Start() {
    BaseCard::Start();
    // The integer Range excludes its upper bound, so (1, 3) gives 1 or 2 and replaces the default
    // atk of 1.
    atk = static_cast<float>(engine::Random::Range(1, 3));
}
void HandleCard_Normal_M_N_101_001(Entity& self, Card_Normal_M_N_101_001& card) {
    self.MonsterStrikeAs(card.atk, Entity::MonsterStrikeForm::Standard);
}
REGISTER_CARD(Card_Normal_M_N_101_001, HandleCard_Normal_M_N_101_001, CardDispatch::Attack)

// The charge leaves a stun card in the player's battle deck, which the hand then queues by itself.
void HandleCard_Normal_M_N_101_002(Entity& self, Card_Normal_M_N_101_002& card) {
    self.MonsterReducedStrike(card.atk);
    // Added after the strike and whatever its result.
    self.AddCardToPlayerDeck(CardName::NormalTemplate(CardName::Stun));
}
REGISTER_CARD(Card_Normal_M_N_101_002, HandleCard_Normal_M_N_101_002, CardDispatch::Attack)

void HandleCard_Normal_M_N_101_003(Entity& self, Card_Normal_M_N_101_003& card) {
    Entity* player = self.Target();
    // The log line below dereferences the player, so this check must come first.
    if (!player) return;
    engine::Debug::Log("atkTarget：" + player->gameObject()->name + ",buffName" + card.buff_name_fragile);
    player->AddOrIncreaseBuff(card.buff_name_fragile, 2);
}
REGISTER_CARD(Card_Normal_M_N_101_003, HandleCard_Normal_M_N_101_003, CardDispatch::NotAttack)
