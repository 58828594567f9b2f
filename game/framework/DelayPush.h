#pragma once
// Sends its object back to the pool it came from 1.5 s after each time it is shown. A popped object
// carries its pool's name, so the name is the way home.
#include "engine/core/Behaviour.h"

class DelayPush : public engine::Behaviour {
public:
    static constexpr float kDelay = 1.5f;

protected:
    void OnEnable() override;
};
