#pragma once
// The cards of the walking toadstool (M_N_4), family 104. Each class holds its constants (the
// effect routine of Entity reads them through the card) and its start step: flags, kind, tier,
// texts, the first power picture.
#include <string>

#include "game/cards/BaseCard.h"

// "生长": 获得生命复苏3
class Card_Normal_M_N_104_001 : public BaseCard {
public:
    float aimedDef = 2;
    std::string buff_name_recover = "buff_recover";
    int level_recover = 3;

    void FillText() override;

protected:
    void Start() override;
};

// "普通防御": 自身增加3点护盾
class Card_Normal_M_N_104_002 : public BaseCard {
public:
    float normalDef = 3;
    float aimedDef = 6;

    void FillText() override;

protected:
    void Start() override;
};

// "毒气孢子": poisoningHurt is kept for the card's text; the poison's own rounds decide its damage.
class Card_Normal_M_N_104_003 : public BaseCard {
public:
    std::string buff_name_poisoning = "buff_poisoning";
    int level_poisoning = 2;
    int poisoningHurt = 2;
    float aimedDef = 3;

    void FillText() override;

protected:
    void Start() override;
};
