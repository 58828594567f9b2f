#include "game/cards/player/NormalCards.h"

#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Graphic.h"

REGISTER_COMPONENT_DERIVED(Card_Normal_Atk_A_001, BaseCard, FIELD(atk))
REGISTER_COMPONENT_DERIVED(Card_Normal_Skill_A_002, BaseCard, FIELD(normalDef), FIELD(aimedDef), FIELD(buff_name))

void Card_Normal_Atk_A_001::Start() {
    BaseCard::Start();
    cardName = gameObject()->name;
    FinishStart(E_Type_Card::atkCard, E_Type_PowerUI::normal);
}

void Card_Normal_Atk_A_001::FillText() {
    BaseCard::FillText();
    if (Introduction) Introduction->text = "对选中单位造成5点伤害";
}

void Card_Normal_Skill_A_002::Start() {
    BaseCard::Start();
    cardName = gameObject()->name;
    FinishStart(E_Type_Card::effectCard, E_Type_PowerUI::normal);
}

void Card_Normal_Skill_A_002::FillText() {
    BaseCard::FillText();
    if (Introduction) Introduction->text = "普通防御：自身增加3点护盾";
}
