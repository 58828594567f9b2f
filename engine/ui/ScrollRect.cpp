/*
 * Moves a content rectangle inside a view in answer to drags, wheel steps, scrollbar changes and
 * leftover speed. The pointer handlers place the content at once; Update, once a frame, springs or
 * coasts it, measures the speed of a drag, and then brings scrollbars and listeners up to date.
 * The geometry is worked out in the view's own space: ContentBounds gives the content's box there,
 * and OffsetOf the correction that closes a gap at an edge.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"

namespace engine {

REGISTER_ENUM(ScrollRect::MovementType, Unrestricted, Elastic, Clamped)
REGISTER_COMPONENT(ScrollRect, FIELD(content), FIELD(viewport), FIELD(horizontal), FIELD(vertical), FIELD(movementType),
                   FIELD(elasticity), FIELD(inertia), FIELD(decelerationRate), FIELD(scrollSensitivity),
                   FIELD(horizontalScrollbar), FIELD(verticalScrollbar))

namespace {

float& Axis(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float Axis(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

// How far content pulled `over` beyond the edge of a view `size` long is shown: half the pull at
// first, never more than half the view.
float Rubber(float over, float size) {
    // The result nears size / 2 without reaching it: in a view 400 long, a pull of 100 shows as
    // 100 * 400 / (2 * 500) = 40. The early return keeps 0 / 0 out of an empty view.
    if (size <= 0) return 0;
    float a = std::fabs(over);
    return std::copysign(a * size / (2 * (size + a)), over);
}

// A critically damped spring from current towards target over about smoothTime seconds; never
// overshoots.
float Spring(float current, float target, float& speed, float smoothTime, float dt) {
    smoothTime = std::fmax(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    // Close to exp(-x), and between 0 and 1 however long the frame. From 100 towards 0 with speed
    // 0, smoothTime 0.1 and dt 0.05, x is 1, decay about 0.368 and the result (100 + 100) * 0.368,
    // about 73.7.
    float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    // Catches a long frame or a high incoming speed that would carry the value past the target.
    // The speed is dropped too, or the next call would start by moving away.
    if ((target - current > 0) == (out > target)) {
        out = target;
        speed = 0;
    }
    return out;
}

}  // namespace

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport.get()) return v;
    return AsRect(transform());
}

bool ScrollRect::IsActive() const { return isActiveAndEnabled() && content != nullptr; }

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    RectTransform* view = viewRect();
    return view ? Bounds::Of(view->rect()) : Bounds{};
}

ScrollRect::View ScrollRect::ViewNow() const {
    RectTransform* view = viewRect();
    if (!view) return {};
    Rect r;
    const Matrix4x4 toView = view->worldToLocalMatrix(r);
    return {Bounds::Of(r), toView};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const { return ContentBounds(ViewNow()); }

ScrollRect::Bounds ScrollRect::ContentBounds(const View& view) const {
    RectTransform* c = content.get();
    if (!viewRect() || !c) return {};
    Rect rect;
    const Matrix4x4 world = c->localToWorldMatrix(rect);
    Vector3 corners[4];
    RectTransform::CornersOf(world, rect, corners);
    Bounds b;
    for (int i = 0; i < 4; ++i) {
        // The corners come through world space, so rotated or scaled content still gets an upright
        // box along the view's axes.
        Vector2 p(view.toView.MultiplyPoint(corners[i]));
        if (i == 0) b.min = b.max = p;
        b.min = {std::fmin(b.min.x, p.x), std::fmin(b.min.y, p.y)};
        b.max = {std::fmax(b.max.x, p.x), std::fmax(b.max.y, p.y)};
    }
    // Content smaller than the view rests where its pivot says: pivot 0 at the low edge, 1 at the high.
    for (int axis = 0; axis < 2; ++axis) {
        // Afterwards the box is at least as long as the view, so small content counts as fitting
        // exactly. In a view of 300, content at 0..100 with pivot 0.5 has an excess of 200 and
        // grows to -100..200.
        float excess = Axis(view.bounds.size(), axis) - Axis(b.size(), axis);
        if (excess <= 0) continue;
        float pivot = Axis(c->pivot(), axis);
        Axis(b.min, axis) -= excess * pivot;
        Axis(b.max, axis) += excess * (1 - pivot);
    }
    return b;
}

const ScrollRect::Resting& ScrollRect::MeasureResting(RectTransform* c) {
    RectTransform* v = viewRect();
    const uint64_t stamp = c->placementStamp();
    // Content or viewport may have been swapped for another since the last call, so both pointers
    // must match along with the stamp.
    if (stamp == resting_.stamp && c == resting_.content && v == resting_.viewport) return resting_;
    const View view = ViewNow();
    const bool viewOnChain = v && c->IsChildOf(v);
    resting_ = {viewOnChain ? stamp : 0, c, v, view, ContentBounds(view)};
    return resting_;
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    const View view = ViewNow();
    return OffsetOf(ContentBounds(view), delta, view.bounds);
}

Vector2 ScrollRect::OffsetOf(const Bounds& c, Vector2 delta, const Bounds& view) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? horizontal : vertical)) continue;
        // Bounds from ContentBounds are no shorter than the view, so at most one side shows a gap.
        // With view 0..100 and content -50..150, a delta of 70 puts the low edge at 20 and gives
        // -20; a delta of -70 puts the high edge at 80 and gives 20.
        float lo = Axis(c.min, axis) + Axis(delta, axis), hi = Axis(c.max, axis) + Axis(delta, axis);
        if (lo > Axis(view.min, axis))
            Axis(offset, axis) = Axis(view.min, axis) - lo;
        else if (hi < Axis(view.max, axis))
            Axis(offset, axis) = Axis(view.max, axis) - hi;
    }
    return offset;
}

// Drags, the wheel and Update all move the content through here, so an axis that is switched off
// keeps its place whatever they ask for.
void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content.get();
    if (!c) return;
    if (!horizontal) position.x = c->anchoredPosition().x;
    if (!vertical) position.y = c->anchoredPosition().y;
    c->SetAnchoredPosition(position);
}

float ScrollRect::NormalizedAxis(bool horizontalAxis) const {
    int axis = horizontalAxis ? 0 : 1;
    const View now = ViewNow();
    const Bounds view = now.bounds, c = ContentBounds(now);
    float hidden = Axis(c.size(), axis) - Axis(view.size(), axis);
    if (hidden <= 0.001f) return 0;
    // A view 0..100 over content -50..150 hides 100 and gives 0.5. Content pulled past an edge
    // gives a value outside 0..1, which is not clamped here.
    return (Axis(view.min, axis) - Axis(c.min, axis)) / hidden;
}

float ScrollRect::horizontalNormalizedPosition() const { return NormalizedAxis(true); }
float ScrollRect::verticalNormalizedPosition() const { return NormalizedAxis(false); }

void ScrollRect::SetNormalizedPosition(Vector2 p) {
    SetNormalizedAxis(p.x, true);
    SetNormalizedAxis(p.y, false);
}

void ScrollRect::SetNormalizedAxis(float value, bool horizontalAxis) {
    RectTransform* c = content.get();
    if (!c) return;
    int axis = horizontalAxis ? 0 : 1;
    const View now = ViewNow();
    const Bounds view = now.bounds, cb = ContentBounds(now);
    float hidden = Axis(cb.size(), axis) - Axis(view.size(), axis);
    if (hidden <= 0) return;
    // The inverse of NormalizedAxis: with view 0..100 and content -50..150, a value of 0.25 wants
    // the low edge at -25, so the content shifts by 25.
    float wantedMin = Axis(view.min, axis) - value * hidden;
    Vector2 position = c->anchoredPosition();
    Axis(position, axis) += wantedMin - Axis(cb.min, axis);
    c->SetAnchoredPosition(position);  // even along an axis the view does not scroll: asked for explicitly
}

void ScrollRect::UpdateScrollbars() {
    const View now = ViewNow();
    const Bounds view = now.bounds, c = ContentBounds(now);
    if (Scrollbar* h = horizontalScrollbar.get()) {
        h->SetSize(c.size().x > 0 ? Mathf::Clamp01(view.size().x / c.size().x) : 1);
        // The bar clamps the value and may round it to steps; if it notified, its listener would
        // push that altered value back into the content.
        h->SetValueWithoutNotify(horizontalNormalizedPosition());
    }
    if (Scrollbar* v = verticalScrollbar.get()) {
        v->SetSize(c.size().y > 0 ? Mathf::Clamp01(view.size().y / c.size().y) : 1);
        v->SetValueWithoutNotify(verticalNormalizedPosition());
    }
}

void ScrollRect::OnEnable() {
    // Remembers which bars were bound, so OnDisable takes the listeners off these even if the
    // public fields have changed since.
    boundHorizontal_ = horizontalScrollbar;
    boundVertical_ = verticalScrollbar;
    if (Scrollbar* h = boundHorizontal_.get())
        horizontalListener_ = h->onValueChanged.AddListener([this](float v) { SetHorizontalNormalizedPosition(v); });
    if (Scrollbar* v = boundVertical_.get())
        verticalListener_ = v->onValueChanged.AddListener([this](float x) { SetVerticalNormalizedPosition(x); });
    // Makes the next Update set the bars without reporting a change to listeners.
    hasPrev_ = false;
}

void ScrollRect::OnDisable() {
    if (Scrollbar* h = boundHorizontal_.get()) h->onValueChanged.RemoveListener(horizontalListener_);
    if (Scrollbar* v = boundVertical_.get()) v->onValueChanged.RemoveListener(verticalListener_);
    boundHorizontal_.reset();
    boundVertical_.reset();
    dragging_ = false;
    velocity = {};
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    velocity = {};  // a touch stops the coasting
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left || !IsActive()) return;
    // From the press point, so the content stays under the finger that the drag threshold let slip.
    if (!PointerToLocal(viewRect(), eventData.pressPosition, pointerStartLocal_)) return;
    contentStartPosition_ = content->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!dragging_ || eventData.button != PointerEventData::InputButton::Left || !IsActive()) return;
    Vector2 local;
    if (!PointerToLocal(viewRect(), eventData.position, local)) return;
    // Counted from the start of the drag, not from the last event, so the shortening applied below
    // does not build up from one event to the next.
    Vector2 position = contentStartPosition_ + (local - pointerStartLocal_);
    Vector2 offset = CalculateOffset(position - content->anchoredPosition());
    position += offset;
    // Here position rests on the edge, and part of the pull is given back: an offset of -100 in a
    // view of 400 makes Rubber return -40, and subtracting that leaves the content 40 past the
    // edge.
    if (movementType == MovementType::Elastic) {
        Vector2 viewSize = ViewBounds().size();
        for (int axis = 0; axis < 2; ++axis)
            if (Axis(offset, axis) != 0) Axis(position, axis) -= Rubber(Axis(offset, axis), Axis(viewSize, axis));
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    // velocity stays as Update last blended it, and that is what the content coasts on.
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!IsActive()) return;
    // Wheel away from the user shows what is above; a view that only scrolls sideways takes the
    // wheel as sideways (down shows what is to the right).
    Vector2 wheel = eventData.scrollDelta;
    Vector2 delta{-wheel.x, -wheel.y};
    if (horizontal && !vertical && std::fabs(wheel.y) > std::fabs(wheel.x)) delta = {wheel.y, 0};
    if (vertical && !horizontal && std::fabs(wheel.x) > std::fabs(wheel.y)) delta = {0, -wheel.x};
    Vector2 position = content->anchoredPosition() + delta * scrollSensitivity;
    // Elastic content may pass the edge here; Update springs it back over the following frames.
    if (movementType == MovementType::Clamped) position += CalculateOffset(position - content->anchoredPosition());
    SetContentAnchoredPosition(position);
}

void ScrollRect::Update() {
    RectTransform* c = content.get();
    if (!c) return;
    float dt = Time::unscaledDeltaTime;
    // Worked out once a frame unless the content moves below: most frames it rests.
    const Resting& resting = MeasureResting(c);
    const View& view = resting.view;
    Bounds bounds = resting.bounds;
    Vector2 offset = OffsetOf(bounds, {}, view.bounds);
    if (!dragging_ && dt > 0 && (offset != Vector2{} || velocity != Vector2{})) {
        Vector2 position = c->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float& speed = Axis(velocity, axis);
            float off = Axis(offset, axis);
            if (movementType == MovementType::Elastic && off != 0) {
                float& p = Axis(position, axis);
                if (std::fabs(off) < 0.01f) {  // close enough: land on the edge instead of creeping
                    p += off;
                    speed = 0;
                } else {
                    // The spring takes over the coasting speed, so content running past an edge
                    // slows and turns back instead of stopping dead.
                    p = Spring(p, p + off, speed, elasticity, dt);
                    if (std::fabs(speed) < 1) speed = 0;
                }
            } else if (inertia) {
                // The power makes the braking independent of the frame rate: at 0.135, a speed of
                // 1000 is about 367 after half a second and 135 after a whole one.
                speed *= std::pow(decelerationRate, dt);
                if (std::fabs(speed) < 1) speed = 0;
                Axis(position, axis) += speed * dt;
            } else {
                speed = 0;
            }
        }
        // Corrected before it is applied, so coasting clamped content does not show a gap even for
        // one frame.
        if (movementType == MovementType::Clamped)
            position += OffsetOf(bounds, position - c->anchoredPosition(), view.bounds);
        SetContentAnchoredPosition(position);
        bounds = ContentBounds(view);
    }
    // Runs while the pointer rests too, so holding still before letting go drains the speed. With
    // dt 0.02, a move of 10 gives a fresh speed of 500 and a share of 0.2, which takes velocity
    // from 0 to 100.
    if (dragging_ && inertia && dt > 0 && hasPrev_) {
        Vector2 fresh = (c->anchoredPosition() - prevPosition_) / dt;
        float t = Mathf::Clamp01(dt * 10);
        velocity = velocity + (fresh - velocity) * t;
    }
    // The bounds count as well, since content can be resized without its anchored position
    // changing.
    bool moved = !hasPrev_ || c->anchoredPosition() != prevPosition_ || bounds.min != prevContentBounds_.min ||
                 bounds.max != prevContentBounds_.max;
    if (moved) {
        UpdateScrollbars();
        if (hasPrev_) onValueChanged.Invoke(normalizedPosition());
        prevPosition_ = c->anchoredPosition();
        prevContentBounds_ = bounds;
        hasPrev_ = true;
    }
}

}  // namespace engine
