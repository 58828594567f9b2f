#pragma once
// The player's skill cards of the middle tier: a rest that wears a buff away, the sullen counter,
// the battle memory that turns missing health into shield at the round's end, and the blood shield.
// Each has an aimed form, taken when it wins the aim rule against an attack of the monster's.
#include <string>

#include "game/buffs/BuffNames.h"
#include "game/cards/BaseCard.h"

// "休养": one level off a buff picked at random, good or bad; two aimed.
class Card_Middle_Skill_B_027 : public BaseCard {
public:
    Card_Middle_Skill_B_027() : BaseCard(E_Type_Card::effectCard, E_Type_PowerUI::middle) {}
    const char* DisplayName() const override { return "休养"; }
    const char* Description() const override { return "休养：随机清除一层buff，消耗"; }
};

// "愠怒的反击": a round of depression, in which every monster strike puts a counter into the hand.
class Card_Middle_Skill_B_029 : public BaseCard {
public:
    std::string buff_name_depressive = BuffName::depressive;
    int level_depressive = 1;

    Card_Middle_Skill_B_029() : BaseCard(E_Type_Card::effectCard, E_Type_PowerUI::middle) {}
    const char* DisplayName() const override { return "愠怒的反击"; }
    const char* Description() const override { return "获得压抑1"; }
};

// Battle memory: at the round's end the whole missing health becomes shield (half as much again when
// aimed). Its name is the template's.
class Card_Middle_Skill_B_031 : public BaseCard {
public:
    Card_Middle_Skill_B_031() : BaseCard(E_Type_Card::effectCard, E_Type_PowerUI::middle) {}
    const char* Description() const override { return "在回合结束获得当前回合损失生命值的护盾值"; }
};

// The blood shield; aimed, it heals 5 first. Its name is the template's.
class Card_Middle_Skill_B_032 : public BaseCard {
public:
    std::string buff_name_bloodshield = BuffName::bloodshield;
    int level_bloodshield = 1;
    int aimedResumeHealth = 5;

    Card_Middle_Skill_B_032() : BaseCard(E_Type_Card::effectCard, E_Type_PowerUI::middle) {}
    const char* Description() const override { return "获得血盾转化1"; }
};
