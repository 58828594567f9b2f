// The play queue on screen: the stack's offsets, sizes, opacity and drawing order, the pop-in, and
// refreshes after the front card is gone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/CardManager.h"
#include "game/battle/CardQueueManager.h"
#include "game/cards/BaseCard.h"
#include "game/framework/EventCenterMgr.h"
#include "support/HeadlessWorld.h"
#include "tests/game/GameServices.h"

namespace {

// A queued card that is only looked at: no font, no pictures, never resolves.
class QueuedCard : public BaseCard {
protected:
    void Awake() override {}
    void Start() override {}
    void Update() override {}
};

// The position is relative to the anchors and defaults to zero; a null parent makes a root object.
engine::RectTransform* Rect(const std::string& name, engine::Transform* parent, engine::Vector2 at = {}) {
    auto* rt = engine::GameObject::Create(name, parent)->AddComponent<engine::RectTransform>();
    rt->SetAnchoredPosition(at);
    return rt;
}

class CardQueue : public ::testing::Test {
protected:
    // The card list and the event centre are singletons that outlive a test, so they are reset
    // before the scene is built. The stack area sits under its own offset parent, so a card that
    // reaches it has really changed parent and not just position.
    CardQueue() {
        game_test::ResetServices();
        auto* screen = Rect("GamePanel", nullptr);
        screen->SetSizeDelta({1920, 1080});
        hand = Rect("CardContainer", screen, {0, -350});
        readyArea = Rect("readyArea", Rect("readyAreaParent", screen, {0, -150}));
        queue = screen->gameObject()->AddComponent<CardQueueManager>();
        queue->cardReadyStackArea = readyArea->gameObject();
        queue->cardScale = 0.8f;  // apart from the front card's 1
    }
    ~CardQueue() override { game_test::ResetServices(); }

    // A card in the hand, moved into the play queue's back.
    BaseCard* Queue(const std::string& name) {
        // The index is read before the push, so the cards start at x = 0, 40 and 80 with y = 10,
        // off their places in the stack. The stretched anchors set next differ from the centred
        // ones checked later, so the refresh has to rewrite them.
        auto* rt = Rect(name, hand, {float(40 * cards.size()), 10});
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({1, 0});
        auto* card = rt->gameObject()->AddComponent<QueuedCard>();
        card->isSelected = card->isReady = true;
        // Joining the list does not restack anything by itself in these tests; Refresh() has to
        // follow.
        CardManager::Instance().playerSelectedCards.push_back(card);
        cards.push_back(card);
        return card;
    }
    // The tests read cardQueue straight after this without stepping the world, so the rebuild must
    // happen inside the event call.
    void Refresh() { EventCenterMgr::GetInstance().EventTrigger("玩家卡牌消耗"); }
    static engine::CanvasGroup* Group(const BaseCard* c) { return c->gameObject()->GetComponent<engine::CanvasGroup>(); }

