/*
 * Keeps a process-wide list of the enabled cameras and converts points between world space, canvas
 * pixels and 0..1 view coordinates. OnEnable and OnDisable maintain the list, and main() picks
 * from it. The viewport conversions go through the screen ones, so the transform and scale
 * arithmetic sits in one pair of functions that must stay inverses of each other.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/resources/ComponentRegistry.h"

namespace engine {

namespace {
std::vector<Camera*>& Enabled() {
    static std::vector<Camera*> list;
    return list;
}
}  // namespace

Camera* Camera::main() {
    Camera* first = nullptr;
    for (Camera* c : Enabled()) {
        if (!c->gameObject()->activeInHierarchy()) continue;
        if (c->CompareTag("MainCamera")) return c;
        if (!first) first = c;
    }
    return first;
}

const std::vector<Camera*>& Camera::allCameras() { return Enabled(); }

float Camera::pixelsPerUnit() const {
    // A size of zero or less would fold the view onto a point; treat it as the smallest sane one.
    const float half = orthographicSize > 1e-6f ? orthographicSize : 1e-6f;
    return kPixelHeight * 0.5f / half;
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Transform* t = transform();
    // Removing the position before the rotation gives camera-local units. At size 5, k is 108, so
    // a point 2 units right of an unrotated camera lands at x = 2 * 108 + 960 = 1176.
    const Vector3 local = t->rotation().Inverse() * (world - t->position());
    const float k = pixelsPerUnit();
    return {local.x * k + kPixelWidth * 0.5f, local.y * k + kPixelHeight * 0.5f, local.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const Transform* t = transform();
    const float k = pixelsPerUnit();
    const Vector3 local{(screen.x - kPixelWidth * 0.5f) / k, (screen.y - kPixelHeight * 0.5f) / k, screen.z};
    return t->position() + t->rotation() * local;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 s = WorldToScreenPoint(world);
    return {s.x / kPixelWidth, s.y / kPixelHeight, s.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    return ScreenToWorldPoint({viewport.x * kPixelWidth, viewport.y * kPixelHeight, viewport.z});
}

void Camera::OnEnable() {
    auto& list = Enabled();
    // Inserting by instance ID puts a camera that was disabled and enabled again back in its old
    // place, so main() does not depend on the order of enabling.
    auto at = std::upper_bound(list.begin(), list.end(), this,
                               [](const Camera* a, const Camera* b) { return a->GetInstanceID() < b->GetInstanceID(); });
    list.insert(at, this);
}

void Camera::OnDisable() { std::erase(Enabled(), this); }

}  // namespace engine

using engine::Camera;
REGISTER_COMPONENT(Camera, FIELD(orthographic), FIELD(orthographicSize), FIELD(backgroundColor))
