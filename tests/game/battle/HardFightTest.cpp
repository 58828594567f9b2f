// Whole fights against the hard encounters and the bosses from the real assets, played by the scripted
// player (hand cards clicked left to right while the budget allows, then confirm) with the deck a run
// brings to them, until the room's last monster is gone or the player falls.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "game/combatants/Monster.h"
#include "game/rundata/GameDataMgr.h"
#include "tests/game/GameServices.h"
#include "tests/game/battle/ScriptedPlayer.h"

namespace {

using Room = BattleHarness::Room;

struct HardCase {
    const char* name;
    battle_script::Encounter encounter;
    const battle_script::Deck* deck;
    unsigned seed;  // one the scripted player wins
};
void PrintTo(const HardCase& c, std::ostream* os) { *os << c.name; }

const HardCase kHardCases[] = {
    {"M_H_1", {Room::Hard, 0}, &battle_script::MidRunDeck(), 1},
    {"M_H_3", {Room::Hard, 1}, &battle_script::MidRunDeck(), 1},
    {"M_H_4", {Room::Hard, 2}, &battle_script::MidRunDeck(), 1},
    {"Trio", {Room::Hard, 3}, &battle_script::MidRunDeck(), 3},
    {"M_B_1", {Room::Boss, 0}, &battle_script::BossDeck(), 1},
    {"M_B_2", {Room::Boss, 1}, &battle_script::BossDeck(), 4},
};

std::string CaseName(const ::testing::TestParamInfo<HardCase>& info) { return info.param.name; }

}  // namespace

class HardFight : public ::testing::TestWithParam<HardCase> {
protected:
    HardFight() { game_test::ResetServices(); }
    ~HardFight() override { game_test::ResetServices(); }
};

// The whole fight, seeded: the room's last monster goes ("怪物消失完毕"), the run keeps the health the
// player fought down to, nothing is logged as an error. The trio comes one after another, in order.
TEST_P(HardFight, TheScriptedPlayerFightsTheEncounterToItsEnd) {
    battle_script::Fight f(GetParam().encounter, GetParam().seed, *GetParam().deck);
    ASSERT_TRUE(f.Ready());
    std::vector<std::string> deaths;
    EventCenterMgr::GetInstance().AddEventListener("怪物消失完毕", f.harness, "deaths", [&] {
        for (const auto& line : f.w.log())
            if (line.text.rfind("怪物 ", 0) == 0 && line.text.find(" 死亡") != std::string::npos) deaths.push_back(line.text);
    });
    ASSERT_TRUE(f.Play(1800)) << "last log line: " << (f.w.log().empty() ? "" : f.w.log().back().text);
    EXPECT_TRUE(f.over);
    EXPECT_FALSE(f.died);
    Player* player = f.player();
    ASSERT_NE(player, nullptr);
    EXPECT_GT(player->curHealth(), 0);
    EXPECT_EQ(GameDataMgr::GetInstance().GetInitialHp(), static_cast<int>(player->curHealth()));
    if (std::string(GetParam().name) == "Trio") {
        EXPECT_EQ(deaths, (std::vector<std::string>{"怪物 M_H_M1 死亡", "怪物 M_H_M2 死亡", "怪物 M_H_M3 死亡"}));
    } else {
        EXPECT_EQ(deaths, (std::vector<std::string>{"怪物 " + std::string(GetParam().name) + " 死亡"}));
    }
    for (const std::string& e : f.w.Errors()) ADD_FAILURE() << e;
}

INSTANTIATE_TEST_SUITE_P(Encounters, HardFight, ::testing::ValuesIn(kHardCases), CaseName);

