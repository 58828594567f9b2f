#pragma once
// Hands a freshly made floating-number object its value: the number shown is the value truncated
// to a whole number, at the target's world position, in the colour of its kind.
#include "engine/core/GameObject.h"
#include "game/battle/E_Type_NumColor.h"

// Calls DamageText::ShowDamage on the number object; an object without one is left as it is.
void ShowDamageNumber(engine::GameObject* number, float res, engine::GameObject* target, E_Type_NumColor numColor);
