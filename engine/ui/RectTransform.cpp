/*
 * Computes a rectangle's size, pivot position and corners from its anchors and its parent's rect.
 * LayoutIn holds the forward rule, and rect() and localPosition() reach it through Place, which
 * fetches the parent's rect first. The setters work backwards, turning a wanted position, edge or
 * size into the stored anchoredPosition and sizeDelta. World corners and bounds use a matrix and a
 * rect taken from the same walk, so the two agree.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {
Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

// A rect's corners in its own space: lower-left, upper-left, upper-right, lower-right.
void LocalCornersOf(const Rect& r, Vector3 out[4]) {
    out[0] = {r.x, r.y, 0};
    out[1] = {r.x, r.y + r.height, 0};
    out[2] = {r.x + r.width, r.y + r.height, 0};
    out[3] = {r.x + r.width, r.y, 0};
}
}  // namespace

bool RectTransform::HasScreenCanvas() const {
    const Canvas* canvas = gameObject()->GetComponent<Canvas>();
    return canvas && canvas->renderMode() != Canvas::RenderMode::WorldSpace;
}

// A screen canvas nested under another rectangle is not driven; it is laid out by its anchors like
// any child.
bool RectTransform::drivenByCanvas() const { return !(parent() && parent()->isRect()) && HasScreenCanvas(); }

bool RectTransform::ParentRect(Rect& out) const {
    const RectTransform* p = parent() ? parent()->asRect() : nullptr;
    if (!p) return false;
    // The parent's rect as its world matrix's walk keeps it: while nothing above has moved, it is
    // read back instead of laid out again from the top, and it is the rect rect() would give.
    p->WorldMatrix(&out);
    return true;
}

void RectTransform::Place(Rect& r, Vector3& p) const {
    Rect above;
    const bool has = ParentRect(above);
    LayoutIn(has ? &above : nullptr, r, p);
}

// With a parent from x 0, 200 wide, anchors 0.25 and 0.75 and pivot 0.5, lo is 50, hi is 150 and
// the result is 100.
Vector2 RectTransform::AnchorReference(const Rect& pr) const {
    Vector2 lo{pr.x + anchorMin_.x * pr.width, pr.y + anchorMin_.y * pr.height};
    Vector2 hi{pr.x + anchorMax_.x * pr.width, pr.y + anchorMax_.y * pr.height};
    return lo + Mul(hi - lo, pivot_);
}

void RectTransform::LayoutIn(const Rect* parentRect, Rect& r, Vector3& localPosition) const {
    // Under no rectangle the anchors measure an empty rect at the parent's origin.
    const Rect pr = parentRect ? *parentRect : Rect{};
    // The rect's corner and the pivot position cancel out: at 1920x1080 with pivot 0.5 the rect
    // starts at (-960, -540) and the pivot sits at (960, 540). Only localZ_ is still taken from
    // the fields.
    if (!parentRect && HasScreenCanvas()) {
        const Vector2 size = Canvas::referenceResolution;
        r = {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
        const Vector2 p = Mul(pivot_, size);
        localPosition = {p.x, p.y, localZ_};
        return;
    }
    // Anchors 0 and 1 in a parent 200 wide with sizeDelta -20 give a width of 180, and pivot 0.5
    // puts the left edge at -90.
    const Vector2 size =
        Vector2{pr.width * (anchorMax_.x - anchorMin_.x), pr.height * (anchorMax_.y - anchorMin_.y)} + sizeDelta_;
    r = {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
    const Vector2 p = AnchorReference(pr) + anchoredPosition_;
    localPosition = {p.x, p.y, localZ_};
}

Rect RectTransform::rect() const {
    Rect r;
    Vector3 p;
    Place(r, p);
    return r;
}

Vector3 RectTransform::localPosition() const {
    Rect r;
    Vector3 p;
    Place(r, p);
    return p;
}

void RectTransform::SetLocalPosition(Vector3 p) {
    Rect pr;
    const bool hasParentRect = ParentRect(pr);
    SetLocalPositionIn(hasParentRect ? &pr : nullptr, p);
}

// Inverse of LayoutIn: subtracting the anchor reference leaves the anchored position. A driven
// canvas keeps just the z, since its layout ignores anchoredPosition.
void RectTransform::SetLocalPositionIn(const Rect* parentRect, Vector3 p) {
    SetLocalZ(p.z);
    if (!parentRect && HasScreenCanvas()) return;
    SetAnchoredPosition(Vector2{p.x, p.y} - AnchorReference(parentRect ? *parentRect : Rect{}));
}

// With anchoredPosition 10, sizeDelta 100 and pivot 0.5, the offsets are -40 and 60.
Vector2 RectTransform::offsetMin() const { return anchoredPosition_ - Mul(sizeDelta_, pivot_); }
Vector2 RectTransform::offsetMax() const { return anchoredPosition_ + Mul(sizeDelta_, Vector2::one() - pivot_); }

// Moves the lower-left edges and keeps offsetMax. The change is taken first because offsetMin()
// reads both fields written below. From offsets -40 and 60 with pivot 0.5, setting -20 gives
// change 20, sizeDelta 80 and anchoredPosition 20, so the upper offset is still 60.
void RectTransform::SetOffsetMin(Vector2 v) {
    Vector2 change = v - offsetMin();
    SetSizeDelta(sizeDelta_ - change);
    SetAnchoredPosition(anchoredPosition_ + Mul(change, Vector2::one() - pivot_));
}

// The mirror case: the size grows by the change and the pivot moves by its own share of it, which
// keeps offsetMin.
void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 change = v - offsetMax();
    SetSizeDelta(sizeDelta_ + change);
    SetAnchoredPosition(anchoredPosition_ + Mul(change, pivot_));
}

// The gap between the anchors already supplies part of the size: anchors 0 and 1 in a parent 200
// wide need sizeDelta -50 for a width of 150. Under no rectangle pr stays empty and sizeDelta
// becomes the size itself.
void RectTransform::SetSizeWithCurrentAnchors(bool horizontal, float size) {
    Rect pr;
    ParentRect(pr);
    if (horizontal) SetSizeDelta(sizeDelta_.WithX(size - pr.width * (anchorMax_.x - anchorMin_.x)));
    else SetSizeDelta(sizeDelta_.WithY(size - pr.height * (anchorMax_.y - anchorMin_.y)));
}

void RectTransform::GetLocalCorners(Vector3 out[4]) const { LocalCornersOf(rect(), out); }

void RectTransform::GetWorldCorners(Vector3 out[4]) const {
    Rect r;
    const Matrix4x4 m = WorldMatrix(&r);  // the rect comes out of the same walk
    CornersOf(m, r, out);
}

void RectTransform::CornersOf(const Matrix4x4& m, const Rect& r, Vector3 out[4]) {
    Vector3 local[4];
    LocalCornersOf(r, local);
    for (int i = 0; i < 4; ++i) out[i] = m.MultiplyPoint(local[i]);
}

// Takes in all four corners, since under rotation any of them can be the outermost.
Rect RectTransform::WorldRect() const {
    Vector3 c[4];
    GetWorldCorners(c);
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (int i = 1; i < 4; ++i) {
        x0 = std::fmin(x0, c[i].x);
        x1 = std::fmax(x1, c[i].x);
        y0 = std::fmin(y0, c[i].y);
        y1 = std::fmax(y1, c[i].y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine

using engine::RectTransform;
REGISTER_COMPONENT(RectTransform, PROPERTY(anchorMin, SetAnchorMin), PROPERTY(anchorMax, SetAnchorMax),
                   PROPERTY(pivot, SetPivot), PROPERTY(anchoredPosition, SetAnchoredPosition),
                   PROPERTY(sizeDelta, SetSizeDelta))
