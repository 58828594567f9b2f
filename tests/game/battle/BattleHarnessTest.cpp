// A whole round in the battle harness scene with the game's own assets: open a battle, deal, queue the
// starter cards, confirm, six ticks, the cards applied to the opponent and the player, the round end
// and the next deal.
#include <algorithm>

#include "engine/core/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/BattleFixture.h"
#include "game/battle/panels/AbandonPanel.h"

namespace {

// Plays on the loaded "BattleHarness" scene with a collection of two starter cards, six copies of
// each. The constructor leaves the scene started but the battle still closed, so a test can attach
// its listeners first and then raise "进入战斗" itself.
class BattleHarness : public ::testing::Test {
protected:
    BattleHarness() {
        game_test::ResetServices();
        // The seed fixes the shuffle. The round test needs a first hand with both A_001 and A_002
        // in it, so another seed, or an extra random draw before the deal, can break it.
        engine::Random::InitState(1);
        auto& data = GameDataMgr::GetInstance();
        data.SetMaxHp(80);
        data.SetInitialHp(80);
        data.ClearPlayerData();
        data.AddCardToPlayer("A_001", 6);
        data.AddCardToPlayer("A_002", 6);
        w.LoadScene("BattleHarness");
        w.Step(1);  // the scene's behaviours start and listen
        enemy = engine::GameObject::FindWithTag("Enemy")->GetComponent<Entity>();
        player = engine::GameObject::FindWithTag("Player")->GetComponent<Player>();
        // A known starting health: the round test works out the damage as a difference from 60.
        enemy->SetCurHealth(60);
    }
    ~BattleHarness() override { game_test::ResetServices(); }

    // An event raised with a card needs a listener typed BaseCard*, so the names come in two
    // lists. Both kinds append to seen, which therefore keeps the order of raises across them; a
    // card event is stored like "PlayerUseCard:A_001". Calling this again adds listeners and
    // leaves the earlier ones in place.
    void Listen(const std::vector<std::string>& plain, const std::vector<std::string>& withCard) {
        auto& events = EventCenterMgr::GetInstance();
        for (const auto& name : plain) events.AddEventListener(name, &owner_, "rec", [this, name] { seen.push_back(name); });
        for (const auto& name : withCard)
            events.AddEventListener<BaseCard*>(name, &owner_, "rec", [this, name](BaseCard* c) {
                seen.push_back(name + ":" + c->cardName);
            });
    }
    std::vector<std::string> Hand() {
        std::vector<std::string> names;
        for (auto& c : CardManager::Instance().GetCards()) names.push_back(c->cardName);
        return names;
    }

