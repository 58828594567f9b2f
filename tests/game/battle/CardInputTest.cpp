// Card input through the real event system: a pointer queued through engine::Input moves over, presses
// and releases on cards and the ready area of a battle screen, exactly as a player's finger would.
#include <memory>

#include "engine/core/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/BattleFixture.h"
#include "game/battle/CardClickHandler.h"
#include "game/battle/panels/ChangeCardPostionPanel.h"

namespace {

using engine::Vector2;

// Builds a battle screen from small JSON prefabs and drives it with queued pointer input. A test
// first registers its cards with ClickableCard, then calls Open, which starts the battle and sets
// out the hand, and then points and clicks through MoveTo and ClickAt. Results are read back from
// the clock, the deck and the log, so the order matters: a card registered after Open would miss
// the deal.
class CardInput : public BattleTest {
protected:
    CardInput() {
        // A screen whose hand and ready area have room to be pointed at.
        root.Write("UI/GameScene/GamePanel.json", R"({
          "name": "GamePanel", "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
          "components": [ { "type": "GamePanel", "HandCardArea": "#CardContainer", "readyArea": "#readyAreaParent/readyArea",
                            "readyAreaParent": "#readyAreaParent" } ],
          "children": [
            { "name": "readyAreaParent", "rect": { "anchorMin": [0.5, 0.7], "anchorMax": [0.5, 0.7], "sizeDelta": [300, 300] },
              "components": [ { "type": "Image" } ],
              "children": [ { "name": "readyArea", "rect": { "sizeDelta": [0, 0] } } ] },
            { "name": "CardContainer", "rect": { "anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "anchoredPosition": [0, 200],
                                                 "sizeDelta": [1600, 300] } },
            { "name": "btnEnsure", "rect": {}, "components": [ { "type": "Image" }, { "type": "Button" } ] }
          ] })");
        root.Write("UI/GameScene/ChangeCardPostionPanel.json", R"({
          "name": "ChangeCardPostionPanel", "rect": { "anchorMin": [0, 0], "anchorMax": [0, 0], "sizeDelta": [10, 10] },
          "components": [ { "type": "ChangeCardPostionPanel", "changeArea": "#Area" } ],
          "children": [ { "name": "Area", "rect": {} } ] })");
    }

    // A card of the given cost with a click handler and a face that catches the pointer.
    void ClickableCard(const std::string& name, int cost, int copies = 1, bool blocked = false) {
        // The name is pasted unescaped into both the file path and the JSON, so it must hold no
        // quote or backslash. A call with "B", 1, 1, true writes a consume of 1 and an isBlocked
        // of true.
        root.Write("Prefabs/Card/Normal/" + name + ".json",
                   R"({ "name": ")" + name + R"(", "rect": { "sizeDelta": [200, 280] },
                        "components": [ { "type": "Image" }, { "type": "Card_Test_Plain", "consume": )" +
                       std::to_string(cost) + R"(, "isBlocked": )" + (blocked ? "true" : "false") + R"( },
                                        { "type": "CardClickHandler" } ] })");
        GameDataMgr::GetInstance().AddCardToPlayer(name, copies);
    }

    // The battle scene on a real canvas with an event system; the dealt hand is set out in a row.
    void Open() {
        canvas = engine::GameObject::Create("Canvas");
        canvas->ReplaceTransform(std::make_unique<engine::RectTransform>());
        canvas->AddComponent<engine::Canvas>();
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        auto* playerObject = engine::GameObject::Create("Player", canvas->transform());
        playerObject->SetTag("Player");
        player = playerObject->AddComponent<Player>();
        auto* enemyObject = engine::GameObject::Create("Enemy", canvas->transform());
        enemyObject->SetTag("Enemy");
        enemy = enemyObject->AddComponent<Entity>();
        enemy->maxHealth = 60;
        enemy->SetCurHealth(60);
        clock = engine::GameObject::Create("TimeManager")->AddComponent<TimeManager>();
        main = engine::GameObject::Create("Main")->AddComponent<Main>();
        // One step lets the new components start before the battle is opened on them.
        w.Step(1);
        OpenBattle();
        w.Play(0.6);  // the deal's scale tweens settle
        // Cards are 200 wide and set 260 apart, so six of them stand at -650, -390, -130, 130, 390
        // and 650, inside the 1600 wide container. A hovered card at scale 1.5 reaches 150 from
        // its centre while its neighbour begins at 160, so a grown card does not cover the next
        // one.
        float x = -650;
        for (auto& card : deck().GetCards()) {
            static_cast<engine::RectTransform*>(card->transform())->SetAnchoredPosition({x, 0});
            x += 260;
        }
        // The clicks of the tests need the planning phase. ASSERT leaves this helper but not the
        // calling test, which goes on with the failure recorded.
        ASSERT_TRUE(clock->planCard);
    }

    // Averages two opposite corners, which gives the middle whatever the pivot or scale: (100, 60)
    // and (300, 340) give (200, 200). The result goes to the pointer unconverted, so world units
    // on this canvas have to match screen units.
    static Vector2 CentreOf(engine::GameObject* go) {
        engine::Vector3 corners[4];
        static_cast<engine::RectTransform*>(go->transform())->GetWorldCorners(corners);
        return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    }
    // Queued input is taken up by a step, so the move has been handled when this returns.
    void MoveTo(Vector2 p) {
        engine::Input::QueuePointer(p);
        w.Step();
    }
    // Move, press and release each get their own step, so the press finds the pointer already over
    // its target. The pointer stays there afterwards, which leaves a clicked card hovered until
    // the next move.
    void ClickAt(Vector2 p) {
        MoveTo(p);
        engine::Input::QueueKey(engine::KeyCode::Mouse0, true);
        w.Step();
        engine::Input::QueueKey(engine::KeyCode::Mouse0, false);
        w.Step();
    }
    void Click(BaseCard* card) { ClickAt(CentreOf(card->gameObject())); }
    void ClickReadyArea() {
        // A corner of the area, clear of any queued card.
        engine::Vector3 corners[4];
        static_cast<engine::RectTransform*>(main->gamePanel->readyAreaParent->transform())->GetWorldCorners(corners);
        ClickAt({corners[0].x + 10, corners[0].y + 10});
    }
    // Gives the first hand card of that name, so with several copies it is whichever comes first.
    // Null entries are skipped, and a name not in the hand gives nullptr.
    BaseCard* Find(const std::string& name) {
        for (auto& card : deck().GetCards())
            if (card && card->cardName == name) return card.get();
        return nullptr;
    }
    // Counts over the whole log, so a test compares the number before and after an action instead
    // of expecting zero.
    size_t Opened() const {
        size_t n = 0;
        for (const auto& line : w.log()) n += line.text == "准备区域被点击，打开交换面板";
        return n;
    }
    int Queued() const { return static_cast<int>(CardManager::Instance().playerSelectedCards.size()); }
};

