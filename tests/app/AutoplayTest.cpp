// Whole runs played by taps alone by the run player, from the start menu through the map to the
// closing text or a death, and back to the start menu; and the same seeds giving the same run.
#include <gtest/gtest.h>

#include <string>

#include "app/autoplay/Autoplay.h"
#include "app/autoplay/RunPlayer.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/resources/Resources.h"
#include "game/map/MapManager.h"
#include "game/rundata/GameDataMgr.h"
#include "support/HeadlessWorld.h"
#include "tests/game/GameServices.h"

namespace {

class Autoplay : public ::testing::Test {
protected:
    Autoplay() { engine::Resources::SetRoot(TICKDECK_ASSET_DIR); }
    ~Autoplay() override { game_test::ResetServices(); }
};

TEST_F(Autoplay, TheSameSeedsGiveTheSameRunToTheByteAndAnotherSeedAnother) {
    const autoplay::RunRecord first = autoplay::PlayRun(7);
    const autoplay::RunRecord again = autoplay::PlayRun(7);
    const autoplay::RunRecord other = autoplay::PlayRun(8);
    ASSERT_TRUE(first.ended) << first.lastAction;
    EXPECT_GT(first.transcript.size(), 20u);
    EXPECT_EQ(first.Line(), again.Line());
    EXPECT_EQ(first.transcript, again.transcript);
    EXPECT_NE(first.transcript, other.transcript);
    EXPECT_NE(first.seedName, other.seedName) << "the seed name comes from the same source";
    // A named seed fixes the map whatever the random seed.
    EXPECT_EQ(autoplay::PlayRun(9, "ABC").seedName, "ABC");
}

// The soak's runs that once never ended (the spore queen's shield outgrew the deck): each plays to its
// end now, won or lost, with no error.
TEST_F(Autoplay, TheRunsThatOnceStalledAtTheSporeQueenEnd) {
    for (const int32_t seed : {140, 930}) {
        const autoplay::RunRecord run = autoplay::PlayRun(seed, {}, 4 * 3600.0);
        EXPECT_TRUE(run.ended) << "seed " << seed << " stuck after: " << run.lastAction;
        for (const std::string& e : run.errors) ADD_FAILURE() << "seed " << seed << ": " << e;
    }
}

TEST(AutoplaySeeds, EachRunOfABatchHasItsOwnSeedAndTheFirstIsTheBatchs) {
    EXPECT_EQ(autoplay::RunSeed(12345, 0), 12345);
    EXPECT_NE(autoplay::RunSeed(12345, 1), autoplay::RunSeed(12345, 2));
    EXPECT_NE(autoplay::RunSeed(12345, 1), autoplay::RunSeed(12346, 1));
    EXPECT_GE(autoplay::RunSeed(12345, 3), 0);
}

}  // namespace
