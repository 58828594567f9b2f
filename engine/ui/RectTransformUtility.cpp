#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/render/Camera.h"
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
    if (std::fabs(along) < 1e-6f) return false;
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

}  // namespace engine::RectTransformUtility
