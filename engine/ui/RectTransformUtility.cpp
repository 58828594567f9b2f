/*
 * Converts points between the screen, the world and a rectangle's own space, and finds the shift
 * that brings a rectangle onto the screen. The hit test is a chain: the screen point becomes a
 * line, the line meets the rectangle's plane, and the meeting point is taken into local space and
 * compared with rect(). When the plane is missed or the rectangle is null, the failure passes up
 * the chain and the output arguments stay as they were.
 */
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::RectTransformUtility {

namespace {

float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// A line through the screen point into the scene: origin and direction in world space.
void ScreenLine(Vector2 screenPoint, const Camera* camera, Vector3& origin, Vector3& direction) {
    if (!camera) {  // overlay: canvas pixels are world units, seen straight down the z axis
        origin = {screenPoint.x, screenPoint.y, 0};
        direction = {0, 0, 1};
        return;
    }
    origin = camera->ScreenToWorldPoint(Vector3{screenPoint.x, screenPoint.y, 0});
    // The direction is not normalised; the plane test divides by its length along the normal, so
    // the scale cancels out.
    direction = camera->ScreenToWorldPoint(Vector3{screenPoint.x, screenPoint.y, 1}) - origin;
}

}  // namespace

bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint, const Camera* camera,
                                        Vector3& worldPoint) {
    if (!rect) return false;
    Vector3 origin, direction;
    ScreenLine(screenPoint, camera, origin, direction);
    const Vector3 normal = rect->rotation() * Vector3{0, 0, 1};
    const float along = Dot(direction, normal);
    // A line nearly parallel to the plane would make the division below blow up.
    if (std::fabs(along) < 1e-6f) return false;
    // t may be negative, so planes behind the origin are hit too: an overlay rectangle at z -5 is
    // met from z 0 with t = -5.
    const float t = Dot(rect->position() - origin, normal) / along;
    worldPoint = origin + direction * t;
    return true;
}

bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint, const Camera* camera,
                                        Vector2& localPoint) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
    localPoint = Vector2(rect->InverseTransformPoint(world));
    return true;
}

bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint, const Camera* camera) {
    Vector2 p;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, p)) return false;
    const Rect r = rect->rect();
    return p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y && p.y <= r.y + r.height;
}

Vector2 WorldToScreenPoint(const Camera* camera, Vector3 worldPoint) {
    if (camera) return Vector2(camera->WorldToScreenPoint(worldPoint));
    return {worldPoint.x, worldPoint.y};
}

Vector2 OffsetIntoScreen(const RectTransform* rect, float margin) {
    if (!rect) return {};
    Vector3 c[4];
    rect->GetWorldCorners(c);
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vector3& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    const Vector2 screen = Canvas::referenceResolution;
    // With size 1920 and margin 8, edges 1800 and 2000 shift by -88. Edges 100 and 2100 cannot
    // both fit, so max picks -92 over -188 and the low edge stops at 8.
    auto shift = [margin](float lo, float hi, float size) {
        if (lo < margin) return margin - lo;
        if (hi > size - margin) return std::max(size - margin - hi, margin - lo);
        return 0.f;
    };
    const Vector3 world{shift(x0, x1, screen.x), shift(y0, y1, screen.y), 0};
    if (world.x == 0 && world.y == 0) return {};
    const Transform* parent = rect->parent();
    if (!parent) return {world.x, world.y};
    // A move in the world, as a move of the anchored position in the parent's space.
    const Vector3 a = parent->InverseTransformPoint({0, 0, 0}), b = parent->InverseTransformPoint(world);
    // Subtracting the converted origin removes the parent's own position and leaves its rotation
    // and scale: under a parent scaled by 2, a world move of 10 becomes 5.
    return {b.x - a.x, b.y - a.y};
}

}  // namespace engine::RectTransformUtility
