/*
 * Passes a damage value on to its floating number; a null number or target shows nothing at all.
 */
#include "game/combatants/DamageNumber.h"

#include "game/battle/DamageText.h"

void ShowDamageNumber(engine::GameObject* number, float res, engine::GameObject* target, E_Type_NumColor numColor) {
    if (!number || !target) return;
    if (auto* text = number->GetComponent<DamageText>())
        text->ShowDamage(static_cast<int>(res), target->transform()->position(), numColor);
}
