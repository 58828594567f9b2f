#pragma once
// The omen cards of the normal tier. They have no effect: the hand moves them straight into the play
// queue, where they spend the player's power and ticks.
#include "game/cards/player/OmenCard.h"

// "晕眩": pushed into a monster's queue by B_002, or into the player's deck by monster cards.
class Card_Normal_Omen_U_003 : public OmenCard {
public:
    Card_Normal_Omen_U_003() : OmenCard(E_Type_PowerUI::normal) {}
    const char* Description() const override { return "出现在手卡中自动加入出牌区顶层，消耗"; }
};

// "冻伤": added to the player's deck by a monster card.
class Card_Normal_Omen_U_007 : public OmenCard {
public:
    Card_Normal_Omen_U_007() : OmenCard(E_Type_PowerUI::normal) {}
    const char* DisplayName() const override { return "冻伤"; }
    const char* Description() const override { return "抽到后自动加入出牌区顶层"; }
};
