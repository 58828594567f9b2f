// The run player's decisions on plain views of the screen: the round's plan against the monster's
// queue, the reward, the merchant's removal.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/autoplay/Policy.h"

namespace {

using autoplay::HandCard;
using autoplay::QueuedMonsterCard;
using autoplay::RoundView;

HandCard Strike() { return {.name = "A_001", .attack = true, .cost = 2}; }
HandCard Guard() { return {.name = "A_002", .skill = true, .cost = 1}; }

// Each queued card's left counts from the card before it, so lefts of 2 and 2 finish on ticks 2
// and 4. The hand costs 3 * 2 + 3 * 1 = 9 in all, more than the six ticks a plan may take, so the
// planner has to choose.
RoundView Round(std::vector<QueuedMonsterCard> queue, float monsterHealth = 40) {
    RoundView v;
    v.hand = {Strike(), Guard(), Strike(), Guard(), Strike(), Guard()};
    v.monsterQueue = std::move(queue);
    v.player = {.health = 60, .maxHealth = 80};
    v.monster = {.health = monsterHealth, .maxHealth = 40};
    return v;
}

// The tick on which each planned card is paid out, and whether it is a guard.
std::vector<std::pair<int, bool>> Finishes(const RoundView& v, const std::vector<size_t>& plan) {
    std::vector<std::pair<int, bool>> out;
    // Costs add up from the power already queued: with none queued, a strike and then a guard
    // finish on ticks 2 and 3.
    int tick = v.queuedPower;
    for (size_t i : plan) out.emplace_back(tick += v.hand[i].cost, v.hand[i].skill);
    return out;
}

// Several orders can reach tick 4 with a guard, such as strike, guard, guard on ticks 2, 3 and 4,
// so the test asks for a guard there and not for one fixed plan.
TEST(Policy, AGuardIsTimedToMeetTheStrikeOnItsTick) {
    // A strike of 10 paid out on tick 4, after a skill on tick 2.
    const RoundView v = Round({{.attack = false, .left = 2, .shield = 4}, {.attack = true, .left = 2, .damage = 10}});
    const auto finishes = Finishes(v, autoplay::policy::PlanRound(v));
    bool met = false;
    int spent = 0;
    for (const auto& [tick, guard] : finishes) {
        met = met || (guard && tick == 4);
        // Ticks only rise along the plan, so the last one kept is the time the whole plan takes.
        spent = tick;
    }
    EXPECT_TRUE(met) << "no guard finishes on the strike's tick";
    EXPECT_LE(spent, 6) << "the plan runs into the next round";
}

TEST(Policy, NoGuardWhereNoStrikeComesAndStrikesFirstAtAMonsterNearlyDead) {
    const RoundView calm = Round({{.attack = false, .left = 3, .shield = 5}, {.attack = false, .left = 3, .shield = 5}});
    for (const auto& [tick, guard] : Finishes(calm, autoplay::policy::PlanRound(calm)))
        EXPECT_FALSE(guard) << "a guard on tick " << tick << " against a monster that never strikes";

    // A strike of 15 on tick 6 and a monster 4 from death: the first card kills it.
    const RoundView low = Round({{.attack = true, .left = 6, .damage = 15}}, 4);
    const auto plan = autoplay::policy::PlanRound(low);
    // Has to stop the test on an empty plan, because front() on an empty vector is undefined.
    ASSERT_FALSE(plan.empty());
    EXPECT_TRUE(low.hand[plan.front()].attack);
}

TEST(Policy, RewardsThatFitAreTakenAndNoneIsTakenWhenNoneDoes) {
    const std::map<std::string, int> starter = {{"A_001", 5}, {"A_002", 4}, {"B_001", 1}, {"B_002", 1}, {"B_003", 1}};
    // The result is an index into the offer, so 1 means B_006; -1 below means that no card is
    // taken.
    EXPECT_EQ(autoplay::policy::ChooseReward({"B_027", "B_006", "B_019"}, starter), 1);
    std::map<std::string, int> thick = starter;
    thick["A_001"] = 20;
    // The deck now holds 29 cards against the starter's 12, with the offered B_027 already in it
    // twice.
    thick["B_027"] = 2;
    EXPECT_EQ(autoplay::policy::ChooseReward({"B_027", "B_013"}, thick), -1);
}

// The first four decks hold 11 cards, so one removal leaves exactly the ten that must stay; the
// last holds 10 and is refused even with money of 500.
TEST(Policy, TheMerchantsRemovalTakesStarterStrikesFirstAndNeverThinsADeckTooFar) {
    const struct {
        const char* what;
        std::map<std::string, int> deck;
        int money;
        std::string removed;
    } cases[] = {
        {"a starter strike while better strikes stand in", {{"A_001", 5}, {"A_002", 4}, {"B_006", 1}, {"B_033", 1}}, 200, "A_001"},
        {"a starter guard when only two strikes are left", {{"A_001", 2}, {"A_002", 4}, {"B_006", 1}, {"B_033", 1}, {"B_009", 3}}, 200, "A_002"},
        {"no better strikes: the guards go first", {{"A_001", 5}, {"A_002", 4}, {"B_001", 2}}, 200, "A_002"},
        {"the money is short", {{"A_001", 5}, {"A_002", 4}, {"B_006", 2}}, 110, ""},
        {"ten cards are the least a deck keeps", {{"A_001", 4}, {"A_002", 4}, {"B_006", 2}}, 500, ""},
    };
    // With 100 as the last argument, money of 200 allows a removal but 110 does not, so merely
    // covering that amount is not enough. An empty name means nothing is removed.
    for (const auto& c : cases) EXPECT_EQ(autoplay::policy::CardToRemove(c.deck, c.money, 100), c.removed) << c.what;
}

}  // namespace
