/*
 * Projects world points to canvas pixels, hands out draw commands and keeps the list of enabled
 * renderers. A renderer joins the list when enabled and leaves it when disabled; the frame builder
 * walks the list and calls Draw, which takes commands from the sink. Material parameters go in
 * after Add, since Add resets them.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/resources/ComponentRegistry.h"

namespace engine {

// Copies the camera's pose, so a later camera move does not affect this space.
RenderSpace::RenderSpace(const Camera& camera)
    : identity_(false),
      origin_(camera.transform()->position()),
      inverseRotation_(camera.transform()->rotation().Inverse()),
      scale_(camera.pixelsPerUnit()),
      centre_(Camera::kPixelWidth * 0.5f, Camera::kPixelHeight * 0.5f) {}

DrawCommand& CommandSink::Add() {
    if (used_ == commands_.size()) {
        ++used_;
        // Growing may move the vector's storage, so a reference from an earlier Add must not be
        // used after this one.
        return commands_.emplace_back();
    }
    DrawCommand& c = commands_[used_++];
    // Back to a fresh command, keeping the text's and the points' buffers.
    c.kind = DrawKind::Quad;
    c.color = Color::white();
    c.clipped = false;
    c.clip = {};
    c.sprite.reset();
    c.uv = {};
    c.fadeAmount = 0;
    c.progress = -1;
    c.text.clear();
    c.font.reset();
    c.fontSize = 32;
    c.alignment = {};
    c.wrap = true;
    c.richText = true;
    c.lineSpacing = 1;
    c.points.clear();
    c.width = 1;
    return c;
}

void ApplyMaterialParameters(const Material* material, DrawCommand& cmd) {
    if (!material) return;
    // Without the property the command keeps its default, so progress stays at -1, meaning not
    // set.
    if (material->HasProperty(Material::FadeAmountID())) cmd.fadeAmount = material->GetFloat(Material::FadeAmountID());
    if (material->HasProperty(Material::ProgressID())) cmd.progress = material->GetFloat(Material::ProgressID());
}

namespace {
std::vector<Renderer*>& Enabled() {
    static std::vector<Renderer*> list;
    return list;
}
}  // namespace

const std::vector<Renderer*>& Renderer::enabledRenderers() { return Enabled(); }

void Renderer::OnEnable() {
    auto& list = Enabled();
    // Sorted insertion puts a re-enabled renderer back in its place: enabling id 5 in 3, 8 gives
    // 3, 5, 8.
    auto at = std::upper_bound(list.begin(), list.end(), this,
                               [](const Renderer* a, const Renderer* b) { return a->GetInstanceID() < b->GetInstanceID(); });
    list.insert(at, this);
}

void Renderer::OnDisable() { std::erase(Enabled(), this); }

void Renderer::ApplyMaterial(DrawCommand& cmd) const { ApplyMaterialParameters(drawnMaterial(), cmd); }

}  // namespace engine

using engine::MaterialHolder;
using engine::Renderer;
REGISTER_COMPONENT_DERIVED(Renderer, MaterialHolder, FIELD(sortingLayer), FIELD(sortingOrder))
