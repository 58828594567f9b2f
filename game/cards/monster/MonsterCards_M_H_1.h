#pragma once
// The cards of the boulder giant (M_H_1), hard family 101: one crushing blow, and a hardening that
// adds shield and strength for good. Each class holds its kind, tier, flags, constants and texts;
// its effect, registered beside it, is in the .cpp of the same name.
#include <string>

#include "game/buffs/BuffNames.h"
#include "game/cards/BaseCard.h"

// "大岩石猛撞": the faith save comes before the player's 坚强 ("buff_strong") halves it.
class Card_Middle_M_H_101_001 : public BaseCard {
public:
    float atk = 20;

    Card_Middle_M_H_101_001() : BaseCard(E_Type_Card::atkCard, E_Type_PowerUI::middle) {}
    const char* DisplayName() const override { return "大岩石猛撞"; }
    const char* Description() const override { return "造成20点伤害"; }
};

// "岩石强化": 5 strength for good and 10 shield (20 when it meets the player's attack).
class Card_Middle_M_H_101_002 : public BaseCard {
public:
    float normalBaseAtk = 5;
    int normalDef = 10;
    int aimedDef = 20;
    std::string buff_name_power = BuffName::power;

    Card_Middle_M_H_101_002() : BaseCard(E_Type_Card::effectCard, E_Type_PowerUI::middle) { debuff = false; }
    const char* DisplayName() const override { return "岩石强化"; }
    const char* Description() const override { return "获得10点护盾，5点力量"; }
};
