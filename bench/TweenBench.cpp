// Frame cost of running tweens.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "support/HeadlessWorld.h"

namespace {

// One frame of 200 endless pulses (a scale and a fade each, as the map's reachable rooms run them;
// 100 rooms).
void BM_FrameWith200Tweens(benchmark::State& state) {
    testing_support::HeadlessWorld w;
    for (int i = 0; i < 100; ++i) {
        auto* go = engine::GameObject::Create("room");
        auto* image = go->AddComponent<engine::Image>();
        engine::DOScale(go->transform(), 1.2f, 1.5f).SetEase(engine::Ease::InOutSine).SetLoops(-1, engine::LoopType::Yoyo);
        engine::DOFade(image, 0.75f, 1.5f).SetEase(engine::Ease::InOutSine).SetLoops(-1, engine::LoopType::Yoyo);
    }
    w.Step();
    for (auto _ : state) w.Step();
    state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_FrameWith200Tweens);

// One frame of 50 floating numbers, each a sequence of four tweens (200 tweens in all), looped so
// they keep running.
void BM_FrameWith50NumberSequences(benchmark::State& state) {
    testing_support::HeadlessWorld w;
    for (int i = 0; i < 50; ++i) {
        auto* go = engine::GameObject::Create("DamageText");
        go->ReplaceTransform(std::make_unique<engine::RectTransform>());
        auto* rect = static_cast<engine::RectTransform*>(go->transform());
        auto* text = go->AddComponent<engine::Text>();
        engine::DOTween::Sequence()
            .Append(engine::DOAnchorPos(rect, {20, 200}, 0.5f))
            .Join(engine::DOScale(rect, 1.2f, 0.2f).SetEase(engine::Ease::OutBack))
            .Append(engine::DOScale(rect, 1.f, 0.1f))
            .Append(engine::DOFade(text, 0, 0.3f).SetDelay(0.2f))
            .SetLoops(-1);
    }
    w.Step();
    for (auto _ : state) w.Step();
    state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_FrameWith50NumberSequences);

}  // namespace
