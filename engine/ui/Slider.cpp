/*
 * Maps a value between minValue and maxValue to a fraction of a drag area and back. Pointer input
 * becomes a fraction in UpdateDrag, then a value through SetNormalizedValue and Set; Set clamps,
 * redraws the fill and handle, and notifies last, so listeners read the new value.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

struct SliderFields {
    static float& value(Slider* s) { return s->value_; }
};

REGISTER_ENUM(Slider::Direction, LeftToRight, RightToLeft, BottomToTop, TopToBottom)
REGISTER_COMPONENT_DERIVED(Slider, Selectable, FIELD(fillRect), FIELD(handleRect), FIELD(direction), FIELD(minValue),
                           FIELD(maxValue), FIELD(wholeNumbers),
                           detail::MakeFieldSpec("value", [](Slider* s) -> float& { return SliderFields::value(s); }))

namespace {
float& Axis(Vector2& v, bool horizontal) { return horizontal ? v.x : v.y; }
}  // namespace

void Slider::Awake() {
    Selectable::Awake();
    // The registered field writes value_ directly, past Set, so the loaded value is brought into
    // range here.
    value_ = ClampValue(value_);
    UpdateVisuals();
}

float Slider::ClampValue(float v) const {
    // minValue may be the larger of the two, so the limits are sorted before clamping.
    float lo = std::fmin(minValue, maxValue), hi = std::fmax(minValue, maxValue);
    v = Mathf::Clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    return v;
}

float Slider::normalizedValue() const {
    if (Mathf::Approximately(minValue, maxValue)) return 0;
    // Works for a swapped range too: with minValue 10 and maxValue 0, the value 2.5 gives -7.5 /
    // -10 = 0.75.
    return Mathf::Clamp01((value_ - minValue) / (maxValue - minValue));
}

void Slider::SetNormalizedValue(float n) { SetValue(Mathf::Lerp(minValue, maxValue, n)); }

void Slider::Set(float v, bool notify) {
    float c = ClampValue(v);
    if (c == value_) return;
    value_ = c;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

void Slider::UpdateVisuals() {
    const bool h = horizontalAxis();
    const float n = normalizedValue();
    if (RectTransform* fill = fillRect.get()) {
        Vector2 lo = fill->anchorMin(), hi = fill->anchorMax();
        auto* image = fill->gameObject()->GetComponent<Image>();
        // A Filled image shows the share through fillAmount, so its rectangle spans the whole
        // axis; shrinking the anchors as well would apply the share twice.
        if (image && image->type == Image::Type::Filled) {
            image->fillAmount = n;
            Axis(lo, h) = 0;
            Axis(hi, h) = 1;
        } else if (reversed()) {
            Axis(lo, h) = 1 - n;
            Axis(hi, h) = 1;
        } else {
            Axis(lo, h) = 0;
            Axis(hi, h) = n;
        }
        fill->SetAnchorMin(lo);
        fill->SetAnchorMax(hi);
    }
    if (RectTransform* handle = handleRect.get()) {
        Vector2 lo = handle->anchorMin(), hi = handle->anchorMax();
        // Both anchors meet at one point along the axis, so the handle keeps its own length there.
        // Reversed with n at 0.3, it sits at 0.7.
        Axis(lo, h) = Axis(hi, h) = reversed() ? 1 - n : n;
        handle->SetAnchorMin(lo);
        handle->SetAnchorMax(hi);
    }
}

// Anchors are fractions of the parent's rectangle, so the pointer is measured in that same parent,
// the handle's before the fill's.
RectTransform* Slider::DragArea() const {
    if (RectTransform* handle = handleRect.get())
        if (auto* area = AsRect(handle->parent())) return area;
    if (RectTransform* fill = fillRect.get())
        if (auto* area = AsRect(fill->parent())) return area;
    return AsRect(transform());
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    RectTransform* area = DragArea();
    Vector2 local;
    if (!PointerToLocal(area, eventData.position, local)) return;
    local -= grabOffset_;
    const bool h = horizontalAxis();
    Rect r = area->rect();
    float extent = h ? r.width : r.height;
    if (extent <= 0) return;
    // With r.x at -100 and a width of 200, a pointer at 50 gives 150 / 200 = 0.75, or 0.25 when
    // reversed.
    float n = Mathf::Clamp01((Axis(local, h) - (h ? r.x : r.y)) / extent);
    SetNormalizedValue(reversed() ? 1 - n : n);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (eventData.button != PointerEventData::InputButton::Left || !IsInteractable()) return;
    grabOffset_ = {};
    RectTransform* handle = handleRect.get();
    RectTransform* area = DragArea();
    Vector2 inHandle, inArea;
    if (handle && area && PointerToLocal(handle, eventData.position, inHandle) &&
        PointerToLocal(area, eventData.position, inArea)) {
        Rect hr = handle->rect();
        // Tested in the handle's own space, so the test still fits a rotated or scaled handle.
        bool onHandle = inHandle.x >= hr.x && inHandle.x <= hr.x + hr.width && inHandle.y >= hr.y &&
                        inHandle.y <= hr.y + hr.height;
        if (onHandle) {
            // The grip is taken from the middle of the rectangle, wherever the pivot lies, in the
            // drag area's units. Gripped 3 to the right of the centre, the handle stays 3 behind
            // the pointer as it moves. The value is left alone until a drag comes.
            Vector3 centre = handle->TransformPoint({hr.x + hr.width / 2, hr.y + hr.height / 2, 0});
            grabOffset_ = inArea - Vector2(area->InverseTransformPoint(centre));
            return;
        }
    }
    UpdateDrag(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left || !IsInteractable()) return;
    UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

}  // namespace engine
