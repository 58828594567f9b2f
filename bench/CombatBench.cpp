// Cost of the player hit sequence (the starter attack's strike and follow-ups) against a monster
// with a few stacks that the follow-ups read, 10,000 hits per iteration.
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/resources/Template.h"
#include "game/cards/CardDispatch.h"
#include "game/combatants/Entity.h"
#include "game/combatants/Player.h"
#include "game/framework/EventCenterMgr.h"
#include "game/rundata/GameDataMgr.h"
#include "support/HeadlessWorld.h"

namespace {

// Builds one player and one monster by hand, without loading a scene, and times batches of kHits
// direct runs of a single card entry. Both benchmarks share PlayerHits and differ only in whether
// the damage text prefabs are left in place. Frames pass only between batches, with the timer
// paused.
constexpr int kHits = 10000;

// withNumbers: every hit also makes its floating number (destroyed at the frame's end, off the clock).
void PlayerHits(benchmark::State& state, bool withNumbers) {
    testing_support::HeadlessWorld w;
    GameDataMgr::GetInstance().SetMaxHp(80);
    GameDataMgr::GetInstance().SetInitialHp(80);
    engine::GameObject::Create("Canvas");
    auto* playerObj = engine::GameObject::Create("Player");
    playerObj->SetTag("Player");
    auto* player = playerObj->AddComponent<Player>();
    auto* monsterObj = engine::GameObject::Create("Monster");
    monsterObj->SetTag("Enemy");
    auto* monster = monsterObj->AddComponent<Entity>();
    // 1 << 30 is 1073741824, so over 10,000 hits each could take about 107,000 before the monster
    // ran out within a batch.
    monster->maxHealth = 1 << 30;
    w.Step(1);
    if (!withNumbers) {
        // Cleared after the first step, so null replaces whatever start-up put in these fields.
        player->damageTextPrefab = nullptr;
        monster->damageTextPrefab = nullptr;
    }
    monster->AddOrIncreaseBuff("buff_moon", 1);
    monster->AddOrIncreaseBuff("buff_fragile", 3);
    monster->AddOrIncreaseBuff("buff_thorns_of_retaliation", 0);
    player->vampireValue = 1;
    // Run is given the player but not the monster, so the target has to be set on the player
    // beforehand.
    player->atkTarget = monsterObj;
    // Looked up once, which keeps the search by name out of the timed loop.
    const CardDispatch::Entry* strike = CardDispatch::Find("Card_Normal_Atk_A_001");
    for (auto _ : state) {
        monster->SetCurHealth(static_cast<float>(monster->maxHealth));
        for (int i = 0; i < kHits; ++i) strike->Run(*player, nullptr, false);
        benchmark::DoNotOptimize(monster->curHealth());
        state.PauseTiming();
        w.Step(1);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kHits);
    // The step carries out both destroys before the event center is cleared. The center is shared
    // and outlives this world, so listeners left in it would reach the next benchmark.
    engine::Destroy(playerObj);
    engine::Destroy(monsterObj);
    w.Step(1);
    EventCenterMgr::GetInstance().Clear();
}

void BM_PlayerHitSequence10k(benchmark::State& state) { PlayerHits(state, false); }
void BM_PlayerHitSequence10kWithNumbers(benchmark::State& state) { PlayerHits(state, true); }

BENCHMARK(BM_PlayerHitSequence10k)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlayerHitSequence10kWithNumbers)->Unit(benchmark::kMillisecond);

}  // namespace
