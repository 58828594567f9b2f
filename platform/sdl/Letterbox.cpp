/*
 * Fits the canvas into a window with one scale for both axes, then converts points with that scale
 * and the offsets, flipping y on the way.
 */
#include "platform/sdl/Letterbox.h"

#include <algorithm>

namespace platform::sdl {

Letterbox Letterbox::Fit(int windowWidth, int windowHeight) {
    Letterbox b;
    // At least 1 pixel a side keeps the scale above 0, which WindowToCanvas divides by.
    b.windowWidth = std::max(windowWidth, 1);
    b.windowHeight = std::max(windowHeight, 1);
    // The smaller ratio wins: 1600x1200 gives 0.833 and 1.111, so the canvas covers 1600x900 with
    // bars of 150 above and below.
    b.scale = std::min(b.windowWidth / kCanvasWidth, b.windowHeight / kCanvasHeight);
    b.offsetX = (b.windowWidth - kCanvasWidth * b.scale) * 0.5f;
    b.offsetY = (b.windowHeight - kCanvasHeight * b.scale) * 0.5f;
    return b;
}

engine::Vector2 Letterbox::CanvasToWindow(engine::Vector2 c) const {
    return {offsetX + c.x * scale, offsetY + (kCanvasHeight - c.y) * scale};
}

engine::Vector2 Letterbox::WindowToCanvas(engine::Vector2 w) const {
    return {(w.x - offsetX) / scale, kCanvasHeight - (w.y - offsetY) / scale};
}

engine::Rect Letterbox::CanvasRectToWindow(const engine::Rect& c) const {
    // With y up, the upper edge is at y + height.
    engine::Vector2 upperLeft = CanvasToWindow({c.x, c.y + c.height});
    return {upperLeft.x, upperLeft.y, c.width * scale, c.height * scale};
}

}  // namespace platform::sdl
