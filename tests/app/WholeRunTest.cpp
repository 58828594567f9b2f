// Whole runs played by taps alone, from the start menu through the map to the closing text or a death,
// and back to the start menu.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "app/autoplay/RunPlayer.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/resources/Resources.h"
#include "game/map/MapManager.h"
#include "game/rundata/GameDataMgr.h"
#include "support/HeadlessWorld.h"
#include "tests/game/GameServices.h"

namespace {

struct RunOutcome {
    bool ended = false;
    autoplay::RunResult result = autoplay::RunResult::Running;
    int rooms = 0;
    std::string last;
    std::vector<std::string> errors;
};

RunOutcome PlayRun(const std::string& seedName, unsigned randomSeed) {
    game_test::ResetServices();
    RunOutcome out;
    {
        testing_support::HeadlessWorld w;
        engine::Resources::SetRoot(TICKDECK_ASSET_DIR);
        engine::Random::InitState(randomSeed);
        MapManager::runSeedName = seedName;
        w.LoadScene("TestStartPanel");
        autoplay::RunPlayer player;
        out.ended = w.RunUntil(
            [&] {
                player.Step();
                return player.BackAtStart();
            },
            4 * 3600);
        out.result = player.result();
        out.rooms = player.rooms();
        out.last = player.lastAction();
        out.errors = w.Errors();
    }
    MapManager::runSeedName.clear();
    game_test::ResetServices();
    return out;
}

}  // namespace

TEST(WholeRun, TapsCarryARunFromTheStartMenuToItsEndAndBack) {
    const RunOutcome run = PlayRun("TAPSALONE", 3);
    EXPECT_TRUE(run.ended) << "stuck after: " << run.last;
    EXPECT_NE(run.result, autoplay::RunResult::Running);
    EXPECT_GT(run.rooms, 2);
    std::printf("run: %s after %d rooms\n", run.result == autoplay::RunResult::Won ? "won" : "died", run.rooms);
    for (const auto& e : run.errors) ADD_FAILURE() << e;
}
