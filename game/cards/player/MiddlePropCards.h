#pragma once
// The player's prop cards of the middle tier: gear and charms that last the battle (toughness, a
// burning strength, the shared pain), and the hunting notes that raise the run's maximum health when
// a room is won in good health. Props take part in no clash: only the ordinary dispatch knows them.
#include <string>

#include "game/buffs/BuffNames.h"
#include "game/cards/BaseCard.h"

// "战士护腕": toughness 2, every later shield of the player's is 2 larger.
class Card_Middle_Prop_B_022 : public BaseCard {
public:
    std::string buff_name_shield = BuffName::shield;
    int level_shield = 2;

    Card_Middle_Prop_B_022() : BaseCard(E_Type_Card::propCard, E_Type_PowerUI::middle) { isConsumables = true; }
    const char* DisplayName() const override { return "战士护腕"; }
    const char* Description() const override { return "获得皮实2，消耗"; }
};

// "燃烧之手": 3 strength for good, and from now on every card the player plays burns 1 health.
class Card_Middle_Prop_B_025 : public BaseCard {
public:
    float normalBaseAtk = 3;
    int level_burning = 1;
    std::string buff_name_burning = BuffName::burning;
    std::string buff_name_power = BuffName::power;

    Card_Middle_Prop_B_025() : BaseCard(E_Type_Card::propCard, E_Type_PowerUI::middle) { isConsumables = true; }
    const char* DisplayName() const override { return "燃烧之手"; }
    const char* Description() const override { return "获得力量3，获得燃烧1，消耗"; }
};

// "狩猎笔记": recorded for the room's end; a room won with at least half the maximum health left
// raises the run's maximum by 3 when the next battle opens.
class Card_Middle_Prop_B_026 : public BaseCard {
public:
    Card_Middle_Prop_B_026() : BaseCard(E_Type_Card::propCard, E_Type_PowerUI::middle) { isConsumables = true; }
    const char* DisplayName() const override { return "狩猎笔记"; }
    const char* Description() const override { return "房间战斗结束后，若剩余血量大于最大生命1/2，最大生命上限+3，消耗"; }
};

// "苦痛面具": every monster that hurts the player takes as much itself.
class Card_Middle_Prop_B_028 : public BaseCard {
public:
    std::string buff_name_bothloss = BuffName::bothloss;
    int level_bothloss = 1;

    Card_Middle_Prop_B_028() : BaseCard(E_Type_Card::propCard, E_Type_PowerUI::middle) { isConsumables = true; }
    const char* DisplayName() const override { return "苦痛面具"; }
    const char* Description() const override { return "获得两败俱伤1"; }
};
