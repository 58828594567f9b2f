#pragma once
// One frame's drawing, back to front, in canvas pixels (reference canvas 1920x1080, origin at the
// lower-left, y up). The scene is turned into this list headless (engine/render/RenderListBuilder.h),
// so what a frame shows can be tested without a window; the front end only walks it.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/resources/Assets.h"

namespace engine {

enum class TextAnchor;

enum class DrawKind {
    Quad,  // a sprite frame or, without a sprite, a flat colour
    Text,  // a label laid out inside its quad
    Line,  // a polyline of a given width
};

struct DrawCommand {
    DrawKind kind = DrawKind::Quad;
    // Quad and Text: the corners lower-left, upper-left, upper-right, lower-right (rotation and scale
    // are already in them).
    Vector2 corners[4];
    Color color = Color::white();  // tint; alpha already multiplied by the opacity groups above
    bool clipped = false;          // draw only inside clip
    Rect clip;                     // axis-aligned, canvas pixels

    // Quad
    std::shared_ptr<Sprite> sprite;  // null: a flat colour quad
    Rect uv;                         // the part of sprite's image to show, in image pixels from its top-left
    float fadeAmount = 0;            // the dissolve parameter "_FadeAmount", 0 = whole .. 1 = gone
    float progress = -1;             // the progress parameter "_Progress" (0..1); < 0 when not set

    // Text
    std::string text;  // UTF-8, with its rich-text tags (<color=#rrggbb>, <size=n>, <b>) when richText
    std::shared_ptr<Font> font;  // null: the default interface font
    int fontSize = 32;           // the label's own canvas pixels, before textScale
    float textScale = 1;         // the label's scale on screen (a hovered card, a shrunk queue): the
                                 // text is laid out in the label's own rectangle and drawn this much larger
    TextAnchor alignment{};
    bool wrap = true;
    bool richText = true;
    float lineSpacing = 1;
    bool bestFit = false;        // shrink down to minFontSize until the text fits its rectangle
    int minFontSize = 12;

    // Line
    std::vector<Vector2> points;
    float width = 1;
};

struct RenderList {
    std::vector<DrawCommand> commands;  // back to front
    Color clearColor{0.f, 0.f, 0.f, 1.f};
    void Clear() { commands.clear(); }
};

}  // namespace engine
