#pragma once
// The omen cards of the middle tier that common monsters leave in the player's deck. They have no
// effect when played; while one is in the battle deck, dealing changes the cost of every drawn card
// (see CardManager::GenerateCards). Playing one is how the player gets rid of it.
#include "game/cards/player/InertOmenCard.h"

// "迷幻": a toadstool's leftover spores; every drawn card costs 1 to 5 at random.
class Card_Middle_Omen_U_005 : public InertOmenCard {
public:
    Card_Middle_Omen_U_005() : InertOmenCard(E_Type_PowerUI::middle) {}
    void FillText() override;
};

// "冤魂缠身": a fox spirit's haunting; every drawn card costs 1 more.
class Card_Middle_Omen_U_006 : public InertOmenCard {
public:
    Card_Middle_Omen_U_006() : InertOmenCard(E_Type_PowerUI::middle) {}
    void FillText() override;
};
