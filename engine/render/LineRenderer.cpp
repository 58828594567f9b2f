#include "engine/render/LineRenderer.h"

#include "engine/core/Transform.h"
#include "engine/resources/ComponentRegistry.h"

namespace engine {

void LineRenderer::SetPositionCount(int count) { positions.resize(count > 0 ? size_t(count) : 0); }

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index >= 0 && index < positionCount()) positions[size_t(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? positions[size_t(index)] : Vector3::zero();
}

void LineRenderer::Draw(CommandSink& sink, const RenderSpace& space) const {
    const float width = (startWidth + endWidth) * 0.5f * widthMultiplier;
    if (positions.size() < 2 || width <= 0 || color.a <= 0) return;
    DrawCommand& cmd = sink.Add();
    cmd.kind = DrawKind::Line;
    cmd.color = color;
    cmd.width = space.Length(width);
    cmd.points.reserve(positions.size());
    if (useWorldSpace) {
        for (const Vector3& p : positions) cmd.points.push_back(space.Point(p));
    } else {
        const Matrix4x4 m = transform()->localToWorldMatrix();
        for (const Vector3& p : positions) cmd.points.push_back(space.Point(m.MultiplyPoint(p)));
    }
}

}  // namespace engine

using engine::LineRenderer;
using engine::Renderer;
REGISTER_COMPONENT_DERIVED(LineRenderer, Renderer, FIELD(positions), FIELD(useWorldSpace), FIELD(startWidth),
                           FIELD(endWidth), FIELD(widthMultiplier), FIELD(color))
