#pragma once
// The scene camera: orthographic, looking down -z at the plane of the sprites, its view centred on its
// transform's position and exactly as wide as the reference canvas is (16:9). "Screen" means canvas
// pixels (1920x1080, origin lower-left); the front end letterboxes that canvas into the window.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

class Camera : public Behaviour {
public:
    static constexpr float kPixelWidth = 1920;
    static constexpr float kPixelHeight = 1080;

    bool orthographic = true;  // the only projection there is; kept so scenes can say so
    float orthographicSize = 5;  // half the view height in world units
    Color backgroundColor{0.f, 0.f, 0.f, 1.f};

    // The first enabled camera on an active object tagged "MainCamera", else the first enabled one.
    static Camera* main();
    static const std::vector<Camera*>& allCameras();  // enabled, in the order they were created

    float aspect() const { return kPixelWidth / kPixelHeight; }
    float pixelWidth() const { return kPixelWidth; }
    float pixelHeight() const { return kPixelHeight; }
    // Canvas pixels per world unit (108 at the default size).
    float pixelsPerUnit() const;

    // x, y in canvas pixels; z = the point's distance in front of the camera along its view.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    // z of the screen point is the distance in front of the camera.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    // x, y in 0..1 over the view, z as for screen points.
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
