#pragma once
// The canvas's paint order, shared by the renderer (what to draw, back to front) and the event system
// (what the pointer hits, front to back).
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/resources/Assets.h"

namespace engine {

class Graphic;

struct UiDrawItem {
    Graphic* graphic = nullptr;
    float alpha = 1;             // product of the opacity groups above (the graphic's own colour not included)
    bool blocksRaycasts = true;  // every group above lets rays stop here
    bool interactable = true;    // no group above forbids interaction
    bool clipped = false;        // a RectMask2D above limits it to clipWorld
    Rect clipWorld;              // world-space rectangle the graphic is clipped to, when clipped
    int canvasOrder = 0;         // sorting order of the canvas layer it is drawn in
    // Where the graphic is, worked out once per frame by the walk (only when hasRect: the graphic's
    // object has a RectTransform; a graphic on a plain transform is neither drawn nor hit).
    bool hasRect = false;
    Rect rect;                   // its RectTransform's rect, in its own space
    Matrix4x4 localToWorld;      // its object's world matrix
    Vector3 worldCorners[4];     // rect's corners in world space: lower-left, upper-left, upper-right, lower-right
};

// Every active, enabled graphic under every root canvas, back to front: root canvases by sortingOrder
// (ties: creation order), inside a canvas depth-first, parent before children, later siblings on top;
// a nested canvas with overrideSorting is ordered by its own sortingOrder.
// alpha = product of the CanvasGroup alphas above (a group with ignoreParentGroups stops the product);
// clipWorld = intersection of the world rects of RectMask2D components above. Each item's geometry is
// carried down the walk, so a frame works out every rect and matrix once.
void CollectUiDrawOrder(std::vector<UiDrawItem>& out);

// The items of that order a ray at `point` (world units of the canvas) may stop on, front to back:
// graphics with raycastTarget and a RectTransform, under groups that all block rays, whose clip holds
// the point. Only they get their corners and matrix worked out, a subtree whose clip lies wholly to
// the right of or above the point is not walked, and the walk ends when `visit` returns true.
void WalkUiRaycastTargets(Vector2 point, const std::function<bool(const UiDrawItem&)>& visit);

}  // namespace engine
