#include "game/cards/monster/MonsterCards_M_N_1.h"

#include "engine/core/Random.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Graphic.h"

REGISTER_COMPONENT_DERIVED(Card_Normal_M_N_101_001, BaseCard, FIELD(atk))
REGISTER_COMPONENT_DERIVED(Card_Normal_M_N_101_002, BaseCard, FIELD(atk))
REGISTER_COMPONENT_DERIVED(Card_Normal_M_N_101_003, BaseCard, FIELD(buff_name_fragile))

void Card_Normal_M_N_101_001::Start() {
    BaseCard::Start();
    cardName = gameObject()->name;
    atk = static_cast<float>(engine::Random::Range(1, 3));
    FinishStart(E_Type_Card::atkCard, E_Type_PowerUI::normal);
}

void Card_Normal_M_N_101_001::FillText() {
    BaseCard::FillText();
    if (Introduction) Introduction->text = "对选中单位造成1-2点伤害";
}

void Card_Normal_M_N_101_002::Start() {
    BaseCard::Start();
    cardName = gameObject()->name;
    FinishStart(E_Type_Card::atkCard, E_Type_PowerUI::normal);
}

void Card_Normal_M_N_101_002::FillText() {
    BaseCard::FillText();
    if (textName) textName->text = "撞击";
    if (Introduction) Introduction->text = "对目标造成10点伤害，并往玩家牌组里添加一张晕眩";
}

void Card_Normal_M_N_101_003::Start() {
    BaseCard::Start();
    cardName = gameObject()->name;
    debuff = true;
    FinishStart(E_Type_Card::effectCard, E_Type_PowerUI::normal);
}

void Card_Normal_M_N_101_003::FillText() {
    BaseCard::FillText();
    if (Introduction) Introduction->text = "给玩家添加脆弱2";
}
