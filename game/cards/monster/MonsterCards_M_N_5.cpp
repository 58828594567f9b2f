#include "game/cards/monster/MonsterCards_M_N_5.h"

#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Graphic.h"

REGISTER_COMPONENT_DERIVED(Card_Normal_M_N_105_001, BaseCard, FIELD(atk), FIELD(buff_name_losecoins), FIELD(level_losecoins))
REGISTER_COMPONENT_DERIVED(Card_Normal_M_N_105_002, BaseCard, FIELD(damagePerHit), FIELD(hitCount))
REGISTER_COMPONENT_DERIVED(Card_Normal_M_N_105_003, BaseCard, FIELD(atk), FIELD(buff_name_weak), FIELD(level_weak))
REGISTER_COMPONENT_DERIVED(Card_Normal_M_N_105_004, BaseCard, FIELD(normalDef), FIELD(aimedDef), FIELD(buff_name_intentiontoflee), FIELD(level_intentiontoflee))

void Card_Normal_M_N_105_001::Start() {
    BaseCard::Start();
    cardName = gameObject()->name;
    FinishStart(E_Type_Card::atkCard, E_Type_PowerUI::normal);
}

void Card_Normal_M_N_105_001::FillText() {
    BaseCard::FillText();
    if (textName) textName->text = "此路是我开";
    if (Introduction) Introduction->text = "造成2点伤害，并给予漏了口袋99";
}

void Card_Normal_M_N_105_002::Start() {
    BaseCard::Start();
    cardName = gameObject()->name;
    FinishStart(E_Type_Card::atkCard, E_Type_PowerUI::normal);
}

void Card_Normal_M_N_105_002::FillText() {
    BaseCard::FillText();
    if (textName) textName->text = "刺拳";
    if (Introduction) Introduction->text = "造成2点伤害3次";
}

void Card_Normal_M_N_105_003::Start() {
    BaseCard::Start();
    cardName = gameObject()->name;
    FinishStart(E_Type_Card::atkCard, E_Type_PowerUI::normal);
}

void Card_Normal_M_N_105_003::FillText() {
    BaseCard::FillText();
    if (textName) textName->text = "突然一击";
    if (Introduction) Introduction->text = "造成3点伤害，并给予一蹶不振1";
}

void Card_Normal_M_N_105_004::Start() {
    BaseCard::Start();
    cardName = gameObject()->name;
    debuff = false;
    FinishStart(E_Type_Card::effectCard, E_Type_PowerUI::normal);
}

void Card_Normal_M_N_105_004::FillText() {
    BaseCard::FillText();
    if (textName) textName->text = "战略撤退";
    if (Introduction) Introduction->text = "获得6点护盾，逃跑意图1";
}
