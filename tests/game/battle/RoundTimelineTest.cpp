// The round's timeline: the coming round looked at ahead of time, then played for real, tick by tick
// and number by number; and the look ahead leaves the battle exactly as it found it.
#include <map>

#include "engine/core/Time.h"
#include "game/battle/RoundTimeline.h"
#include "game/buffs/BuffNames.h"
#include "game/combatants/MonsterFixture.h"

namespace {

// The name doubles as the key under which Begin records the resolving tick, so it has to be unique
// across both sides of a mix; hence "MHit2" beside "MHit2b". The cost is also the number of ticks
// the card takes to pay off.
struct Queued {
    std::string name;
    const char* cls;
    int consume;
};

// One round to set up: both lists are in queue order, so a card's tick is the sum of the costs up
// to and including its own.
struct Mix {
    const char* title;
    std::vector<Queued> player;
    std::vector<Queued> monster;
    // Small values let the monster fall inside the round, as the mix with 4 does on tick 2.
    int monsterHealth = 40;
    // Set up after the battle opens, before anything is queued.
    std::function<void(Player&, Monster&)> buffs = [](Player&, Monster&) {};
};

// GoogleTest finds this overload by argument-dependent lookup and prints the title for a failing
// parameter; without it the struct would be dumped as raw bytes.
void PrintTo(const Mix& m, std::ostream* os) { *os << m.title; }

// Health and shield of both sides.
struct Sides {
    // Player's health and shield, then the monster's. Now() and the forecast sum fill these by
    // position, so the order matters.
    float ph, ps, mh, ms;
};

// Begin builds the battle, queues the player's cards and starts recording; a test then calls
// Predict, and PlayRound plays the same queues so that the records can be held against the
// forecast. Predict has to come before PlayRound, which spends the queues.
class RoundTimelineTest : public MonsterTest {
protected:
    // Opens a battle with one monster and leaves it in the planning phase with the player's cards
    // queued in the order given. Buffs go on before the queueing, so both the forecast and the
    // played round start from them.
    void Begin(const Mix& mix) {
        const int kinds = static_cast<int>(mix.player.size());
        for (int i = 0; i < kinds; ++i) {
            const Queued& q = mix.player[static_cast<size_t>(i)];
            // The first kind fills the deck up to the six cards of a deal: three kinds give 4 + 1
            // + 1. Every named card is then sure to be in hand when InHand looks for it.
            PlayerCard(q.name, q.cls, q.consume, i == 0 ? 7 - kinds : 1);  // the whole deck is the hand
        }
        std::vector<std::string> group;
        for (const Queued& q : mix.monster) {
            CardOfClass(q.name, q.cls, q.consume);
            group.push_back(q.name);
        }
        // The single group holds all the monster's cards, so there is no other group to pick from.
        MonsterTemplate({.name = "Foe", .groups = {group}, .minValue = mix.monsterHealth, .maxValue = mix.monsterHealth + 1});
        BuildMonsterBattle();
        CommonRoom({"Foe"}, {1});
        Open();
        monster = Active();
        ASSERT_NE(monster.get(), nullptr);
        // Heard before the buffs' own listeners: a tick's changes start with its buffs.
        auto& events = EventCenterMgr::GetInstance();
        // Stores the clock's count at the moment of resolving. A card that never resolves gets no
        // entry, which the comparison reads as tick 0.
        events.AddEventListener<BaseCard*>("CheckSameTimeCard", &owner_, "rec",
                                           [this](BaseCard* c) { resolvedAt[c->cardName] = clock->count; });
        // Raised once per tick, so entry 0 is the state before tick 1, entry 1 the state before
        // tick 2, and so on.
        events.AddEventListener("结算buff", &owner_, "rec", [this] { tickStarts.push_back(Now()); });
        mix.buffs(*player, *monster.get());
        for (const Queued& q : mix.player) ASSERT_TRUE(Queue(InHand(q.name))) << q.name;
    }
    // A fallen monster may be gone: it reads as 0 health and 0 shield.
    Sides Now() const {
        const Monster* m = monster.get();
        return {player->curHealth(), player->def, m ? m->curHealth() : 0, m ? m->def : 0};
    }

