// The effect routines of the common monsters' cards (families 101..108), each registered in the
// dispatch table beside it, and the strike forms they share. They run on the monster that played the
// card; the player is its atkTarget. Buffs a card gives without naming a side go to the monster.
#include <cmath>
#include <string>

#include "engine/core/Debug.h"
#include "engine/resources/Resources.h"
#include "game/battle/CardManager.h"
#include "game/cards/BaseCard.h"
#include "game/cards/CardDispatch.h"
#include "game/cards/monster/MonsterCards_M_N_1.h"
#include "game/cards/monster/MonsterCards_M_N_2.h"
#include "game/cards/monster/MonsterCards_M_N_3.h"
#include "game/cards/monster/MonsterCards_M_N_4.h"
#include "game/cards/monster/MonsterCards_M_N_5.h"
#include "game/cards/monster/MonsterCards_M_N_6.h"
#include "game/cards/monster/MonsterCards_M_N_7.h"
#include "game/cards/monster/MonsterCards_M_N_8.h"
#include "game/combatants/Entity.h"

namespace {

int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }

// The card as its own class; the dispatch only ever hands a routine its own class, so a mismatch is
// a wiring fault worth a log rather than a guess at the constants.
template <class C>
C* CardAs(BaseCard* card, const char* routine) {
    // The cast also yields null for a null card, which is therefore logged as a mismatch too.
    // Callers test the result before they read a constant from it, so a mismatched card ends the
    // routine without any effect.
    auto* typed = dynamic_cast<C*>(card);
    if (!typed) engine::Debug::LogError("{0}：卡牌类型不符", routine);
    return typed;
}

// Resource paths handed to AddCardToPlayerDeck. If a path stops matching a prefab, the battle goes
// on with a warning in the log and the omen is simply not added.
constexpr const char* kStunCard = "Prefabs/Card/Normal/U_003";
constexpr const char* kWailCard = "Prefabs/Card/Normal/U_006";

}  // namespace

// ------------------------------------------------------------------ strike forms

int Entity::MonsterStrikeDamage(float atk, MonsterStrikeForm form) {
    // The opponent is looked up afresh through atkTarget. Without one the result is 0 and none of
    // the damage helpers run; a caller that must not go on to its follow-ups has to check Target()
    // itself.
    Entity* target = Target();
    if (!target) return 0;
    // The order of the arithmetic matters: the reduction b comes off before the percentage is
    // applied, and rounding up comes last. With h = 9, b = 2 and a percentage of 1.25 this gives
    // 8.75, so x = 9; scaling before subtracting would give 9.25 and so 10.
    const float h = HandleHurtValue(atk, target);
    const int b = HandleDownAtk();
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
            // Example: the player has 11 health and x is 30. The save first cuts the hit to 10,
            // then strong halves it to 5, leaving 6 health. In the Standard form strong makes it
            // 15 first, the save cuts that to 10, and 1 health is left.
            r = HandleStrongBuffAndWuDiEffect(target, x);
            break;
        // TryFaithSurvive is not consulted here, so a large enough hit takes the player to 0 even
        // where the other two forms would have let the save step in.
        case MonsterStrikeForm::NoFaith:
            r = HandleStrongBuffAndWuDiEffect(target, x);
            break;
    }
    // The clamp in SetCurHealth does not feed back into r. A NoFaith hit of 8 on a player with 5
    // health ends at 0, and 8 is still what the caller gets for the both-loss reaction and the
    // number.
    target->SetCurHealth(target->curHealth() - static_cast<float>(r));
    return r;
}

// Expects the health change to be done already and takes its r. The number comes last and reads
// atkTarget again instead of a pointer kept from before the reactions, so an opponent destroyed
// meanwhile shows up as null.
void Entity::MonsterStrikeFollowUps(int r) {
    HandleBothLoss(r);
    HandleDpressive();
    HandleReflectDamage(1);
    HurtUITextShow(static_cast<float>(r), LiveAtkTarget(), E_Type_NumColor::hurt);
}