// The fencing master grows by 3 after every round in which the player lost no health, and only then.
TEST(HardFightRounds, TheFencingMasterGrowsAfterARoundInWhichThePlayerLostNothing) {
    game_test::ResetServices();
    {
        battle_script::Fight f({Room::Hard, 2}, 5, battle_script::MidRunDeck());
        ASSERT_TRUE(f.Ready());
        engine::GameObject* enemy = engine::GameObject::FindWithTag("Enemy");
        ASSERT_NE(enemy, nullptr);
        ASSERT_EQ(enemy->name, "M_H_4");
        auto* fencer = enemy->GetComponent<Monster>();
        Player* player = f.player();
        const int grown = fencer->maxHealth + 3;
        auto playRound = [&](int round) {
            f.main->gamePanel->BtnConfirmClickEvent();  // no cards: only the monster plays
            return f.w.RunUntil([&] { return TimeManager::Instance->round == round && TimeManager::Instance->planCard; }, 10);
        };
        player->def = 500;  // nothing gets through
        ASSERT_TRUE(playRound(1));
        EXPECT_EQ(player->curHealth(), 80);
        EXPECT_EQ(fencer->maxHealth, grown);
        EXPECT_EQ(fencer->curHealth(), static_cast<float>(grown));
        player->def = 0;
        ASSERT_TRUE(playRound(2));
        EXPECT_LT(player->curHealth(), 80);
        EXPECT_EQ(fencer->maxHealth, grown);
        for (const std::string& e : f.w.Errors()) ADD_FAILURE() << e;
    }
    game_test::ResetServices();
}

// The spore queen's stone skin comes back thicker every round, so a deck that can neither break it
// nor be hurt through its own guards used to fight her for ever (the soak's seeds 140 and 930). Her
// age wears her down whatever her shield: a deck of nothing but guards outlasts her.
TEST(HardFightRounds, TheSporeQueenCannotHideBehindHerStoneSkinForEver) {
    const battle_script::Deck guards = {{"A_002", 12}};
    for (unsigned seed : {1u, 2u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const battle_script::FightRecord r = battle_script::PlayOnce({Room::Boss, 1}, seed, guards, 3600);
        ASSERT_TRUE(r.ready);
        EXPECT_TRUE(r.ended) << "neither side won; last log line: " << r.lastLine;
        EXPECT_TRUE(r.won);
        for (const std::string& e : r.errors) ADD_FAILURE() << e;
    }
}

// Many seeds per encounter: every fight comes to an end, won or lost, without an error and without the
// round clock stalling. It prints the encounter's record, the figures of assets/README.md's balance
// table; TICKDECK_SOAK_SEEDS raises the number of seeds (the table's figures used 100).
class HardFightSoak : public ::testing::TestWithParam<HardCase> {};

TEST_P(HardFightSoak, EveryFightEnds) {
    const char* env = std::getenv("TICKDECK_SOAK_SEEDS");
    const int seeds = env ? std::max(1, std::atoi(env)) : 6;
    int wins = 0, rounds = 0, allRounds = 0;
    double lost = 0, maxLost = 0;
    for (int seed = 1; seed <= seeds; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const battle_script::FightRecord r = battle_script::PlayOnce(GetParam().encounter, seed, *GetParam().deck, 1800);
        ASSERT_TRUE(r.ready);
        EXPECT_TRUE(r.ended) << "neither side won; last log line: " << r.lastLine;
        for (const std::string& e : r.errors) ADD_FAILURE() << e;
        allRounds += r.rounds;
        if (!r.won) continue;
        ++wins;
        rounds += r.rounds;
        lost += 80 - r.health;
        maxLost += 80 - r.maxHealth;  // the trio's festering
    }
    std::printf("%s: won %d of %d, health lost %.1f of 80, maximum health lost %.1f, %.1f rounds (means over the wins), "
                "%.1f rounds over all\n",
                GetParam().name, wins, seeds, wins ? lost / wins : 0.0, wins ? maxLost / wins : 0.0,
                wins ? double(rounds) / wins : 0.0, double(allRounds) / seeds);
}

INSTANTIATE_TEST_SUITE_P(Encounters, HardFightSoak, ::testing::ValuesIn(kHardCases), CaseName);
