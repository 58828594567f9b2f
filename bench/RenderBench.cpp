// Cost of turning a scene into the frame's render list.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderListBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "support/HeadlessWorld.h"

namespace {

// Builds two fixed scenes, one of canvas objects and one of sprites and lines, and times how long
// each takes to become a render list. Rect and Frame supply the shared pieces: a sized, placed
// canvas node and a plain sprite. Each scene is stepped once before timing and not changed
// afterwards, so every iteration does the same work.
engine::RectTransform* Rect(const char* name, engine::Transform* parent, engine::Vector2 at) {
    auto* rt = engine::GameObject::Create(name, parent)->AddComponent<engine::RectTransform>();
    rt->SetAnchoredPosition(at);
    rt->SetSizeDelta({120, 160});
    return rt;
}

// The rect has the same 120 by 160 size that Rect gives its nodes. Callers make one sprite and
// share it among all their images.
std::shared_ptr<engine::Sprite> Frame() {
    auto s = std::make_shared<engine::Sprite>();
    s->name = "frame";
    s->rect = {0, 0, 120, 160};
    return s;
}

// A battle-sized canvas: 100 card-like groups of an image, a child image and three labels (500
// objects), with opacity groups, under one camera.
void BM_BuildRenderListOf500ObjectCanvas(benchmark::State& state) {
    testing_support::HeadlessWorld w;
    auto* cam = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    cam->gameObject()->SetTag("MainCamera");
    auto* canvasRt = engine::GameObject::Create("Canvas")->AddComponent<engine::RectTransform>();
    canvasRt->gameObject()->AddComponent<engine::Canvas>();
    const auto sprite = Frame();
    for (int i = 0; i < 100; ++i) {
        // Twenty columns 40 apart and five rows 60 apart, using integer division for the row. Card
        // 47 is in column 7, row 2, at (-120, -30). The steps are smaller than a card, so
        // neighbours overlap.
        engine::RectTransform* card = Rect("Card", canvasRt, {float(i % 20) * 40 - 400, float(i / 20) * 60 - 150});
        card->gameObject()->AddComponent<engine::CanvasGroup>()->alpha = 0.9f;
        card->gameObject()->AddComponent<engine::Image>()->sprite = sprite;
        Rect("PowerValue", card, {-40, 60})->gameObject()->AddComponent<engine::Image>()->sprite = sprite;
        for (const char* label : {"Name", "Category", "Introduction"}) {
            auto* text = Rect(label, card, {0, -20})->gameObject()->AddComponent<engine::Text>();
            text->text = std::string(label) + " 普通攻击";
        }
    }
    w.Step();
    // Kept outside the loop so that storage grown by one build can serve the next.
    engine::RenderList list;
    for (auto _ : state) {
        engine::BuildRenderList(list);
        benchmark::DoNotOptimize(list.commands.data());
    }
    // Items are render commands, not objects: the size left by the last build times the
    // iterations.
    state.SetItemsProcessed(state.iterations() * int64_t(list.commands.size()));
}
BENCHMARK(BM_BuildRenderListOf500ObjectCanvas);

// The scene side: 500 sprites in ten sorting orders and the map's 100 lines.
void BM_BuildRenderListOf500SpritesAnd100Lines(benchmark::State& state) {
    testing_support::HeadlessWorld w;
    auto* cam = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    cam->gameObject()->SetTag("MainCamera");
    const auto sprite = Frame();
    for (int i = 0; i < 500; ++i) {
        auto* sr = engine::GameObject::Create("Sprite")->AddComponent<engine::SpriteRenderer>();
        // Twenty-five columns one unit apart and rows half a unit apart; sprite 30 is in column 5,
        // row 1, at (-7, -4.5).
        sr->transform()->SetPosition({float(i % 25) - 12, float(i / 25) * 0.5f - 5, 0});
        sr->sprite = sprite;
        // Runs 0, 7, 4, 1, 8, 5, 2, 9, 6, 3 and repeats, giving each order 50 sprites while
        // creation order stays unsorted.
        sr->sortingOrder = (i * 7) % 10;
    }
    for (int i = 0; i < 100; ++i) {
        auto* line = engine::GameObject::Create("Line")->AddComponent<engine::LineRenderer>();
        line->SetPositions({{float(i % 10), 0, 0}, {float(i % 10) + 1, 1, 0}});
    }
    w.Step();
    engine::RenderList list;
    for (auto _ : state) {
        engine::BuildRenderList(list);
        benchmark::DoNotOptimize(list.commands.data());
    }
    state.SetItemsProcessed(state.iterations() * int64_t(list.commands.size()));
}
BENCHMARK(BM_BuildRenderListOf500SpritesAnd100Lines);

}  // namespace
