/*
 * Tweens a rect between a rest position, noted once in Start, and a point beside it; both pointer
 * handlers go through MoveTo, which does nothing without a RectTransform.
 */
#include "game/battle/UIMoveOnHover.h"

#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"

REGISTER_COMPONENT(UIMoveOnHover, FIELD(moveDistance), FIELD(moveDuration), FIELD(moveEase))

void UIMoveOnHover::Start() {
    rectTransform = engine::AsRect(transform());
    if (rectTransform) originalPosition = {rectTransform->anchoredPosition().x, rectTransform->anchoredPosition().y, 0};
}

void UIMoveOnHover::MoveTo(engine::Vector2 to) {
    if (!rectTransform) return;
    // The newest move wins; a half-done one would otherwise pull the other way.
    move_.Kill();
    move_ = engine::DOAnchorPos(rectTransform, to, moveDuration).SetEase(moveEase);
}

void UIMoveOnHover::OnPointerEnter(engine::PointerEventData&) {
    // Measured from the rest position, not the current one, so quick re-entries do not add up: 200
    // gives 150.
    MoveTo({originalPosition.x - moveDistance, originalPosition.y});
}

void UIMoveOnHover::OnPointerExit(engine::PointerEventData&) { MoveTo({originalPosition.x, originalPosition.y}); }
