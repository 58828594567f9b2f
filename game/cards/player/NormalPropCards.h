#pragma once
// The player's prop cards of the normal tier: the pair of fang stances, each of which, when played,
// puts the other into the hand. The deck keeps both out of its rebuilt piles and its round-end clearing.
#include <string>

#include "game/buffs/BuffNames.h"
#include "game/cards/BaseCard.h"

// What the two stances share: their constants (only the thorns level differs), and a start step that
// makes them consumable prop cards of the normal tier.
class FangStanceCard : public BaseCard {
public:
    float normalBaseAtk = 1;
    int buff_Thorns_Of_Retaliation_Level;
    int buff_Blood_Level = 99;
    int sun_Level = 1;
    int moon_Level = 1;
    std::string buff_name_power = BuffName::power;
    std::string buff_name_thorns = BuffName::thorns_of_retaliation;
    std::string buff_name_blood = BuffName::blood;
    std::string buff_name_sun = BuffName::sun;
    std::string buff_name_moon = BuffName::moon;

protected:
    explicit FangStanceCard(int thornsLevel)
        : BaseCard(E_Type_Card::propCard, E_Type_PowerUI::normal), buff_Thorns_Of_Retaliation_Level(thornsLevel) {
        isConsumables = true;
    }
};

// "兽之獠牙（阳）": strength and thorns for a long bleed; the sun raises life steal.
class Card_Normal_Prop_B_003 : public FangStanceCard {
public:
    Card_Normal_Prop_B_003() : FangStanceCard(3) {}
    const char* Description() const override { return "（固有）获得反伤荆棘1，流血99，力量1，阳状态1，打出后获得兽之獠牙（阴）"; }
};

// "兽之獠牙（阴）": undoes the sun stance; the moon blunts hits taken and lowers life steal.
class Card_Normal_Prop_B_004 : public FangStanceCard {
public:
    Card_Normal_Prop_B_004() : FangStanceCard(1) {}
    const char* Description() const override { return "（固有）获得反伤荆棘1，阴状态1，失去流血99，力量1，阳状态，打出后获得兽之獠牙（阳），消耗"; }
};
