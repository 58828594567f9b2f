#include "game/cards/player/NormalSkillCards.h"

#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Graphic.h"

REGISTER_COMPONENT_DERIVED(Card_Normal_Skill_B_001, BaseCard, FIELD(normalBaseAtk), FIELD(aimedBaseAtk), FIELD(normalVampire), FIELD(aimedVampire), FIELD(buff_name_power), FIELD(buff_name_vampired))
REGISTER_COMPONENT_DERIVED(Card_Normal_Skill_B_005, BaseCard, FIELD(removeHealth), FIELD(buff_name_charging))
REGISTER_COMPONENT_DERIVED(Card_Normal_Skill_B_008, BaseCard, FIELD(normalVampire), FIELD(buff_name_vampired))
REGISTER_COMPONENT_DERIVED(Card_Normal_Skill_B_009, BaseCard, FIELD(normalDef), FIELD(aimedDef), FIELD(aimedbaseAtk), FIELD(buff_name_power))
REGISTER_COMPONENT_DERIVED(Card_Normal_Skill_B_010, BaseCard, FIELD(removeHealth), FIELD(normalDef), FIELD(aimedDef))
REGISTER_COMPONENT_DERIVED(Card_Normal_Skill_B_013, BaseCard)
REGISTER_COMPONENT_DERIVED(Card_Normal_Skill_B_014, BaseCard, FIELD(normalMoreCards), FIELD(aimedMoreCards), FIELD(buff_name_prepare))
REGISTER_COMPONENT_DERIVED(Card_Normal_Skill_B_018, BaseCard, FIELD(normalDef), FIELD(aimedDef), FIELD(buff_name_recover), FIELD(buff_level_recover))
REGISTER_COMPONENT_DERIVED(Card_Normal_Skill_B_019, BaseCard, FIELD(buff_name_patience), FIELD(buff_level_patience), FIELD(buff_name_temporary_force))
REGISTER_COMPONENT_DERIVED(Card_Normal_Skill_B_020, BaseCard, FIELD(buff_name_strong), FIELD(buff_level_strong))
REGISTER_COMPONENT_DERIVED(Card_Normal_Skill_B_021, BaseCard, FIELD(normalValue), FIELD(aimedValue), FIELD(buff_name_charging))

// ------------------------------------------------------------------ B_001

void Card_Normal_Skill_B_001::Start() {
    BaseCard::Start();
    cardName = gameObject()->name;
    isConsumables = true;
    FinishStart(E_Type_Card::effectCard, E_Type_PowerUI::normal);
}

void Card_Normal_Skill_B_001::FillText() {
    BaseCard::FillText();
    if (Introduction) Introduction->text = "获得力量1，吸血1，消耗";
}

// ------------------------------------------------------------------ B_005

void Card_Normal_Skill_B_005::Start() {
    BaseCard::Start();
    cardName = gameObject()->name;
    FinishStart(E_Type_Card::effectCard, E_Type_PowerUI::normal);
}

void Card_Normal_Skill_B_005::FillText() {
    BaseCard::FillText();
    if (Introduction) Introduction->text = "失去3点生命获得蓄力";
}

// ------------------------------------------------------------------ B_008

void Card_Normal_Skill_B_008::Start() {
    BaseCard::Start();
    cardName = gameObject()->name;
    isConsumables = true;
    FinishStart(E_Type_Card::effectCard, E_Type_PowerUI::normal);
}

void Card_Normal_Skill_B_008::FillText() {
    BaseCard::FillText();
    if (Introduction) Introduction->text = "获得吸血2，消耗";
}

// ------------------------------------------------------------------ B_009

void Card_Normal_Skill_B_009::Start() {
    BaseCard::Start();
    cardName = gameObject()->name;
    FinishStart(E_Type_Card::effectCard, E_Type_PowerUI::normal);
}

void Card_Normal_Skill_B_009::FillText() {
    BaseCard::FillText();
    if (Introduction) Introduction->text = "获得15点护盾";
}

// ------------------------------------------------------------------ B_010

void Card_Normal_Skill_B_010::Start() {
    BaseCard::Start();
    cardName = gameObject()->name;
    FinishStart(E_Type_Card::effectCard, E_Type_PowerUI::normal);
}

void Card_Normal_Skill_B_010::FillText() {
    BaseCard::FillText();
    if (Introduction) Introduction->text = "失去3点生命，获得10点护盾";
}

// ------------------------------------------------------------------ B_013

void Card_Normal_Skill_B_013::Start() {
    BaseCard::Start();
    cardName = gameObject()->name;
    FinishStart(E_Type_Card::effectCard, E_Type_PowerUI::normal);
}

void Card_Normal_Skill_B_013::FillText() {
    BaseCard::FillText();
    if (Introduction) Introduction->text = "无";
}

// ------------------------------------------------------------------ B_014

void Card_Normal_Skill_B_014::Start() {
    BaseCard::Start();
    cardName = gameObject()->name;
    FinishStart(E_Type_Card::effectCard, E_Type_PowerUI::normal);
}

void Card_Normal_Skill_B_014::FillText() {
    BaseCard::FillText();
    if (Introduction) Introduction->text = "获得准备2";
}

// ------------------------------------------------------------------ B_018

void Card_Normal_Skill_B_018::Start() {
    BaseCard::Start();
    cardName = gameObject()->name;
    FinishStart(E_Type_Card::effectCard, E_Type_PowerUI::normal);
}

void Card_Normal_Skill_B_018::FillText() {
    BaseCard::FillText();
    if (textName) textName->text = "以脸拒之";
    if (Introduction) Introduction->text = "获得30点护盾";
}

// ------------------------------------------------------------------ B_019

void Card_Normal_Skill_B_019::Start() {
    BaseCard::Start();
    cardName = gameObject()->name;
    FinishStart(E_Type_Card::effectCard, E_Type_PowerUI::normal);
}

void Card_Normal_Skill_B_019::FillText() {
    BaseCard::FillText();
    if (Introduction) Introduction->text = "获得忍耐1,消耗";
}

// ------------------------------------------------------------------ B_020

void Card_Normal_Skill_B_020::Start() {
    BaseCard::Start();
    cardName = gameObject()->name;
    FinishStart(E_Type_Card::effectCard, E_Type_PowerUI::normal);
}

void Card_Normal_Skill_B_020::FillText() {
    BaseCard::FillText();
    if (Introduction) Introduction->text = "获得坚强2，消耗";
}

// ------------------------------------------------------------------ B_021

void Card_Normal_Skill_B_021::Start() {
    BaseCard::Start();
    cardName = gameObject()->name;
    FinishStart(E_Type_Card::effectCard, E_Type_PowerUI::normal);
}

void Card_Normal_Skill_B_021::FillText() {
    BaseCard::FillText();
    if (Introduction) Introduction->text = "获得蓄力1";
}