    // Plays the round for real; Begin listens for the tick on which each card resolves and for what
    // changed between the starts of consecutive ticks (the last window runs to just before the round's end).
    void PlayRound() {
        // The first tick comes at once on the confirm and the others a second apart, so the sixth
        // falls at about 5 seconds and the round ends at about 6. Stopping at 5.9 lets the sixth
        // tick's cards resolve but keeps the round end's own changes out of the last snapshot.
        Confirm();
        w.Play(5.9);
        // Closes the last tick's window: a round of N ticks leaves N + 1 snapshots.
        tickStarts.push_back(Now());
        EventCenterMgr::GetInstance().RemoveEventListeners(&owner_);
    }

    // Yields null once the monster's object is destroyed, so it is tested before each reading in
    // Now().
    engine::Ref<Monster> monster;
    std::map<std::string, int> resolvedAt;
    std::vector<Sides> tickStarts;
    // Only its address is used, as the key under which the listeners are added and removed
    // together.
    int owner_ = 0;
};

class RoundTimelineMixes : public RoundTimelineTest, public testing::WithParamInterface<Mix> {};

// No chance in these mixes: every tick and every number of the forecast is what the round then does.
TEST_P(RoundTimelineMixes, ForecastEqualsTheRoundPlayed) {
    const Mix& mix = GetParam();
    Begin(mix);
    // Taken while everything is still queued and unpaid, so the forecast covers ticks 1 to 6.
    const RoundForecast forecast = RoundTimeline::Predict();
    ASSERT_TRUE(forecast.valid);
    EXPECT_FALSE(forecast.chance);
    PlayRound();

    // One entry for each card queued at the start, whether or not it resolves. The stun mix still
    // expects 3 + 2 = 5, since the two cards dealt in mid-round add none.
    ASSERT_EQ(forecast.cards.size(), mix.player.size() + mix.monster.size());
    for (const ForecastCard& card : forecast.cards) {
        SCOPED_TRACE(card.cardName);
        auto it = resolvedAt.find(card.cardName);
        EXPECT_EQ(card.tick, it == resolvedAt.end() ? 0 : it->second);
    }
    // Each tick's change of both sides is what the cards finishing on it were forecast to do; a fallen
    // monster ends the ticks.
    const int ticks = static_cast<int>(tickStarts.size()) - 1;
    // monsterFalls is the tick of the fall, or 0 when the monster survives. In the last mix the
    // strike of cost 2 kills on tick 2, so two ticks are expected instead of six.
    EXPECT_EQ(ticks, forecast.monsterFalls ? forecast.monsterFalls : 6);
    for (int tick = 1; tick <= ticks; ++tick) {
        SCOPED_TRACE(testing::Message() << "tick " << tick);
        const ForecastSides& buffs = forecast.buffs[static_cast<size_t>(tick)];
        // With no chance in the mix the low ends stand for the whole range here and below.
        Sides forecastDelta{static_cast<float>(buffs.playerHealth.low), static_cast<float>(buffs.playerShield.low),
                            static_cast<float>(buffs.monsterHealth.low), static_cast<float>(buffs.monsterShield.low)};
        for (const ForecastCard* c : forecast.CardsAt(tick)) {
            const ForecastEffect& e = c->effect;
            // Effects are told from the card's own side, so a monster card's "foe" is the player.
            // Losses are negative and simply add up with the buffs' changes.
            forecastDelta.ph += static_cast<float>(c->isPlayer ? e.selfHealth.low : e.foeHealth.low);
            forecastDelta.ps += static_cast<float>(c->isPlayer ? e.selfShield.low : e.foeShield.low);
            forecastDelta.mh += static_cast<float>(c->isPlayer ? e.foeHealth.low : e.selfHealth.low);
            forecastDelta.ms += static_cast<float>(c->isPlayer ? e.foeShield.low : e.selfShield.low);
        }
        // Snapshots count from 0 and ticks from 1, so tick 1 is the change from entry 0 to entry
        // 1.
        const Sides& a = tickStarts[static_cast<size_t>(tick - 1)];
        const Sides& b = tickStarts[static_cast<size_t>(tick)];
        EXPECT_FLOAT_EQ(forecastDelta.ph, b.ph - a.ph);
        EXPECT_FLOAT_EQ(forecastDelta.ps, b.ps - a.ps);
        EXPECT_FLOAT_EQ(forecastDelta.mh, b.mh - a.mh);
        EXPECT_FLOAT_EQ(forecastDelta.ms, b.ms - a.ms);
    }
    const Sides end = Now();
    EXPECT_EQ(forecast.end.playerHealth.low, static_cast<int>(end.ph));
    EXPECT_EQ(forecast.end.playerShield.low, static_cast<int>(end.ps));
    EXPECT_EQ(forecast.end.monsterHealth.low, static_cast<int>(end.mh));
    EXPECT_EQ(forecast.end.monsterShield.low, static_cast<int>(end.ms));
    EXPECT_TRUE(w.Errors().empty());
}

// Costs add up to ticks: in the first mix the player's 2, 1, 3 resolve on 2, 3 and 6 and the
// monster's 3, 2 on 3 and 5, which makes tick 3 the clash. Keep each side's sum within 6 if all
// its cards are meant to resolve.
INSTANTIATE_TEST_SUITE_P(
    Rounds, RoundTimelineMixes,
    testing::Values(
        Mix{"strikes and shields, a clash on tick 3 won by the higher cost",
            {{"Strike2", "Card_Normal_Atk_A_001", 2}, {"Guard1", "Card_Normal_Skill_A_002", 1}, {"Hit3", "Card_Normal_Atk_B_017", 3}},
            {{"MHit3", "Card_Normal_Atk_A_001", 3}, {"MGuard2", "Card_Normal_Skill_A_002", 2}}},
        Mix{"power and a fragile monster; the player's skill aims against an attack on the same tick",
            {{"Strike1", "Card_Normal_Atk_A_001", 1}, {"Guard2", "Card_Normal_Skill_A_002", 2}, {"Strike3", "Card_Normal_Atk_A_001", 3}},
            {{"MHit3", "Card_Normal_Atk_A_001", 3}, {"MHit1", "Card_Normal_Atk_A_001", 1}},
            40,
            [](Player& p, Monster& m) {
                p.baseAtk = 2;
                p.AddOrIncreaseBuff(BuffName::power, 2);
                p.AddOrIncreaseBuff(BuffName::shield, 1);
                m.AddOrIncreaseBuff(BuffName::fragile, 2);
            }},
        Mix{"a four-hit strike that heals, against a weakened monster with a shield",
            {{"Bite4", "Card_Normal_Atk_B_011", 4}, {"Strike2", "Card_Normal_Atk_A_001", 2}},
            {{"MGuard1", "Card_Normal_Skill_A_002", 1}, {"MHit2", "Card_Normal_Atk_A_001", 2}, {"MHit2b", "Card_Normal_Atk_A_001", 2}},
            40,
            [](Player& p, Monster& m) {
                // Health is lowered first so that the strike's healing has room to show.
                p.SetCurHealth(60);
                m.def = 4;
                m.AddOrIncreaseBuff(BuffName::weak, 1);
            }},
        Mix{"bleeding and poison on the monster, recovery on a hurt player; a twelve-point strike adds bleeding",
            {{"Rend3", "Card_Normal_Atk_B_006", 3}, {"Guard1", "Card_Normal_Skill_A_002", 1}},
            {{"MHit2", "Card_Normal_Atk_A_001", 2}, {"MHit3", "Card_Normal_Atk_A_001", 3}},
            60,
            [](Player& p, Monster& m) {
                p.SetCurHealth(50);
                p.AddOrIncreaseBuff(BuffName::recover, 2);
                m.AddOrIncreaseBuff(BuffName::blood, 1);
                m.AddOrIncreaseBuff(BuffName::poisoning, 2);
            }},
        Mix{"a stun deals two cards into the monster's queue after its first card has gone",
            {{"Guard1", "Card_Normal_Skill_A_002", 1}, {"Stun3", "Card_Normal_Atk_B_002", 3}, {"Strike2", "Card_Normal_Atk_A_001", 2}},
            {{"MHit3", "Card_Normal_Atk_A_001", 3}, {"MHit2", "Card_Normal_Atk_A_001", 2}},
            60},
        Mix{"the monster falls on tick 2: its queue and the rest of the player's go unplayed",
            {{"Strike2", "Card_Normal_Atk_A_001", 2}, {"Strike3", "Card_Normal_Atk_A_001", 3}},
            {{"MHit4", "Card_Normal_Atk_A_001", 4}},
            4}));

TEST_F(RoundTimelineTest, ChanceShowsAsARangeThatHoldsTheRealOutcome) {
    // The fox spirit's strike is drawn from 1 to 3 when the card starts.
    Begin({"", {{"Guard1", "Card_Normal_Skill_A_002", 1}}, {{"Claw2", "Card_Normal_M_N_107_003", 2}}});
    const RoundForecast forecast = RoundTimeline::Predict();
    ASSERT_TRUE(forecast.valid);
    EXPECT_TRUE(forecast.chance);
    // The monster's cards follow the player's in the list, so the last entry is the claw.
    const ForecastCard& claw = forecast.cards.back();
    EXPECT_EQ(claw.cardName, "Claw2");
    EXPECT_EQ(claw.tick, 2);
    // The guard's 3 shield takes 1 to 3 of it; the health is never touched.
    EXPECT_EQ(claw.effect.foeShield, (ForecastRange{-3, -1}));
    EXPECT_EQ(claw.effect.foeHealth, (ForecastRange{0, 0}));
    PlayRound();
    // The draw can land anywhere in the range, so the result is held between the bounds: 3 shield
    // less 1 to 3 leaves 0 to 2.
    EXPECT_GE(static_cast<int>(player->def), forecast.end.playerShield.low);
    EXPECT_LE(static_cast<int>(player->def), forecast.end.playerShield.high);
}

TEST_F(RoundTimelineTest, AClashIsForecastWithTheRuleThatSettlesIt) {
    Begin({"", {{"Strike2", "Card_Normal_Atk_A_001", 2}, {"Guard2", "Card_Normal_Skill_A_002", 2}},
           {{"MHit2", "Card_Normal_Atk_A_001", 2}, {"MHit1", "Card_Normal_Atk_A_001", 1}, {"MHit1b", "Card_Normal_Atk_A_001", 1}}});
    const RoundForecast forecast = RoundTimeline::Predict();
    // The player's cards resolve on ticks 2 and 4, the monster's on 2, 3 and 4. Tick 3 has a
    // monster card alone and so no clash. On tick 4 the costs are 2 and 1, yet the skill against
    // an attack is settled by aiming, not by cost.
    ASSERT_EQ(forecast.clashes.size(), 2u);
    EXPECT_EQ(forecast.clashes[0].tick, 2);
    EXPECT_EQ(forecast.clashes[0].rule, ClashRule::equalCost);
    EXPECT_EQ(forecast.clashes[1].tick, 4);
    EXPECT_EQ(forecast.clashes[1].rule, ClashRule::playerAims);
    ASSERT_NE(forecast.ClashAt(4), nullptr);
    EXPECT_EQ(forecast.ClashAt(3), nullptr);
}

// The look ahead spends nothing of the battle's: no log line, no event heard here, no random draw, no
// object, no change of time, of the combatants, of the queues or of the run's data.
TEST_F(RoundTimelineTest, TheBattleIsLeftAsItWas) {
    Begin({"", {{"Strike2", "Card_Normal_Atk_A_001", 2}, {"Hit3", "Card_Normal_Atk_B_017", 3}},
           {{"MHit3", "Card_Normal_Atk_A_001", 3}, {"Claw2", "Card_Normal_M_N_107_003", 2}}});
    player->AddOrIncreaseBuff(BuffName::temporary_force, 2);
    monster.get()->AddOrIncreaseBuff(BuffName::blood, 2);
    // Runs a frame before the baseline is taken, so that changes from the setup are not blamed on
    // the look ahead.
    w.Step(1);
    std::vector<std::string> heard;
    // The listeners capture locals by reference, so they are removed through this key before the
    // test returns.
    int owner = 0;
    auto& events = EventCenterMgr::GetInstance();
    for (const char* name : {"CheckSameTimeCard", "PlayerUseCard", "MonsterUseCard", "PlayerAimTrigger", "EnemyAimTrigger"})
        events.AddEventListener<BaseCard*>(name, &owner, "rec", [&heard, name](BaseCard*) { heard.push_back(name); });
    for (const char* name : {"结算buff", "玩家卡牌消耗", "更新BUFFUI", "人物死了"})
        events.AddEventListener(name, &owner, "rec", [&heard, name] { heard.push_back(name); });

    const size_t logLines = w.log().size();
    const size_t objects = w.world().objectCount();
    const auto time = engine::Time::Save();
    const Sides before = Now();
    const int money = GameDataMgr::GetInstance().GetMoney();
    const int playerBuffs = static_cast<int>(player->buffDic.size());
    std::vector<int> countdowns;
    for (auto& card : deck().playerSelectedCards) countdowns.push_back(card->curHealth);
    // Seeding before Predict and again after it makes both draws the first of the same sequence;
    // had Predict drawn even once, the first value would come from further along.
    engine::Random::InitState(77);

    const RoundForecast forecast = RoundTimeline::Predict();
    ASSERT_TRUE(forecast.valid);
    const int afterPredict = engine::Random::Range(0, 1 << 30);
    engine::Random::InitState(77);
    EXPECT_EQ(afterPredict, engine::Random::Range(0, 1 << 30)) << "a draw was taken from the shared source";

    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(w.log().size(), logLines);
    EXPECT_EQ(w.world().objectCount(), objects);
    EXPECT_EQ(engine::Time::timeAsDouble, time.timeAsDouble);
    EXPECT_EQ(engine::Time::frameCount, time.frameCount);
    // Compared by address: the globals must point at this battle's own objects, not at equal
    // copies.
    EXPECT_EQ(&engine::World::Current(), &w.world());
    EXPECT_EQ(TimeManager::Instance, clock);
    EXPECT_EQ(HandleDuelManager::instance, duel);
    const Sides after = Now();
    EXPECT_EQ(after.ph, before.ph);
    EXPECT_EQ(after.ps, before.ps);
    EXPECT_EQ(after.mh, before.mh);
    EXPECT_EQ(after.ms, before.ms);
    EXPECT_EQ(GameDataMgr::GetInstance().GetMoney(), money);
    EXPECT_EQ(static_cast<int>(player->buffDic.size()), playerBuffs);
    std::vector<int> countdownsAfter;
    for (auto& card : deck().playerSelectedCards) countdownsAfter.push_back(card->curHealth);
    EXPECT_EQ(countdownsAfter, countdowns);
    EXPECT_EQ(monster.get()->ownedCard.size(), 2u);

    // And the battle plays on as ever.
    events.RemoveEventListeners(&owner);
    Confirm();
    // Ticks at 0, 1, 2 and 3 seconds make four.
    w.Play(3.5);
    EXPECT_EQ(clock->count, 4);
    EXPECT_TRUE(w.Errors().empty());
}

TEST_F(RoundTimelineTest, AHaltedRoundIsForecastFromTheTickItResumesAt) {
    Begin({"", {{"Strike3", "Card_Normal_Atk_A_001", 3}, {"Strike2", "Card_Normal_Atk_A_001", 2}}, {{"MHit1", "Card_Normal_Atk_A_001", 1}}});
    Confirm();
    ASSERT_TRUE(w.RunUntil([&] { return clock->count == 2; }, 5));
    clock->executeTimeCount = false;  // as a monster's death halts it
    // Outlasts the second the halted routine was still waiting, so the forecast is made with the
    // clock at rest on 2.
    w.Play(1.2);
    const RoundForecast forecast = RoundTimeline::Predict();
    // Two ticks are spent, so the next is 3. Strike3 has paid two of its three points and resolves
    // there; Strike2 then needs two more ticks and resolves on 5.
    EXPECT_EQ(forecast.firstTick, 3);
    ASSERT_EQ(forecast.cards.size(), 1u + 1u) << "the monster's card was played already";
    EXPECT_EQ(forecast.cards[0].cardName, "Strike3");
    EXPECT_EQ(forecast.cards[0].tick, 3);
    EXPECT_EQ(forecast.cards[1].cardName, "Strike2");
    EXPECT_EQ(forecast.cards[1].tick, 5);
}

}  // namespace
