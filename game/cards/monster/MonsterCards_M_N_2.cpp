#include "game/cards/monster/MonsterCards_M_N_2.h"

#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Graphic.h"

REGISTER_COMPONENT_DERIVED(Card_Normal_M_N_102_001, BaseCard, FIELD(atk))
REGISTER_COMPONENT_DERIVED(Card_Normal_M_N_102_002, BaseCard, FIELD(damagePerHit), FIELD(hitCount))
REGISTER_COMPONENT_DERIVED(Card_Normal_M_N_102_003, BaseCard, FIELD(normalDef), FIELD(aimedDef))
REGISTER_COMPONENT_DERIVED(Card_Normal_M_N_102_004, BaseCard, FIELD(atk), FIELD(def))

void Card_Normal_M_N_102_001::Start() {
    BaseCard::Start();
    cardName = gameObject()->name;
    FinishStart(E_Type_Card::atkCard, E_Type_PowerUI::normal);
}

void Card_Normal_M_N_102_001::FillText() {
    BaseCard::FillText();
    if (textName) textName->text = "普通攻击";
    if (Introduction) Introduction->text = "对选中单位造成3点伤害";
}

void Card_Normal_M_N_102_002::Start() {
    BaseCard::Start();
    cardName = gameObject()->name;
    FinishStart(E_Type_Card::atkCard, E_Type_PowerUI::normal);
}

void Card_Normal_M_N_102_002::FillText() {
    BaseCard::FillText();
    if (textName) textName->text = "连续咬击";
    if (Introduction) Introduction->text = "对选中单位造成1点伤害2次";
}

void Card_Normal_M_N_102_003::Start() {
    BaseCard::Start();
    cardName = gameObject()->name;
    debuff = false;
    FinishStart(E_Type_Card::effectCard, E_Type_PowerUI::normal);
}

void Card_Normal_M_N_102_003::FillText() {
    BaseCard::FillText();
    if (textName) textName->text = "普通防御";
    if (Introduction) Introduction->text = "自身增加4点护盾";
}

void Card_Normal_M_N_102_004::Start() {
    BaseCard::Start();
    cardName = gameObject()->name;
    FinishStart(E_Type_Card::atkCard, E_Type_PowerUI::normal);
}

void Card_Normal_M_N_102_004::FillText() {
    BaseCard::FillText();
    if (textName) textName->text = "连攻带守";
    if (Introduction) Introduction->text = "对目标造成7点伤害，并获得6点护盾";
}
