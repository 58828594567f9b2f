#pragma once
// The cards of the treasure toad (M_N_8), family 108. Each class holds its kind, tier,
// flags, constants and texts; its effect, registered beside it, is in the .cpp of the same name.
#include <string>

#include "game/buffs/BuffNames.h"
#include "game/cards/BaseCard.h"

// "跳舞": A dance: nothing but its log and the attack sounds.
class Card_Normal_M_N_108_001 : public BaseCard {
public:
    Card_Normal_M_N_108_001() : BaseCard(E_Type_Card::atkCard, E_Type_PowerUI::normal) {}
    const char* DisplayName() const override { return "跳舞"; }
    const char* Description() const override { return "好看"; }
};

// "高歌": 获得5点护盾
class Card_Normal_M_N_108_002 : public BaseCard {
public:
    float normalDef = 5;
    float aimedDef = 10;

    Card_Normal_M_N_108_002() : BaseCard(E_Type_Card::effectCard, E_Type_PowerUI::normal) {}
    const char* DisplayName() const override { return "高歌"; }
    const char* Description() const override { return "获得5点护盾"; }
};

// "诱惑": The lure: the toad readies its flight and strikes nothing.
class Card_Normal_M_N_108_003 : public BaseCard {
public:
    std::string buff_name_intentiontoflee = BuffName::intentiontoflee;
    int level_intentiontoflee = 100;

    Card_Normal_M_N_108_003() : BaseCard(E_Type_Card::atkCard, E_Type_PowerUI::normal) {}
    const char* DisplayName() const override { return "诱惑"; }
    const char* Description() const override { return "造成0点伤害，获得逃跑意图100"; }
};