    // A press and release of the mouse at the centre of the object's rectangle, as a player taps it.
    void Tap(engine::GameObject* target) {
        // Corners 0 and 2 are diagonal opposites, so their midpoint is the centre even when the
        // object is turned. Corners (100, 50) and (300, 150) give the point (200, 100).
        engine::Vector3 corners[4];
        static_cast<engine::RectTransform*>(target->transform())->GetWorldCorners(corners);
        engine::Input::QueuePointer({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
        // Moving, pressing and releasing each get a frame of their own, so the pointer is already
        // over the target when the button goes down, and the press and release are seen as
        // separate changes.
        w.Step();
        engine::Input::QueueKey(engine::KeyCode::Mouse0, true);
        w.Step();
        engine::Input::QueueKey(engine::KeyCode::Mouse0, false);
        w.Step();
    }
    void PressKey(engine::KeyCode key) {
        engine::Input::QueueKey(key, true);
        w.Step();
        engine::Input::QueueKey(key, false);
        w.Step();
    }

    testing_support::HeadlessWorld w;
    Entity* enemy = nullptr;
    Player* player = nullptr;
    std::vector<std::string> seen;

private:
    // Just its address matters: it identifies this fixture as the owner of the listeners.
    int owner_ = 0;
};

TEST_F(BattleHarness, OneRoundOfStarterCardsFromOpeningToTheNextDeal) {
    auto* clock = TimeManager::Instance;
    ASSERT_NE(clock, nullptr);
    Listen({"怪物填充卡组", "牌展开", "回合加一"}, {});
    EventCenterMgr::GetInstance().EventTrigger("进入战斗");
    // Checked with no frame in between: the camera, the screen and the draw phase are set up
    // inside the event call itself.
    EXPECT_FLOAT_EQ(engine::GameObject::Find("MainCamera")->GetComponent<engine::Camera>()->orthographicSize, 200);
    engine::GameObject* screen = engine::GameObject::Find("GamePanel(Clone)");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->transform()->parent(), engine::GameObject::Find("Canvas")->transform());
    EXPECT_TRUE(clock->drawCard);
    w.Step(2);
    // "回合加一" is listened to as well, so its absence here shows that the opening deal does not
    // count as a round end.
    EXPECT_EQ(seen, (std::vector<std::string>{"牌展开", "怪物填充卡组"}));
    ASSERT_TRUE(clock->planCard);
    ASSERT_EQ(Hand().size(), 6u);
    engine::Transform* handArea = screen->transform()->Find("CardContainer");
    for (auto& c : CardManager::Instance().GetCards()) EXPECT_EQ(c->transform()->parent(), handArea);

    // Queue one of each kind first, then fill the budget.
    std::vector<BaseCard*> queued;
    // Does the bookkeeping of a queued card directly, without the pointer: the flags, the power
    // spent and the selected list have to change together. The extra list, queued, keeps the cards
    // for the sums below.
    auto queue = [&](BaseCard* card) {
        card->isSelected = card->isReady = true;
        clock->curPower += card->consume;
        CardManager::Instance().playerSelectedCards.push_back(card);
        queued.push_back(card);
    };
    for (const char* first : {"A_001", "A_002"}) {
        // auto makes a local copy of the hand, so the iterator stays valid whatever queueing does
        // to the real one.
        auto hand = CardManager::Instance().GetCards();
        auto it = std::find_if(hand.begin(), hand.end(), [&](auto& c) { return c->cardName == first; });
        ASSERT_NE(it, hand.end()) << "the seeded deal holds both starter cards";
        queue(it->get());
    }
    // The limit is tested before a card is added, so the last one may overshoot: with 5 of 6
    // spent, a card of cost 2 is still queued and brings the power to 7.
    while (clock->curPower < clock->oneRoundLimit && !CardManager::Instance().GetCards().empty())
        queue(CardManager::Instance().GetCards().front().get());
    int attacks = 0, guards = 0, queuedPower = 0;
    for (BaseCard* c : queued) {
        (c->cardName == "A_001" ? attacks : guards) += 1;
        queuedPower += c->consume;
    }
    // Compared before confirming, because the round end puts curPower back to 0.
    ASSERT_EQ(clock->curPower, queuedPower);

    // Drops the opening's events so the next comparison starts from an empty record. The three
    // listeners from the first call stay attached, which is how "回合加一" can be counted at the end.
    seen.clear();
    Listen({"结算buff", "HandleEnemyCardConsume", "HandleAimCard", "更新BUFFUI", "玩家卡牌消耗", "怪物卡牌消耗"},
           {"PlayerUseCard"});
    screen->transform()->Find("btnEnsure")->gameObject()->GetComponent<engine::Button>()->onClick.Invoke();
    ASSERT_TRUE(clock->executeTimeCount);
    // The first tick runs at once: buffs, the player's payment, the monster's, the clash, the displays.
    const std::vector<std::string> firstTick = {"结算buff", "玩家卡牌消耗", "HandleEnemyCardConsume", "HandleAimCard",
                                                "更新BUFFUI", "玩家卡牌消耗", "怪物卡牌消耗"};
    // "PlayerUseCard" is being recorded too and is not in the list, so no player card has taken
    // effect by the end of the first tick.
    EXPECT_EQ(seen, firstTick);
    EXPECT_EQ(clock->count, 1);

    // Long enough for the five remaining ticks, the round end and the next deal; the checks below
    // look at the state after all of these.
    w.Play(6.2);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "结算buff"), 6);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "PlayerUseCard:A_001"), attacks);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "PlayerUseCard:A_002"), guards);
    // 5 damage per A_001 and 3 defence per A_002: three of each would leave the enemy at 60 - 15 =
    // 45 and the player with 9. The defence is read after the round end, so it has to last into
    // the next planning phase.
    EXPECT_FLOAT_EQ(enemy->curHealth(), 60.0f - 5.0f * static_cast<float>(attacks));
    EXPECT_FLOAT_EQ(player->def, 3.0f * static_cast<float>(guards));
    EXPECT_TRUE(w.Logged("玩家使用的A_001生效"));
    EXPECT_TRUE(w.Logged("玩家的A_002生效"));
    EXPECT_EQ(CardManager::Instance().playerUsedCards["A_001"] + CardManager::Instance().playerUsedCards["A_002"], 6)
        << "every card of the first hand is used or cleared into the discard counts";

    // Round end, then the next hand laid out and planning again.
    EXPECT_EQ(clock->round, 1);
    EXPECT_EQ(clock->count, 0);
    EXPECT_EQ(clock->curPower, 0);
    EXPECT_TRUE(clock->planCard);
    EXPECT_EQ(Hand().size(), 6u);
    EXPECT_EQ(screen->transform()->Find("textRound")->gameObject()->GetComponent<engine::Text>()->text, "Round: 1");
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "回合加一"), 1);

    // ADD_FAILURE does not stop the test, so each logged line is reported. Reading the log last
    // covers the whole round.
    for (const auto& e : w.Errors()) ADD_FAILURE() << e;
    for (const auto& warning : w.Lines(engine::LogType::Warning)) ADD_FAILURE() << "warning: " << warning;
}

