// Cost of the framework services the battle leans on every tick: raising an event, making a template.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "game/framework/EventCenterMgr.h"
#include "support/HeadlessWorld.h"

namespace {

class Ear : public engine::Behaviour {
public:
    int heard = 0;
    void OnRound(int n) { heard += n; }
};

// One raise of an int event that ten scene objects listen to.
void BM_RaiseEventTo10Listeners(benchmark::State& state) {
    testing_support::HeadlessWorld w;
    EventCenterMgr& center = EventCenterMgr::GetInstance();
    Ear* ears[10];
    for (Ear*& e : ears) {
        e = engine::GameObject::Create("ear")->AddComponent<Ear>();
        center.AddEventListener("回合加一", e, &Ear::OnRound);
    }
    for (auto _ : state) center.EventTrigger<int>("回合加一", 1);
    benchmark::DoNotOptimize(ears[9]->heard);
    center.Clear();
}
BENCHMARK(BM_RaiseEventTo10Listeners);

}  // namespace

// Instantiating (and destroying at the end of a frame) a 20-object template: a card-like root with
// four rows holding fifteen cells, each cell with a transform and a behaviour with fields.
class BenchSlot : public engine::Behaviour {
public:
    int value = 0;
    std::string label;
};
REGISTER_COMPONENT(BenchSlot, FIELD(value), FIELD(label))

namespace {

void BM_Instantiate20ObjectTemplate(benchmark::State& state) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("tickdeck-bench-" + std::to_string(::getpid()));
    fs::create_directories(dir / "Prefabs");
    std::string json = R"({"name": "Card", "children": [)";
    for (int r = 0; r < 4; ++r) {
        json += std::string(r ? "," : "") + R"({"name": "Row)" + std::to_string(r) + R"(", "children": [)";
        for (int c = 0; c < (r < 3 ? 4 : 3); ++c)
            json += std::string(c ? "," : "") + R"({"name": "Cell", "transform": {"position": [)" + std::to_string(c * 10) +
                    R"(, 0]}, "components": [{"type": "BenchSlot", "value": 3, "label": "格"}]})";
        json += "]}";
    }
    json += "]}";
    std::ofstream(dir / "Prefabs/Card.json") << json;

    const fs::path previous = engine::Resources::root();
    engine::Resources::SetRoot(dir);
    testing_support::HeadlessWorld w;
    auto tpl = engine::Resources::Load<engine::Template>("Prefabs/Card");
    if (!tpl || tpl->nodes().size() != 20) state.SkipWithError("the template did not load");
    for (auto _ : state) {
        engine::GameObject* go = engine::Instantiate(tpl);
        engine::Destroy(go);
        w.Step();
    }
    state.SetItemsProcessed(state.iterations() * 20);
    engine::Resources::SetRoot(previous);
    fs::remove_all(dir);
}
BENCHMARK(BM_Instantiate20ObjectTemplate);

}  // namespace
