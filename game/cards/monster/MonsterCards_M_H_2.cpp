/*
 * Holds the card effects of the three slimes, nearly all of them a strike with something added.
 * Where the addition is a buff, the strike is split into its damage and its follow-ups, and the
 * buff goes on in between. Where it is a card for the player's deck, the whole strike runs first.
 * The first two slimes' plain strikes share a base class that draws their damage.
 */
#include "game/cards/monster/MonsterCards_M_H_2.h"

#include "engine/core/Random.h"
#include "game/cards/CardDispatch.h"
#include "game/cards/CardNames.h"
#include "game/combatants/Entity.h"

namespace {

// A faith-first strike whose mark lands on the player right after the health change, before the
// follow-ups.
void StrikeThenMark(Entity& self, float atk, const std::string& buffName, int level) {
    // Without an opponent nothing happens at all, so the player's effect card is not handled
    // either.
    Entity* player = self.Target();
    if (!player) return;
    self.HandlePlayerEffectCard();
    // r is the result of the damage step, kept because the follow-ups need it after the buff is
    // on. The buff itself doesn't depend on r, so it lands even when the strike deals nothing.
    const int r = self.MonsterStrikeDamage(atk, Entity::MonsterStrikeForm::FaithFirst);
    player->AddOrIncreaseBuff(buffName, level);
    self.MonsterStrikeFollowUps(r);
}

}  // namespace

// Draws the strike's damage once, when the card starts, so the card keeps the same value however
// often it is read. The upper bound is exclusive, which gives 3 or 4. A card whose Start has not
// run strikes with the default 3.
void TrioPlainStrike::Start() {
    BaseCard::Start();
    atk = static_cast<float>(engine::Random::Range(3, 5));
}

// ------------------------------------------------------------------ M1

void HandleCard_Normal_M_H_M1_102_001(Entity& self, Card_Normal_M_H_M1_102_001& card) {
    self.MonsterStrikeAs(card.atk, Entity::MonsterStrikeForm::FaithFirst);
}
REGISTER_CARD(Card_Normal_M_H_M1_102_001, HandleCard_Normal_M_H_M1_102_001, CardDispatch::Attack)

void HandleCard_Middle_M_H_M1_102_002(Entity& self, Card_Middle_M_H_M1_102_002& card) {
    StrikeThenMark(self, card.atk, card.buff_name_confreezing, card.level_confreezing);
}
REGISTER_CARD(Card_Middle_M_H_M1_102_002, HandleCard_Middle_M_H_M1_102_002, CardDispatch::Attack)

void HandleCard_Middle_M_H_M1_102_003(Entity& self, Card_Middle_M_H_M1_102_003& card) {
    self.MonsterReducedStrike(card.atk);
    // Added after the complete strike and whatever its outcome, since no result is checked here.
    self.AddCardToPlayerDeck(CardName::NormalTemplate(CardName::Frostbite));
}
REGISTER_CARD(Card_Middle_M_H_M1_102_003, HandleCard_Middle_M_H_M1_102_003, CardDispatch::Attack)

// ------------------------------------------------------------------ M2

void HandleCard_Normal_M_H_M2_102_001(Entity& self, Card_Normal_M_H_M2_102_001& card) {
    self.MonsterStrikeAs(card.atk, Entity::MonsterStrikeForm::FaithFirst);
}
REGISTER_CARD(Card_Normal_M_H_M2_102_001, HandleCard_Normal_M_H_M2_102_001, CardDispatch::Attack)

void HandleCard_Middle_M_H_M2_102_002(Entity& self, Card_Middle_M_H_M2_102_002& card) {
    StrikeThenMark(self, card.atk, card.buff_name_poisoning, card.level_poisoning);
}
REGISTER_CARD(Card_Middle_M_H_M2_102_002, HandleCard_Middle_M_H_M2_102_002, CardDispatch::Attack)

void HandleCard_Middle_M_H_M2_102_003(Entity& self, Card_Middle_M_H_M2_102_003& card) {
    // The blow is only 1, so the 3 levels of the buff are the main effect.
    StrikeThenMark(self, card.atk, card.buff_name_conbleeding, card.level_conbleeding);
}
REGISTER_CARD(Card_Middle_M_H_M2_102_003, HandleCard_Middle_M_H_M2_102_003, CardDispatch::Attack)

// ------------------------------------------------------------------ M3

void HandleCard_Middle_M_H_M3_102_001(Entity& self, Card_Middle_M_H_M3_102_001& card) {
    self.MonsterReducedStrike(card.atk);
    self.AddCardToPlayerDeck(CardName::NormalTemplate(CardName::Stun));
}
REGISTER_CARD(Card_Middle_M_H_M3_102_001, HandleCard_Middle_M_H_M3_102_001, CardDispatch::Attack)

// The slowness lands right after the health change, before the follow-ups.
void HandleCard_Middle_M_H_M3_102_002(Entity& self, Card_Middle_M_H_M3_102_002& card) {
    Entity* player = self.Target();
    if (!player) return;
    // The reduced strike has its own pair of damage and follow-up calls, so StrikeThenMark, which
    // is built on the faith-first form, can't serve here. Both halves must stay in the same form,
    // with r passed from one to the other.
    const int r = self.MonsterReducedStrikeDamage(card.atk);
    player->AddOrIncreaseBuff(card.buff_name_slowly, card.level_slowly);
    self.MonsterReducedFollowUps(r);
}
REGISTER_CARD(Card_Middle_M_H_M3_102_002, HandleCard_Middle_M_H_M3_102_002, CardDispatch::Attack)
