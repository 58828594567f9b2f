// Whole fights against the hard encounters and the bosses from the real assets, played by the scripted
// player (hand cards clicked left to right while the budget allows, then confirm) with the deck a run
// brings to them, until the room's last monster is gone or the player falls.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "game/rundata/GameDataMgr.h"
#include "tests/game/GameServices.h"
#include "tests/game/battle/ScriptedPlayer.h"

namespace {

using Room = BattleHarness::Room;

struct HardCase {
    const char* name;
    battle_script::Encounter encounter;
    const battle_script::Deck* deck;
};
void PrintTo(const HardCase& c, std::ostream* os) { *os << c.name; }

const HardCase kHardCases[] = {
    {"M_H_1", {Room::Hard, 0}, &battle_script::MidRunDeck()},
    {"M_H_3", {Room::Hard, 1}, &battle_script::MidRunDeck()},
    {"M_H_4", {Room::Hard, 2}, &battle_script::MidRunDeck()},
    {"Trio", {Room::Hard, 3}, &battle_script::MidRunDeck()},
    {"M_B_1", {Room::Boss, 0}, &battle_script::BossDeck()},
    {"M_B_2", {Room::Boss, 1}, &battle_script::BossDeck()},
};

std::string CaseName(const ::testing::TestParamInfo<HardCase>& info) { return info.param.name; }

}  // namespace

// Many seeds per encounter: every fight comes to an end, won or lost, without an error and without the
// round clock stalling. It prints the encounter's record, the figures of assets/README.md's balance
// table; TICKDECK_SOAK_SEEDS raises the number of seeds (the table's figures used 100).
class HardFightSoak : public ::testing::TestWithParam<HardCase> {};

TEST_P(HardFightSoak, EveryFightEnds) {
    const char* env = std::getenv("TICKDECK_SOAK_SEEDS");
    const int seeds = env ? std::max(1, std::atoi(env)) : 6;
    int wins = 0, rounds = 0, allRounds = 0;
    double lost = 0;
    for (int seed = 1; seed <= seeds; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        game_test::ResetServices();
        {
            battle_script::Fight f(GetParam().encounter, static_cast<unsigned>(seed), *GetParam().deck);
            ASSERT_TRUE(f.Ready());
            EXPECT_TRUE(f.Play(1800)) << "neither side won; last log line: "
                                      << (f.w.log().empty() ? "" : f.w.log().back().text);
            for (const std::string& e : f.w.Errors()) ADD_FAILURE() << e;
            allRounds += f.rounds;
            if (f.over && !f.died) {
                ++wins;
                rounds += f.rounds;
                if (Player* player = f.player()) lost += 80 - player->curHealth();
            }
        }
        game_test::ResetServices();
    }
    std::printf("%s: won %d of %d, health lost %.1f of 80, %.1f rounds (means over the wins), %.1f rounds over all\n",
                GetParam().name, wins, seeds, wins ? lost / wins : 0.0, wins ? double(rounds) / wins : 0.0,
                double(allRounds) / seeds);
}

INSTANTIATE_TEST_SUITE_P(Encounters, HardFightSoak, ::testing::ValuesIn(kHardCases), CaseName);
