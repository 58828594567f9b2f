#pragma once
// A rectangle that stays on the screen: each frame, and when enabled, it moves by the least that puts
// all of it inside the overlay canvas's screen with a margin free. For panels that open beside
// something near an edge (a combatant's buff panel).
#include "engine/core/Behaviour.h"

namespace engine {

class KeepInsideScreen : public Behaviour {
public:
    float margin = 8;  // canvas pixels

    void Apply();

protected:
    void OnEnable() override { Apply(); }
    void Update() override { Apply(); }
};

}  // namespace engine
