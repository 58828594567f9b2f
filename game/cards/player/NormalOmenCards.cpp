/*
 * Registers both omen cards as components derived from BaseCard, nothing more.
 */
#include "game/cards/player/NormalOmenCards.h"

#include "engine/resources/ComponentRegistry.h"

REGISTER_COMPONENT_DERIVED(Card_Normal_Omen_U_003, BaseCard)
REGISTER_COMPONENT_DERIVED(Card_Normal_Omen_U_007, BaseCard)

