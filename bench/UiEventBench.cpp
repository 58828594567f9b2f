// Pointer hit testing over a canvas of 500 buttons: one raycast, and one whole frame of the event
// system with the pointer moving across them.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "support/HeadlessWorld.h"

namespace {

// Anchors and pivot all sit at (0, 0), so the position is the offset between matching corners of
// parent and box, and the size delta is the box's full size. The transform is fetched only after
// the swap, since the cast relies on it being a RectTransform.
engine::RectTransform* Box(const std::string& name, engine::Transform* parent, engine::Vector2 at, engine::Vector2 size) {
    auto* go = engine::GameObject::Create(name, parent);
    go->ReplaceTransform(std::make_unique<engine::RectTransform>());
    auto* rt = static_cast<engine::RectTransform*>(go->transform());
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({0, 0});
    rt->SetPivot({0, 0});
    rt->SetAnchoredPosition(at);
    rt->SetSizeDelta(size);
    return rt;
}

// 25 columns by 20 rows of buttons, each with an image and a label that does not catch rays.
void BuildGrid() {
    auto* canvas = Box("Canvas", nullptr, {0, 0}, {1920, 1080});
    canvas->gameObject()->AddComponent<engine::Canvas>();
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    for (int i = 0; i < 500; ++i) {
        // Button 37 is column 12, row 1, placed at (912, 54). Steps of 76 by 54 around boxes of 70
        // by 48 leave gaps of 6, and the last button ends at (1894, 1074), inside the canvas.
        auto* b = Box("Button" + std::to_string(i), canvas, {76.f * (i % 25), 54.f * (i / 25)}, {70, 48});
        b->gameObject()->AddComponent<engine::Image>();
        b->gameObject()->AddComponent<engine::Button>();
        auto* label = Box("Text", b, {0, 0}, {70, 48});
        label->gameObject()->AddComponent<engine::Text>()->raycastTarget = false;
    }
}

void BM_RaycastOver500Controls(benchmark::State& state) {
    testing_support::HeadlessWorld w;
    BuildGrid();
    std::vector<engine::RaycastResult> hits;
    float x = 0;
    for (auto _ : state) {
        engine::EventSystem::RaycastAll({x, 500}, hits);
        benchmark::DoNotOptimize(hits.data());
        // Walks right in steps of 7 up to 1904, then restarts at 0, meeting buttons and gaps
        // alike: 140 lies in column 1 (76 to 146), 147 just past it.
        x = x > 1900 ? 0 : x + 7;
    }
}
BENCHMARK(BM_RaycastOver500Controls);

void BM_PointerFrameOver500Controls(benchmark::State& state) {
    testing_support::HeadlessWorld w;
    BuildGrid();
    float x = 0;
    for (auto _ : state) {
        // Queued before the step, so the frame being timed handles the new position.
        engine::Input::QueuePointer({x, 500});
        w.Step();
        x = x > 1900 ? 0 : x + 7;
    }
}
BENCHMARK(BM_PointerFrameOver500Controls);

}  // namespace
