#pragma once
// The player's attack cards of the middle tier: strikes paid for in blood, a strike that grows with
// the health already lost, the exchange of strength for toughness, and a trampling strike. Each class
// holds its kind, tier, flags, constants and texts; its effect, registered beside it, is in the .cpp.
#include <string>

#include "game/buffs/BuffNames.h"
#include "game/cards/BaseCard.h"

// "蹂躏": a huge strike that costs the player 10 health.
class Card_Middle_Atk_B_023 : public BaseCard {
public:
    int atk = 30;
    int removeHealth = 10;

    Card_Middle_Atk_B_023() : BaseCard(E_Type_Card::atkCard, E_Type_PowerUI::middle) {}
    const char* DisplayName() const override { return "蹂躏"; }
    const char* Description() const override { return "失去10点生命，造成30点伤害"; }
};

// "血之礼赞": strikes for a third of the health the player is missing, and heals 5 when it lands.
class Card_Middle_Atk_B_024 : public BaseCard {
public:
    int resumeHealth = 5;

    Card_Middle_Atk_B_024() : BaseCard(E_Type_Card::atkCard, E_Type_PowerUI::middle) {}
    const char* DisplayName() const override { return "血之礼赞"; }
    const char* Description() const override { return "造成当前失去生命值1/3的伤害，并回复5点生命"; }
};

// "攻守易型": a small strike, then the strength row and the toughness ("buff_shield") row change
// places. Strength itself stays.
class Card_Middle_Atk_B_030 : public BaseCard {
public:
    int atk = 5;

    Card_Middle_Atk_B_030() : BaseCard(E_Type_Card::atkCard, E_Type_PowerUI::middle) {}
    const char* DisplayName() const override { return "攻守易型"; }
    const char* Description() const override { return "造成5点伤害，力量值和皮实值进行交换"; }
};

// "践踏": a strike that leaves the monster fragile. Its text promises 2 rounds; it gives 3.
class Card_Middle_Atk_B_033 : public BaseCard {
public:
    int atk = 8;
    int level_fragile = 3;
    std::string buff_name_fragile = BuffName::fragile;

    Card_Middle_Atk_B_033() : BaseCard(E_Type_Card::atkCard, E_Type_PowerUI::middle) {}
    const char* DisplayName() const override { return "践踏"; }
    const char* Description() const override { return "对目标造成8点伤害，并给与脆弱2"; }
};
