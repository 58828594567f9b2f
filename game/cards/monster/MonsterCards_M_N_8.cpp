#include "game/cards/monster/MonsterCards_M_N_8.h"

#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Graphic.h"

REGISTER_COMPONENT_DERIVED(Card_Normal_M_N_108_001, BaseCard)
REGISTER_COMPONENT_DERIVED(Card_Normal_M_N_108_002, BaseCard, FIELD(normalDef), FIELD(aimedDef))
REGISTER_COMPONENT_DERIVED(Card_Normal_M_N_108_003, BaseCard, FIELD(buff_name_intentiontoflee), FIELD(level_intentiontoflee))

void Card_Normal_M_N_108_001::Start() {
    BaseCard::Start();
    cardName = gameObject()->name;
    FinishStart(E_Type_Card::atkCard, E_Type_PowerUI::normal);
}

void Card_Normal_M_N_108_001::FillText() {
    BaseCard::FillText();
    if (textName) textName->text = "跳舞";
    if (Introduction) Introduction->text = "好看";
}

void Card_Normal_M_N_108_002::Start() {
    BaseCard::Start();
    cardName = gameObject()->name;
    debuff = false;
    FinishStart(E_Type_Card::effectCard, E_Type_PowerUI::normal);
}

void Card_Normal_M_N_108_002::FillText() {
    BaseCard::FillText();
    if (textName) textName->text = "高歌";
    if (Introduction) Introduction->text = "获得5点护盾";
}

void Card_Normal_M_N_108_003::Start() {
    BaseCard::Start();
    cardName = gameObject()->name;
    debuff = false;
    FinishStart(E_Type_Card::atkCard, E_Type_PowerUI::normal);
}

void Card_Normal_M_N_108_003::FillText() {
    BaseCard::FillText();
    if (textName) textName->text = "诱惑";
    if (Introduction) Introduction->text = "造成0点伤害，获得逃跑意图100";
}
