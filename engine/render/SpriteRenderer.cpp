#include "engine/render/SpriteRenderer.h"

#include "engine/core/Transform.h"
#include "engine/resources/ComponentRegistry.h"

namespace engine {

Vector2 SpriteRenderer::size() const {
    if (!sprite) return {};
    return {sprite->rect.width / kPixelsPerUnit, sprite->rect.height / kPixelsPerUnit};
}

void SpriteRenderer::Draw(CommandSink& sink, const RenderSpace& space) const {
    if (!sprite || color.a <= 0) return;
    const Vector2 s = size();
    if (s.x <= 0 || s.y <= 0) return;
    const float x0 = -sprite->pivot.x * s.x, y0 = -sprite->pivot.y * s.y;
    const float x1 = x0 + s.x, y1 = y0 + s.y;
    const Matrix4x4 m = transform()->localToWorldMatrix();
    DrawCommand& cmd = sink.Add();
    cmd.kind = DrawKind::Quad;
    // Flipping mirrors the quad about the object's origin; the corners keep their roles in the image,
    // so the front end, which maps the image onto the corners as given, shows it mirrored.
    const float fx = flipX ? -1.f : 1.f, fy = flipY ? -1.f : 1.f;
    const Vector3 local[4] = {{x0 * fx, y0 * fy, 0}, {x0 * fx, y1 * fy, 0}, {x1 * fx, y1 * fy, 0}, {x1 * fx, y0 * fy, 0}};
    for (int i = 0; i < 4; ++i) cmd.corners[i] = space.Point(m.MultiplyPoint(local[i]));
    cmd.color = color;
    cmd.sprite = sprite;
    cmd.uv = sprite->rect;
    ApplyMaterial(cmd);
}

}  // namespace engine

using engine::Renderer;
using engine::SpriteRenderer;
REGISTER_COMPONENT_DERIVED(SpriteRenderer, Renderer, FIELD(sprite), FIELD(color), FIELD(flipX), FIELD(flipY))