// The check comes first because MonsterStrikeDamage would merely return 0 without an opponent, and
// the reactions and a zero number would still follow. The nested call is evaluated before the
// follow-ups begin, so they see the player's health after the hit.
void Entity::MonsterStrikeAs(float atk, MonsterStrikeForm form) {
    if (!Target()) return;
    HandlePlayerEffectCard();
    MonsterStrikeFollowUps(MonsterStrikeDamage(atk, form));
}

// Calls three reactions by name in place of HandlePlayerEffectCard. They run before the damage is
// worked out, so a change they make to the attack modifiers counts for this strike. Unlike in
// MonsterStrikeFollowUps, the number is shown before the thorns.
void Entity::MonsterReducedStrike(float atk) {
    Entity* target = Target();
    if (!target) return;
    HandleBlooddoctrine2();
    HandleHurtAddPercentage();
    HandleTemporaryPower();
    // Both helpers run before invincibility is looked at. Moving them into the else branch would
    // skip them for a cancelled hit.
    const float h = HandleHurtValue(atk, target);
    const int b = HandleDownAtk();
    int x = 0;
    // Invincibility is used up by one hit: the flag is cleared and x stays 0, so the next strike
    // lands unless the flag is set again.
    if (target->isWuDi) {
        target->isWuDi = false;
    } else {
        x = CeilToInt(baseAtkAddPercentage * (h - static_cast<float>(b)));
        // Strong halves the whole number already rounded up, and integer division drops the rest:
        // 6.2 becomes 7, then 3.
        if (target->HasBuff("buff_strong")) x /= 2;
    }
    // A cancelled hit still goes through here with 0, and through the reactions and the number
    // below; there is no early exit for it.
    const int r = static_cast<int>(TryFaithSurvive(target, static_cast<float>(x)));
    target->SetCurHealth(target->curHealth() - static_cast<float>(r));
    HandleBothLoss(r);
    HandleDpressive();
    HurtUITextShow(static_cast<float>(r), LiveAtkTarget(), E_Type_NumColor::hurt);
    HandleReflectDamage(1);
}

void Entity::MonsterMultiStrike(BaseCard* card) {
    Entity* target = Target();
    if (!target) return;
    // Runs once for the whole card, not once for each hit, and before the first hit lands.
    HandlePlayerEffectCard();
    // The first hit lands inside this call, the others follow 0.15 s apart on this monster's clock.
    StartCoroutine(ExecuteMultipleAttack(card, target));
    // Reached as soon as the first hit is done, not after the last one. Hits that are still
    // waiting arrive after this method has returned, so anything that needs the full burst to be
    // over cannot be placed here.
    HandleDpressive();
    HandleReflectDamage(1);
}

// Callers convert the card's value to int, so 7.9 gives 7 points. Pass showNumber = false when the
// caller shows the number itself at a later point, as the 102_004 card does, or wants none, as the
// 104_003 card does.
void Entity::MonsterGainShield(int n, bool showNumber) {
    def += static_cast<float>(n);
    if (showNumber) HurtUITextShow(static_cast<float>(n), gameObject(), E_Type_NumColor::def);
}

void Entity::AddCardToPlayerDeck(const std::string& path) {
    // Each call appends one more entry, with no test for duplicates, so a card played three times
    // leaves three omens in the deck. Only a failed load adds nothing.
    if (auto tpl = engine::Resources::Load<engine::Template>(path))
        CardManager::Instance().orginalCards.push_back(tpl);
    else
        engine::Debug::LogWarning("无法找到卡牌预制体: " + path);
}

// ------------------------------------------------------------------ 101: the charging boar

void Entity::HandleCard_Normal_M_N_101_001(BaseCard* card) {
    if (auto* c = CardAs<Card_Normal_M_N_101_001>(card, "M_N_101_001")) MonsterStrikeAs(c->atk, MonsterStrikeForm::Standard);
}
// The class named here must be the one the routine passes to CardAs; otherwise the routine logs a
// mismatch and does nothing.
REGISTER_CARD_EFFECT(Card_Normal_M_N_101_001, HandleCard_Normal_M_N_101_001, CardDispatch::Attack)