TEST_F(CardInput, ClicksQueueWhileLessThanTheBudgetIsQueued) {
    ClickableCard("X5", 5);
    ClickableCard("X3", 3);
    ClickableCard("X1", 1);
    Open();
    // The cards are looked up before the first click, so the later checks do not depend on a
    // queued card still being in the hand list.
    BaseCard* five = Find("X5");
    BaseCard* three = Find("X3");
    BaseCard* one = Find("X1");
    ASSERT_TRUE(five && three && one);

    Click(five);
    EXPECT_TRUE(five->isSelected && five->isReady);
    EXPECT_EQ(clock->curPower, 5);
    Click(three);  // 5 < 6 queued: accepted, and the queue goes past the budget
    EXPECT_EQ(clock->curPower, 8);
    Click(one);
    EXPECT_FALSE(one->isSelected) << "8 queued: the budget is spent";
    EXPECT_EQ(Queued(), 2);
    // The queue keeps the order of the clicks, so the card clicked first stands in front.
    EXPECT_EQ(deck().playerSelectedCards.front().get(), five);

    Click(five);  // a queued card cannot be taken back by a click
    EXPECT_EQ(clock->curPower, 8);
    EXPECT_EQ(Queued(), 2);
}

TEST_F(CardInput, FrozenCardsHoverAndDimTheHandButRefuseClicks) {
    ClickableCard("X1", 1, 2);
    ClickableCard("X2", 2);
    Open();
    BaseCard* frozen = Find("X2");
    // The flag is set by hand after the deal, which keeps the freezing buff out of this test.
    frozen->isFrozen = true;
    BaseCard* other = Find("X1");

    MoveTo(CentreOf(frozen->gameObject()));
    // The hover effect is a tween, so the scale and the dimming are checked after it has had time
    // to finish.
    w.Play(0.4);
    EXPECT_NEAR(frozen->transform()->localScale().x, 1.5f, 1e-3);
    auto* dimmed = other->gameObject()->GetComponent<engine::CanvasGroup>();
    ASSERT_NE(dimmed, nullptr);
    EXPECT_FLOAT_EQ(dimmed->alpha, 0.3f);

    Click(frozen);
    EXPECT_FALSE(frozen->isSelected);
    EXPECT_EQ(clock->curPower, 0);

    // The refused click left the pointer on the frozen card, so the hand recovers only once the
    // pointer moves away.
    MoveTo({5, 1075});  // off every card
    w.Play(0.4);
    EXPECT_FLOAT_EQ(dimmed->alpha, 1.0f);
    EXPECT_NEAR(frozen->transform()->localScale().x, 1.0f, 1e-3);
}

