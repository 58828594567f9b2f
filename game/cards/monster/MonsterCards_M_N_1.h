#pragma once
// The cards of the charging boar (M_N_1), family 101. Each class holds its kind, tier,
// flags, constants and texts; its effect, registered beside it, is in the .cpp of the same name.
#include <string>

#include "game/buffs/BuffNames.h"
#include "game/cards/BaseCard.h"

// A light strike of 1 or 2, drawn once per card. Its name is the template's.
class Card_Normal_M_N_101_001 : public BaseCard {
public:
    float atk = 1;

    Card_Normal_M_N_101_001() : BaseCard(E_Type_Card::atkCard, E_Type_PowerUI::normal) {}
    const char* Description() const override { return "对选中单位造成1-2点伤害"; }

protected:
    void Start() override;
};

// "撞击": The charge: a reduced strike that leaves a stun card in the player's deck.
class Card_Normal_M_N_101_002 : public BaseCard {
public:
    float atk = 10;

    Card_Normal_M_N_101_002() : BaseCard(E_Type_Card::atkCard, E_Type_PowerUI::normal) {}
    const char* DisplayName() const override { return "撞击"; }
    const char* Description() const override { return "对目标造成10点伤害，并往玩家牌组里添加一张晕眩"; }
};

// Makes the player fragile for two rounds. Its name is the template's.
class Card_Normal_M_N_101_003 : public BaseCard {
public:
    std::string buff_name_fragile = BuffName::fragile;

    Card_Normal_M_N_101_003() : BaseCard(E_Type_Card::effectCard, E_Type_PowerUI::normal) { debuff = true; }
    const char* Description() const override { return "给玩家添加脆弱2"; }
};
