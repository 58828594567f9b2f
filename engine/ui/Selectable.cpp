/*
 * Tracks hover, press and selection as three independent flags and works out a single state from
 * them on request. Nothing is cached, so a change of interactability shows at the next query of
 * the state or its colour.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

REGISTER_COMPONENT(Selectable, FIELD(interactable), FIELD(targetGraphic))

bool Selectable::IsInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

// The order decides when several flags hold: a press outranks hover, and hover outranks selection.
// A press whose pointer has slid off no longer counts as Pressed, but does again when it returns.
Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown_ && pointerInside_) return SelectionState::Pressed;
    if (pointerInside_) return SelectionState::Highlighted;
    if (selected_) return SelectionState::Selected;
    return SelectionState::Normal;
}

Color Selectable::stateColor() const {
    switch (currentSelectionState()) {
        case SelectionState::Highlighted: return colors.highlightedColor;
        case SelectionState::Pressed: return colors.pressedColor;
        case SelectionState::Selected: return colors.selectedColor;
        case SelectionState::Disabled: return colors.disabledColor;
        case SelectionState::Normal: break;
    }
    return colors.normalColor;
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

// Clears the flags, so a hover or press from before does not show when the control is enabled
// again.
void Selectable::OnDisable() {
    pointerInside_ = pointerDown_ = selected_ = false;
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button == PointerEventData::InputButton::Left && IsInteractable()) pointerDown_ = true;
}
void Selectable::OnPointerUp(PointerEventData& eventData) {
    // Unlike the press, the release does not ask for interactability, so a control disabled while
    // held still lets go.
    if (eventData.button == PointerEventData::InputButton::Left) pointerDown_ = false;
}
void Selectable::OnPointerEnter(PointerEventData&) { pointerInside_ = true; }
void Selectable::OnPointerExit(PointerEventData&) { pointerInside_ = false; }
void Selectable::OnSelect(PointerEventData&) { selected_ = true; }
void Selectable::OnDeselect(PointerEventData&) { selected_ = false; }

}  // namespace engine
