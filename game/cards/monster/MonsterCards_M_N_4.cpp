#include "game/cards/monster/MonsterCards_M_N_4.h"

#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Graphic.h"

REGISTER_COMPONENT_DERIVED(Card_Normal_M_N_104_001, BaseCard, FIELD(aimedDef), FIELD(buff_name_recover), FIELD(level_recover))
REGISTER_COMPONENT_DERIVED(Card_Normal_M_N_104_002, BaseCard, FIELD(normalDef), FIELD(aimedDef))
REGISTER_COMPONENT_DERIVED(Card_Normal_M_N_104_003, BaseCard, FIELD(buff_name_poisoning), FIELD(level_poisoning), FIELD(poisoningHurt), FIELD(aimedDef))

void Card_Normal_M_N_104_001::Start() {
    BaseCard::Start();
    cardName = gameObject()->name;
    debuff = false;
    FinishStart(E_Type_Card::effectCard, E_Type_PowerUI::normal);
}

void Card_Normal_M_N_104_001::FillText() {
    BaseCard::FillText();
    if (textName) textName->text = "生长";
    if (Introduction) Introduction->text = "获得生命复苏3";
}

void Card_Normal_M_N_104_002::Start() {
    BaseCard::Start();
    cardName = gameObject()->name;
    debuff = false;
    FinishStart(E_Type_Card::effectCard, E_Type_PowerUI::normal);
}

void Card_Normal_M_N_104_002::FillText() {
    BaseCard::FillText();
    if (textName) textName->text = "普通防御";
    if (Introduction) Introduction->text = "自身增加3点护盾";
}

void Card_Normal_M_N_104_003::Start() {
    BaseCard::Start();
    cardName = gameObject()->name;
    debuff = true;
    FinishStart(E_Type_Card::effectCard, E_Type_PowerUI::normal);
}

void Card_Normal_M_N_104_003::FillText() {
    BaseCard::FillText();
    if (textName) textName->text = "毒气孢子";
    if (Introduction) Introduction->text = "给与目标中毒2";
}
