#pragma once
// The omen cards of the middle tier that common monsters leave in the player's deck. They have no
// effect when played; while one is in the battle deck, dealing changes the cost of every drawn card
// (see CardManager::GenerateCards). Both are used up once played, which is how the player gets rid
// of them.
#include "game/cards/BaseCard.h"

// "迷幻": a toadstool's leftover spores; every drawn card costs 1 to 5 at random.
class Card_Middle_Omen_U_005 : public BaseCard {
public:
    Card_Middle_Omen_U_005() {
        isBlocked = true;
        isConsumables = true;
    }
    void FillText() override;

protected:
    void Start() override;
};

// "冤魂缠身": a fox spirit's haunting; every drawn card costs 1 more.
class Card_Middle_Omen_U_006 : public BaseCard {
public:
    Card_Middle_Omen_U_006() {
        isBlocked = true;
        isConsumables = true;
    }
    void FillText() override;

protected:
    void Start() override;
};
