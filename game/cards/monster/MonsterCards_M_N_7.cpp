/*
 * Plays three attacks and a wail that adds a card to the player's deck. Damage comes from card
 * fields, one of them drawn in Start, and the strike form passed to Entity decides how faith
 * enters the strike.
 */
#include "game/cards/monster/MonsterCards_M_N_7.h"

#include "engine/core/Random.h"
#include "game/cards/CardDispatch.h"
#include "game/cards/CardNames.h"
#include "game/combatants/Entity.h"


void HandleCard_Normal_M_N_107_001(Entity& self, Card_Normal_M_N_107_001& card) {
    Entity* player = self.Target();
    if (!player) return;
    self.HandlePlayerEffectCard();
    // Placed after the reactions and before MonsterStrikeDamage, so the two levels of weak are on
    // the player when the damage is worked out.
    player->AddOrIncreaseBuff(card.buff_name_weak, card.level_weak);
    self.MonsterStrikeFollowUps(self.MonsterStrikeDamage(card.atk, Entity::MonsterStrikeForm::FaithFirst));
}
REGISTER_CARD(Card_Normal_M_N_107_001, HandleCard_Normal_M_N_107_001, CardDispatch::Attack)

void HandleCard_Normal_M_N_107_002(Entity& self, Card_Normal_M_N_107_002& card) {
    self.MonsterMultiStrike(&card);
}
REGISTER_CARD(Card_Normal_M_N_107_002, HandleCard_Normal_M_N_107_002, CardDispatch::Attack)

void Card_Normal_M_N_107_003::Start() {
    BaseCard::Start();
    // With the upper bound excluded, (1, 4) gives 1, 2 or 3.
    atk = static_cast<float>(engine::Random::Range(1, 4));
}
void HandleCard_Normal_M_N_107_003(Entity& self, Card_Normal_M_N_107_003& card) {
    self.MonsterStrikeAs(card.atk, Entity::MonsterStrikeForm::NoFaith);
}
REGISTER_CARD(Card_Normal_M_N_107_003, HandleCard_Normal_M_N_107_003, CardDispatch::Attack)

// The wail strikes only when it wins the aim rule; its omen goes into the battle deck either way.
void HandleCard_Normal_M_N_107_004(Entity& self, Card_Normal_M_N_107_004& card, bool isAimed) {
    // The card is registered as NotAttack even though this aimed form strikes for 3.
    if (isAimed) self.MonsterStrikeAs(card.aimedAtk, Entity::MonsterStrikeForm::NoFaith);
    self.AddCardToPlayerDeck(CardName::NormalTemplate(CardName::Wail));
}
REGISTER_CARD(Card_Normal_M_N_107_004, HandleCard_Normal_M_N_107_004, CardDispatch::NotAttack)
