/*
 * Turns a list of points into line draw commands: whole, trimmed or cut into dashes. Draw maps the
 * points to 2D through RenderSpace, after the object's transform if they are local, and measures
 * the path there, so trims and dashes are converted with space.Length before they are compared
 * with distances along it. SubPath cuts out each wanted stretch, and each piece becomes a command
 * of its own.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>
#include <utility>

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

namespace {

// The part of the path between the distances `from` and `to` along it.
void SubPath(const std::vector<Vector2>& path, float from, float to, std::vector<Vector2>& out) {
    out.clear();
    float walked = 0;
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        const Vector2 a = path[i], b = path[i + 1];
        const float length = (b - a).magnitude();
        const float start = walked, end = walked + length;
        walked = end;
        // Zero-length segments are skipped because `at` divides by the length.
        if (end < from || length <= 0) continue;
        if (start > to) break;
        auto at = [&](float d) { return a + (b - a) * ((d - start) / length); };
        // Only the first segment kept adds its start, as later ones begin where the previous one
        // ended. For (0,0), (10,0), (10,10) with from 4 and to 15, the first segment gives (4,0)
        // and (10,0), the second (10,5).
        if (out.empty()) out.push_back(at(std::max(from, start)));
        out.push_back(at(std::min(to, end)));
    }
}

}  // namespace

void LineRenderer::Draw(CommandSink& sink, const RenderSpace& space) const {
    const float width = (startWidth + endWidth) * 0.5f * widthMultiplier;
    if (positions.size() < 2 || width <= 0 || color.a <= 0) return;
    std::vector<Vector2> path;
    path.reserve(positions.size());
    if (useWorldSpace) {
        for (const Vector3& p : positions) path.push_back(space.Point(p));
    } else {
        const Matrix4x4 m = transform()->localToWorldMatrix();
        for (const Vector3& p : positions) path.push_back(space.Point(m.MultiplyPoint(p)));
    }
    auto emit = [&](std::vector<Vector2>&& points) {
        if (points.size() < 2) return;
        DrawCommand& cmd = sink.Add();
        cmd.kind = DrawKind::Line;
        cmd.color = color;
        cmd.width = space.Length(width);
        cmd.points = std::move(points);
    };
    const bool dashed = dashLength > 0;
    if (!dashed && trimStart <= 0 && trimEnd <= 0) {
        emit(std::move(path));
        return;
    }
    float total = 0;
    for (size_t i = 0; i + 1 < path.size(); ++i) total += (path[i + 1] - path[i]).magnitude();
    // A negative trim counts as none. Trims that together use up the path leave to <= from, and
    // then nothing is drawn: the undashed branch tests for it and the dash loop does not start.
    const float from = space.Length(std::max(trimStart, 0.0f)), to = total - space.Length(std::max(trimEnd, 0.0f));
    std::vector<Vector2> piece;
    if (!dashed) {
        SubPath(path, from, to, piece);
        if (to > from) emit(std::move(piece));
        return;
    }
    const float dash = space.Length(dashLength), step = dash + space.Length(std::max(dashGap, 0.0f));
    // With dash 10, gap 5 and a range of 0 to 32, the pieces are 0-10, 15-25 and 30-32. SubPath
    // clears `piece` first, so it can be filled again after being moved from.
    for (float d = from; d < to; d += step) {
        SubPath(path, d, std::min(d + dash, to), piece);
        emit(std::move(piece));
    }
}

}  // namespace engine

using engine::LineRenderer;
using engine::Renderer;
REGISTER_COMPONENT_DERIVED(LineRenderer, Renderer, FIELD(positions), FIELD(useWorldSpace), FIELD(startWidth),
                           FIELD(endWidth), FIELD(widthMultiplier), FIELD(color), FIELD(trimStart), FIELD(trimEnd),
                           FIELD(dashLength), FIELD(dashGap))
