#pragma once
// The clickable area of a combatant: a click opens or closes the buff detail panel of the player or
// monster under the pointer.
#include "engine/core/Behaviour.h"
#include "engine/ui/EventSystem.h"

class EntityPointerClick : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    void OnPointerClick(engine::PointerEventData& eventData) override;
};
