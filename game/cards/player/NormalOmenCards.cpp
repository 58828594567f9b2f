#include "game/cards/player/NormalOmenCards.h"

#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Graphic.h"

REGISTER_COMPONENT_DERIVED(Card_Normal_Omen_U_003, BaseCard)
REGISTER_COMPONENT_DERIVED(Card_Normal_Omen_U_007, BaseCard)

void Card_Normal_Omen_U_003::FillText() {
    BaseCard::FillText();
    if (Introduction) Introduction->text = "出现在手卡中自动加入出牌区顶层，消耗";
}

void Card_Normal_Omen_U_007::FillText() {
    BaseCard::FillText();
    if (textName) textName->text = "冻伤";
    if (Introduction) Introduction->text = "抽到后自动加入出牌区顶层";
}
