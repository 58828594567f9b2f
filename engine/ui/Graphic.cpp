/*
 * Holds the parts of the drawable components that need other types: finding a graphic's rectangle
 * and canvas, sizing an image to its sprite and splitting a label into styled runs. It also
 * registers the components and their fields by name.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return AsRect(transform()); }

// Searches the object itself before its parents, so the innermost enabled canvas wins when
// canvases are nested; a disabled one is passed over and the climb goes on.
Canvas* Graphic::canvas() const {
    for (Transform* t = transform(); t; t = t->parent())
        for (auto& c : t->gameObject()->components())
            if (auto* canvas = dynamic_cast<Canvas*>(c.get()); canvas && canvas->enabled()) return canvas;
    return nullptr;
}

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!sprite || !rt) return;
    // The flag picks the axis: true sets the width, false the height.
    rt->SetSizeWithCurrentAnchors(true, sprite->rect.width);
    rt->SetSizeWithCurrentAnchors(false, sprite->rect.height);
}

std::vector<TextRun> Text::Runs() const {
    if (richText) return ParseRichText(text, color, fontSize);
    // Plain empty text yields no runs at all, so callers must not count on a first run.
    if (text.empty()) return {};
    return {TextRun{text, color, fontSize, false}};
}

}  // namespace engine

using engine::Graphic;
using engine::Image;
using engine::Text;
using engine::TextAnchor;

REGISTER_ENUM(Image::Type, Simple, Sliced, Filled)
REGISTER_ENUM(TextAnchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
              LowerCenter, LowerRight)
REGISTER_COMPONENT(Graphic, FIELD(color), FIELD(raycastTarget))
// In a template's component list "type" names the component, so the image kind is also "imageType".
REGISTER_COMPONENT_DERIVED(Image, Graphic, FIELD(sprite), FIELD(type),
                           ::engine::detail::MakeFieldSpec("imageType", [](auto* self) -> auto& { return self->type; }),
                           FIELD(fillAmount), FIELD(preserveAspect))
REGISTER_COMPONENT_DERIVED(Text, Graphic, FIELD(text), FIELD(font), FIELD(fontSize), FIELD(alignment), FIELD(wrap),
                           FIELD(richText), FIELD(lineSpacing), FIELD(bestFit), FIELD(minFontSize))
