// The map: one seed's whole map by the rules alone and as the map scene builds it with its room
// objects and lines, and the reachability check over 100,000 seed names.
#include <benchmark/benchmark.h>

#include "engine/resources/Resources.h"
#include "game/map/MapLayout.h"
#include "game/map/MapManager.h"
#include "game/rundata/GameDataMgr.h"
#include "support/HeadlessWorld.h"
#include "tests/game/GameServices.h"
#include "tests/game/map/MapKinds.h"

namespace {

// Rooms, the nine passes and the repair, with the scene's move matrix of 1500 by 1500.
void BM_MapLayoutWholeMap(benchmark::State& state) {
    const int32_t seedId = MapManager::SeedIdOf("ABC");
    for (auto _ : state) {
        MapLayout m(seedId, map_test::Kinds());
        m.Generate();
        benchmark::DoNotOptimize(m.cell(11, 0).id);
    }
}
BENCHMARK(BM_MapLayoutWholeMap)->Unit(benchmark::kMicrosecond);

// The map scene of "ABC" loaded until its map stands: the manager's seed and sequences, every room
// object and line, the views, the status bar.
void BM_MapSceneBuilt(benchmark::State& state) {
    game_test::ResetServices();
    engine::Resources::SetRoot(TICKDECK_ASSET_DIR);
    MapManager::runSeedName = "ABC";
    {
        testing_support::HeadlessWorld w;
        for (auto _ : state) {
            GameDataMgr::GetInstance().CleanCardGroup();
            w.LoadScene("Map");
            w.Step(1);
            if (!MapManager::Instance() || MapManager::Instance()->roomS.empty()) state.SkipWithError("no map");
        }
    }
    MapManager::runSeedName.clear();
    game_test::ResetServices();
}
BENCHMARK(BM_MapSceneBuilt)->Unit(benchmark::kMillisecond);

// 100,000 seed names: each map as the passes make it, its dead ends, the repair, and the check that
// none is left. The counters give how many maps had dead ends and how many moves mended them.
void BM_ReachabilityOf100000Seeds(benchmark::State& state) {
    constexpr int kSeeds = 100000;
    double deadMaps = 0, deadRooms = 0, repairs = 0, left = 0;
    for (auto _ : state) {
        deadMaps = deadRooms = repairs = left = 0;
        for (int i = 0; i < kSeeds; ++i) {
            MapLayout m(MapManager::SeedIdOf(map_test::SeedName(i)), map_test::Kinds(), 12, 144);
            m.GenerateAsWritten();
            const auto dead = m.DeadEnds();
            deadMaps += !dead.empty();
            deadRooms += static_cast<double>(dead.size());
            repairs += m.RepairDeadEnds();
            left += !m.DeadEnds().empty();
        }
    }
    state.counters["maps_with_dead_ends"] = deadMaps;
    state.counters["dead_rooms"] = deadRooms;
    state.counters["moves_added"] = repairs;
    state.counters["maps_still_dead"] = left;
}
BENCHMARK(BM_ReachabilityOf100000Seeds)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
