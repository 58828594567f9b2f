// A bot's run, taped as it is played, replays from its share code to the same run: the same state at
// every round, the same end, and the same code again.
#include <gtest/gtest.h>

#include "app/autoplay/Autoplay.h"
#include "engine/resources/Resources.h"
#include "game/replay/Replay.h"
#include "game/replay/ShareCode.h"
#include "tests/game/GameServices.h"

namespace {

class Replay : public ::testing::Test {
protected:
    Replay() { engine::Resources::SetRoot(TICKDECK_ASSET_DIR); }
    ~Replay() override { game_test::ResetServices(); }
};

TEST_F(Replay, ABotRunsCodeReplaysToTheSameRun) {
    const struct {
        int32_t seed;
        const char* seedName;  // empty: drawn by the map
    } runs[] = {{3, ""}, {6, ""}, {1, "ABC"}};  // a won run, a death, a run on a given seed name
    for (const auto& [seed, seedName] : runs) {
        SCOPED_TRACE(seed);
        const autoplay::RunRecord run = autoplay::PlayRun(seed, seedName);
        ASSERT_TRUE(run.ended) << run.lastAction;
        ASSERT_FALSE(run.shareCode.empty());
        ASSERT_GT(run.stateLines.size(), 20u) << "the rounds' planning is seen";
        const ShareCodeRead read = DecodeShareCode(run.shareCode);
        ASSERT_TRUE(read.tape) << read.error;
        EXPECT_EQ(read.tape->rngSeed, seed);
        EXPECT_EQ(read.tape->seedName, run.seedName);
        EXPECT_EQ(read.tape->seedNameGiven, *seedName != 0);
        EXPECT_EQ(run.stateLines.back().substr(0, 8), run.result == autoplay::RunResult::Won ? "end won " : "end died");

        const Replayed again = ReplayHeadless(*read.tape);
        ASSERT_TRUE(again.ended);
        EXPECT_EQ(again.won, run.result == autoplay::RunResult::Won);
        EXPECT_EQ(again.stateLines, run.stateLines);
        EXPECT_EQ(again.code, run.shareCode) << "the replay tapes the same run";
    }
}

}  // namespace
