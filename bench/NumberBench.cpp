// A hit's floating number on the battle screen with many numbers already in the air: making one
// costs the same whether ten or a hundred others are still drifting up.
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/combatants/Entity.h"
#include "game/combatants/Player.h"
#include "tests/game/GameServices.h"
#include "tests/game/battle/ScriptedPlayer.h"

namespace {

void BM_HitNumberAmongLiveNumbers(benchmark::State& state) {
    game_test::ResetServices();
    {
        battle_script::Fight f(1, 11);
        battle_script::PlanAndConfirm(f.main);
        f.w.Step(10);
        auto* player = f.w.world().FindObjectOfType<Player>();
        engine::GameObject* enemy = engine::GameObject::FindWithTag("Enemy");
        if (!player || !enemy || !player->canvas) {
            state.SkipWithError("no battle");
            return;
        }
        engine::Transform* layer = player->canvas->transform();
        const auto live = static_cast<int>(state.range(0));
        for (int i = 0; i < live; ++i) player->HurtUITextShow(3, enemy, E_Type_NumColor::hurt);
        state.counters["siblings"] = layer->childCount();
        for (auto _ : state) {
            player->HurtUITextShow(3, enemy, E_Type_NumColor::hurt);
            state.PauseTiming();
            // The new one goes again at once (a frame of no time), so the others stay where they are.
            engine::Destroy(layer->GetChild(layer->childCount() - 1)->gameObject());
            f.w.world().Step(0);
            state.ResumeTiming();
        }
    }
    game_test::ResetServices();
}
BENCHMARK(BM_HitNumberAmongLiveNumbers)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
