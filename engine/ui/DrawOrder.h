#pragma once
// The canvas's paint order, shared by the renderer (what to draw, back to front) and the event system
// (what the pointer hits, front to back).
#include <vector>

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
};

// Every active, enabled graphic under every root canvas, back to front: root canvases by sortingOrder
// (ties: creation order), inside a canvas depth-first, parent before children, later siblings on top;
// a nested canvas with overrideSorting is ordered by its own sortingOrder.
// alpha = product of the CanvasGroup alphas above (a group with ignoreParentGroups stops the product);
// clipWorld = intersection of the world rects of RectMask2D components above.
void CollectUiDrawOrder(std::vector<UiDrawItem>& out);

}  // namespace engine
