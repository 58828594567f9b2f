// Whole runs tapped through the real buttons by the run player: from the start menu to the boss and
// the closing text and back to the start menu, and one to a death and back, with no error on the way.
#include <gtest/gtest.h>

#include <string>

#include "app/autoplay/RunPlayer.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/resources/Resources.h"
#include "game/map/MapManager.h"
#include "game/rundata/GameDataMgr.h"
#include "support/HeadlessWorld.h"
#include "tests/game/GameServices.h"
#include "tests/game/battle/ScriptedPlayer.h"

namespace {

struct Outcome {
    bool backAtStart = false;
    autoplay::RunResult result = autoplay::RunResult::Running;
    int floors = 0;
    bool sawClosingText = false;
    std::string last;
    std::vector<std::string> errors;
};

// What the run gets once begun (its own start is the character choice's, as a player's is): nothing,
// the health and the deck a run builds to beat every room, the boss too, or a single point of health.
enum class Boost { None, Strong, Frail };

Outcome Play(const std::string& seedName, unsigned seed, Boost boost) {
    game_test::ResetServices();
    Outcome out;
    {
        testing_support::HeadlessWorld w;
        engine::Resources::SetRoot(TICKDECK_ASSET_DIR);
        engine::Random::InitState(seed);
        MapManager::runSeedName = seedName;
        w.LoadScene("TestStartPanel");
        autoplay::RunPlayer player;
        bool boosted = false;
        w.RunUntil(
            [&] {
                const std::string scene = engine::SceneManager::GetActiveScene().name;
                if (boost != Boost::None && !boosted && scene == "Map") {
                    auto& data = GameDataMgr::GetInstance();
                    if (boost == Boost::Strong) {
                        data.SetMaxHp(2000);
                        data.SetInitialHp(2000);
                        data.ClearPlayerData();
                        for (const auto& [card, count] : battle_script::BossDeck()) data.AddCardToPlayer(card, count);
                    } else {
                        data.SetInitialHp(1);
                    }
                    boosted = true;
                }
                out.sawClosingText = out.sawClosingText || scene == "GameOver";
                player.Step();
                return player.BackAtStart();
            },
            4 * 3600);
        out.backAtStart = player.BackAtStart();
        out.result = player.result();
        out.floors = player.floorsWalked();
        out.last = player.lastAction();
        out.errors = w.Errors();
    }
    MapManager::runSeedName.clear();
    game_test::ResetServices();
    return out;
}

}  // namespace

TEST(WholeRun, TapsCarryARunToTheBossTheClosingTextAndBackToTheStartMenu) {
    const Outcome run = Play("ABC", 5, Boost::Strong);
    EXPECT_TRUE(run.backAtStart) << "stuck after: " << run.last;
    EXPECT_EQ(run.result, autoplay::RunResult::Won);
    EXPECT_TRUE(run.sawClosingText);
    EXPECT_EQ(run.floors, 12);
    for (const auto& e : run.errors) ADD_FAILURE() << e;
}

TEST(WholeRun, ADeathReturnsToTheStartMenu) {
    const Outcome run = Play("", 3, Boost::Frail);
    EXPECT_TRUE(run.backAtStart) << "stuck after: " << run.last;
    EXPECT_EQ(run.result, autoplay::RunResult::Died);
    EXPECT_FALSE(run.sawClosingText);
    for (const auto& e : run.errors) ADD_FAILURE() << e;
}
