#pragma once
// The cards of the walking toadstool (M_N_4), family 104. Each class holds its kind, tier,
// flags, constants and texts; its effect, registered beside it, is in the .cpp of the same name.
#include <string>

#include "game/buffs/BuffNames.h"
#include "game/cards/BaseCard.h"

// "生长": 获得生命复苏3
class Card_Normal_M_N_104_001 : public BaseCard {
public:
    float aimedDef = 2;
    std::string buff_name_recover = BuffName::recover;
    int level_recover = 3;

    Card_Normal_M_N_104_001() : BaseCard(E_Type_Card::effectCard, E_Type_PowerUI::normal) {}
    const char* DisplayName() const override { return "生长"; }
    const char* Description() const override { return "获得生命复苏3"; }
};

// "普通防御": 自身增加3点护盾
class Card_Normal_M_N_104_002 : public BaseCard {
public:
    float normalDef = 3;
    float aimedDef = 6;

    Card_Normal_M_N_104_002() : BaseCard(E_Type_Card::effectCard, E_Type_PowerUI::normal) {}
    const char* DisplayName() const override { return "普通防御"; }
    const char* Description() const override { return "自身增加3点护盾"; }
};

// "毒气孢子": poisoningHurt is kept for the card's text; the poison's own rounds decide its damage.
class Card_Normal_M_N_104_003 : public BaseCard {
public:
    std::string buff_name_poisoning = BuffName::poisoning;
    int level_poisoning = 2;
    int poisoningHurt = 2;
    float aimedDef = 3;

    Card_Normal_M_N_104_003() : BaseCard(E_Type_Card::effectCard, E_Type_PowerUI::normal) { debuff = true; }
    const char* DisplayName() const override { return "毒气孢子"; }
    const char* Description() const override { return "给与目标中毒2"; }
};
