#pragma once
// The player's skill cards of the advanced tier, each used up when played: faith that can keep the
// player alive at 1 health, the consolidation that makes temporary force last, and the blood thunder
// that turns every heal of the player's into damage to the monster.
#include <string>

#include "game/buffs/BuffNames.h"
#include "game/cards/BaseCard.h"

// "不灭": faith 1, 3 aimed; each level is a 5 % chance to survive a lethal monster strike.
class Card_Advanced_Skill_B_040 : public BaseCard {
public:
    std::string buff_name_believe = BuffName::believe;
    int normal_level_believe = 1;
    int aimed_level_believe = 3;

    Card_Advanced_Skill_B_040() : BaseCard(E_Type_Card::effectCard, E_Type_PowerUI::advanced) { isConsumables = true; }
    const char* DisplayName() const override { return "不灭"; }
    const char* Description() const override { return "获得信仰1"; }
};

// "圣骑士教诲": three rounds in which the round's end turns temporary force into strength.
class Card_Advanced_Skill_B_041 : public BaseCard {
public:
    std::string buff_name_consolidate = BuffName::consolidate;
    int level_consolidate = 3;

    Card_Advanced_Skill_B_041() : BaseCard(E_Type_Card::effectCard, E_Type_PowerUI::advanced) { isConsumables = true; }
    const char* DisplayName() const override { return "圣骑士教诲"; }
    const char* Description() const override { return "获得巩固3"; }
};

// "血雷术": blood thunder 1; aimed, a level of faith first.
class Card_Advanced_Skill_B_042 : public BaseCard {
public:
    std::string buff_name_Callingbloodlight = BuffName::Callingbloodlight;
    std::string buff_name_believe = BuffName::believe;
    int level_Callingbloodlight = 1;
    int level_believe = 1;

    Card_Advanced_Skill_B_042() : BaseCard(E_Type_Card::effectCard, E_Type_PowerUI::advanced) { isConsumables = true; }
    const char* DisplayName() const override { return "血雷术"; }
    const char* Description() const override { return "获得血雷召唤1，消耗"; }
};