// The charge leaves a stun card in the player's battle deck, which the hand then queues by itself.
void Entity::HandleCard_Normal_M_N_101_002(BaseCard* card) {
    auto* c = CardAs<Card_Normal_M_N_101_002>(card, "M_N_101_002");
    if (!c) return;
    // The strike returns nothing, so the stun card follows whatever came of it: also after a hit
    // cancelled by invincibility, or when there was no opponent to strike.
    MonsterReducedStrike(c->atk);
    AddCardToPlayerDeck(kStunCard);
}
REGISTER_CARD_EFFECT(Card_Normal_M_N_101_002, HandleCard_Normal_M_N_101_002, CardDispatch::Attack)

void Entity::HandleCard_Normal_M_N_101_003(BaseCard* card) {
    auto* c = CardAs<Card_Normal_M_N_101_003>(card, "M_N_101_003");
    Entity* player = Target();
    // Both pointers must be tested before the log line, which already reads through them.
    if (!c || !player) return;
    engine::Debug::Log("atkTarget：" + player->gameObject()->name + ",buffName" + c->buff_name_fragile);
    // The level is fixed at 2 here, whereas the poison, weakness and coin-loss cards below take
    // theirs from the card class.
    player->AddOrIncreaseBuff(c->buff_name_fragile, 2);
}
REGISTER_CARD_EFFECT(Card_Normal_M_N_101_003, HandleCard_Normal_M_N_101_003, CardDispatch::NotAttack)

// ------------------------------------------------------------------ 102: the grey wolf

void Entity::HandleCard_Normal_M_N_102_001(BaseCard* card) {
    if (auto* c = CardAs<Card_Normal_M_N_102_001>(card, "M_N_102_001")) MonsterStrikeAs(c->atk, MonsterStrikeForm::Standard);
}
REGISTER_CARD_EFFECT(Card_Normal_M_N_102_001, HandleCard_Normal_M_N_102_001, CardDispatch::Attack)

void Entity::HandleCard_Normal_M_N_102_002(BaseCard* card) {
    // The typed pointer is only a check. MonsterMultiStrike takes the base card, because the hits
    // are read through the card's IMultiHitAttack.
    if (CardAs<Card_Normal_M_N_102_002>(card, "M_N_102_002")) MonsterMultiStrike(card);
}
REGISTER_CARD_EFFECT(Card_Normal_M_N_102_002, HandleCard_Normal_M_N_102_002, CardDispatch::Attack)

void Entity::HandleCard_Normal_M_N_102_003(BaseCard* card, bool isAimed) {
    if (auto* c = CardAs<Card_Normal_M_N_102_003>(card, "M_N_102_003"))
        MonsterGainShield(static_cast<int>(isAimed ? c->aimedDef : c->normalDef));
}
REGISTER_CARD_EFFECT(Card_Normal_M_N_102_003, HandleCard_Normal_M_N_102_003, CardDispatch::NotAttack)

// The shield goes up between the hit and its follow-ups; both numbers show at the end.
void Entity::HandleCard_Normal_M_N_102_004(BaseCard* card) {
    auto* c = CardAs<Card_Normal_M_N_102_004>(card, "M_N_102_004");
    // Without the Target() check a missing opponent would still give the monster its shield and
    // show a zero hit.
    if (!c || !Target()) return;
    HandlePlayerEffectCard();
    const int r = MonsterStrikeDamage(c->atk, MonsterStrikeForm::Standard);
    // Raised before the reactions, so the shield is already part of def when the thorns answer the
    // hit. The number is held back for the last line.
    MonsterGainShield(static_cast<int>(c->def), false);
    HandleBothLoss(r);
    HandleDpressive();
    HandleReflectDamage(1);
    HurtUITextShow(static_cast<float>(r), LiveAtkTarget(), E_Type_NumColor::hurt);
    HurtUITextShow(c->def, gameObject(), E_Type_NumColor::def);
}
REGISTER_CARD_EFFECT(Card_Normal_M_N_102_004, HandleCard_Normal_M_N_102_004, CardDispatch::Attack)