TEST_F(CardInput, ACostZeroCardPlaysAtOnceOnlyDuringPlanning) {
    // Two copies are needed: one is played during planning, the other is tried while the round
    // runs.
    ClickableCard("X0", 0, 2);
    ClickableCard("X1", 1);
    Open();
    Record({"PlayerUseCard", "卡牌进入弃牌堆"});
    auto hand = deck().GetCards();
    BaseCard* zero = Find("X0");
    // A Ref compares equal to nullptr once its object is destroyed, which a raw pointer would not
    // show. The check at the end of the first half relies on this.
    engine::Ref<BaseCard> played = zero;

    Click(zero);
    EXPECT_TRUE(w.Logged("执行特殊的0费卡"));
    // Uses are counted by card name, so this entry must still be 1 after the second copy is
    // refused.
    EXPECT_EQ(deck().playerUsedCards["X0"], 1);
    EXPECT_EQ(clock->curPower, 0);
    EXPECT_EQ(Queued(), 0) << "played at once, not queued";
    w.Play(0.1);
    EXPECT_EQ(CountSeen("PlayerUseCard:X0"), 1);
    w.Play(0.6);
    EXPECT_EQ(played, nullptr);

    // While the round runs the second one is refused like any other card.
    Click(Find("X1"));
    Confirm();
    BaseCard* second = Find("X0");
    ASSERT_NE(second, nullptr);
    Click(second);
    EXPECT_FALSE(second->isSelected);
    EXPECT_EQ(deck().playerUsedCards["X0"], 1);
}

TEST_F(CardInput, TheReadyAreaOpensTheExchangeOnlyBetweenTicks) {
    ClickableCard("B", 1, 1, /*blocked=*/true);
    ClickableCard("X2", 2);
    // With the four copies of X1 the collection holds six cards, a full row in Open. The three
    // clicked ones cost 1 + 2 + 1 = 4, which stays below the budget of 6, so each click is
    // accepted.
    ClickableCard("X1", 1, 4);
    Open();
    Click(Find("B"));
    Click(Find("X2"));
    Click(Find("X1"));
    ASSERT_EQ(clock->curPower, 4);

    // The exchange: B stays queued, X2 goes back to the hand, and the queue is rebuilt without it.
    ClickReadyArea();
    EXPECT_TRUE(w.Logged("准备区域被点击，打开交换面板"));
    ASSERT_TRUE(clock->changeCard && clock->isChangeCard);
    auto* panel = engine::GameObject::Find("ChangeCardPostionPanel")->GetComponent<ChangeCardPostionPanel>();
    // Three cards are queued and the blocked B is not offered for exchange, which leaves X2 and X1
    // in queue order.
    ASSERT_EQ(panel->changePositionAreaCards.size(), 2u);
    BaseCard* two = panel->changePositionAreaCards.front().get();
    ASSERT_EQ(two->cardName, "X2");
    // The card is moved aside so that the click falls on it and not on the other card in the
    // panel.
    static_cast<engine::RectTransform*>(two->transform())->SetAnchoredPosition({400, 0});
    Click(two);
    // Taking X2 back returns its cost: 4 - 2 = 2.
    EXPECT_EQ(clock->curPower, 2);
    EXPECT_EQ(two->transform()->parent(), main->gamePanel->HandCardArea->transform());
    EXPECT_FALSE(two->isSelected || two->isChangePositon);
    panel->ClosePanel();
    ASSERT_EQ(Queued(), 2);
    EXPECT_EQ(deck().playerSelectedCards[0]->cardName, "B");
    EXPECT_EQ(deck().playerSelectedCards[1]->cardName, "X1");

    // While the ticks run, a click on the area does nothing.
    const size_t opened = Opened();
    Confirm();
    ASSERT_TRUE(clock->executeTimeCount);
    ClickReadyArea();
    EXPECT_EQ(Opened(), opened);
    EXPECT_FALSE(clock->changeCard);
}

}  // namespace
