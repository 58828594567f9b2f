// The strike forms of a monster's card against the player, and the other blocks the monsters' cards
// are built from: their own shield, an omen card slipped into the player's deck.
#include <cmath>
#include <string>

#include "engine/core/Debug.h"
#include "engine/resources/Resources.h"
#include "game/battle/CardManager.h"
#include "game/buffs/BuffNames.h"
#include "game/cards/BaseCard.h"
#include "game/combatants/Entity.h"

namespace {
int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }
}  // namespace

// Works out one hit, takes it off the target's health and returns the amount for the follow-ups.
// Without a target it returns 0 before any handler runs.
int Entity::MonsterStrikeDamage(float atk, MonsterStrikeForm form) {
    Entity* target = Target();
    if (!target) return 0;
    const float h = HandleHurtValue(atk, target);
    const int b = HandleDownAtk();
    // The reduction b comes off before the percentage multiplies, and a fraction rounds up: with a
    // factor of 1.5, h = 7 and b = 2 the product is 7.5, so x is 8.
    int x = CeilToInt(baseAtkAddPercentage * (h - static_cast<float>(b)));
    int r = 0;
    switch (form) {
        case MonsterStrikeForm::Standard:
            x = HandleStrongBuffAndWuDiEffect(target, x);
            r = static_cast<int>(TryFaithSurvive(target, static_cast<float>(x)));
            break;
        case MonsterStrikeForm::FaithFirst:
            // The save keeps the player at 1 before strong halves, so a saved hit can leave more.
            x = static_cast<int>(TryFaithSurvive(target, static_cast<float>(x)));
            r = HandleStrongBuffAndWuDiEffect(target, x);
            break;
        case MonsterStrikeForm::NoFaith:
            r = HandleStrongBuffAndWuDiEffect(target, x);
            break;
    }
    target->SetCurHealth(target->curHealth() - static_cast<float>(r));
    return r;
}

void Entity::MonsterStrikeFollowUps(int r) {
    HandleBothLoss(r);
    HandleDpressive();
    HandleReflectDamage(1);
    HurtUITextShow(static_cast<float>(r), LiveAtkTarget(), E_Type_NumColor::hurt);
}

// The check is needed although MonsterStrikeDamage has its own: that one only yields 0, and the
// follow-ups would still run. The health is already lowered when they start, since the result is
// their argument.
void Entity::MonsterStrikeAs(float atk, MonsterStrikeForm form) {
    if (!Target()) return;
    HandlePlayerEffectCard();
    MonsterStrikeFollowUps(MonsterStrikeDamage(atk, form));
}

void Entity::MonsterReducedStrike(float atk) {
    if (!Target()) return;
    MonsterReducedFollowUps(MonsterReducedStrikeDamage(atk));
}

// Three more handlers run ahead of HandleHurtValue than in MonsterStrikeDamage, and isWuDi and
// strong are settled inline.
int Entity::MonsterReducedStrikeDamage(float atk) {
    Entity* target = Target();
    if (!target) return 0;
    HandleBlooddoctrine2();
    HandleHurtAddPercentage();
    HandleTemporaryPower();
    const float h = HandleHurtValue(atk, target);
    const int b = HandleDownAtk();
    int x = 0;
    // One hit uses isWuDi up: x stays 0, yet the handlers above have already run and the
    // follow-ups still come.
    if (target->isWuDi) {
        target->isWuDi = false;
    } else {
        x = CeilToInt(baseAtkAddPercentage * (h - static_cast<float>(b)));
        // Integer division drops the half, so 7 becomes 3 and 1 becomes 0.
        if (target->HasBuff(BuffName::strong)) x /= 2;
    }
    const int r = static_cast<int>(TryFaithSurvive(target, static_cast<float>(x)));
    target->SetCurHealth(target->curHealth() - static_cast<float>(r));
    return r;
}

void Entity::MonsterReducedFollowUps(int r) {
    HandleBothLoss(r);
    HandleDpressive();
    HurtUITextShow(static_cast<float>(r), LiveAtkTarget(), E_Type_NumColor::hurt);
    HandleReflectDamage(1);
}

void Entity::MonsterMultiStrike(BaseCard* card) {
    Entity* target = Target();
    if (!target) return;
    HandlePlayerEffectCard();
    // The first hit lands inside this call, the others follow 0.15 s apart on this monster's clock.
    StartCoroutine(ExecuteMultipleAttack(card, target));
    // These run once for the card, not once per hit, and before the delayed hits land.
    HandleDpressive();
    HandleReflectDamage(1);
}

// The shield adds to what def already holds; showNumber decides only whether the number appears.
void Entity::MonsterGainShield(int n, bool showNumber) {
    def += static_cast<float>(n);
    if (showNumber) HurtUITextShow(static_cast<float>(n), gameObject(), E_Type_NumColor::def);
}

void Entity::AddCardToPlayerDeck(const std::string& path) {
    // Repeated calls with one path add an entry each time; a failed load leaves the deck as it
    // was.
    if (auto tpl = engine::Resources::Load<engine::Template>(path))
        CardManager::Instance().orginalCards.push_back(tpl);
    else
        engine::Debug::LogWarning("无法找到卡牌预制体: " + path);
}
