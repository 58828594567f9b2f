#include "game/cards/monster/MonsterCards_M_N_3.h"

#include "engine/core/Random.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Graphic.h"

REGISTER_COMPONENT_DERIVED(Card_Normal_M_N_103_001, BaseCard, FIELD(normalBaseAtk), FIELD(buff_name_power))
REGISTER_COMPONENT_DERIVED(Card_Normal_M_N_103_002, BaseCard, FIELD(normalDef), FIELD(aimedDef), FIELD(buff_name_recover), FIELD(level_recover))
REGISTER_COMPONENT_DERIVED(Card_Normal_M_N_103_003, BaseCard, FIELD(atk))

void Card_Normal_M_N_103_001::Start() {
    BaseCard::Start();
    cardName = gameObject()->name;
    debuff = false;
    FinishStart(E_Type_Card::effectCard, E_Type_PowerUI::normal);
}

void Card_Normal_M_N_103_001::FillText() {
    BaseCard::FillText();
    if (textName) textName->text = "我要发怒了";
    if (Introduction) Introduction->text = "获得力量3";
}

void Card_Normal_M_N_103_002::Start() {
    BaseCard::Start();
    cardName = gameObject()->name;
    debuff = false;
    FinishStart(E_Type_Card::effectCard, E_Type_PowerUI::normal);
}

void Card_Normal_M_N_103_002::FillText() {
    BaseCard::FillText();
    if (textName) textName->text = "安详的睡眠";
    if (Introduction) Introduction->text = "获得3点护盾";
}

void Card_Normal_M_N_103_003::Start() {
    BaseCard::Start();
    cardName = gameObject()->name;
    atk = static_cast<float>(engine::Random::Range(2, 4));
    FinishStart(E_Type_Card::atkCard, E_Type_PowerUI::normal);
}

void Card_Normal_M_N_103_003::FillText() {
    BaseCard::FillText();
    if (textName) textName->text = "奋起反击";
    if (Introduction) Introduction->text = "造成2-3点伤害";
}
