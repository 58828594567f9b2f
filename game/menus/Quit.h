#pragma once
// The escape animation of a monster's figure: when a monster flees ("逃跑了"), the figure's animation
// parameter "Quit" goes up.
#include "engine/core/Behaviour.h"

namespace engine {
class Animator;
}

class Quit : public engine::Behaviour {
public:
    engine::Animator* animator = nullptr;

protected:
    void Awake() override;
    void OnDestroy() override;
};
