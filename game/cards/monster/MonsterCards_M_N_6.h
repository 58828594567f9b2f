#pragma once
// The cards of the stone sentinel (M_N_6), family 106. Each class holds its kind, tier,
// flags, constants and texts; its effect, registered beside it, is in the .cpp of the same name.
#include <string>

#include "game/cards/BaseCard.h"

// "岩石猛撞": 造成15点伤害
class Card_Normal_M_N_106_001 : public BaseCard {
public:
    float atk = 15;

    Card_Normal_M_N_106_001() : BaseCard(E_Type_Card::atkCard, E_Type_PowerUI::normal) {}
    const char* DisplayName() const override { return "岩石猛撞"; }
    const char* Description() const override { return "造成15点伤害"; }
};

// "岩石防御": 获得15点护盾
class Card_Normal_M_N_106_002 : public BaseCard {
public:
    float normalDef = 15;
    float aimedDef = 30;

    Card_Normal_M_N_106_002() : BaseCard(E_Type_Card::effectCard, E_Type_PowerUI::normal) {}
    const char* DisplayName() const override { return "岩石防御"; }
    const char* Description() const override { return "获得15点护盾"; }
};
