/*
 * Turns pointer positions on a track into a value from 0 to 1 and shows that value by moving the
 * handle's anchors. UpdateDrag and UpdateVisuals are inverses: one maps a place on the track to a
 * value, the other a value to a place. Changes of value go through Set, which clamps, rounds to
 * steps, redraws and then notifies if asked.
 */
#include "engine/ui/Scrollbar.h"

#include <cmath>

#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Lets the registration below reach the private value_. A write through this reference skips Set,
// which is why Awake clamps and redraws.
struct ScrollbarFields {
    static float& value(Scrollbar* s) { return s->value_; }
};

REGISTER_ENUM(Scrollbar::Direction, LeftToRight, RightToLeft, BottomToTop, TopToBottom)
REGISTER_COMPONENT_DERIVED(Scrollbar, Selectable, FIELD(handleRect), FIELD(direction), FIELD(size), FIELD(numberOfSteps),
                           detail::MakeFieldSpec("value", [](Scrollbar* s) -> float& { return ScrollbarFields::value(s); }))

namespace {
float& Axis(Vector2& v, bool horizontal) { return horizontal ? v.x : v.y; }
}  // namespace

void Scrollbar::Awake() {
    Selectable::Awake();
    size = Mathf::Clamp01(size);
    value_ = Mathf::Clamp01(value_);
    UpdateVisuals();
}

void Scrollbar::Set(float v, bool notify) {
    float c = Mathf::Clamp01(v);
    // With 5 steps, 0.6 becomes round(2.4) / 4 = 0.5.
    if (numberOfSteps > 1) c = std::round(c * (numberOfSteps - 1)) / static_cast<float>(numberOfSteps - 1);
    // Stopping on an unchanged value also ends the echo when a listener sets the bar again.
    if (c == value_) return;
    value_ = c;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

void Scrollbar::SetSize(float s) {
    size = Mathf::Clamp01(s);
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = handleRect.get();
    if (!handle) return;
    const bool h = horizontalAxis();
    float travel = 1 - size;
    // The handle's low edge has only the track left over by its size to move in: size 0.2 and
    // value 0.5 give 0.4..0.6.
    float start = (reversed() ? 1 - value_ : value_) * travel;
    Vector2 lo = handle->anchorMin(), hi = handle->anchorMax();
    Axis(lo, h) = start;
    Axis(hi, h) = start + size;
    handle->SetAnchorMin(lo);
    handle->SetAnchorMax(hi);
}

void Scrollbar::UpdateDrag(const PointerEventData& eventData) {
    RectTransform* handle = handleRect.get();
    auto* track = handle ? AsRect(handle->parent()) : nullptr;
    Vector2 local;
    if (!track || !PointerToLocal(track, eventData.position, local)) return;
    const bool h = horizontalAxis();
    Rect r = track->rect();
    float extent = h ? r.width : r.height;
    float travel = 1 - size;
    if (extent <= 0 || travel <= 0) return;
    float centre = ((h ? local.x - r.x : local.y - r.y) / extent) - grabOffset_;
    // Undoes UpdateVisuals: a centre at 0.5 with size 0.2 gives (0.5 - 0.1) / 0.8 = 0.5. Past the
    // ends the result leaves 0..1 and Set clamps it.
    float v = (centre - size / 2) / travel;
    SetValue(reversed() ? 1 - v : v);
}

void Scrollbar::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (eventData.button != PointerEventData::InputButton::Left || !IsInteractable()) return;
    grabOffset_ = 0;
    RectTransform* handle = handleRect.get();
    auto* track = handle ? AsRect(handle->parent()) : nullptr;
    Vector2 inTrack;
    if (track && PointerToLocal(track, eventData.position, inTrack)) {
        const bool h = horizontalAxis();
        Rect r = track->rect();
        float extent = h ? r.width : r.height;
        // Same units as the anchors. A press at 0.55 on a handle at 0.4..0.6 stores a grip of
        // 0.05, so UpdateDrag finds the centre still at 0.5.
        float at = extent > 0 ? ((h ? inTrack.x - r.x : inTrack.y - r.y) / extent) : 0;
        float lo = h ? handle->anchorMin().x : handle->anchorMin().y;
        float hi = h ? handle->anchorMax().x : handle->anchorMax().y;
        // Grabbing the handle keeps the grip; pressing the track brings the handle's centre there.
        if (at >= lo && at <= hi) grabOffset_ = at - (lo + hi) / 2;
    }
    UpdateDrag(eventData);
}

void Scrollbar::OnDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left || !IsInteractable()) return;
    UpdateDrag(eventData);
}

void Scrollbar::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

}  // namespace engine
