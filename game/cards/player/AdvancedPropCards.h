#pragma once
// The three volumes of the blood scripture, the player's prop cards of the advanced tier. Each turns
// something the player suffers or heals into strength of another kind for the rest of the battle:
// healing into temporary force, hits taken into charge, healing into extra cards.
#include <string>

#include "game/buffs/BuffNames.h"
#include "game/cards/BaseCard.h"

// "血色圣经·上": every heal gives a round of temporary force.
class Card_Advanced_Prop_B_034 : public BaseCard {
public:
    std::string buff_name_blooddoctrine1 = BuffName::blooddoctrine1;
    int level_blooddoctrine1 = 1;

    Card_Advanced_Prop_B_034() : BaseCard(E_Type_Card::propCard, E_Type_PowerUI::advanced) { isConsumables = true; }
    const char* DisplayName() const override { return "血色圣经·上"; }
    const char* Description() const override { return "获得血色教义1，消耗"; }
};

// "血色圣经·中": every monster strike charges the player; at each round's end the charge makes as
// many cards of the next draw cost 0.
class Card_Advanced_Prop_B_035 : public BaseCard {
public:
    std::string buff_name_blooddoctrine2 = BuffName::blooddoctrine2;
    int level_blooddoctrine2 = 1;

    Card_Advanced_Prop_B_035() : BaseCard(E_Type_Card::propCard, E_Type_PowerUI::advanced) { isConsumables = true; }
    const char* DisplayName() const override { return "血色圣经·中"; }
    const char* Description() const override { return "获得血色教条1，消耗"; }
};

// "血色圣经·下": every heal draws one more card next round.
class Card_Advanced_Prop_B_036 : public BaseCard {
public:
    std::string buff_name_blooddoctrine3 = BuffName::blooddoctrine3;
    int level_blooddoctrine3 = 1;

    Card_Advanced_Prop_B_036() : BaseCard(E_Type_Card::propCard, E_Type_PowerUI::advanced) { isConsumables = true; }
    const char* DisplayName() const override { return "血色圣经·下"; }
    const char* Description() const override { return "获得血色教章1，消耗"; }
};
