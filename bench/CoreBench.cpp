// Frame cost of the engine core.
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "support/HeadlessWorld.h"

namespace {

class Spinner : public engine::Behaviour {
public:
    float angle = 0;

protected:
    void Update() override { angle += 90.f * engine::Time::deltaTime; }
};

// One frame of a scene with 1,000 behaviours under 100 parents.
void BM_FrameOf1000Behaviours(benchmark::State& state) {
    testing_support::HeadlessWorld w;
    for (int p = 0; p < 100; ++p) {
        auto* parent = engine::GameObject::Create("parent");
        for (int c = 0; c < 10; ++c)
            engine::GameObject::Create("child", parent->transform())->AddComponent<Spinner>();
    }
    w.Step();
    for (auto _ : state) w.Step();
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_FrameOf1000Behaviours);

// A routine waiting one frame, resumed once per frame, for 1,000 hosts.
void BM_FrameOf1000Routines(benchmark::State& state) {
    testing_support::HeadlessWorld w;
    auto loop = []() -> engine::Routine {
        for (;;) co_await engine::NextFrame{};
    };
    for (int i = 0; i < 1000; ++i)
        engine::GameObject::Create("host")->AddComponent<Spinner>()->StartCoroutine(loop());
    w.Step();
    for (auto _ : state) w.Step();
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_FrameOf1000Routines);

}  // namespace
