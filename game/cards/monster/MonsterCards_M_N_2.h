#pragma once
// The cards of the grey wolf (M_N_2), family 102. Each class holds its kind, tier,
// flags, constants and texts; its effect, registered beside it, is in the .cpp of the same name.
#include <string>

#include "game/cards/BaseCard.h"

// "普通攻击": 对选中单位造成3点伤害
class Card_Normal_M_N_102_001 : public BaseCard {
public:
    float atk = 3;

    Card_Normal_M_N_102_001() : BaseCard(E_Type_Card::atkCard, E_Type_PowerUI::normal) {}
    const char* DisplayName() const override { return "普通攻击"; }
    const char* Description() const override { return "对选中单位造成3点伤害"; }
};

// "连续咬击": 对选中单位造成1点伤害2次
class Card_Normal_M_N_102_002 : public BaseCard, public IMultiHitAttack {
public:
    int damagePerHit = 1;
    int hitCount = 2;

    int HitCount() const override { return hitCount; }
    int DamagePerHit() const override { return damagePerHit; }
    std::string AttackName() const override { return "连续咬击"; }

    Card_Normal_M_N_102_002() : BaseCard(E_Type_Card::atkCard, E_Type_PowerUI::normal) {}
    const char* DisplayName() const override { return "连续咬击"; }
    const char* Description() const override { return "对选中单位造成1点伤害2次"; }
};

// "普通防御": 自身增加4点护盾
class Card_Normal_M_N_102_003 : public BaseCard {
public:
    float normalDef = 4;
    float aimedDef = 8;

    Card_Normal_M_N_102_003() : BaseCard(E_Type_Card::effectCard, E_Type_PowerUI::normal) {}
    const char* DisplayName() const override { return "普通防御"; }
    const char* Description() const override { return "自身增加4点护盾"; }
};

// "连攻带守": Strike and shield in one card; the numbers show after both.
class Card_Normal_M_N_102_004 : public BaseCard {
public:
    float atk = 7;
    float def = 6;

    Card_Normal_M_N_102_004() : BaseCard(E_Type_Card::atkCard, E_Type_PowerUI::normal) {}
    const char* DisplayName() const override { return "连攻带守"; }
    const char* Description() const override { return "对目标造成7点伤害，并获得6点护盾"; }
};
