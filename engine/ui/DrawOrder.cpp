#include "engine/ui/DrawOrder.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <typeinfo>
#include <unordered_map>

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

// What both walks hand on of a graphic: the state inherited from above and its layer's order.
void Describe(UiDrawItem& item, Graphic* g, const Inherited& s, int canvasOrder) {
    item.graphic = g;
    item.alpha = s.alpha;
    item.blocksRaycasts = s.blocksRaycasts;
    item.interactable = s.interactable;
    item.clipped = s.clipped;
    item.clipWorld = s.clip;
    item.canvasOrder = canvasOrder;
}

void ClipTo(Inherited& s, const Rect& worldRect) {
    s.clip = s.clipped ? Intersect(s.clip, worldRect) : worldRect;
    s.clipped = true;
}

// A node's place in the world, handed from parent to children by the walk.
struct Geometry {
    Matrix4x4 world;
    bool hasRect = false;  // the node is a RectTransform
    Rect rect;
};

// Matrix4x4::TRS, skipping the rotation work for an unturned object (most of a canvas); a zero
// vector part turns nothing, so the numbers are the ones TRS gives.
Matrix4x4 LocalMatrix(Vector3 p, const Quaternion& r, Vector3 s) {
    if (r.x != 0 || r.y != 0 || r.z != 0) return Matrix4x4::TRS(p, r, s);
    Matrix4x4 m;
    m.m[0] = {s.x, 0, 0, 0};
    m.m[1] = {0, s.y, 0, 0};
    m.m[2] = {0, 0, s.z, 0};
    m.m[3] = {p.x, p.y, p.z, 1};
    return m;
}

// above * LocalMatrix(p, r, s), to the bit. An unturned local matrix is a scale and a move, and a
// term of the full product with one of its zeros as a factor is a zero while `above` is finite; a sum
// that starts at 0 is not changed by adding zeros, except that a zero sum comes out +0, which `0.f +`
// keeps. So only the other terms are worked out, in the full product's order. Every number of `above`
// goes into the move's column, which a non-finite one would make non-finite: then the full product.
Matrix4x4 Under(const Matrix4x4& above, Vector3 p, const Quaternion& r, Vector3 s) {
    if (r.x != 0 || r.y != 0 || r.z != 0) return above * LocalMatrix(p, r, s);
    const auto& a = above.m;
    Matrix4x4 out;
    const float scale[3] = {s.x, s.y, s.z};
    for (int c = 0; c < 3; ++c)
        for (int row = 0; row < 4; ++row) out.m[c][row] = 0.f + a[c][row] * scale[c];
    for (int row = 0; row < 4; ++row) {
        out.m[3][row] = 0.f + a[0][row] * p.x + a[1][row] * p.y + a[2][row] * p.z + a[3][row];
        if (!std::isfinite(out.m[3][row])) return above * LocalMatrix(p, r, s);
    }
    return out;
}

// The parent-first product, the same order the walk multiplies in.
Matrix4x4 WorldMatrix(const Transform* t) {
    const Matrix4x4 local = Matrix4x4::TRS(t->localPosition(), t->localRotation(), t->localScale());
    return t->parent() ? WorldMatrix(t->parent()) * local : local;
}

// Where the walk starts from for a layer whose root has a parent.
Geometry GeometryOf(const Transform* t) {
    Geometry g;
    g.world = WorldMatrix(t);
    if (const auto* rt = AsRect(t)) {
        g.hasRect = true;
        g.rect = rt->rect();
    }
    return g;
}

