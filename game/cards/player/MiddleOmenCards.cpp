#include "game/cards/player/MiddleOmenCards.h"

#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Graphic.h"

REGISTER_COMPONENT_DERIVED(Card_Middle_Omen_U_005, BaseCard)
REGISTER_COMPONENT_DERIVED(Card_Middle_Omen_U_006, BaseCard)

void Card_Middle_Omen_U_005::FillText() {
    BaseCard::FillText();
    if (textName) textName->text = "迷幻";
    if (Introduction) Introduction->text = "抽到这张卡后，所有牌的费用变成1-5费随机，消耗";
}

void Card_Middle_Omen_U_006::FillText() {
    BaseCard::FillText();
    if (textName) textName->text = "冤魂缠身";
    if (Introduction) Introduction->text = "在卡组内时，所有卡片费用+1，消耗";
}
