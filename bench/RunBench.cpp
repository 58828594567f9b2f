// Whole bot runs on fixed seeds, from the start menu to the start menu again: the game seconds
// played per wall second, and the wall time of a run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "app/autoplay/Autoplay.h"

namespace {

void BM_WholeBotRun(benchmark::State& state) {
    double gameSeconds = 0, wallSeconds = 0;
    std::vector<double> runMs;
    int seed = 1;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        const autoplay::RunRecord run = autoplay::PlayRun(seed++);
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        if (!run.ended) state.SkipWithError("a run did not come back to the start menu");
        wallSeconds += wall;
        gameSeconds += run.gameSeconds;
        runMs.push_back(wall * 1000);
    }
    std::sort(runMs.begin(), runMs.end());
    state.counters["game_s_per_wall_s"] = wallSeconds > 0 ? gameSeconds / wallSeconds : 0;
    state.counters["median_run_ms"] = runMs.empty() ? 0 : runMs[runMs.size() / 2];
}
// The same twenty seeds every time, so figures compare across builds.
BENCHMARK(BM_WholeBotRun)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