Rect Bounds(const Vector3 c[4]) {
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (int i = 1; i < 4; ++i) {
        x0 = std::fmin(x0, c[i].x);
        x1 = std::fmax(x1, c[i].x);
        y0 = std::fmin(y0, c[i].y);
        y1 = std::fmax(y1, c[i].y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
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

// What a component is to the walk. Controls derive from many handler interfaces, and a failed
// dynamic_cast through them costs more than the rest of the walk, so each class is sorted once.
enum class Kind : unsigned char { Other, Graphic, Group, Mask, Canvas };

// A few dozen classes are asked about over and over, so a small direct-mapped table sits in front
// of the map (whose hashing is most of the cost of asking it).
struct KindSlot {
    const std::type_info* type = nullptr;
    Kind kind = Kind::Other;
};
KindSlot recentKinds[64];

// A class not in its slot: from the map, or sorted for the first time.
[[gnu::noinline]] Kind KindOfNew(const Component* c, const std::type_info* type, KindSlot& slot) {
    static std::unordered_map<const std::type_info*, Kind> known;
    Kind kind = Kind::Other;
    if (auto it = known.find(type); it != known.end()) {
        kind = it->second;
    } else {
        if (dynamic_cast<const Graphic*>(c)) kind = Kind::Graphic;
        else if (dynamic_cast<const CanvasGroup*>(c)) kind = Kind::Group;
        else if (dynamic_cast<const RectMask2D*>(c)) kind = Kind::Mask;
        else if (dynamic_cast<const Canvas*>(c)) kind = Kind::Canvas;
        known.emplace(type, kind);
    }
    slot = {type, kind};
    return kind;
}

// Asked once per component of every object either walk passes, so kept small enough to inline.
inline Kind KindOf(const Component* c) {
    const std::type_info* type = &typeid(*c);
    KindSlot& slot = recentKinds[(reinterpret_cast<std::uintptr_t>(type) >> 4) & 63];
    return slot.type == type ? slot.kind : KindOfNew(c, type, slot);
}

// The state a layer's root object starts from: the groups and masks of everything above it.
Inherited FromAncestors(const Transform* t) {
    Inherited s;
    bool groupsStopped = false;
    for (const Transform* p = t->parent(); p; p = p->parent()) {
        GroupFold fold;
        bool masked = false;
        for (const auto& c : p->gameObject()->components()) {
            const Kind kind = KindOf(c.get());
            if (kind == Kind::Group) {
                if (auto* g = static_cast<const CanvasGroup*>(c.get()); g->enabled()) fold.Add(*g);
            } else if (kind == Kind::Mask) {
                masked = masked || static_cast<const RectMask2D*>(c.get())->enabled();
            }
        }
        // Walking upwards, so a product of the groups above is the same in either order.
        if (!groupsStopped && fold.any) {
            s.alpha *= fold.alpha;
            s.blocksRaycasts = s.blocksRaycasts && fold.blocksRaycasts;
            s.interactable = s.interactable && fold.interactable;
            groupsStopped = fold.resets;
        }
        if (masked)
            if (const auto* rt = AsRect(p)) ClipTo(s, rt->WorldRect());
    }
    return s;
}

// What one object holds that the walks look at: its enabled graphics in component order (the first
// few kept at hand, all of them counted), its groups folded together, whether a mask clips it.
struct NodeScan {
    static constexpr int kInline = 8;
    Graphic* graphics[kInline];
    int graphicCount = 0;
    GroupFold fold;
    bool masked = false;

    Graphic* GraphicAt(const GameObject* go, int i) const {
        if (i < kInline) return graphics[i];
        for (const auto& c : go->components())
            if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->enabled() && i-- == 0) return g;
        return nullptr;
    }
};

// False when the object holds a nested canvas with its own sorting order: that is a layer of its own,
// walked from there. Run once for every object either walk passes, so built into the walks.
[[gnu::always_inline]] inline bool Scan(const GameObject* go, const Canvas* layer, NodeScan& out) {
    const Component* self = go->transform();
    for (const auto& c : go->components()) {
        Component* raw = c.get();
        if (raw == self) continue;  // every object has one
        switch (KindOf(raw)) {
            case Kind::Graphic:
                if (auto* g = static_cast<Graphic*>(raw); g->enabled()) {
                    if (out.graphicCount < NodeScan::kInline) out.graphics[out.graphicCount] = g;
                    ++out.graphicCount;
                }
                break;
            case Kind::Group:
                if (auto* group = static_cast<const CanvasGroup*>(raw); group->enabled()) out.fold.Add(*group);
                break;
            case Kind::Mask:
                out.masked = out.masked || static_cast<const RectMask2D*>(raw)->enabled();
                break;
            case Kind::Canvas:
                if (auto* canvas = static_cast<const Canvas*>(raw);
                    canvas != layer && canvas->enabled() && canvas->overrideSorting)
                    return false;
                break;
            case Kind::Other:
                break;
        }
    }
    return true;
}

class Collector {
public:
    Collector(std::vector<UiDrawItem>& out, const Canvas* layer) : out_(out), layer_(layer) {}

    // `above` is the parent's geometry, null for an object without a parent.
    void Visit(const Transform* t, Inherited s, const Geometry* above) {
        const GameObject* go = t->gameObject();
        NodeScan scan;
        if (!Scan(go, layer_, scan)) return;
        scan.fold.ApplyTo(s);

        Geometry here;
        Vector3 position;
        here.hasRect = t->PlaceIn(above && above->hasRect ? &above->rect : nullptr, here.rect, position);
        const Matrix4x4 local = LocalMatrix(position, t->localRotation(), t->localScale());
        here.world = above ? above->world * local : local;
        Vector3 corners[4];
        if (here.hasRect && (scan.masked || scan.graphicCount > 0)) RectTransform::CornersOf(here.world, here.rect, corners);

        if (scan.masked && here.hasRect) ClipTo(s, Bounds(corners));
        for (int i = 0; i < scan.graphicCount; ++i) Emit(scan.GraphicAt(go, i), s, here, corners);
        for (const Transform* child : t->children())
            if (child->gameObject()->activeSelf()) Visit(child, s, &here);
    }

private:
    void Emit(Graphic* g, const Inherited& s, const Geometry& at, const Vector3 corners[4]) {
        UiDrawItem& item = out_.emplace_back();
        Describe(item, g, s, layer_->sortingOrder);
        item.hasRect = at.hasRect;
        item.localToWorld = at.world;
        if (at.hasRect) {
            item.rect = at.rect;
            for (int i = 0; i < 4; ++i) item.worldCorners[i] = corners[i];
        }
    }

    std::vector<UiDrawItem>& out_;
    const Canvas* layer_;
};

// A node on the ray walk's path. Its rect and world matrix are worked out only when something at or
// below it is hit-tested or clips, from the same numbers as the draw walk and to the same bits.
struct RayFrame {
    const RayFrame* up = nullptr;
    const Transform* t = nullptr;
    mutable bool placed = false;
    mutable bool hasRect = false;
    mutable Rect rect;
    mutable Vector3 position;
    mutable std::optional<Matrix4x4> world;  // most nodes on the path never need theirs

    void Place() const {
        if (placed) return;
        if (up) up->Place();
        hasRect = t->PlaceIn(up && up->hasRect ? &up->rect : nullptr, rect, position);
        placed = true;
    }
    const Matrix4x4& World() const {
        if (!world) {
            Place();
            world = up ? Under(up->World(), position, t->localRotation(), t->localScale())
                       : LocalMatrix(position, t->localRotation(), t->localScale());
        }
        return *world;
    }
};

bool ClipHolds(const Rect& r, Vector2 p) {
    return p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y && p.y <= r.y + r.height;
}

bool AnyRaycastTarget(const GameObject* go, const NodeScan& scan) {
    for (int i = 0; i < scan.graphicCount; ++i)
        if (scan.GraphicAt(go, i)->raycastTarget) return true;
    return false;
}

// The draw walk run backwards: children last to first, then the object's own graphics last to first.
class RayWalker {
public:
    RayWalker(Vector2 point, const std::function<bool(const UiDrawItem&)>& visit, const Canvas* layer)
        : point_(point), visit_(visit), layer_(layer) {}

    // True when the walk is to stop.
    bool Visit(const Transform* t, Inherited s, const RayFrame* above) {
        const GameObject* go = t->gameObject();
        NodeScan scan;
        if (!Scan(go, layer_, scan)) return false;
        scan.fold.ApplyTo(s);
        const auto& children = t->children();
        // Most of an interface is leaves no ray stops on (labels, pictures): nothing below them
        // to walk and nothing of their own to offer, so nothing about their place is needed.
        if (children.empty() && (!s.blocksRaycasts || !AnyRaycastTarget(go, scan))) return false;

        RayFrame here;
        here.up = above;
        here.t = t;
        Vector3 corners[4];
        bool cornersKnown = false;
        auto cornersHere = [&]() -> const Vector3* {
            if (!cornersKnown) {
                RectTransform::CornersOf(here.World(), here.rect, corners);
                cornersKnown = true;
            }
            return corners;
        };
        if (scan.masked) {
            here.Place();
            if (here.hasRect) ClipTo(s, Bounds(cornersHere()));
        }
        // A clip's lower-left corner only moves up and right as the masks below narrow it, so a point
        // left of or below a clip is outside every clip beneath it.
        if (s.clipped && (point_.x < s.clip.x || point_.y < s.clip.y)) return false;

        for (auto it = children.rbegin(); it != children.rend(); ++it)
            if ((*it)->gameObject()->activeSelf() && Visit(*it, s, &here)) return true;

        if (!s.blocksRaycasts || (s.clipped && !ClipHolds(s.clip, point_))) return false;
        for (int i = scan.graphicCount - 1; i >= 0; --i) {
            Graphic* g = scan.GraphicAt(go, i);
            if (!g->raycastTarget) continue;
            here.Place();
            if (!here.hasRect) return false;
            if (Offer(g, s, here, cornersHere())) return true;
        }
        return false;
    }

private:
    bool Offer(Graphic* g, const Inherited& s, const RayFrame& at, const Vector3 corners[4]) {
        Describe(item_, g, s, layer_->sortingOrder);
        item_.hasRect = true;
        item_.rect = at.rect;
        item_.localToWorld = at.World();
        for (int i = 0; i < 4; ++i) item_.worldCorners[i] = corners[i];
        return visit_(item_);
    }

    Vector2 point_;
    const std::function<bool(const UiDrawItem&)>& visit_;
    const Canvas* layer_;
    UiDrawItem item_;
};

// Kept between calls so a frame allocates nothing once it has grown.
std::vector<Canvas*>& LayerScratch() {
    static std::vector<Canvas*> layers;
    return layers;
}

// The canvas layers in paint order, back to front.
const std::vector<Canvas*>& SortedLayers() {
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
    return layers;
}

}  // namespace

void CollectUiDrawOrder(std::vector<UiDrawItem>& out) {
    out.clear();
    for (const Canvas* layer : SortedLayers()) {
        const Transform* root = layer->transform();
        if (const Transform* parent = root->parent()) {
            const Geometry above = GeometryOf(parent);
            Collector(out, layer).Visit(root, FromAncestors(root), &above);
        } else {
            Collector(out, layer).Visit(root, FromAncestors(root), nullptr);
        }
    }
}

void WalkUiRaycastTargets(Vector2 point, const std::function<bool(const UiDrawItem&)>& visit) {
    const std::vector<Canvas*>& layers = SortedLayers();
    for (auto it = layers.rbegin(); it != layers.rend(); ++it) {
        const Canvas* layer = *it;
        const Transform* root = layer->transform();
        RayWalker walker(point, visit, layer);
        bool stop;
        if (const Transform* parent = root->parent()) {
            const Geometry g = GeometryOf(parent);
            RayFrame above;
            above.placed = true;
            above.hasRect = g.hasRect;
            above.rect = g.rect;
            above.world = g.world;
            stop = walker.Visit(root, FromAncestors(root), &above);
        } else {
            stop = walker.Visit(root, FromAncestors(root), nullptr);
        }
        if (stop) return;
    }
}

}  // namespace engine
