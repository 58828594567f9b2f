#include "game/cards/monster/MonsterCards_M_N_7.h"

#include "engine/core/Random.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Graphic.h"

REGISTER_COMPONENT_DERIVED(Card_Normal_M_N_107_001, BaseCard, FIELD(atk), FIELD(buff_name_weak), FIELD(level_weak))
REGISTER_COMPONENT_DERIVED(Card_Normal_M_N_107_002, BaseCard, FIELD(damagePerHit), FIELD(hitCount))
REGISTER_COMPONENT_DERIVED(Card_Normal_M_N_107_003, BaseCard, FIELD(atk))
REGISTER_COMPONENT_DERIVED(Card_Normal_M_N_107_004, BaseCard, FIELD(aimedAtk))

void Card_Normal_M_N_107_001::Start() {
    BaseCard::Start();
    cardName = gameObject()->name;
    FinishStart(E_Type_Card::atkCard, E_Type_PowerUI::normal);
}

void Card_Normal_M_N_107_001::FillText() {
    BaseCard::FillText();
    if (textName) textName->text = "哀嚎之歌";
    if (Introduction) Introduction->text = "造成8点伤害，并给予一蹶不振2";
}

void Card_Normal_M_N_107_002::Start() {
    BaseCard::Start();
    cardName = gameObject()->name;
    FinishStart(E_Type_Card::atkCard, E_Type_PowerUI::normal);
}

void Card_Normal_M_N_107_002::FillText() {
    BaseCard::FillText();
    if (textName) textName->text = "抓挠";
    if (Introduction) Introduction->text = "造成1点伤害5次";
}

void Card_Normal_M_N_107_003::Start() {
    BaseCard::Start();
    cardName = gameObject()->name;
    atk = static_cast<float>(engine::Random::Range(1, 4));
    FinishStart(E_Type_Card::atkCard, E_Type_PowerUI::normal);
}

void Card_Normal_M_N_107_003::FillText() {
    BaseCard::FillText();
    if (textName) textName->text = "普通攻击";
    if (Introduction) Introduction->text = "造成1-3点伤害";
}

void Card_Normal_M_N_107_004::Start() {
    BaseCard::Start();
    cardName = gameObject()->name;
    debuff = false;
    FinishStart(E_Type_Card::effectCard, E_Type_PowerUI::normal);
}

void Card_Normal_M_N_107_004::FillText() {
    BaseCard::FillText();
    if (textName) textName->text = "鬼叫";
    if (Introduction) Introduction->text = "加入一张冤魂缠身进玩家弃牌堆里";
}
