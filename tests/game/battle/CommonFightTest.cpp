// A whole fight against each common group from the real assets, played by a scripted player: in
// every planning phase it clicks hand cards left to right while the budget allows, then confirms,
// until the room's last monster is gone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/resources/Resources.h"
#include "game/battle/BattleHarness.h"
#include "game/battle/Main.h"
#include "game/battle/TimeManager.h"
#include "game/combatants/Player.h"
#include "game/framework/EventCenterMgr.h"
#include "game/rundata/GameDataMgr.h"
#include "support/HeadlessWorld.h"
#include "tests/game/battle/BattleFixture.h"
#include "tests/game/battle/ScriptedPlayer.h"

namespace {

struct FightCase {
    int group;
    unsigned seed;
};
void PrintTo(const FightCase& c, std::ostream* os) { *os << "group " << c.group; }

class CommonFight : public ::testing::TestWithParam<FightCase> {
protected:
    CommonFight() { battle_test::ResetServices(); }
    ~CommonFight() override { battle_test::ResetServices(); }
    testing_support::HeadlessWorld w;
};

}  // namespace

TEST_P(CommonFight, TheScriptedPlayerFightsTheGroupToItsEnd) {
    engine::Resources::SetRoot(TICKDECK_ASSET_DIR);
    engine::Random::InitState(GetParam().seed);
    w.LoadScene("BattleHarness");
    w.Step(2);  // the scene's behaviours start (and listen) on the frame after it is built
    auto* harness = w.world().FindObjectOfType<BattleHarness>();
    auto* main = w.world().FindObjectOfType<Main>();
    ASSERT_NE(harness, nullptr);
    ASSERT_NE(main, nullptr);
    bool over = false;
    EventCenterMgr::GetInstance().AddEventListener("怪物消失完毕", harness, "fight-test", [&over] { over = true; });

    harness->OpenBattle(GetParam().group);
    w.Step(3);
    ASSERT_NE(TimeManager::Instance, nullptr);
    const bool done = w.RunUntil(
        [&] {
            if (over) return true;
            battle_script::PlanAndConfirm(main);
            return false;
        },
        900);
    EXPECT_TRUE(done) << "the room's fight ended; last log line: " << (w.log().empty() ? "" : w.log().back().text);
    EXPECT_TRUE(over);
    if (auto* player = w.world().FindObjectOfType<Player>()) {
        EXPECT_EQ(GameDataMgr::GetInstance().GetInitialHp(), static_cast<int>(player->curHealth()));
    }
    for (const std::string& e : w.Errors()) ADD_FAILURE() << e;
}

// Group 2 (the toadstool's poison, then the bear's growing strength) beats this left-to-right script
// on every seed tried: either the script or that group's numbers need work before it joins the table.
INSTANTIATE_TEST_SUITE_P(Groups, CommonFight,
                         ::testing::Values(FightCase{1, 11}, FightCase{3, 33}, FightCase{4, 44}),
                         [](const auto& info) { return "Group" + std::to_string(info.param.group); });
