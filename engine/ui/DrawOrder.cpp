#include "engine/ui/DrawOrder.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// What the objects above hand down to the ones below.
struct Inherited {
    float alpha = 1;
    bool blocksRaycasts = true;
    bool interactable = true;
    bool clipped = false;
    Rect clip;
};

Rect Intersect(Rect a, Rect b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

void ClipTo(Inherited& s, const GameObject* go) {
    const auto* rt = dynamic_cast<const RectTransform*>(go->transform());
    if (!rt) return;
    const Rect r = rt->WorldRect();
    s.clip = s.clipped ? Intersect(s.clip, r) : r;
    s.clipped = true;
}

// The groups of one object, folded together; `resets` when one of them ignores the groups above.
struct GroupFold {
    float alpha = 1;
    bool blocksRaycasts = true;
    bool interactable = true;
    bool resets = false;
    bool any = false;
    void Add(const CanvasGroup& g) {
        alpha *= g.alpha;
        blocksRaycasts = blocksRaycasts && g.blocksRaycasts;
        interactable = interactable && g.interactable;
        resets = resets || g.ignoreParentGroups;
        any = true;
    }
    void ApplyTo(Inherited& s) const {
        if (!any) return;
        if (resets) {
            s.alpha = alpha;
            s.blocksRaycasts = blocksRaycasts;
            s.interactable = interactable;
        } else {
            s.alpha *= alpha;
            s.blocksRaycasts = s.blocksRaycasts && blocksRaycasts;
            s.interactable = s.interactable && interactable;
        }
    }
};

// The state a layer's root object starts from: the groups and masks of everything above it.
Inherited FromAncestors(const Transform* t) {
    Inherited s;
    bool groupsStopped = false;
    for (const Transform* p = t->parent(); p; p = p->parent()) {
        GroupFold fold;
        bool masked = false;
        for (const auto& c : p->gameObject()->components()) {
            if (auto* g = dynamic_cast<const CanvasGroup*>(c.get()); g && g->enabled()) fold.Add(*g);
            else if (auto* m = dynamic_cast<const RectMask2D*>(c.get()); m && m->enabled()) masked = true;
        }
        // Walking upwards, so a product of the groups above is the same in either order.
        if (!groupsStopped && fold.any) {
            s.alpha *= fold.alpha;
            s.blocksRaycasts = s.blocksRaycasts && fold.blocksRaycasts;
            s.interactable = s.interactable && fold.interactable;
            groupsStopped = fold.resets;
        }
        if (masked) ClipTo(s, p->gameObject());
    }
    return s;
}

class Collector {
public:
    Collector(std::vector<UiDrawItem>& out, const Canvas* layer) : out_(out), layer_(layer) {}

    void Visit(const Transform* t, Inherited s) {
        const GameObject* go = t->gameObject();
        constexpr int kInline = 8;
        Graphic* graphics[kInline];
        int graphicCount = 0;
        GroupFold fold;
        bool masked = false;
        const Component* self = go->transform();
        for (const auto& c : go->components()) {
            Component* raw = c.get();
            if (raw == self) continue;  // every object has one; a failed cast costs more than the check
            if (auto* g = dynamic_cast<Graphic*>(raw)) {
                if (g->enabled()) {
                    if (graphicCount < kInline) graphics[graphicCount] = g;
                    ++graphicCount;
                }
            } else if (auto* group = dynamic_cast<const CanvasGroup*>(raw)) {
                if (group->enabled()) fold.Add(*group);
            } else if (auto* mask = dynamic_cast<const RectMask2D*>(raw)) {
                masked = masked || mask->enabled();
            } else if (auto* canvas = dynamic_cast<const Canvas*>(raw)) {
                // A nested canvas with its own sorting order is drawn as a layer of its own.
                if (canvas != layer_ && canvas->enabled() && canvas->overrideSorting) return;
            }
        }
        fold.ApplyTo(s);
        if (masked) ClipTo(s, go);
        if (graphicCount <= kInline) {
            for (int i = 0; i < graphicCount; ++i) Emit(graphics[i], s);
        } else {
            for (const auto& c : go->components())
                if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->enabled()) Emit(g, s);
        }
        for (const Transform* child : t->children())
            if (child->gameObject()->activeSelf()) Visit(child, s);
    }

private:
    void Emit(Graphic* g, const Inherited& s) {
        UiDrawItem& item = out_.emplace_back();
        item.graphic = g;
        item.alpha = s.alpha;
        item.blocksRaycasts = s.blocksRaycasts;
        item.interactable = s.interactable;
        item.clipped = s.clipped;
        item.clipWorld = s.clip;
        item.canvasOrder = layer_->sortingOrder;
    }

    std::vector<UiDrawItem>& out_;
    const Canvas* layer_;
};

// Kept between calls so a frame allocates nothing once it has grown.
std::vector<Canvas*>& LayerScratch() {
    static std::vector<Canvas*> layers;
    return layers;
}

}  // namespace

void CollectUiDrawOrder(std::vector<UiDrawItem>& out) {
    out.clear();
    std::vector<Canvas*>& layers = LayerScratch();
    layers.clear();
    for (Canvas* c : Canvas::enabledCanvases())
        if (c->gameObject()->activeInHierarchy() && (c->overrideSorting || c->isRootCanvas())) layers.push_back(c);
    // Insertion sort: stable, so equal orders keep creation order, and it needs no buffer.
    for (size_t i = 1; i < layers.size(); ++i) {
        Canvas* c = layers[i];
        size_t j = i;
        for (; j > 0 && layers[j - 1]->sortingOrder > c->sortingOrder; --j) layers[j] = layers[j - 1];
        layers[j] = c;
    }
    for (const Canvas* layer : layers) {
        const Transform* root = layer->transform();
        Collector(out, layer).Visit(root, FromAncestors(root));
    }
}

}  // namespace engine
