#pragma once
// The starter cards of the normal tier. Each class holds its kind, tier, flags, constants and texts;
// its effect, registered beside it, is in the .cpp.
#include <string>

#include "game/buffs/BuffNames.h"
#include "game/cards/BaseCard.h"

// "普通攻击": a plain strike.
class Card_Normal_Atk_A_001 : public BaseCard {
public:
    float atk = 5;

    Card_Normal_Atk_A_001() : BaseCard(E_Type_Card::atkCard, E_Type_PowerUI::normal) {}
    const char* Description() const override { return "对选中单位造成5点伤害"; }
};

// "普通防御": shield for the player, twice as much when it wins the aim rule.
class Card_Normal_Skill_A_002 : public BaseCard {
public:
    float normalDef = 3;
    float aimedDef = 6;
    std::string buff_name = BuffName::shield;

    Card_Normal_Skill_A_002() : BaseCard(E_Type_Card::effectCard, E_Type_PowerUI::normal) {}
    const char* Description() const override { return "普通防御：自身增加3点护盾"; }
};
