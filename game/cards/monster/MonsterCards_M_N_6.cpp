#include "game/cards/monster/MonsterCards_M_N_6.h"

#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Graphic.h"

REGISTER_COMPONENT_DERIVED(Card_Normal_M_N_106_001, BaseCard, FIELD(atk))
REGISTER_COMPONENT_DERIVED(Card_Normal_M_N_106_002, BaseCard, FIELD(normalDef), FIELD(aimedDef))

void Card_Normal_M_N_106_001::Start() {
    BaseCard::Start();
    cardName = gameObject()->name;
    FinishStart(E_Type_Card::atkCard, E_Type_PowerUI::normal);
}

void Card_Normal_M_N_106_001::FillText() {
    BaseCard::FillText();
    if (textName) textName->text = "岩石猛撞";
    if (Introduction) Introduction->text = "造成15点伤害";
}

void Card_Normal_M_N_106_002::Start() {
    BaseCard::Start();
    cardName = gameObject()->name;
    debuff = false;
    FinishStart(E_Type_Card::effectCard, E_Type_PowerUI::normal);
}

void Card_Normal_M_N_106_002::FillText() {
    BaseCard::FillText();
    if (textName) textName->text = "岩石防御";
    if (Introduction) Introduction->text = "获得15点护盾";
}
