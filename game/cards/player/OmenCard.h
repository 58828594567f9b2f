#pragma once
// The base of the omen cards: the queue keeps them when it is opened for exchange (blocked) and the
// deck drops them once played (consumable). A class adds its texts, and its effect if it has one.
#include "game/cards/BaseCard.h"

class OmenCard : public BaseCard {
protected:
    explicit OmenCard(E_Type_PowerUI tier) : BaseCard(E_Type_Card::Omen, tier) {
        isBlocked = true;
        isConsumables = true;
    }
};
