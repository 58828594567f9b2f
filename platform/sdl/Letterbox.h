#pragma once
// Where the 1920x1080 reference canvas sits inside a window or render target of any size: scaled to
// fit, centred, with bars on the long side. Canvas points have their origin at the lower-left, y up;
// window pixels at the upper-left, y down.
#include "engine/core/Math.h"
#include "engine/resources/Assets.h"

namespace platform::sdl {

struct Letterbox {
    static constexpr float kCanvasWidth = 1920, kCanvasHeight = 1080;

    float scale = 1;             // window pixels per canvas pixel
    float offsetX = 0, offsetY = 0;  // the canvas's upper-left corner in window pixels
    int windowWidth = 1920, windowHeight = 1080;

    static Letterbox Fit(int windowWidth, int windowHeight);

    engine::Vector2 CanvasToWindow(engine::Vector2 canvas) const;
    engine::Vector2 WindowToCanvas(engine::Vector2 window) const;
    // A canvas rectangle (lower-left corner, y up) as a window rectangle (upper-left corner, y down).
    engine::Rect CanvasRectToWindow(const engine::Rect& canvas) const;
    // The canvas area in window pixels.
    engine::Rect Viewport() const { return {offsetX, offsetY, kCanvasWidth * scale, kCanvasHeight * scale}; }
};

}  // namespace platform::sdl
