#pragma once
// The map scene opened with no run under way (no card in the collection: the game was started
// straight into the map, not through the character choice) begins a new run before the map is made.
#include "engine/core/Behaviour.h"

class MapRunStarter : public engine::Behaviour {
protected:
    void Awake() override;
};
