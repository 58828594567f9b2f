#pragma once
// The frost on a frozen player's figure: its material's "_Progress" rises and falls between 0 and 1,
// 2.5 s each way, and the ice particles burst each time it tops out. The player's figure enables it
// while the player holds "buff_confreezing" (see Player).
#include "engine/core/Behaviour.h"

namespace engine {
class Material;
class ParticleEffect;
}  // namespace engine

class FrozenController : public engine::Behaviour {
public:
    engine::Material* material = nullptr;
    float frozenAmount = 0;
    bool isDown = false;
    engine::ParticleEffect* iceblockEmmiter = nullptr;

    static constexpr float kRate = 0.4f;  // of the whole range, per second

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;  // the figure thaws at once
};
