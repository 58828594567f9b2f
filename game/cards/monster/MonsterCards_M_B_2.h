#pragma once
// The cards of the spore queen (M_B_2), boss family 102: spore strikes that infect the player, the
// poisoning that ripens the infection, a stone skin whose shield comes back every round, and a spray
// of hallucinations into the player's deck. Each class holds its kind, tier, flags, constants and
// texts; its effect, registered beside it, is in the .cpp of the same name.
#include <string>

#include "game/buffs/BuffNames.h"
#include "game/cards/BaseCard.h"

// "孢子攻击": two strikes of 2; each that gets through infects the player (the multi-strike knows the
// card by its object's name, CardName::kSporeStrikeObject).
class Card_Middle_M_B_102_001 : public BaseCard, public IMultiHitAttack {
public:
    int damagePerHit = 2;
    int hitCount = 2;
    std::string buff_name_sporeinfection = BuffName::sporeinfection;

    int HitCount() const override { return hitCount; }
    int DamagePerHit() const override { return damagePerHit; }
    std::string AttackName() const override { return "孢子攻击"; }

    Card_Middle_M_B_102_001() : BaseCard(E_Type_Card::atkCard, E_Type_PowerUI::middle) {}
    const char* DisplayName() const override { return "孢子攻击"; }
    const char* Description() const override { return "造成2点伤害2次，若造成伤害一次则添加孢子感染1"; }
};

// "孢子毒化": the player's whole spore infection becomes as many rounds of poison (a round more when
// aimed).
class Card_Middle_M_B_102_002 : public BaseCard {
public:
    std::string buff_name_poisoning = BuffName::poisoning;
    int aimed_level_poisoning = 1;

    Card_Middle_M_B_102_002() : BaseCard(E_Type_Card::effectCard, E_Type_PowerUI::middle) { debuff = true; }
    const char* DisplayName() const override { return "孢子毒化"; }
    const char* Description() const override { return "清除敌方的孢子感染状态，并赋予等同于孢子感染状态层数的中毒"; }
};

// "石化质": 15 shield (20 aimed) and a level of petrification: that much shield more at the start of
// every later round.
class Card_Middle_M_B_102_003 : public BaseCard {
public:
    std::string buff_name_petrochemical = BuffName::petrochemical;
    int level_petrochemical = 1;
    int normaldef = 15;
    int aimedDef = 20;

    Card_Middle_M_B_102_003() : BaseCard(E_Type_Card::effectCard, E_Type_PowerUI::middle) {}
    const char* DisplayName() const override { return "石化质"; }
    const char* Description() const override { return "获得15点护盾，1石化"; }
};

// "致幻喷雾": no damage, two hallucinations into the player's deck.
class Card_Middle_M_B_102_004 : public BaseCard {
public:
    Card_Middle_M_B_102_004() : BaseCard(E_Type_Card::atkCard, E_Type_PowerUI::middle) {}
    const char* DisplayName() const override { return "致幻喷雾"; }
    const char* Description() const override { return "造成0点伤害，给玩家卡组加入两张迷幻"; }
};
