#pragma once
// A scroll view: the content rectangle moves inside the viewport when dragged or wheeled, keeps
// coasting after a release (inertia, slowed by decelerationRate per second), and is held to the
// viewport's edges softly (Elastic), hard (Clamped) or not at all (Unrestricted). The content is
// expected to be a child of the viewport. onValueChanged reports normalizedPosition after it moves:
// (0, 0) shows the content's lower-left corner, (1, 1) its upper-right.
//
// The drag handlers are virtual, so a view that snaps to items can take over the end of a drag.
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;
class Scrollbar;

class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // this object's rectangle if unset
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;        // seconds the content takes to spring back inside
    bool inertia = true;
    float decelerationRate = 0.135f;  // the share of the speed left after one second of coasting
    float scrollSensitivity = 40;   // canvas pixels per wheel notch
    Ref<Scrollbar> horizontalScrollbar;
    Ref<Scrollbar> verticalScrollbar;
    Vector2 velocity;               // canvas pixels per second
    UiEvent<Vector2> onValueChanged;

    Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    void SetNormalizedPosition(Vector2 p);
    // 0 when the content fits inside the viewport along that axis.
    float horizontalNormalizedPosition() const;
    float verticalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedAxis(value, true); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedAxis(value, false); }
    void StopMovement() { velocity = {}; }
    bool isDragging() const { return dragging_; }
    RectTransform* viewRect() const;

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    virtual void SetContentAnchoredPosition(Vector2 position);

private:
    struct Bounds {
        Vector2 min, max;
        Vector2 size() const { return max - min; }
        static Bounds Of(const Rect& r) { return {{r.x, r.y}, {r.x + r.width, r.y + r.height}}; }
    };
    // The viewport as the content is measured against it: its bounds and the way into its space
    // (neither changes while only the content moves).
    struct View {
        Bounds bounds;
        Matrix4x4 toView;
    };
    View ViewNow() const;
    Bounds ViewBounds() const;     // in the viewport's space
    Bounds ContentBounds() const;  // in the viewport's space, grown to the viewport's size around the pivot
    Bounds ContentBounds(const View& view) const;
    Vector2 CalculateOffset(Vector2 delta) const;  // what brings the content moved by delta back inside
    // The same for content of these bounds, in a viewport of these bounds.
    Vector2 OffsetOf(const Bounds& content, Vector2 delta, const Bounds& view) const;
    void SetNormalizedAxis(float value, bool horizontalAxis);
    float NormalizedAxis(bool horizontalAxis) const;
    void UpdateScrollbars();
    bool IsActive() const;

    bool dragging_ = false;
    Vector2 pointerStartLocal_;
    Vector2 contentStartPosition_;
    Vector2 prevPosition_;
    Bounds prevContentBounds_;
    bool hasPrev_ = false;
    // Update's last view and bounds, with the content's placement stamp then: while the stamp holds,
    // no level from the content up has moved, the viewport among them, so both hold too.
    struct Resting {
        uint64_t stamp = 0;  // 0 when the viewport is not on the content's chain: never held
        const RectTransform* content = nullptr;
        const RectTransform* viewport = nullptr;
        View view;
        Bounds bounds;
    };
    Resting resting_;
    // ViewNow() and ContentBounds() of it, as Update asks for them every frame, into resting_.
    const Resting& MeasureResting(RectTransform* content);
    Ref<Scrollbar> boundHorizontal_, boundVertical_;
    int horizontalListener_ = 0, verticalListener_ = 0;
};

}  // namespace engine