TEST_F(BattleHarness, ClosingTheBattleRemovesTheScreen) {
    EventCenterMgr::GetInstance().EventTrigger("进入战斗");
    w.Step(2);
    ASSERT_NE(engine::GameObject::Find("GamePanel(Clone)"), nullptr);
    EventCenterMgr::GetInstance().EventTrigger("退出战斗");
    w.Step(1);
    EXPECT_EQ(engine::GameObject::Find("GamePanel(Clone)"), nullptr);
    // Opening the battle sets this size to 200; closing it has to bring back 5.
    EXPECT_FLOAT_EQ(engine::GameObject::Find("MainCamera")->GetComponent<engine::Camera>()->orthographicSize, 5);
    for (const auto& e : w.Errors()) ADD_FAILURE() << e;
}

TEST_F(BattleHarness, RestartReopensTheBattleAndPaysTheRecordedBonus) {
    EventCenterMgr::GetInstance().EventTrigger("进入战斗");
    w.Step(2);
    // The baseline is taken before the room event, so the gain of 3 is measured across both
    // events. The stored run data has to follow the live player: 80 + 3 = 83.
    const int maxHealth = player->maxHealth;
    auto& events = EventCenterMgr::GetInstance();
    events.EventTrigger<std::pair<std::string, int>>("切换房间", {"B_026", 1});
    events.EventTrigger("重新开始一回合");
    EXPECT_TRUE(w.Logged("重新开始"));
    w.Step(3);
    // Collects the screens instead of using Find, which returns a single object and would not
    // reveal a second one left open.
    std::vector<engine::GameObject*> screens;
    for (auto* panel : engine::GameObject::Find("Canvas")->GetComponentsInChildren<GamePanel>()) screens.push_back(panel->gameObject());
    EXPECT_EQ(screens.size(), 1u) << "the old screen is gone, a new one is open";
    EXPECT_EQ(player->maxHealth, maxHealth + 3);
    EXPECT_EQ(GameDataMgr::GetInstance().GetMaxHp(), 83);
    EXPECT_TRUE(w.Logged("加最大生命值3"));
    // Six again, not twelve: the new deal replaces the old hand instead of adding to it.
    EXPECT_EQ(Hand().size(), 6u);
    for (const auto& e : w.Errors()) ADD_FAILURE() << e;
}

