/*
 * Registers the JSON-only test card type with the component registry, as derived from BaseCard, so
 * templates can name it.
 */
#include "BattleFixture.h"

REGISTER_COMPONENT_DERIVED(Card_Test_Plain, BaseCard)
