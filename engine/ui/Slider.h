#pragma once
// A value between minValue and maxValue, shown by a fill rectangle and a handle along one axis and
// set by pressing or dragging along the handle's area. Values are clamped (and rounded with
// wholeNumbers); onValueChanged reports every change.
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Ref<RectTransform> fillRect;    // stretched from the start of its parent to the value
    Ref<RectTransform> handleRect;  // placed at the value in its parent
    Direction direction = Direction::LeftToRight;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    UiEvent<float> onValueChanged;

    float value() const { return value_; }
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    // 0..1 between minValue and maxValue (0 when they are equal).
    float normalizedValue() const;
    void SetNormalizedValue(float n);
    // Re-clamps the value after minValue, maxValue or wholeNumbers were changed.
    void Refresh() { Set(value_, true); UpdateVisuals(); }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

protected:
    void Awake() override;

private:
    friend struct SliderFields;
    float ClampValue(float v) const;
    void Set(float v, bool notify);
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& eventData);
    RectTransform* DragArea() const;
    bool horizontalAxis() const { return direction == Direction::LeftToRight || direction == Direction::RightToLeft; }
    bool reversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }

    float value_ = 0;
    Vector2 grabOffset_;  // where in the handle the press landed, so pressing the handle does not jump
};

}  // namespace engine