// ------------------------------------------------------------------ 103: the drowsy bear

// The rage is the same whether or not it won the aim rule.
void Entity::HandleCard_Normal_M_N_103_001(BaseCard* card, bool /*isAimed*/) {
    auto* c = CardAs<Card_Normal_M_N_103_001>(card, "M_N_103_001");
    if (!c) return;
    // The same amount goes into baseAtk and into the buff stack, and the two have to be changed
    // together. Each play adds again: two plays with a value of 3 raise baseAtk by 6.
    baseAtk += c->normalBaseAtk;
    AddOrIncreaseBuff(c->buff_name_power, static_cast<int>(c->normalBaseAtk));
}
REGISTER_CARD_EFFECT(Card_Normal_M_N_103_001, HandleCard_Normal_M_N_103_001, CardDispatch::NotAttack)

void Entity::HandleCard_Normal_M_N_103_002(BaseCard* card, bool isAimed) {
    auto* c = CardAs<Card_Normal_M_N_103_002>(card, "M_N_103_002");
    if (!c) return;
    // Losing the aim rule gives only the smaller set of effects: the shield of normalDef, without
    // the recovery stacks.
    if (!isAimed) {
        MonsterGainShield(static_cast<int>(c->normalDef));
        return;
    }
    MonsterGainShield(static_cast<int>(c->aimedDef));
    AddOrIncreaseBuff(c->buff_name_recover, c->level_recover);
}
REGISTER_CARD_EFFECT(Card_Normal_M_N_103_002, HandleCard_Normal_M_N_103_002, CardDispatch::NotAttack)

void Entity::HandleCard_Normal_M_N_103_003(BaseCard* card) {
    if (auto* c = CardAs<Card_Normal_M_N_103_003>(card, "M_N_103_003")) MonsterStrikeAs(c->atk, MonsterStrikeForm::FaithFirst);
}
REGISTER_CARD_EFFECT(Card_Normal_M_N_103_003, HandleCard_Normal_M_N_103_003, CardDispatch::Attack)

// ------------------------------------------------------------------ 104: the walking toadstool

void Entity::HandleCard_Normal_M_N_104_001(BaseCard* card, bool isAimed) {
    auto* c = CardAs<Card_Normal_M_N_104_001>(card, "M_N_104_001");
    if (!c) return;
    // Here the recovery comes either way and the aim rule decides only about the shield, the
    // reverse of the 103_002 card.
    if (isAimed) MonsterGainShield(static_cast<int>(c->aimedDef));
    AddOrIncreaseBuff(c->buff_name_recover, c->level_recover);
}
REGISTER_CARD_EFFECT(Card_Normal_M_N_104_001, HandleCard_Normal_M_N_104_001, CardDispatch::NotAttack)

void Entity::HandleCard_Normal_M_N_104_002(BaseCard* card, bool isAimed) {
    if (auto* c = CardAs<Card_Normal_M_N_104_002>(card, "M_N_104_002"))
        MonsterGainShield(static_cast<int>(isAimed ? c->aimedDef : c->normalDef));
}
REGISTER_CARD_EFFECT(Card_Normal_M_N_104_002, HandleCard_Normal_M_N_104_002, CardDispatch::NotAttack)

