#pragma once
// What a buff icon or a detail-panel slot shows: its picture and its label. The row writes the
// number ("x3") into text; the panel writes the description.
#include "engine/core/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class BuffUI : public engine::Component {
public:
    engine::Image* image = nullptr;
    engine::Text* text = nullptr;
};
