#pragma once
// The base of the omen cards that do nothing when played: the queue keeps them when it is opened for
// exchange (blocked) and the deck drops them once played (consumable). A class adds only its texts.
#include "game/cards/BaseCard.h"

class InertOmenCard : public BaseCard {
protected:
    explicit InertOmenCard(E_Type_PowerUI tier) : BaseCard(E_Type_Card::Omen, tier) {
        isBlocked = true;
        isConsumables = true;
    }
};
