#include "engine/render/RenderListBuilder.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

struct Entry {
    const Renderer* renderer;
    int layer;
    int order;
    int rank;     // creation order (scene) or place in the canvas tree (canvas-hosted)
    size_t slot;  // canvas-hosted: drawn before the UI item with this index
};

struct CanvasRange {
    const Canvas* root;
    int first, end;  // ranks of its objects
};

// Kept between frames so a steady scene allocates nothing.
struct Scratch {
    std::vector<UiDrawItem> ui;
    std::vector<Entry> scene;
    std::vector<Entry> hosted;
    std::vector<int> uiRanks;
    std::vector<CanvasRange> ranges;
    std::vector<std::pair<const GameObject*, int>> ranks;  // sorted by object, for lookups
};

Scratch& TheScratch() {
    static Scratch s;
    return s;
}

// The root of the enabled canvases at or above the object, or null.
const Canvas* CanvasAbove(const GameObject* go) {
    const Canvas* found = nullptr;
    for (const Canvas* c : Canvas::enabledCanvases())
        if (go->transform()->IsChildOf(c->transform()) && (!found || found->transform()->IsChildOf(c->transform())))
            found = c;
    return found;
}

bool ByLayerOrderRank(const Entry& a, const Entry& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    return a.rank < b.rank;
}

void RankTree(Scratch& s, const Transform* t, int& next) {
    s.ranks.push_back({t->gameObject(), next++});
    for (const Transform* child : t->children())
        if (child->gameObject()->activeSelf()) RankTree(s, child, next);
}

// Where each canvas-hosted renderer goes among the UI items: after the last item of its canvas that
// comes before it in the tree, or before the canvas's first item, or after everything.
void PlaceHosted(Scratch& s) {
    s.ranks.clear();
    s.ranges.clear();
    int next = 0;
    for (const Canvas* c : Canvas::enabledCanvases()) {
        if (!c->gameObject()->activeInHierarchy() || !c->isRootCanvas()) continue;
        const int first = next;
        RankTree(s, c->transform(), next);
        s.ranges.push_back({c, first, next});
    }
    std::sort(s.ranks.begin(), s.ranks.end());
    auto rankOf = [&s](const GameObject* go, int missing) {
        auto it = std::lower_bound(s.ranks.begin(), s.ranks.end(), std::pair<const GameObject*, int>{go, -1});
        return it != s.ranks.end() && it->first == go ? it->second : missing;
    };
    s.uiRanks.clear();
    for (const UiDrawItem& item : s.ui) s.uiRanks.push_back(rankOf(item.graphic->gameObject(), -1));
    for (Entry& e : s.hosted) {
        e.rank = rankOf(e.renderer->gameObject(), next);
        int first = 0, end = next;
        for (const CanvasRange& r : s.ranges)
            if (e.rank >= r.first && e.rank < r.end) {
                first = r.first;
                end = r.end;
            }
        size_t after = s.ui.size(), firstOfCanvas = s.ui.size();
        bool found = false;
        for (size_t i = 0; i < s.uiRanks.size(); ++i) {
            const int ur = s.uiRanks[i];
            if (ur < first || ur >= end) continue;
            if (firstOfCanvas == s.ui.size()) firstOfCanvas = i;
            if (ur <= e.rank) {
                after = i;
                found = true;
            }
        }
        e.slot = found ? after + 1 : firstOfCanvas;
    }
    std::sort(s.hosted.begin(), s.hosted.end(), [](const Entry& a, const Entry& b) {
        if (a.slot != b.slot) return a.slot < b.slot;
        return ByLayerOrderRank(a, b);
    });
}

