/*
 * Start records the button's own picture and label colours, and Update compares the button's state
 * with the last one applied, calling Apply when they differ. The recording has to come first,
 * since Apply overwrites both.
 */
#include "game/menus/ButtonLook.h"

#include "engine/core/GameObject.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"

REGISTER_COMPONENT(ButtonLook, FIELD(disabledSprite), FIELD(dimmedLabelAlpha))

void ButtonLook::Start() {
    if (auto* image = GetComponent<engine::Image>()) ownSprite_ = image->sprite;
    for (engine::Text* label : gameObject()->GetComponentsInChildren<engine::Text>(true)) labels_.emplace_back(label, label->color);
    // pressable_ starts out true, so a button that cannot be pressed from the beginning is dimmed
    // here already.
    Update();
}

void ButtonLook::Update() {
    auto* button = GetComponent<engine::Button>();
    const bool pressable = !button || button->IsInteractable();
    if (pressable != pressable_) Apply(pressable);
}

void ButtonLook::Apply(bool pressable) {
    pressable_ = pressable;
    if (auto* image = GetComponent<engine::Image>(); image && disabledSprite) image->sprite = pressable ? ownSprite_ : disabledSprite;
    for (auto& [label, own] : labels_) {
        // Dimming starts from the recorded colour: with the factor 0.6 an own alpha of 0.5 becomes
        // 0.3, and later exactly 0.5 again.
        label->color = own;
        if (!pressable) label->color.a *= dimmedLabelAlpha;
    }
}
