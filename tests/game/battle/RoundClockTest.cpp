// The round clock played through the battle screen and the deck: six one-second ticks, one point
// paid per tick on the front of the play queue, the round end, and the single living Count.
#include "BattleFixture.h"

namespace {

using battle_test::CardSpec;

class RoundClock : public BattleTest {
protected:
    // A battle whose hand holds exactly the given cards (a pile smaller than the deal is dealt whole).
    void OpenWith(const std::vector<CardSpec>& cards) {
        for (const auto& c : cards) Card(c);
        BuildScene();
        OpenBattle();
    }
};

TEST_F(RoundClock, QueueOfTwoThreeOnePaysInOrder) {
    OpenWith({{"X2", 2}, {"X3", 3}, {"X1", 1}});
    ASSERT_TRUE(clock->planCard);
    for (const char* name : {"X2", "X3", "X1"}) ASSERT_TRUE(Queue(InHand(name))) << name;
    EXPECT_EQ(clock->curPower, 6);
    Record({"CheckSameTimeCard", "PlayerUseCard", "回合加一"});
    Confirm();
    EXPECT_FALSE(clock->planCard);
    EXPECT_TRUE(clock->executeTimeCount);

    w.Play(6.5);
    // Each card resolves on the frame after its last point, while the clock still shows that tick.
    const std::vector<std::string> expected = {"CheckSameTimeCard:X2@2", "PlayerUseCard:X2@2",
                                               "CheckSameTimeCard:X3@5", "PlayerUseCard:X3@5",
                                               "CheckSameTimeCard:X1@6", "PlayerUseCard:X1@6", "回合加一"};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(clock->curPower, 0);
    EXPECT_EQ(clock->count, 0);
    EXPECT_EQ(clock->round, 1);
    EXPECT_FALSE(clock->executeTimeCount);
    EXPECT_TRUE(clock->isFirst);
}

TEST_F(RoundClock, QueueAboveTheBudgetCarriesItsUnpaidPointsIntoTheNextRound) {
    OpenWith({{"X3", 3}, {"X2", 2}, {"Y3", 3}});
    ASSERT_TRUE(Queue(InHand("X3")));
    ASSERT_TRUE(Queue(InHand("X2")));
    BaseCard* last = InHand("Y3");
    ASSERT_TRUE(Queue(last));  // accepted at 5 of 6: the queue goes to 8
    EXPECT_EQ(clock->curPower, 8);
    Record({"PlayerUseCard"});
    Confirm();
    w.Play(6.5);

    EXPECT_EQ(seen, (std::vector<std::string>{"PlayerUseCard:X3@3", "PlayerUseCard:X2@5"}));
    // The round end left the queued card alone: still queued, still owing two points.
    ASSERT_EQ(deck().playerSelectedCards.size(), 1u);  // the sixth tick dropped X2 and paid Y3
    EXPECT_EQ(deck().playerSelectedCards.front().get(), last);
    EXPECT_EQ(last->curHealth, 2);
    EXPECT_EQ(clock->curPower, 2);

    // The next round starts with only four points of budget and pays the carried card first.
    ASSERT_TRUE(clock->planCard);
    Confirm();
    w.Play(2.5);
    EXPECT_EQ(seen.back(), "PlayerUseCard:Y3@2");
    EXPECT_EQ(clock->curPower, 0);
}

TEST_F(RoundClock, MoreCardsTwoDealsEightAndSpendsThePrepareStacks) {
    for (int i = 0; i < 12; ++i) Card({"C" + std::to_string(i), 1});
    BuildScene();
    player->AddOrIncreaseBuff("buff_prepare", 3);
    OpenBattle();
    ASSERT_EQ(deck().GetCards().size(), 6u);
    clock->moreCards = 2;
    Confirm();
    w.Play(6.2);
    EXPECT_EQ(deck().GetCards().size(), 8u);
    EXPECT_EQ(player->BuffLevel("buff_prepare"), 1);
    EXPECT_EQ(clock->moreCards, 0);
}

TEST_F(RoundClock, RoundEndStillRunsWhenTheSixthTickFallsOnAMonsterDeath) {
    for (int i = 0; i < 8; ++i) Card({"C" + std::to_string(i), 1});
    BuildScene();
    OpenBattle();
    auto firstHand = deck().GetCards();
    Record({"回合加一", "牌展开"});
    Confirm();
    ASSERT_TRUE(w.RunUntil([&] { return clock->count == 6; }, 10));
    // The monster dies during the sixth tick's wait: ticking stops, the fight is over.
    clock->executeTimeCount = false;
    engine::Destroy(enemy->gameObject());
    w.Play(1.2);

    // The round end spreads the new hand and counts the round; Main lays it out on the next frame.
    EXPECT_EQ(seen, (std::vector<std::string>{"牌展开", "回合加一", "牌展开"}));
    EXPECT_EQ(clock->round, 1);
    EXPECT_EQ(clock->count, 0);
    for (auto& old : firstHand) EXPECT_EQ(old, nullptr) << "the unplayed hand is cleared";
    EXPECT_EQ(deck().GetCards().size(), 6u);
}

// The battle closed during the sixth tick's wait, or the player dead mid-round: no further tick, no
// round end, no hand dealt to a screen that is gone or to a dead player, and no confirm restarts it.
TEST_F(RoundClock, ClosingTheBattleOrThePlayersDeathStopsTheRound) {
    enum class Stop { Close, Death };
    for (Stop stop : {Stop::Close, Stop::Death}) {
        SCOPED_TRACE(stop == Stop::Close ? "the battle closes at tick 6" : "the player dies at tick 3");
        game_test::ResetServices();
        auto& data = GameDataMgr::GetInstance();
        data.SetMaxHp(80);
        data.SetInitialHp(80);
        for (int i = 0; i < 8; ++i) Card({"C" + std::to_string(i), 1});
        BuildScene();
        OpenBattle();
        seen.clear();
        Record({"回合加一", "牌展开", "结算buff"});
        Confirm();
        const int at = stop == Stop::Close ? 6 : 3;
        ASSERT_TRUE(w.RunUntil([&] { return clock->count == at; }, 10));
        if (stop == Stop::Close) {
            EventCenterMgr::GetInstance().EventTrigger("退出战斗");
        } else {
            player->SetCurHealth(0);
        }
        w.Play(4);
        if (main->gamePanel) Confirm();
        w.Play(4);
        EXPECT_EQ(CountSeen("结算buff"), at) << "no tick after the stop";
        EXPECT_EQ(CountSeen("回合加一"), 0);
        EXPECT_EQ(CountSeen("牌展开"), 0) << "no new hand";
        EXPECT_EQ(clock->round, 0);
        EXPECT_FALSE(clock->executeTimeCount);
        EXPECT_FALSE(clock->planCard);
        EXPECT_TRUE(w.Errors().empty());
        for (const char* name : {"Canvas", "TimeManager", "Main"})
            if (engine::GameObject* obj = engine::GameObject::Find(name)) engine::Destroy(obj);
        w.Step(1);
    }
}

TEST_F(RoundClock, HaltedRoundResumesWithOneRoutine) {
    OpenWith({{"X6", 6}});
    BaseCard* card = InHand("X6");
    ASSERT_TRUE(Queue(card));
    Confirm();
    ASSERT_TRUE(w.RunUntil([&] { return clock->count == 3; }, 10));
    // A monster dies on tick 3; the next one enters before the halted routine's second is out.
    clock->executeTimeCount = false;
    w.Play(0.3);
    clock->isEnemyDie = true;
    Confirm();
    EXPECT_FALSE(clock->isEnemyDie);
    EXPECT_EQ(clock->count, 3) << "confirm must not start a second routine that ticks at once";
    w.Play(1.0);
    EXPECT_EQ(clock->count, 4);
    EXPECT_EQ(card->curHealth, 2);
    EXPECT_FALSE(clock->isFirst);
    w.Play(1.0);
    EXPECT_EQ(clock->count, 5);
    EXPECT_EQ(card->curHealth, 1);
}

TEST_F(RoundClock, ConfirmIsRefusedWhileOverOrExchanging) {
    OpenWith({{"X1", 1}});
    struct Case {
        bool TimeManager::*flag;
        const char* log;
    };
    for (const Case& c : {Case{&TimeManager::isOver, "结束,不处理点击事件"}, Case{&TimeManager::isChangeCard, "选卡不处理确认"}}) {
        SCOPED_TRACE(c.log);
        clock->*c.flag = true;
        Confirm();
        EXPECT_TRUE(w.Logged(c.log));
        EXPECT_TRUE(clock->planCard);
        EXPECT_FALSE(clock->executeTimeCount);
        clock->*c.flag = false;
    }
}

TEST_F(RoundClock, ScreenShowsTheRoundBarAndLabels) {
    for (int i = 0; i < 8; ++i) Card({"C" + std::to_string(i), 1});
    BuildScene();
    OpenBattle();
    GamePanel* panel = main->gamePanel.get();
    ASSERT_NE(panel->slider, nullptr);
    EXPECT_EQ(panel->textCardsNum->text, "2");  // 8 in the deck, 6 dealt
    Confirm();
    w.Play(2.1);  // three ticks
    EXPECT_FLOAT_EQ(panel->slider->value(), 3.0f / 6.0f);
    w.Play(4.0);
    EXPECT_EQ(panel->textRound->text, "Round: 1");
}

TEST_F(RoundClock, OmenCardsQueueThemselvesUntilSixIsQueued) {
    // Two omen cards of cost 4: the first queues at 0, the second at 4 (< 6), a third would stay.
    for (const char* name : {"U_003", "U_007", "U_008"}) Card({name, 4, "Omen"});
    Card({"X1", 1});
    BuildScene();
    OpenBattle();
    EXPECT_EQ(clock->curPower, 8);
    ASSERT_EQ(deck().playerSelectedCards.size(), 2u);
    GamePanel* panel = main->gamePanel.get();
    for (auto& queued : deck().playerSelectedCards) {
        EXPECT_TRUE(queued->isReady);
        EXPECT_EQ(queued->transform()->parent(), panel->readyArea->transform());
    }
    std::vector<std::string> hand;
    for (auto& c : deck().GetCards()) {
        hand.push_back(c->cardName);
        EXPECT_EQ(c->transform()->parent(), panel->HandCardArea->transform());
    }
    EXPECT_EQ(hand.size(), 2u);  // the omen card left over and X1
    EXPECT_TRUE(std::find(hand.begin(), hand.end(), "X1") != hand.end());
}

TEST_F(RoundClock, PetrochemicalShieldComesOnTheFirstTickOfEachRoundOnly) {
    for (int i = 0; i < 8; ++i) Card({"C" + std::to_string(i), 1});
    BuildScene();
    enemy->buffDic["buff_petrochemical"] = 4;
    OpenBattle();
    Confirm();
    EXPECT_FLOAT_EQ(enemy->def, 4);
    ASSERT_TRUE(w.RunUntil([&] { return clock->count == 3; }, 10));
    clock->executeTimeCount = false;  // a halt mid-round keeps isFirst cleared
    clock->isEnemyDie = true;
    Confirm();
    ASSERT_TRUE(w.RunUntil([&] { return clock->planCard; }, 10));
    EXPECT_FLOAT_EQ(enemy->def, 4);
    Confirm();
    EXPECT_FLOAT_EQ(enemy->def, 8);
}

TEST_F(RoundClock, AnM_H_4MonsterGrowsWhenThePlayerLostNoHealthThisRound) {
    struct Case {
        const char* monster;
        float lost;
        int growth;
    };
    for (const Case& c : {Case{"M_H_4(Clone)", 0, 3}, Case{"M_H_4(Clone)", 0.5f, 0}, Case{"M_N_1(Clone)", 0, 0}}) {
        SCOPED_TRACE(std::string(c.monster) + " lost " + std::to_string(c.lost));
        game_test::ResetServices();
        GameDataMgr::GetInstance().SetMaxHp(80);
        GameDataMgr::GetInstance().SetInitialHp(80);
        for (int i = 0; i < 8; ++i) Card({"C" + std::to_string(i), 1}, 0);
        GameDataMgr::GetInstance().AddCardToPlayer("C0", 8);
        BuildScene(40);
        enemy->gameObject()->name = c.monster;
        enemy->maxHealth = 50;
        OpenBattle();
        player->recordCurHealth = 80;
        player->SetCurHealth(80 - c.lost);
        Confirm();
        ASSERT_TRUE(w.RunUntil([&] { return clock->planCard; }, 10));
        EXPECT_EQ(enemy->maxHealth, 50 + c.growth);
        EXPECT_FLOAT_EQ(enemy->curHealth(), 40.0f + static_cast<float>(c.growth));
        EXPECT_EQ(player->recordCurHealth, static_cast<int>(80 - c.lost));
        for (auto* o : {canvas, clock->gameObject(), main->gameObject()}) engine::Destroy(o);
        w.Step(1);
    }
}

}  // namespace
