#pragma once
// A sprite drawn in the scene at its object's transform: one sprite pixel is 1/100 of a world unit,
// the sprite's pivot sits on the object's origin.
#include <memory>

#include "engine/render/Renderer.h"
#include "engine/resources/Assets.h"

namespace engine {

class SpriteRenderer : public Renderer {
public:
    static constexpr float kPixelsPerUnit = 100;

    std::shared_ptr<Sprite> sprite;  // none: nothing is drawn
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;

    // The sprite's size in world units before the transform's scale (zero without a sprite).
    Vector2 size() const;

    void Draw(CommandSink& sink, const RenderSpace& space) const override;
};

}  // namespace engine
