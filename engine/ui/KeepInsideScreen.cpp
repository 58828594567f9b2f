/*
 * Adds the shift from OffsetIntoScreen to the anchored position, which is zero once the rectangle
 * fits; an object without a rectangle is left alone.
 */
#include "engine/ui/KeepInsideScreen.h"

#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

void KeepInsideScreen::Apply() {
    auto* rect = AsRect(transform());
    if (!rect) return;
    rect->SetAnchoredPosition(rect->anchoredPosition() + RectTransformUtility::OffsetIntoScreen(rect, margin));
}

}  // namespace engine

using engine::KeepInsideScreen;

REGISTER_COMPONENT(KeepInsideScreen, FIELD(margin))
