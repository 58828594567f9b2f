#pragma once
// Starts a particle effect when asked (bound to controls in templates).
#include "engine/core/Behaviour.h"

namespace engine {
class ParticleEffect;
}

class AnimShow : public engine::Behaviour {
public:
    engine::ParticleEffect* ps = nullptr;
    void ShowAnim();
};
