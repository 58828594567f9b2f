#pragma once
// The cards of the ancient bronze warden (M_B_1), boss family 101: a drill of small blows, two heavy
// rams, the short circuit that leaks shocks into the player's deck, and a reboot that regenerates.
// The warden ages: every card it plays costs it a sixtieth of its missing health, at least 1. Each
// class holds its kind, tier, flags, constants and texts; its effect, registered beside it, is in
// the .cpp of the same name.
#include <string>

#include "game/buffs/BuffNames.h"
#include "game/cards/BaseCard.h"

// "维护秩序": six strikes of 1.
class Card_Middle_M_B_101_001 : public BaseCard, public IMultiHitAttack {
public:
    int damagePerHit = 1;
    int hitCount = 6;

    int HitCount() const override { return hitCount; }
    int DamagePerHit() const override { return damagePerHit; }
    std::string AttackName() const override { return "维护秩序"; }

    Card_Middle_M_B_101_001() : BaseCard(E_Type_Card::atkCard, E_Type_PowerUI::middle) { debuff = false; }
    const char* DisplayName() const override { return "维护秩序"; }
    const char* Description() const override { return "造成1点伤害*6"; }
};

// "强制驱除": a reduced strike of 25.
class Card_Middle_M_B_101_002 : public BaseCard {
public:
    float atk = 25;

    Card_Middle_M_B_101_002() : BaseCard(E_Type_Card::atkCard, E_Type_PowerUI::middle) {}
    const char* DisplayName() const override { return "强制驱除"; }
    const char* Description() const override { return "造成25点伤害"; }
};

// "猛烈撞击": a reduced strike of 15.
class Card_Middle_M_B_101_003 : public BaseCard {
public:
    float atk = 15;

    Card_Middle_M_B_101_003() : BaseCard(E_Type_Card::atkCard, E_Type_PowerUI::middle) {}
    const char* DisplayName() const override { return "猛烈撞击"; }
    const char* Description() const override { return "造成15点伤害"; }
};

// "瘫痪": two rounds of electric leakage on the warden: every strike of the player's on it leaves a
// shock in the player's deck. Its text says 1.
class Card_Middle_M_B_101_004 : public BaseCard {
public:
    std::string buff_name_electricleakage = BuffName::electricleakage;
    int level_electricleakage = 2;

    Card_Middle_M_B_101_004() : BaseCard(E_Type_Card::effectCard, E_Type_PowerUI::middle) { debuff = false; }
    const char* DisplayName() const override { return "瘫痪"; }
    const char* Description() const override { return "获得漏电1"; }
};

// "重启": a round of regeneration.
class Card_Middle_M_B_101_005 : public BaseCard {
public:
    std::string buff_name_recover = BuffName::recover;
    int level_recover = 1;

    Card_Middle_M_B_101_005() : BaseCard(E_Type_Card::effectCard, E_Type_PowerUI::middle) { debuff = false; }
    const char* DisplayName() const override { return "重启"; }
    const char* Description() const override { return "获得生命复苏1"; }
};
