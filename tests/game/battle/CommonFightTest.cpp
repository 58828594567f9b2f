// Whole fights against the common groups from the real assets, played by the scripted player (hand
// cards clicked left to right while the budget allows, then confirm) until the room's last monster is
// gone or the player falls.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/ui/Button.h"
#include "game/battle/panels/ChooseCardRewardPanel.h"
#include "game/battle/panels/OneRoundOverPanel.h"
#include "game/rundata/GameDataMgr.h"
#include "tests/game/GameServices.h"
#include "tests/game/battle/ScriptedPlayer.h"

namespace {

struct FightCase {
    int group;
    unsigned seed;
};
void PrintTo(const FightCase& c, std::ostream* os) { *os << "group " << c.group; }

class CommonFight : public ::testing::TestWithParam<FightCase> {
protected:
    CommonFight() { game_test::ResetServices(); }
    ~CommonFight() override { game_test::ResetServices(); }
};

}  // namespace

TEST_P(CommonFight, TheScriptedPlayerFightsTheGroupToItsEnd) {
    battle_script::Fight f(GetParam().group, GetParam().seed);
    ASSERT_TRUE(f.Ready());
    const bool ended = f.Play();
    EXPECT_TRUE(ended) << "last log line: " << (f.w.log().empty() ? "" : f.w.log().back().text);
    EXPECT_TRUE(f.over);
    EXPECT_FALSE(f.died);
    Player* player = f.player();
    ASSERT_NE(player, nullptr);
    EXPECT_GT(player->curHealth(), 0);
    EXPECT_EQ(GameDataMgr::GetInstance().GetInitialHp(), static_cast<int>(player->curHealth()));
    for (const std::string& e : f.w.Errors()) ADD_FAILURE() << e;
}

// The seeds are ones the script wins; it loses group 2 about one time in ten.
INSTANTIATE_TEST_SUITE_P(Groups, CommonFight,
                         ::testing::Values(FightCase{1, 11}, FightCase{2, 20}, FightCase{3, 33}, FightCase{4, 44}),
                         [](const auto& info) { return "Group" + std::to_string(info.param.group); });

// A fight that ends by a flight (the treasure toad lures itself away before the scripted player can
// finish it) and one that ends by a kill: either way the run keeps the health the player fought down
// to, and the end panel's reward can be taken.
TEST(CommonFightEnding, AFlightAndAKillBothKeepThePlayersHealthAndOfferTheReward) {
    struct Case {
        int group;
        unsigned seed;
        bool byFlight;
    };
    for (const Case c : {Case{3, 2, true}, Case{1, 3, false}}) {  // seeds in which the player is hurt
        SCOPED_TRACE("group " + std::to_string(c.group));
        game_test::ResetServices();
        {
            battle_script::Fight f(c.group, c.seed);
            ASSERT_TRUE(f.Ready());
            const int startHealth = GameDataMgr::GetInstance().GetInitialHp();
            ASSERT_TRUE(f.Play());
            ASSERT_FALSE(f.died);
            EXPECT_EQ(f.fled, c.byFlight);
            Player* player = f.player();
            ASSERT_NE(player, nullptr);
            EXPECT_LT(player->curHealth(), static_cast<float>(startHealth)) << "the player took damage";
            EXPECT_EQ(GameDataMgr::GetInstance().GetInitialHp(), static_cast<int>(player->curHealth()));
            ASSERT_TRUE(TimeManager::Instance->isOver);

            // The end panel's reward: three cards offered, one taken into the collection.
            f.w.Step(2);
            auto* panel = f.w.world().FindObjectOfType<OneRoundOverPanel>();
            ASSERT_NE(panel, nullptr);
            panel->btnEventChooseCard->onClick.Invoke();
            ChooseCardRewardPanel* reward = panel->chooseCardPanel.get();
            ASSERT_NE(reward, nullptr);
            ASSERT_FALSE(reward->cards.empty());
            engine::GameObject* offered = reward->cards.front().get();
            const std::string name = offered->name;
            auto& data = GameDataMgr::GetInstance();
            const int* had = data.GetCardDic().Find(data.prefix + name);
            const int before = had ? *had : 0;
            const int power = TimeManager::Instance->curPower;
            f.w.Step(1);
            engine::PointerEventData tap;
            offered->GetComponent<CardClickHandler>()->OnPointerClick(tap);
            const int* now = data.GetCardDic().Find(data.prefix + name);
            EXPECT_EQ(now ? *now : 0, before + 1);
            EXPECT_EQ(TimeManager::Instance->curPower, power) << "a reward never enters the play queue";
            for (const std::string& e : f.w.Errors()) ADD_FAILURE() << e;
        }
        game_test::ResetServices();
    }
}

// Many seeds per group: every fight comes to an end, won or lost, without an error and without the
// round clock stalling. It also prints the group's record, the figures of assets/README.md's balance
// table; TICKDECK_SOAK_SEEDS raises the number of seeds (the table's figures used 100).
class CommonFightSoak : public ::testing::TestWithParam<int> {};

TEST_P(CommonFightSoak, EveryFightEnds) {
    const char* env = std::getenv("TICKDECK_SOAK_SEEDS");
    const int seeds = env ? std::max(1, std::atoi(env)) : 12;
    int wins = 0, rounds = 0;
    double healthLeft = 0;
    for (int seed = 1; seed <= seeds; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const battle_script::FightRecord r = battle_script::PlayOnce({BattleHarness::Room::Common, GetParam()}, seed);
        ASSERT_TRUE(r.ready);
        EXPECT_TRUE(r.ended) << "neither side won; last log line: " << r.lastLine;
        for (const std::string& e : r.errors) ADD_FAILURE() << e;
        if (!r.won) continue;
        ++wins;
        rounds += r.rounds;
        healthLeft += r.health;
    }
    std::printf("group %d: won %d of %d, health left %.1f of 80, %.1f rounds (means over the wins)\n", GetParam(),
                wins, seeds, wins ? healthLeft / wins : 0.0, wins ? double(rounds) / wins : 0.0);
    EXPECT_GT(wins, 0) << "the starter deck should win some fights against every group";
}

INSTANTIATE_TEST_SUITE_P(Groups, CommonFightSoak, ::testing::Values(1, 2, 3, 4),
                         [](const auto& info) { return "Group" + std::to_string(info.param); });
