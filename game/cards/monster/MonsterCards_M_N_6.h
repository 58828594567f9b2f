#pragma once
// The cards of the stone sentinel (M_N_6), family 106. Each class holds its constants (the
// effect routine of Entity reads them through the card) and its start step: flags, kind, tier,
// texts, the first power picture.
#include <string>

#include "game/cards/BaseCard.h"

// "岩石猛撞": 造成15点伤害
class Card_Normal_M_N_106_001 : public BaseCard {
public:
    float atk = 15;

    void FillText() override;

protected:
    void Start() override;
};

// "岩石防御": 获得15点护盾
class Card_Normal_M_N_106_002 : public BaseCard {
public:
    float normalDef = 15;
    float aimedDef = 30;

    void FillText() override;

protected:
    void Start() override;
};
