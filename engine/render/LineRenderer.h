#pragma once
// A polyline through its points. With useWorldSpace off the points are in the object's own space and
// follow its transform. Widths are in world units; the drawn width is the mean of the two ends times
// widthMultiplier (the front end draws one width per line). The drawn path may stop short of its
// ends (trimStart, trimEnd) and may be broken into dashes, all measured along the path in world
// units; the points themselves stay where they were set.
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

class LineRenderer : public Renderer {
public:
    std::vector<Vector3> positions;
    bool useWorldSpace = true;
    float startWidth = 1;
    float endWidth = 1;
    float widthMultiplier = 1;
    Color color = Color::white();
    float trimStart = 0;
    float trimEnd = 0;
    float dashLength = 0;  // 0: one unbroken line
    float dashGap = 0;

    int positionCount() const { return static_cast<int>(positions.size()); }
    void SetPositionCount(int count);  // new points start at the origin
    // Out-of-range indices are ignored.
    void SetPosition(int index, Vector3 position);
    Vector3 GetPosition(int index) const;  // zero out of range
    void SetPositions(const std::vector<Vector3>& points) { positions = points; }

    void Draw(CommandSink& sink, const RenderSpace& space) const override;
};

}  // namespace engine
