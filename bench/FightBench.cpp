// A whole common fight played headless, and one frame of the battle screen in the middle of a round.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "engine/core/Time.h"
#include "engine/render/RenderList.h"
#include "engine/render/RenderListBuilder.h"
#include "game/combatants/Entity.h"
#include "game/combatants/Player.h"
#include "platform/sdl/Offscreen.h"
#include "tests/game/GameServices.h"
#include "tests/game/battle/ScriptedPlayer.h"

namespace {

// Game seconds of a whole fight against group 1, played as fast as the machine goes.
void BM_WholeCommonFight(benchmark::State& state) {
    double gameSeconds = 0, wallSeconds = 0;
    for (auto _ : state) {
        game_test::ResetServices();
        {
            battle_script::Fight f(1, 11);
            const double start = engine::Time::unscaledTimeAsDouble;
            const auto t0 = std::chrono::steady_clock::now();
            f.Play();
            wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            gameSeconds += engine::Time::unscaledTimeAsDouble - start;
            if (!f.over) state.SkipWithError("the fight was not won");
        }
        game_test::ResetServices();
    }
    state.counters["game_s_per_wall_s"] = wallSeconds > 0 ? gameSeconds / wallSeconds : 0;
    state.counters["game_s_per_fight"] = gameSeconds / double(state.iterations());
}
BENCHMARK(BM_WholeCommonFight)->Unit(benchmark::kMillisecond)->Iterations(3);

// One frame of the battle screen with a full hand, six buffs per side and five floating numbers
// alive: the frame's logic and layout, the render list, and (with range 1) the offscreen renderer.
void BM_BattleScreenFrame(benchmark::State& state) {
    game_test::ResetServices();
    {
        battle_script::Fight f(1, 11);
        battle_script::PlanAndConfirm(f.main);
        f.w.Step(10);
        auto* player = f.w.world().FindObjectOfType<Player>();
        Entity* monster = nullptr;
        if (engine::GameObject* enemy = engine::GameObject::FindWithTag("Enemy")) monster = enemy->GetComponent<Entity>();
        if (!player || !monster) {
            state.SkipWithError("no battle");
            return;
        }
        for (Entity* side : {static_cast<Entity*>(player), monster})
            for (const char* buff : {"buff_power", "buff_shield", "buff_sun", "buff_thorns_of_retaliation",
                                     "buff_believe", "buff_charging"})
                side->AddOrIncreaseBuff(buff, 2);
        // Keep the play from ending the round while frames are measured.
        TimeManager::Instance->executeTimeCount = false;
        engine::RenderList list;
        platform::sdl::OffscreenCanvas* canvas = nullptr;
        std::unique_ptr<platform::sdl::OffscreenCanvas> owned;
        if (state.range(0)) {
            owned = std::make_unique<platform::sdl::OffscreenCanvas>();
            canvas = owned.get();
        }
        // The first frame loads every picture and renders every label: the cold start has a bench of its own.
        if (canvas) {
            engine::BuildRenderList(list);
            canvas->Draw(list);
        }
        int frame = 0;
        for (auto _ : state) {
            if (frame++ % 13 == 0)  // a new number every 13 frames keeps about five alive
                player->HurtUITextShow(3, monster->gameObject(), E_Type_NumColor::hurt);
            f.w.Step();
            engine::BuildRenderList(list);
            if (canvas) canvas->Draw(list);
        }
        state.counters["commands"] = double(list.commands.size());
    }
    game_test::ResetServices();
}
BENCHMARK(BM_BattleScreenFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
