#pragma once
// The loading view's ball: its material's "_Progress" fills to `progress`, and the label beside it
// says how far in whole percent.
#include "engine/core/Behaviour.h"

namespace engine {
class Material;
class Text;
}  // namespace engine

class LoadingBall : public engine::Behaviour {
public:
    float progress = 0.5f;
    engine::Material* mat = nullptr;
    engine::Text* progressText = nullptr;
    int propertyProgressID = 0;

protected:
    void Start() override;
    void Update() override;
};