void Entity::HandleCard_Normal_M_N_104_003(BaseCard* card, bool isAimed) {
    auto* c = CardAs<Card_Normal_M_N_104_003>(card, "M_N_104_003");
    Entity* player = Target();
    if (!c || !player) return;
    engine::Debug::Log("atkTarget：" + player->gameObject()->name + ",buffName" + c->buff_name_poisoning);
    // The shield goes up without a number, and nothing later in this routine shows one. It also
    // depends on the player check above: with no opponent the monster gets no shield either.
    if (isAimed) MonsterGainShield(static_cast<int>(c->aimedDef), false);
    player->AddOrIncreaseBuff(c->buff_name_poisoning, c->level_poisoning);
}
REGISTER_CARD_EFFECT(Card_Normal_M_N_104_003, HandleCard_Normal_M_N_104_003, CardDispatch::NotAttack)

// ------------------------------------------------------------------ 105: the highway robber

void Entity::HandleCard_Normal_M_N_105_001(BaseCard* card) {
    auto* c = CardAs<Card_Normal_M_N_105_001>(card, "M_N_105_001");
    Entity* player = Target();
    if (!c || !player) return;
    // The stacks are given before MonsterStrikeAs, so the on-hit reactions of this same strike
    // already find them on the player.
    player->AddOrIncreaseBuff(c->buff_name_losecoins, c->level_losecoins);
    MonsterStrikeAs(c->atk, MonsterStrikeForm::FaithFirst);
}
REGISTER_CARD_EFFECT(Card_Normal_M_N_105_001, HandleCard_Normal_M_N_105_001, CardDispatch::Attack)

void Entity::HandleCard_Normal_M_N_105_002(BaseCard* card) {
    if (CardAs<Card_Normal_M_N_105_002>(card, "M_N_105_002")) MonsterMultiStrike(card);
}
REGISTER_CARD_EFFECT(Card_Normal_M_N_105_002, HandleCard_Normal_M_N_105_002, CardDispatch::Attack)

// The weakness lands between the on-hit reactions and the damage.
void Entity::HandleCard_Normal_M_N_105_003(BaseCard* card) {
    auto* c = CardAs<Card_Normal_M_N_105_003>(card, "M_N_105_003");
    Entity* player = Target();
    if (!c || !player) return;
    // Spelled out instead of calling MonsterStrikeAs, which leaves no gap between the reactions
    // and the damage. The reactions run without the new weakness, while HandleHurtValue already
    // finds it on the player.
    HandlePlayerEffectCard();
    player->AddOrIncreaseBuff(c->buff_name_weak, c->level_weak);
    MonsterStrikeFollowUps(MonsterStrikeDamage(c->atk, MonsterStrikeForm::FaithFirst));
}
REGISTER_CARD_EFFECT(Card_Normal_M_N_105_003, HandleCard_Normal_M_N_105_003, CardDispatch::Attack)

void Entity::HandleCard_Normal_M_N_105_004(BaseCard* card, bool isAimed) {
    auto* c = CardAs<Card_Normal_M_N_105_004>(card, "M_N_105_004");
    if (!c) return;
    MonsterGainShield(static_cast<int>(isAimed ? c->aimedDef : c->normalDef));
    // Given whether or not the aim rule was won; isAimed only picks the size of the shield.
    AddOrIncreaseBuff(c->buff_name_intentiontoflee, c->level_intentiontoflee);
}
REGISTER_CARD_EFFECT(Card_Normal_M_N_105_004, HandleCard_Normal_M_N_105_004, CardDispatch::NotAttack)

// ------------------------------------------------------------------ 106: the stone sentinel

void Entity::HandleCard_Normal_M_N_106_001(BaseCard* card) {
    if (auto* c = CardAs<Card_Normal_M_N_106_001>(card, "M_N_106_001")) MonsterStrikeAs(c->atk, MonsterStrikeForm::FaithFirst);
}
REGISTER_CARD_EFFECT(Card_Normal_M_N_106_001, HandleCard_Normal_M_N_106_001, CardDispatch::Attack)

void Entity::HandleCard_Normal_M_N_106_002(BaseCard* card, bool isAimed) {
    if (auto* c = CardAs<Card_Normal_M_N_106_002>(card, "M_N_106_002"))
        MonsterGainShield(static_cast<int>(isAimed ? c->aimedDef : c->normalDef));
}
REGISTER_CARD_EFFECT(Card_Normal_M_N_106_002, HandleCard_Normal_M_N_106_002, CardDispatch::NotAttack)

