/*
 * Passes a pointer click on to onClick listeners, dropping clicks from other buttons or while not
 * interactable.
 */
#include "engine/ui/Button.h"

#include "engine/resources/ComponentRegistry.h"

namespace engine {

REGISTER_COMPONENT_DERIVED(Button, Selectable)

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left || !IsInteractable()) return;
    onClick.Invoke();
}

}  // namespace engine
