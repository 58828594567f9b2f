// Cost of the interface layer's per-frame work: the paint order and grid layouts.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "support/HeadlessWorld.h"

namespace {

engine::RectTransform* UiObject(const std::string& name, engine::Transform* parent) {
    auto* go = engine::GameObject::Create(name, parent);
    return go->AddComponent<engine::RectTransform>();
}

// A battle-screen-sized canvas of 500 objects: 10 panels (each with an opacity group, every other
// one masked) holding 7 cards of 6 parts (frame, art, cost, name, text, a hidden glow), plus a
// nested canvas that overrides sorting.
void BuildCanvas500() {
    auto* root = UiObject("Canvas", nullptr);
    root->gameObject()->AddComponent<engine::Canvas>();
    int made = 1;
    for (int p = 0; p < 10; ++p) {
        auto* panel = UiObject("Panel", root);
        panel->gameObject()->AddComponent<engine::Image>();
        panel->gameObject()->AddComponent<engine::CanvasGroup>()->alpha = 0.9f;
        if (p % 2 == 0) panel->gameObject()->AddComponent<engine::RectMask2D>();
        ++made;
        for (int c = 0; c < 7; ++c, ++made) {
            auto* card = UiObject("Card", panel);
            card->gameObject()->AddComponent<engine::Image>();
            for (int part = 0; part < 6; ++part, ++made) {
                auto* go = UiObject("Part", card)->gameObject();
                if (part == 3 || part == 4) go->AddComponent<engine::Text>()->text = "<b>6</b> 伤害";
                else go->AddComponent<engine::Image>();
                if (part == 5) go->SetActive(false);
            }
        }
    }
    auto* popup = UiObject("Popup", root);
    auto* nested = popup->gameObject()->AddComponent<engine::Canvas>();
    nested->overrideSorting = true;
    nested->sortingOrder = 2;
    for (++made; made < 500; ++made) UiObject("Icon", popup)->gameObject()->AddComponent<engine::Image>();
}

void BM_CollectUiDrawOrder500(benchmark::State& state) {
    testing_support::HeadlessWorld w;
    BuildCanvas500();
    std::vector<engine::UiDrawItem> items;
    engine::CollectUiDrawOrder(items);
    for (auto _ : state) {
        engine::CollectUiDrawOrder(items);
        benchmark::DoNotOptimize(items.data());
    }
    state.counters["graphics"] = double(items.size());
    state.SetItemsProcessed(state.iterations() * 500);
}
BENCHMARK(BM_CollectUiDrawOrder500);

// A frame with a 60-slot grid that has nothing to lay out again (the usual frame).
void BM_FrameWithSettledGrid60(benchmark::State& state) {
    testing_support::HeadlessWorld w;
    auto* root = UiObject("Canvas", nullptr);
    root->gameObject()->AddComponent<engine::Canvas>();
    auto* grid = UiObject("Grid", root);
    grid->SetSizeDelta({1200, 900});
    grid->gameObject()->AddComponent<engine::GridLayoutGroup>();
    for (int i = 0; i < 60; ++i) UiObject("Slot", grid);
    w.Step();
    for (auto _ : state) w.Step();
}
BENCHMARK(BM_FrameWithSettledGrid60);

}  // namespace
