#pragma once
// The cards of the drowsy bear (M_N_3), family 103. Each class holds its kind, tier,
// flags, constants and texts; its effect, registered beside it, is in the .cpp of the same name.
#include <string>

#include "game/buffs/BuffNames.h"
#include "game/cards/BaseCard.h"

// "我要发怒了": 获得力量3
class Card_Normal_M_N_103_001 : public BaseCard {
public:
    float normalBaseAtk = 3;
    std::string buff_name_power = BuffName::power;

    Card_Normal_M_N_103_001() : BaseCard(E_Type_Card::effectCard, E_Type_PowerUI::normal) {}
    const char* DisplayName() const override { return "我要发怒了"; }
    const char* Description() const override { return "获得力量3"; }
};

// "安详的睡眠": 获得3点护盾
class Card_Normal_M_N_103_002 : public BaseCard {
public:
    float normalDef = 3;
    float aimedDef = 6;
    std::string buff_name_recover = BuffName::recover;
    int level_recover = 1;

    Card_Normal_M_N_103_002() : BaseCard(E_Type_Card::effectCard, E_Type_PowerUI::normal) {}
    const char* DisplayName() const override { return "安详的睡眠"; }
    const char* Description() const override { return "获得3点护盾"; }
};

// "奋起反击": A strike of 2 or 3 whose faith save comes before strong.
class Card_Normal_M_N_103_003 : public BaseCard {
public:
    float atk = 2;

    Card_Normal_M_N_103_003() : BaseCard(E_Type_Card::atkCard, E_Type_PowerUI::normal) {}
    const char* DisplayName() const override { return "奋起反击"; }
    const char* Description() const override { return "造成2-3点伤害"; }

protected:
    void Start() override;
};
