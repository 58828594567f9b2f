#pragma once
// Base of what draws itself in the scene outside the UI graphics: sprites, lines, particles. Renderers
// are sorted by sortingLayer, then sortingOrder, then creation order, and each appends its commands
// through a RenderSpace that turns its world points into canvas pixels.
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/RenderList.h"

namespace engine {

class Camera;

// World units to canvas pixels. Through a camera for the scene; one to one for renderers that live
// under a screen-space canvas, whose world space already is canvas pixels.
class RenderSpace {
public:
    RenderSpace() = default;  // one to one
    explicit RenderSpace(const Camera& camera);

    Vector2 Point(Vector3 world) const {
        if (identity_) return {world.x, world.y};
        const Vector3 local = inverseRotation_ * (world - origin_);
        return {local.x * scale_ + centre_.x, local.y * scale_ + centre_.y};
    }
    float Length(float worldLength) const { return worldLength * scale_; }

private:
    bool identity_ = true;
    Vector3 origin_;
    Quaternion inverseRotation_;
    float scale_ = 1;
    Vector2 centre_;
};

// Hands out commands of one list, reusing the strings and vectors of an earlier frame's commands.
class CommandSink {
public:
    explicit CommandSink(std::vector<DrawCommand>& commands) : commands_(commands) {}
    DrawCommand& Add();
    void Finish() { commands_.resize(used_); }  // drops the left-overs of a longer earlier frame
    size_t size() const { return used_; }

private:
    std::vector<DrawCommand>& commands_;
    size_t used_ = 0;
};

class Renderer : public MaterialHolder {
public:
    int sortingLayer = 0;  // layers as numbers; "Default" is 0
    int sortingOrder = 0;

    // Appends this renderer's commands (none when there is nothing to show).
    virtual void Draw(CommandSink& sink, const RenderSpace& space) const = 0;

    // Renderers that are enabled on active objects, in the order they were created, so a frame's
    // drawing need not search the scene for them.
    static const std::vector<Renderer*>& enabledRenderers();

protected:
    // A renderer that overrides these calls them too.
    void OnEnable() override;
    void OnDisable() override;
    // Copies the drawn material's "_FadeAmount" and "_Progress" into a quad.
    void ApplyMaterial(DrawCommand& cmd) const;
};

void ApplyMaterialParameters(const Material* material, DrawCommand& cmd);

}  // namespace engine
