#pragma once
// Things the canvas draws. A graphic has a colour and may catch pointer rays.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/resources/Assets.h"
#include "engine/ui/RichText.h"

namespace engine {

class RectTransform;
class Canvas;

class Graphic : public Behaviour {
public:
    Color color = Color::white();
    bool raycastTarget = true;

    RectTransform* rectTransform() const;  // null when the object has a plain transform
    Canvas* canvas() const;                // the nearest enabled canvas at or above the object, or null
};

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    std::shared_ptr<Sprite> sprite;
    Type type = Type::Simple;
    float fillAmount = 1;  // for Filled: the visible part, 0..1, left to right
    bool preserveAspect = false;

    // Sizes the rectangle to the sprite's frame in pixels (one pixel per canvas pixel), keeping the
    // anchors and the pivot. Without a sprite it does nothing.
    void SetNativeSize();
};

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight
};

class Text : public Graphic {
public:
    std::string text;            // UTF-8; rich-text tags <color=#rrggbb>, <size=n>, <b> when richText
    std::shared_ptr<Font> font;
    int fontSize = 32;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;            // wrap at the rectangle's width; otherwise overflow
    bool richText = true;
    float lineSpacing = 1;
    // Best fit: the font shrinks from fontSize down to minFontSize until the text fits the rectangle
    // (wrapped at its width when wrap is on); below minFontSize it overflows.
    bool bestFit = false;
    int minFontSize = 12;

    // What the label shows, split into runs of one style; the whole text as one run when richText is off.
    std::vector<TextRun> Runs() const;
};

}  // namespace engine
