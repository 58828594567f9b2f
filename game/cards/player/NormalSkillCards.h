#pragma once
// The player's skill cards of the normal tier beyond the starter guard: shields, strength, life steal,
// charge and the round buffs. Most have an aimed form, taken when the card wins the aim rule against
// an attack of the monster's finished on the same tick.
#include <string>

#include "game/buffs/BuffNames.h"
#include "game/cards/BaseCard.h"

// Strength and life steal; used up when played.
class Card_Normal_Skill_B_001 : public BaseCard {
public:
    float normalBaseAtk = 1;
    float aimedBaseAtk = 2;
    int normalVampire = 1;
    int aimedVampire = 2;
    std::string buff_name_power = BuffName::power;
    std::string buff_name_vampired = BuffName::sukblud;

    Card_Normal_Skill_B_001() : BaseCard(E_Type_Card::effectCard, E_Type_PowerUI::normal) { isConsumables = true; }
    const char* Description() const override { return "获得力量1，吸血1，消耗"; }
};

// Blood for charge: the next draw has a card at cost 0.
class Card_Normal_Skill_B_005 : public BaseCard {
public:
    float removeHealth = 3;
    std::string buff_name_charging = BuffName::charging;

    Card_Normal_Skill_B_005() : BaseCard(E_Type_Card::effectCard, E_Type_PowerUI::normal) {}
    const char* Description() const override { return "失去3点生命获得蓄力"; }
};

// Life steal 2; used up when played.
class Card_Normal_Skill_B_008 : public BaseCard {
public:
    int normalVampire = 2;
    std::string buff_name_vampired = BuffName::sukblud;

    Card_Normal_Skill_B_008() : BaseCard(E_Type_Card::effectCard, E_Type_PowerUI::normal) { isConsumables = true; }
    const char* Description() const override { return "获得吸血2，消耗"; }
};

// 15 shield; aimed it trades five of them for a point of strength.
class Card_Normal_Skill_B_009 : public BaseCard {
public:
    int normalDef = 15;
    int aimedDef = 10;
    int aimedbaseAtk = 1;
    std::string buff_name_power = BuffName::power;

    Card_Normal_Skill_B_009() : BaseCard(E_Type_Card::effectCard, E_Type_PowerUI::normal) {}
    const char* Description() const override { return "获得15点护盾"; }
};

// Blood for shield: 10, aimed 15.
class Card_Normal_Skill_B_010 : public BaseCard {
public:
    int removeHealth = 3;
    int normalDef = 10;
    int aimedDef = 15;

    Card_Normal_Skill_B_010() : BaseCard(E_Type_Card::effectCard, E_Type_PowerUI::normal) {}
    const char* Description() const override { return "失去3点生命，获得10点护盾"; }
};

// Nothing, unless it wins the aim rule: then the next hit on the player deals 0.
class Card_Normal_Skill_B_013 : public BaseCard {
public:
    Card_Normal_Skill_B_013() : BaseCard(E_Type_Card::effectCard, E_Type_PowerUI::normal) {}
    const char* Description() const override { return "无"; }
};

// More cards at the next draw: 2, aimed 3.
class Card_Normal_Skill_B_014 : public BaseCard {
public:
    int normalMoreCards = 2;
    int aimedMoreCards = 3;
    std::string buff_name_prepare = BuffName::prepare;

    Card_Normal_Skill_B_014() : BaseCard(E_Type_Card::effectCard, E_Type_PowerUI::normal) {}
    const char* Description() const override { return "获得准备2"; }
};

// "以脸拒之": 30 shield; aimed 45 and a round of recovery.
class Card_Normal_Skill_B_018 : public BaseCard {
public:
    int normalDef = 30;
    int aimedDef = 45;
    std::string buff_name_recover = BuffName::recover;
    int buff_level_recover = 1;

    Card_Normal_Skill_B_018() : BaseCard(E_Type_Card::effectCard, E_Type_PowerUI::normal) {}
    const char* DisplayName() const override { return "以脸拒之"; }
    const char* Description() const override { return "获得30点护盾"; }
};

// Two rounds of patience: the hits taken turn into temporary force when it ends.
class Card_Normal_Skill_B_019 : public BaseCard {
public:
    std::string buff_name_patience = BuffName::patience;
    int buff_level_patience = 2;
    std::string buff_name_temporary_force = BuffName::temporary_force;

    Card_Normal_Skill_B_019() : BaseCard(E_Type_Card::effectCard, E_Type_PowerUI::normal) {}
    const char* Description() const override { return "获得忍耐2,消耗"; }
};

// Two rounds in which the monster's hits are halved.
class Card_Normal_Skill_B_020 : public BaseCard {
public:
    std::string buff_name_strong = BuffName::strong;
    int buff_level_strong = 2;

    Card_Normal_Skill_B_020() : BaseCard(E_Type_Card::effectCard, E_Type_PowerUI::normal) {}
    const char* Description() const override { return "获得坚强2，消耗"; }
};

// Charge: one card at cost 0 at the next draw, two when aimed.
class Card_Normal_Skill_B_021 : public BaseCard {
public:
    int normalValue = 1;
    int aimedValue = 2;
    std::string buff_name_charging = BuffName::charging;

    Card_Normal_Skill_B_021() : BaseCard(E_Type_Card::effectCard, E_Type_PowerUI::normal) {}
    const char* Description() const override { return "获得蓄力1"; }
};
