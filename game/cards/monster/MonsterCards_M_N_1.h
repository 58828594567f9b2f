#pragma once
// The cards of the charging boar (M_N_1), family 101. Each class holds its constants (the
// effect routine of Entity reads them through the card) and its start step: flags, kind, tier,
// texts, the first power picture.
#include <string>

#include "game/cards/BaseCard.h"

// A light strike of 1 or 2, drawn once per card. Its name is the template's.
class Card_Normal_M_N_101_001 : public BaseCard {
public:
    float atk = 1;

    void FillText() override;

protected:
    void Start() override;
};

// "撞击": The charge: a reduced strike that leaves a stun card in the player's deck.
class Card_Normal_M_N_101_002 : public BaseCard {
public:
    float atk = 10;

    void FillText() override;

protected:
    void Start() override;
};

// Makes the player fragile for two rounds. Its name is the template's.
class Card_Normal_M_N_101_003 : public BaseCard {
public:
    std::string buff_name_fragile = "buff_fragile";

    void FillText() override;

protected:
    void Start() override;
};