Rect MapRect(const RenderSpace& space, Rect r) {
    const Vector2 a = space.Point({r.x, r.y, 0}), b = space.Point({r.x + r.width, r.y + r.height, 0});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

void EmitGraphic(CommandSink& sink, const UiDrawItem& item, const RenderSpace& space) {
    const Graphic* g = item.graphic;
    if (!item.hasRect) return;
    Rect r = item.rect;
    if (r.width <= 0 || r.height <= 0) return;
    Color color = g->color;
    // A button shows its state (hovered, pressed, not pressable) on its picture.
    if (const auto* button = g->GetComponent<Button>(); button && button->targetGraphic.get() == g) {
        const Color tint = button->stateColor();
        color = {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
    }
    color.a *= item.alpha;
    if (color.a <= 0) return;
    Rect clip;
    if (item.clipped) {
        clip = MapRect(space, item.clipWorld);
        if (clip.width <= 0 || clip.height <= 0) return;  // masked away entirely
    }

    const auto* image = dynamic_cast<const Image*>(g);
    const auto* text = image ? nullptr : dynamic_cast<const Text*>(g);
    if (!image && !text) return;
    if (text && text->text.empty()) return;

    Rect uv;
    if (image) {
        const Sprite* sprite = image->sprite.get();
        if (sprite) uv = sprite->rect;
        if (image->preserveAspect && sprite && sprite->rect.width > 0 && sprite->rect.height > 0) {
            const float aspect = sprite->rect.width / sprite->rect.height;
            if (r.width / r.height > aspect) {
                const float w = r.height * aspect;
                r.x += (r.width - w) * 0.5f;
                r.width = w;
            } else {
                const float h = r.width / aspect;
                r.y += (r.height - h) * 0.5f;
                r.height = h;
            }
        }
        if (image->type == Image::Type::Filled) {
            const float f = Mathf::Clamp01(image->fillAmount);
            if (f <= 0) return;
            r.width *= f;
            uv.width *= f;
        }
    }

    DrawCommand& cmd = sink.Add();
    cmd.kind = image ? DrawKind::Quad : DrawKind::Text;
    const Matrix4x4& m = item.localToWorld;
    Vector3 corners[4];
    RectTransform::CornersOf(m, r, corners);
    for (int i = 0; i < 4; ++i) cmd.corners[i] = space.Point(corners[i]);
    cmd.color = color;
    cmd.clipped = item.clipped;
    cmd.clip = clip;
    if (image) {
        cmd.sprite = image->sprite;
        cmd.uv = uv;
        if (UiMaterial::enabledCount() > 0)
            if (const auto* mat = g->GetComponent<UiMaterial>(); mat && mat->enabled())
                ApplyMaterialParameters(mat->drawnMaterial(), cmd);
    } else {
        cmd.text = text->text;
        cmd.font = text->font;
        // A label under a scaled parent (a hovered card, a shrunk queue) keeps its own layout and is
        // drawn at that scale, so its lines break the same at every size.
        const float side = std::hypot(cmd.corners[1].x - cmd.corners[0].x, cmd.corners[1].y - cmd.corners[0].y);
        cmd.textScale = r.height > 0 ? side / r.height : 1.0f;
        cmd.fontSize = text->fontSize;
        cmd.bestFit = text->bestFit;
        cmd.minFontSize = text->minFontSize;
        cmd.alignment = text->alignment;
        cmd.wrap = text->wrap;
        cmd.richText = text->richText;
        cmd.lineSpacing = text->lineSpacing;
    }
}

struct BeforePicture {
    int id;
    std::function<void()> fn;
};
std::vector<BeforePicture>& BeforePictures() {
    static std::vector<BeforePicture> list;
    return list;
}

}  // namespace

int AddBeforePicture(std::function<void()> fn) {
    static int next = 0;
    BeforePictures().push_back({++next, std::move(fn)});
    return next;
}

void RemoveBeforePicture(int id) {
    std::erase_if(BeforePictures(), [id](const BeforePicture& b) { return b.id == id; });
}

void BuildRenderList(RenderList& out) {
    if (!BeforePictures().empty()) {
        // A call may add (first called at the next picture) or remove (not called again).
        std::vector<int> ids;
        for (const BeforePicture& b : BeforePictures()) ids.push_back(b.id);
        for (int id : ids) {
            auto& list = BeforePictures();
            auto it = std::find_if(list.begin(), list.end(), [id](const BeforePicture& b) { return b.id == id; });
            if (it == list.end()) continue;
            const std::function<void()> fn = it->fn;  // the list may grow under the call
            fn();
        }
    }
    Scratch& s = TheScratch();
    CommandSink sink(out.commands);
    const Camera* camera = Camera::main();
    out.clearColor = camera ? camera->backgroundColor : Color::black();
    s.scene.clear();
    s.hosted.clear();
    for (const Renderer* r : Renderer::enabledRenderers()) {
        const Canvas* canvas = CanvasAbove(r->gameObject());
        const bool hosted = canvas && canvas->renderMode() != Canvas::RenderMode::WorldSpace;
        (hosted ? s.hosted : s.scene).push_back({r, r->sortingLayer, r->sortingOrder, int(s.scene.size() + s.hosted.size()), 0});
    }

    // The scene, through the camera.
    if (camera) {
        std::sort(s.scene.begin(), s.scene.end(), ByLayerOrderRank);
        const RenderSpace space(*camera);
        for (const Entry& e : s.scene) e.renderer->Draw(sink, space);
    }

    // The UI on top, with the renderers that live under its canvases.
    CollectUiDrawOrder(s.ui);
    if (!s.hosted.empty()) PlaceHosted(s);
    bool anyWorldCanvas = false;
    for (const Canvas* c : Canvas::enabledCanvases())
        anyWorldCanvas = anyWorldCanvas || c->renderMode() == Canvas::RenderMode::WorldSpace;
    const RenderSpace canvasSpace;
    const RenderSpace cameraSpace = camera ? RenderSpace(*camera) : RenderSpace();
    size_t h = 0;
    for (size_t i = 0; i <= s.ui.size(); ++i) {
        for (; h < s.hosted.size() && s.hosted[h].slot == i; ++h) s.hosted[h].renderer->Draw(sink, canvasSpace);
        if (i == s.ui.size()) break;
        const UiDrawItem& item = s.ui[i];
        if (anyWorldCanvas) {
            // A world-space canvas is seen through the camera like the scene (and not at all without one).
            Canvas* c = item.graphic->canvas();
            if (c && c->rootCanvas()->renderMode() == Canvas::RenderMode::WorldSpace) {
                if (camera) EmitGraphic(sink, item, cameraSpace);
                continue;
            }
        }
        EmitGraphic(sink, item, canvasSpace);
    }
    sink.Finish();
}

}  // namespace engine
