#pragma once
// The cards of the old fencing master (M_H_4), hard family 104: a flurry of thrusts, the parry that
// answers only an attack finished on the same tick, a showy slash, and a watchful guard. Each class
// holds its kind, tier, flags, constants and texts; its effect, registered beside it, is in the .cpp
// of the same name.
#include <string>

#include "game/buffs/BuffNames.h"
#include "game/cards/BaseCard.h"

// "连续刺击": four thrusts of 2.
class Card_Middle_M_H_104_001 : public BaseCard, public IMultiHitAttack {
public:
    int damagePerHit = 2;
    int hitCount = 4;

    int HitCount() const override { return hitCount; }
    int DamagePerHit() const override { return damagePerHit; }
    std::string AttackName() const override { return "连续刺击"; }

    Card_Middle_M_H_104_001() : BaseCard(E_Type_Card::atkCard, E_Type_PowerUI::middle) { debuff = false; }
    const char* DisplayName() const override { return "连续刺击"; }
    const char* Description() const override { return "造成2点伤害*4"; }
};

// "盾反": nothing, unless the player's attack finishes on the same tick: then it blocks 10 and
// strikes back for 8. Both dispatchers know it by class (CardName::kAimOnlyClass).
class Card_Middle_M_H_104_002 : public BaseCard {
public:
    float atk = 8;
    int aimedDef = 10;

    Card_Middle_M_H_104_002() : BaseCard(E_Type_Card::effectCard, E_Type_PowerUI::middle) { debuff = false; }
    const char* DisplayName() const override { return "盾反"; }
    const char* Description() const override { return "无效果"; }
};

// "华丽斩击": a reduced strike of 12.
class Card_Middle_M_H_104_003 : public BaseCard {
public:
    float atk = 12;

    Card_Middle_M_H_104_003() : BaseCard(E_Type_Card::atkCard, E_Type_PowerUI::middle) {}
    const char* DisplayName() const override { return "华丽斩击"; }
    const char* Description() const override { return "造成12点伤害"; }
};

// "观察": a point of shield; aimed, a point on its strength row too (its strength stays).
class Card_Middle_M_H_104_004 : public BaseCard {
public:
    int normalDef = 1;
    int level_power = 1;
    std::string buff_name_power = BuffName::power;

    Card_Middle_M_H_104_004() : BaseCard(E_Type_Card::effectCard, E_Type_PowerUI::middle) { debuff = false; }
    const char* DisplayName() const override { return "观察"; }
    const char* Description() const override { return "获得1点护盾"; }
};