// ------------------------------------------------------------------ 107: the fox spirit

void Entity::HandleCard_Normal_M_N_107_001(BaseCard* card) {
    auto* c = CardAs<Card_Normal_M_N_107_001>(card, "M_N_107_001");
    Entity* player = Target();
    if (!c || !player) return;
    HandlePlayerEffectCard();
    // Same order as the 105_003 card: after the reactions, before the damage.
    player->AddOrIncreaseBuff(c->buff_name_weak, c->level_weak);
    MonsterStrikeFollowUps(MonsterStrikeDamage(c->atk, MonsterStrikeForm::FaithFirst));
}
REGISTER_CARD_EFFECT(Card_Normal_M_N_107_001, HandleCard_Normal_M_N_107_001, CardDispatch::Attack)

void Entity::HandleCard_Normal_M_N_107_002(BaseCard* card) {
    if (CardAs<Card_Normal_M_N_107_002>(card, "M_N_107_002")) MonsterMultiStrike(card);
}
REGISTER_CARD_EFFECT(Card_Normal_M_N_107_002, HandleCard_Normal_M_N_107_002, CardDispatch::Attack)

void Entity::HandleCard_Normal_M_N_107_003(BaseCard* card) {
    if (auto* c = CardAs<Card_Normal_M_N_107_003>(card, "M_N_107_003")) MonsterStrikeAs(c->atk, MonsterStrikeForm::NoFaith);
}
REGISTER_CARD_EFFECT(Card_Normal_M_N_107_003, HandleCard_Normal_M_N_107_003, CardDispatch::Attack)

// The wail strikes only when it wins the aim rule; its omen goes into the battle deck either way.
void Entity::HandleCard_Normal_M_N_107_004(BaseCard* card, bool isAimed) {
    auto* c = CardAs<Card_Normal_M_N_107_004>(card, "M_N_107_004");
    if (!c) return;
    if (isAimed) MonsterStrikeAs(c->aimedAtk, MonsterStrikeForm::NoFaith);
    AddCardToPlayerDeck(kWailCard);
}
// Registered as NotAttack although the aimed case strikes, in line with the other routines here
// that take isAimed.
REGISTER_CARD_EFFECT(Card_Normal_M_N_107_004, HandleCard_Normal_M_N_107_004, CardDispatch::NotAttack)

// ------------------------------------------------------------------ 108: the treasure toad

void Entity::HandleCard_Normal_M_N_108_001(BaseCard* /*card*/) { engine::Debug::Log("跳舞！"); }
// Registered as Attack, yet the dance only writes a log line: no strike, no reactions, no change
// to either combatant.
REGISTER_CARD_EFFECT(Card_Normal_M_N_108_001, HandleCard_Normal_M_N_108_001, CardDispatch::Attack)

void Entity::HandleCard_Normal_M_N_108_002(BaseCard* card, bool isAimed) {
    if (auto* c = CardAs<Card_Normal_M_N_108_002>(card, "M_N_108_002"))
        MonsterGainShield(static_cast<int>(isAimed ? c->aimedDef : c->normalDef));
}
REGISTER_CARD_EFFECT(Card_Normal_M_N_108_002, HandleCard_Normal_M_N_108_002, CardDispatch::NotAttack)

// The lure readies the toad's flight: with this many levels it leaves at the next planning.
void Entity::HandleCard_Normal_M_N_108_003(BaseCard* card) {
    // The stacks go on the toad itself, so this works without an opponent.
    if (auto* c = CardAs<Card_Normal_M_N_108_003>(card, "M_N_108_003"))
        AddOrIncreaseBuff(c->buff_name_intentiontoflee, c->level_intentiontoflee);
}
REGISTER_CARD_EFFECT(Card_Normal_M_N_108_003, HandleCard_Normal_M_N_108_003, CardDispatch::Attack)
