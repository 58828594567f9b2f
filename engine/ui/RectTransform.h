#pragma once
// A layout rectangle: a transform placed by anchors in its parent's rectangle, a pivot, an anchored
// position and a size delta. Units are canvas pixels (reference canvas 1920x1080).
//
// The anchors mark two points of the parent's rectangle (normalised); the rectangle's size is the gap
// between them plus sizeDelta, and its pivot sits at anchoredPosition from the point between them that
// the pivot's proportions pick. A root canvas's rectangle is driven: it is the whole reference screen
// with its lower-left corner at the origin of its parent's space, whatever its fields say.
#include "engine/core/Transform.h"
#include "engine/resources/Assets.h"

namespace engine {

class RectTransform : public Transform {
public:
    RectTransform() { isRect_ = true; }
    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 v) { Write(anchorMin_, v); }
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 v) { Write(anchorMax_, v); }
    Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 v) { Write(pivot_, v); }
    Vector2 anchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vector2 v) { Write(anchoredPosition_, v); }
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 v) { Write(sizeDelta_, v); }
    float localZ() const { return localZ_; }
    void SetLocalZ(float z) { Write(localZ_, z); }

    // The rectangle in this object's own space (origin at the pivot).
    Rect rect() const;
    // rect() and localPosition() as they come out when the parent's rect is *parentRect, or when the
    // parent is no rectangle (parentRect null). Both accessors are this call with the actual parent;
    // a walk down the tree that already holds each parent's rect calls it directly instead of letting
    // every level work out all the rects above it again.
    void LayoutIn(const Rect* parentRect, Rect& rect, Vector3& localPosition) const;
    bool PlaceIn(const Rect* parentRect, Rect& rect, Vector3& localPosition) const override {
        LayoutIn(parentRect, rect, localPosition);
        return true;
    }
    const RectTransform* asRect() const override { return this; }
    using Transform::asRect;
    // Edges relative to the anchors: offsetMin = lower-left, offsetMax = upper-right.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);
    void SetSizeWithCurrentAnchors(bool horizontal, float size);
    // worldToLocalMatrix() and rect() out of one walk of the levels above.
    Matrix4x4 worldToLocalMatrix(Rect& rect) const { return InverseOf(WorldMatrix(&rect)); }
    Matrix4x4 localToWorldMatrix(Rect& rect) const { return WorldMatrix(&rect); }
    using Transform::localToWorldMatrix;
    using Transform::worldToLocalMatrix;
    // The four corners in world space: lower-left, upper-left, upper-right, lower-right.
    void GetWorldCorners(Vector3 out[4]) const;
    // The world corners of a rect placed by a world matrix, as GetWorldCorners gives them.
    static void CornersOf(const Matrix4x4& world, const Rect& rect, Vector3 out[4]);
    // The same corners in this object's own space.
    void GetLocalCorners(Vector3 out[4]) const;
    // The axis-aligned world-space bounds of the corners (x, y only).
    Rect WorldRect() const;

    Vector3 localPosition() const override;
    void SetLocalPosition(Vector3 p) override;
    void SetLocalPositionIn(const Rect* parentRect, Vector3 p) override;

    // True for the rectangle of a screen-space root canvas, which always covers the reference screen.
    bool drivenByCanvas() const;

private:
    // The parent's rect into `out`, or false (out untouched) when the parent is no rectangle.
    bool ParentRect(Rect& out) const;
    // rect() and localPosition() together, under the parent's rect.
    void Place(Rect& rect, Vector3& localPosition) const;
    bool HasScreenCanvas() const;  // a canvas on this object draws in screen space
    // Where the anchors put the pivot inside the parent's rect, before anchoredPosition.
    Vector2 AnchorReference(const Rect& parentRect) const;
    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_;
    Vector2 sizeDelta_{100, 100};
    float localZ_ = 0;
};

}  // namespace engine
