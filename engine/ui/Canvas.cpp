/*
 * Tracks enabled canvases in one shared list, which OnEnable and OnDisable maintain, and finds a
 * canvas's root. Root lookups ignore that list and climb the parent transforms instead, so they
 * follow the current hierarchy.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/resources/ComponentRegistry.h"

namespace engine {

namespace {
std::vector<Canvas*>& Enabled() {
    static std::vector<Canvas*> list;
    return list;
}

Canvas* EnabledCanvasOn(const GameObject* go) {
    for (auto& c : go->components())
        if (auto* canvas = dynamic_cast<Canvas*>(c.get()); canvas && canvas->enabled()) return canvas;
    return nullptr;
}
}  // namespace

// Disabled canvases above don't count, and this canvas's own enabled state isn't checked.
bool Canvas::isRootCanvas() const {
    for (Transform* t = transform()->parent(); t; t = t->parent())
        if (EnabledCanvasOn(t->gameObject())) return false;
    return true;
}

// Climbs to the top without stopping early, so the last match is the outermost: under A > B >
// this, top becomes B, then A.
Canvas* Canvas::rootCanvas() {
    Canvas* top = this;
    for (Transform* t = transform()->parent(); t; t = t->parent())
        if (Canvas* c = EnabledCanvasOn(t->gameObject())) top = c;
    return top;
}

const std::vector<Canvas*>& Canvas::enabledCanvases() { return Enabled(); }

void Canvas::SetRenderMode(RenderMode mode) {
    if (mode == renderMode_) return;
    renderMode_ = mode;
    // The mode may be set before there is an object, when no transform can be told.
    if (gameObject()) transform()->PlacementChanged();
}

void Canvas::OnEnable() {
    auto& list = Enabled();
    // Kept in creation order, so equal sorting orders stack the older canvas below.
    auto at = std::upper_bound(list.begin(), list.end(), this,
                               [](const Canvas* a, const Canvas* b) { return a->GetInstanceID() < b->GetInstanceID(); });
    list.insert(at, this);
}

void Canvas::OnDisable() { std::erase(Enabled(), this); }

}  // namespace engine

using engine::Canvas;
REGISTER_ENUM(Canvas::RenderMode, ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace)
REGISTER_COMPONENT(Canvas, PROPERTY(renderMode, SetRenderMode), FIELD(sortingOrder), FIELD(overrideSorting))
