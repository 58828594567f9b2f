#pragma once
// Draw commands for the front end's tests, in canvas pixels (origin at the lower-left, y up).
#include "engine/render/RenderList.h"

namespace testing_support {

// An upright quad of a flat colour; give it a sprite to make it a picture.
inline engine::DrawCommand Quad(float x, float y, float w, float h, engine::Color c) {
    engine::DrawCommand d;
    d.kind = engine::DrawKind::Quad;
    d.corners[0] = {x, y};
    d.corners[1] = {x, y + h};
    d.corners[2] = {x + w, y + h};
    d.corners[3] = {x + w, y};
    d.color = c;
    return d;
}

}  // namespace testing_support