// Both sides' buff panels open and close from a tap on the figure or the H key, and the fight's end
// leaves none of them over the next screens.
TEST_F(BattleHarness, ATapOrTheKeyTogglesEachSidesBuffPanelAndTheFightsEndClosesThem) {
    EventCenterMgr::GetInstance().EventTrigger("进入战斗");
    w.Step(2);
    auto open = [](Entity* e) { return e->buffPanelInstance != nullptr; };
    Tap(player->gameObject());
    EXPECT_TRUE(open(player));
    EXPECT_FALSE(open(enemy));
    Tap(player->gameObject());
    EXPECT_FALSE(open(player));

    // Opens just the player's panel so that the two sides differ. H then has to flip each one
    // separately, from open and closed to closed and open, and back; a key that set both sides to
    // the same state would fail here.
    Tap(player->gameObject());
    PressKey(engine::KeyCode::H);  // each side's panel changes state
    EXPECT_FALSE(open(player));
    EXPECT_TRUE(open(enemy));
    PressKey(engine::KeyCode::H);
    EXPECT_TRUE(open(player));
    EXPECT_FALSE(open(enemy));

    Tap(enemy->gameObject());
    // Both must be open first, or the checks after the event would pass without anything having
    // been closed.
    ASSERT_TRUE(open(player) && open(enemy));
    EventCenterMgr::GetInstance().EventTrigger("怪物消失完毕");
    w.Step(1);
    EXPECT_FALSE(open(player));
    EXPECT_FALSE(open(enemy));
    // Looks for the object itself as well, since an empty handle alone would not show that the
    // panel has left the scene.
    EXPECT_EQ(engine::GameObject::Find("BUFFPanel"), nullptr);

    // Leaving the battle closes the player's panel too (the end panel now covers the figure).
    player->ToggleBuffPanel();
    ASSERT_TRUE(open(player));
    EventCenterMgr::GetInstance().EventTrigger("退出战斗");
    w.Step(1);
    EXPECT_FALSE(open(player));
    for (const auto& e : w.Errors()) ADD_FAILURE() << e;
}

// Opening the battle again over an open one (key P, or a restart) takes the old screen's side panels
// with it: one discard pile hears the burst.
TEST_F(BattleHarness, AReplacedScreenLeavesOneDiscardPileListening) {
    EventCenterMgr::GetInstance().EventTrigger("进入战斗");
    w.Step(2);
    // P opens a second screen over the first and the restart opens a third, so two replaced
    // screens could have left a pile behind.
    PressKey(engine::KeyCode::P);
    w.Step(2);
    EventCenterMgr::GetInstance().EventTrigger("重新开始一回合");
    w.Step(3);
    int bursts = 0;
    int owner = 0;
    // Counts the answers, not the trigger: a discard pile that hears "触发B-039爆发" responds with
    // this event, so a leftover pile would bring the count to 2.
    EventCenterMgr::GetInstance().AddEventListener<OrderedDic<int>>("执行B-039爆发卡", &owner, "rec",
                                                                    [&bursts](const OrderedDic<int>&) { ++bursts; });
    EventCenterMgr::GetInstance().EventTrigger("触发B-039爆发");
    EXPECT_EQ(bursts, 1);
    size_t piles = 0;
    // The search can still return objects that are waiting to be destroyed, so those are left out;
    // the negated flag adds 1 for a live pile and 0 otherwise.
    for (auto* pile : w.world().FindObjectsOfTypeAll<AbandonPanel>()) piles += !pile->IsPendingDestroy();
    EXPECT_EQ(piles, 1u);
    for (const auto& e : w.Errors()) ADD_FAILURE() << e;
}

}  // namespace
