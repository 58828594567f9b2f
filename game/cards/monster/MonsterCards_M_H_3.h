#pragma once
// The cards of the craven spiked tortoise (M_H_3), hard family 103: a shell of shields, a squeal that
// does nothing, a bribe of strength for the player, a cowardly flurry that grows its thorns, and a
// curled-up rest. Each class holds its kind, tier, flags, constants and texts; its effect,
// registered beside it, is in the .cpp of the same name.
#include <string>

#include "game/buffs/BuffNames.h"
#include "game/cards/BaseCard.h"

// "龟壳防御": 30 shield and a round of 坚强 (two aimed), which halves only monster strikes: on the
// tortoise it is for show.
class Card_Middle_M_H_103_001 : public BaseCard {
public:
    int normalDef = 30;
    std::string buff_name_strong = BuffName::strong;
    int normal_level_strong = 1;
    int aimed_level_strong = 2;

    Card_Middle_M_H_103_001() : BaseCard(E_Type_Card::effectCard, E_Type_PowerUI::middle) { debuff = false; }
    const char* DisplayName() const override { return "龟壳防御"; }
    const char* Description() const override { return "获得30点防御，坚强1"; }
};

// "胆怯": a squeal, nothing more.
class Card_Normal_M_H_103_002 : public BaseCard {
public:
    Card_Normal_M_H_103_002() : BaseCard(E_Type_Card::effectCard, E_Type_PowerUI::normal) { debuff = true; }
    const char* DisplayName() const override { return "胆怯"; }
    const char* Description() const override { return "发出怪叫，无实质性作用"; }
};

// "你愿打我愿挨": the player grows 1 stronger for good, the tortoise hides behind 10 shield (20 aimed).
class Card_Middle_M_H_103_003 : public BaseCard {
public:
    float normalBaseAtk = 1;
    int normalDef = 10;
    int aimedDef = 20;
    std::string buff_name_power = BuffName::power;

    Card_Middle_M_H_103_003() : BaseCard(E_Type_Card::effectCard, E_Type_PowerUI::middle) { debuff = false; }
    const char* DisplayName() const override { return "你愿打我愿挨"; }
    const char* Description() const override { return "你愿打我愿挨：给敌方获得力量1，自身获得10点护盾1"; }
};

// "懦夫攻击": a level of thorns for good, then nine strikes of 1.
class Card_Middle_M_H_103_004 : public BaseCard, public IMultiHitAttack {
public:
    int damagePerHit = 1;
    int hitCount = 9;
    std::string buff_name_thorns_of_retaliation = BuffName::thorns_of_retaliation;
    int buff_Thorns_Of_Retaliation_Level = 1;

    int HitCount() const override { return hitCount; }
    int DamagePerHit() const override { return damagePerHit; }
    std::string AttackName() const override { return "懦夫攻击"; }

    Card_Middle_M_H_103_004() : BaseCard(E_Type_Card::atkCard, E_Type_PowerUI::middle) { debuff = false; }
    const char* DisplayName() const override { return "懦夫攻击"; }
    const char* Description() const override { return "造成1点伤害*9，获得反伤荆棘1"; }
};

// "蜷缩修养": a round of regeneration (two aimed).
class Card_Middle_M_H_103_005 : public BaseCard {
public:
    std::string buff_name_recover = BuffName::recover;
    int normal_level_recover = 1;
    int aimed_level_recover = 2;

    Card_Middle_M_H_103_005() : BaseCard(E_Type_Card::effectCard, E_Type_PowerUI::middle) { debuff = false; }
    const char* DisplayName() const override { return "蜷缩修养"; }
    const char* Description() const override { return "获得生命复苏1"; }
};
