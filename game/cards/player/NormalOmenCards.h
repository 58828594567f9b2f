#pragma once
// The omen cards of the normal tier. They have no effect: the hand moves them straight into the play
// queue, where they spend the player's power and ticks, and the queue keeps them when it is opened for
// exchange. Both are used up once played. Their frame tier is the template's.
#include "game/cards/BaseCard.h"

// "晕眩": pushed into a monster's queue by B_002, or into the player's deck by monster cards.
class Card_Normal_Omen_U_003 : public BaseCard {
public:
    Card_Normal_Omen_U_003() {
        isBlocked = true;
        isConsumables = true;
    }
    void FillText() override;

protected:
    void Start() override;
};

// "冻伤": added to the player's deck by a monster card.
class Card_Normal_Omen_U_007 : public BaseCard {
public:
    Card_Normal_Omen_U_007() {
        isBlocked = true;
        isConsumables = true;
    }
    void FillText() override;

protected:
    void Start() override;
};