    testing_support::HeadlessWorld w;
    engine::RectTransform* hand = nullptr;
    engine::RectTransform* readyArea = nullptr;
    CardQueueManager* queue = nullptr;
    std::vector<BaseCard*> cards;
};

TEST_F(CardQueue, ThreeQueuedCardsStackUpwardsWithTheFrontOnTop) {
    Queue("X1");
    // This card brings its own group with a wrong opacity. The refresh must reuse that group,
    // hence the count of one below, and overwrite 0.2 with 0.7.
    Queue("X2")->gameObject()->AddComponent<engine::CanvasGroup>()->alpha = 0.2f;
    Queue("X3");
    // A move still running from the hand must not drag a card off its place in the stack.
    engine::DOLocalMove(cards[1]->transform(), {500, 500, 0}, 1);
    Refresh();

    ASSERT_EQ(queue->cardQueue.size(), 3u);
    struct Row {
        float y, alpha, scale;
        int sibling;
    };
    // Each place adds 70 to y: 0, 70, 140. The front card has full opacity and scale 1, the others
    // 0.7 and cardScale. Later siblings draw on top, so the sibling index runs backwards, 2 - i.
    const Row rows[] = {{0, 1, 1, 2}, {70, 0.7f, 0.8f, 1}, {140, 0.7f, 0.8f, 0}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        auto* rt = static_cast<engine::RectTransform*>(cards[i]->transform());
        EXPECT_EQ(queue->cardQueue[i], cards[i]->gameObject());
        EXPECT_EQ(rt->parent(), readyArea);
        EXPECT_EQ(rt->anchorMin(), (engine::Vector2{0.5f, 0.5f}));
        EXPECT_EQ(rt->anchorMax(), (engine::Vector2{0.5f, 0.5f}));
        EXPECT_EQ(rt->GetSiblingIndex(), rows[i].sibling);
        EXPECT_EQ(cards[i]->gameObject()->GetComponents<engine::CanvasGroup>().size(), 1u);
        EXPECT_FLOAT_EQ(Group(cards[i])->alpha, rows[i].alpha);
        // No time has passed since the refresh: the pop-in starts from zero scale, while parent,
        // anchors, order and opacity are already final.
        EXPECT_EQ(rt->localScale(), engine::Vector3::zero());
    }
    w.Play(0.2);
    // The out-back ease overshoots before it settles.
    EXPECT_GT(cards[0]->transform()->localScale().x, 1.02f);
    w.Play(0.2);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // At 0.4 s the one-second move towards (500, 500) would still be under way, so a tween
        // left alive shows up here as a wrong position.
        engine::Vector3 p = cards[i]->transform()->localPosition();
        EXPECT_NEAR(p.x, 0, 1e-3);
        EXPECT_NEAR(p.y, rows[i].y, 1e-3);
        EXPECT_NEAR(p.z, 0, 1e-3);
        EXPECT_FLOAT_EQ(cards[i]->transform()->localScale().x, rows[i].scale);
        EXPECT_FLOAT_EQ(cards[i]->transform()->localScale().y, rows[i].scale);
    }
}

TEST_F(CardQueue, RefreshSkipsResolvedCardsAndRestacksTheRest) {
    Queue("X1");
    Queue("X2");
    Queue("X3");
    Refresh();
    w.Play(0.4);
    // Destruction takes effect during the next step. The test does not take the card out of
    // playerSelectedCards itself, and it must not use cards[0] after the step.
    engine::Destroy(cards[0]->gameObject());  // the front card resolved
    w.Step(1);
    Refresh();
    w.Play(0.4);
    ASSERT_EQ(queue->cardQueue.size(), 2u);
    EXPECT_EQ(queue->cardQueue[0], cards[1]->gameObject());
    EXPECT_NEAR(cards[1]->transform()->localPosition().y, 0, 1e-3);
    EXPECT_FLOAT_EQ(Group(cards[1])->alpha, 1);
    EXPECT_FLOAT_EQ(cards[1]->transform()->localScale().x, 1);
    // With two cards left the front one is sibling 1, and the last card moves down from 140 to 70.
    EXPECT_EQ(cards[1]->transform()->GetSiblingIndex(), 1);
    EXPECT_NEAR(cards[2]->transform()->localPosition().y, 70, 1e-3);

    engine::Destroy(cards[1]->gameObject());
    engine::Destroy(cards[2]->gameObject());
    w.Step(1);
    Refresh();
    // With every queued card destroyed, a refresh must empty the queue rather than keep stale
    // objects, and must log no error.
    EXPECT_TRUE(queue->cardQueue.empty());
    EXPECT_TRUE(w.Errors().empty());
}

TEST_F(CardQueue, WithoutAStackAreaTheCardsStayPut) {
    BaseCard* card = Queue("X1");
    // Without the area the refresh gives up before touching a card: the parent stays the hand, the
    // queue stays empty and exactly one warning is logged.
    queue->cardReadyStackArea = nullptr;
    Refresh();
    EXPECT_EQ(card->transform()->parent(), hand);
    EXPECT_TRUE(queue->cardQueue.empty());
    EXPECT_EQ(w.Lines(engine::LogType::Warning).size(), 1u);
}

}  // namespace
