// The hand's arch: positions and fan angles after the spread, the spacing rules, the droop, the spread
// over one second, the hand list shedding queued and destroyed cards, and the counter-attack card.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/AdaptiveCardBridgeLayout.h"
#include "game/battle/CardManager.h"
#include "game/cards/BaseCard.h"
#include "game/framework/EventCenterMgr.h"
#include "game/framework/ResourceManager.h"
#include "support/AssetRoot.h"
#include "support/HeadlessWorld.h"
#include "tests/game/GameServices.h"

// A card that only sits in the hand: no font, no pictures, never resolves.
class Card_Test_Arch : public BaseCard {
protected:
    void Awake() override {}
    void Start() override {}
    void Update() override {}
};
// Registration lets a JSON template create this class by its type name, as kCounterTemplate below
// does; a rename has to change both.
REGISTER_COMPONENT_DERIVED(Card_Test_Arch, BaseCard, FIELD(isSelected), FIELD(isReady))

namespace {

// The expected values are rounded to three decimals, so exact comparison would fail.
constexpr float kTol = 0.01f;

// A layout over an empty hand area. Tests fill the hand with Deal(), let fixed steps run with
// Settle() and read Pos() and Angle(). The layout takes its cards from CardManager's list, which
// is a singleton, so services are reset on both sides of a test.
class HandArch : public ::testing::Test {
protected:
    HandArch() {
        game_test::ResetServices();
        area = engine::GameObject::Create("CardContainer");
        area->AddComponent<engine::RectTransform>();
        layout = engine::GameObject::Create("GamePanel")->AddComponent<AdaptiveCardBridgeLayout>();
        layout->HandCardArea = area;
    }
    ~HandArch() override { game_test::ResetServices(); }

    // A reference to the live list, so what a test adds or clears here is what the layout sees
    // next.
    std::vector<engine::Ref<BaseCard>>& hand() { return CardManager::Instance().playerOwnedCards; }

    // n new cards under the hand area, appended to the hand list.
    std::vector<BaseCard*> Deal(int n) {
        std::vector<BaseCard*> out;
        for (int i = 0; i < n; ++i) {
            auto* go = engine::GameObject::Create("C" + std::to_string(i), area->transform());
            go->AddComponent<engine::RectTransform>();
            auto* card = go->AddComponent<Card_Test_Arch>();
            // List order is the order in the row: the first card dealt becomes the leftmost.
            hand().push_back(card);
            out.push_back(card);
        }
        return out;
    }
    void DiscardHand() {
        // Slots may hold cleared references, so each is tested first. The list is emptied before
        // the step that carries out the destruction, and the next case starts without leftovers.
        for (auto& card : hand())
            if (card) engine::Destroy(card->gameObject());
        hand().clear();
        w.Step(1);
    }
    void SpreadFully() {
        // The spread takes one second; the extra tenth makes sure it has ended. It leaves
        // maxCardSpacing at 80, which also holds for hands dealt later.
        EventCenterMgr::GetInstance().EventTrigger("牌展开");
        w.Play(1.1);
    }
    // Long enough for at least one fixed step of 0.02 s.
    void Settle() { w.Play(0.05); }

    static engine::Vector2 Pos(const BaseCard* card) {
        return static_cast<engine::RectTransform*>(card->transform())->anchoredPosition();
    }
    // The fan angle in degrees, signed: positive turns anticlockwise.
    static float Angle(const BaseCard* card) {
        // Euler angles come back in 0 to 360, so a card turned clockwise by 30 reads 330 and
        // becomes -30.
        float z = card->transform()->localEulerAngles().z;
        return z > 180 ? z - 360 : z;
    }

    testing_support::HeadlessWorld w;
    AssetRoot root;
    engine::GameObject* area = nullptr;
    AdaptiveCardBridgeLayout* layout = nullptr;
};

// Card i of n sits at x = (i - n/2) * spacing, so the row leans left: six cards run from -240 to
// 160. Its angle goes by index, 30 - 60 * i / (n - 1), not by x, which is why card 3 of six has x
// = 0 but an angle of -6.
TEST_F(HandArch, CardsAfterTheSpreadSitOnTheArch) {
    EXPECT_EQ(AdaptiveCardBridgeLayout::Instance, layout);
    struct Row {
        int index;
        float x, y, angle;
    };
    struct Case {
        int n;
        std::vector<Row> rows;
    };
    const std::vector<Case> cases = {
        // 720 / 5 = 144 capped to 80; the row starts at -3 spacings, not -2.5.
        {6, {{0, -240, 7.222f, 30}, {1, -160, 17.099f, 18}, {2, -80, 23.025f, 6},
             {3, 0, 25, -6}, {4, 80, 23.025f, -18}, {5, 160, 17.099f, -30}}},
        // 480 capped to 80; height 15.
        {2, {{0, -80, 11.667f, 30}, {1, 0, 15, -30}}},
        // More than ten: the full 1200 x 50 arch, 120 capped to 80.
        {11, {{0, -440, 15.044f, 30}, {5, -40, 49.711f, 0}, {10, 360, 26.6f, -30}}},
    };
    // Before a spread the cap is 0 and all cards would be stacked, so this comes first; one spread
    // serves all the cases.
    SpreadFully();
    for (const Case& c : cases) {
        SCOPED_TRACE("cards: " + std::to_string(c.n));
        DiscardHand();
        std::vector<BaseCard*> cards = Deal(c.n);
        Settle();
        for (const Row& r : c.rows) {
            SCOPED_TRACE("card " + std::to_string(r.index));
            const BaseCard* card = cards[static_cast<size_t>(r.index)];
            EXPECT_NEAR(Pos(card).x, r.x, kTol);
            EXPECT_NEAR(Pos(card).y, r.y, kTol);
            EXPECT_NEAR(Angle(card), r.angle, kTol);
            EXPECT_EQ(card->transform()->localPosition().z, 0);
            EXPECT_EQ(card->transform()->parent(), area->transform());
        }
    }
}

// The arch's own spacing is its width over n - 1. If that is below the minimum, the minimum wins
// even over the cap: 144 under 150 gives 150, not 80. Otherwise the smaller of arch and cap is
// used, so a minimum of 100 changes nothing and 80 stays.
TEST_F(HandArch, SpacingIsTheArchsOwnClampedToTheMinimumFirstThenTheCap) {
    struct Case {
        const char* what;
        int n;
        float minimum, cap, spacing;
    };
    const std::vector<Case> cases = {
        {"capped", 6, 0, 80, 80},
        {"under the cap", 6, 0, 200, 144},
        {"before any spread the cap is 0: stacked", 6, 0, 0, 0},
        {"arch below the minimum, which beats the cap", 6, 150, 80, 150},
        {"a minimum under the arch does not lift it past the cap", 6, 100, 80, 80},
        {"twelve cards, under the cap", 12, 0, 200, 1200.f / 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DiscardHand();
        // Both limits are set directly, without a spread, so no running routine overwrites the cap
        // during the case.
        layout->minCardSpacing = c.minimum;
        layout->maxCardSpacing = c.cap;
        std::vector<BaseCard*> cards = Deal(c.n);
        Settle();
        EXPECT_NEAR(Pos(cards[1]).x - Pos(cards[0]).x, c.spacing, kTol);
        // The first card is half of n spacings left of the centre, not half of n - 1: with six
        // cards at 144 that is -432.
        EXPECT_NEAR(Pos(cards[0]).x, -c.spacing * static_cast<float>(c.n) / 2, kTol);
    }
}

TEST_F(HandArch, WidthAndHeightGrowByBrackets) {
    struct Case {
        int n;
        float width, height;
    };
    // The pairs stand on both sides of each bracket's edge: 3 and 4, 6 and 7, 10 and 11. Forty
    // cards show that the size stops growing after the last bracket.
    const std::vector<Case> cases = {{2, 480, 15}, {3, 480, 15}, {4, 720, 25}, {6, 720, 25},
                                     {7, 960, 35}, {10, 960, 35}, {11, 1200, 50}, {40, 1200, 50}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_FLOAT_EQ(layout->CalculateBridgeWidth(c.n), c.width);
        EXPECT_FLOAT_EQ(layout->CalculateBridgeHeight(c.n), c.height);
    }
}

// A single card is a case of its own, since spacing and fan angle both divide by n - 1, which is
// zero here. It starts off centre and turned by 12 degrees: the position must be reset and the
// rotation left alone.
TEST_F(HandArch, OneCardCentresAndKeepsItsRotation) {
    BaseCard* card = Deal(1)[0];
    static_cast<engine::RectTransform*>(card->transform())->SetAnchoredPosition({300, -40});
    card->transform()->SetLocalEulerAngles({0, 0, 12});
    Settle();
    EXPECT_NEAR(Pos(card).x, 0, kTol);
    EXPECT_NEAR(Pos(card).y, 0, kTol);
    EXPECT_NEAR(Angle(card), 12, kTol);
}

// With u = x over half the width, y = height * (1 - u²) - factor * maxBridgeHeight * |u|^curve.
// The droop scales with the full 50, not with the bracket's 25. Left end: 25 * 5/9 = 13.889, minus
// 0.3 * 50 * 4/9 = 6.667, gives 7.222.
TEST_F(HandArch, EndsDroopBelowTheCurve) {
    struct Case {
        const char* what;
        bool asymmetric;
        float factor;
        float leftY, rightY;  // of the six cards' ends, x = -240 (u = -2/3) and x = 160 (u = 4/9)
    };
    // In the asymmetric case each side has its own factor and power. Left: 13.889 - 0.2 * 50 *
    // (2/3)² = 9.444. Right: 20.062 - 0.4 * 50 * (4/9)^2.5 = 17.428. droopFactor is still 0.3
    // there but no longer counts.
    const std::vector<Case> cases = {
        {"symmetric", false, 0.3f, 7.222f, 17.099f},
        {"no droop: the bare parabola", false, 0, 13.889f, 20.062f},
        {"left 0.2 squared, right 0.4 to the 2.5", true, 0.3f, 9.444f, 17.428f},
    };
    layout->maxCardSpacing = 80;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DiscardHand();
        layout->enableAsymmetricDroop = c.asymmetric;
        layout->droopFactor = c.factor;
        std::vector<BaseCard*> cards = Deal(6);
        Settle();
        EXPECT_NEAR(Pos(cards[0]).y, c.leftY, kTol);
        EXPECT_NEAR(Pos(cards[5]).y, c.rightY, kTol);
    }
}

// The same six cards stay in place throughout, so a layout that recomputed just when the hand
// changes would fail here.
TEST_F(HandArch, AShapeChangedUnderAStillHandTakesEffectAtTheNextFixedStep) {
    struct Case {
        const char* what;
        std::function<void(AdaptiveCardBridgeLayout&)> change;
        float leftY, leftAngle;  // of the leftmost of six cards, x = -240
    };
    // Twice the height doubles the arch and the droop alike: 50 * 5/9 - 0.3 * 100 * 4/9 = 14.444.
    // A maximum width of 1000 gives six cards 600, so u = -240 / 300 = -0.8 and y = 25 * 0.36 - 15
    // * 0.64 = -0.6, below the baseline.
    const std::vector<Case> cases = {
        {"as it is", [](auto&) {}, 7.222f, 30},
        {"fan angle", [](auto& l) { l.maxRotateAngle = 10; }, 7.222f, 10},
        {"no droop", [](auto& l) { l.droopFactor = 0; }, 13.889f, 30},
        {"straight droop", [](auto& l) { l.droopCurve = 1; }, 3.889f, 30},
        {"asymmetric droop", [](auto& l) { l.enableAsymmetricDroop = true; }, 9.444f, 30},
        {"twice the height", [](auto& l) { l.maxBridgeHeight = 100; }, 14.444f, 30},
        {"narrower: u = -0.8", [](auto& l) { l.maxBridgeWidth = 1000; }, -0.6f, 30},
    };
    // Has to put back every field that a case changes; a new case touching another field needs a
    // line here, or its change leaks into the cases after it.
    auto restore = [this] {
        layout->maxRotateAngle = 30;
        layout->droopFactor = 0.3f;
        layout->droopCurve = 2;
        layout->enableAsymmetricDroop = false;
        layout->maxBridgeHeight = 50;
        layout->maxBridgeWidth = 1200;
    };
    layout->maxCardSpacing = 80;
    const BaseCard* left = Deal(6)[0];
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restore();
        // The arch returns to its base shape before the change, so each result comes from one
        // change alone.
        Settle();
        c.change(*layout);
        Settle();
        // The x never moves: even the narrower arch would allow 600 / 5 = 120, still above the cap
        // of 80.
        EXPECT_NEAR(Pos(left).x, -240, kTol);
        EXPECT_NEAR(Pos(left).y, c.leftY, kTol);
        EXPECT_NEAR(Angle(left), c.leftAngle, kTol);
    }
}

// From 20 to 80 in 60 frames makes one unit a frame: 21 at the raise, 50 after 29 more frames, 79
// after another 29, then 80.
TEST_F(HandArch, SpreadWidensTheSpacingFromMinimumToMaximumOverOneSecond) {
    layout->minCardSpacing = 20;
    std::vector<BaseCard*> cards = Deal(6);  // the arch's own 144 stays above the cap all along
    w.Step(1);
    auto& events = EventCenterMgr::GetInstance();
    events.EventTrigger("牌展开");
    // The raise counts the frame it came in; every frame then adds its 1/60 s, one unit of 60 each.
    EXPECT_NEAR(layout->maxCardSpacing, 21, kTol);
    w.Step(29);
    EXPECT_NEAR(layout->maxCardSpacing, 50, 0.05f);
    // The fixed steps lay the arch out before the routine moves on, so it trails by a frame or two.
    const float spacing = Pos(cards[1]).x - Pos(cards[0]).x;
    // The laid-out spacing may lag behind the cap by up to two frames, that is two units, but must
    // never run ahead of it.
    EXPECT_LE(spacing, layout->maxCardSpacing);
    EXPECT_GE(spacing, layout->maxCardSpacing - 2.01f);
    w.Step(29);
    EXPECT_NEAR(layout->maxCardSpacing, 79, 0.05f);
    w.Step(2);
    // Exact equality: the routine must end on 80 itself, not on a rounded sum of steps, and the
    // half second after shows that it stays there.
    EXPECT_EQ(layout->maxCardSpacing, 80);
    w.Play(0.5);
    EXPECT_EQ(layout->maxCardSpacing, 80);

    // The next hand spreads from the minimum again; a raise during a spread starts it over.
    events.EventTrigger("牌展开");
    EXPECT_NEAR(layout->maxCardSpacing, 21, kTol);
    w.Step(30);
    events.EventTrigger("牌展开");
    EXPECT_NEAR(layout->maxCardSpacing, 21, kTol);
    // From 21 again, 58 frames give 79. If the interrupted routine were still running beside the
    // new one, the cap would not follow this count.
    w.Step(58);
    EXPECT_NEAR(layout->maxCardSpacing, 79, 0.05f);
    w.Step(2);
    EXPECT_EQ(layout->maxCardSpacing, 80);
}

TEST_F(HandArch, HandListShedsQueuedAndDestroyedCardsAndOverridesOtherPlacement) {
    layout->maxCardSpacing = 80;
    std::vector<BaseCard*> cards = Deal(4);
    // The list becomes empty slot, card 0, queued card 1, destroyed card 2, card 3. The layout
    // must drop the three in between and keep the order of the two left, which then take the
    // two-card places x = -80 and 0.
    cards[1]->isSelected = true;
    engine::Destroy(cards[2]->gameObject());
    hand().insert(hand().begin(), engine::Ref<BaseCard>{});  // a cleared slot
    // Carries out the destruction, so that the layout meets a dead reference and not a card about
    // to go.
    w.Step(1);
    // A hovered card: moved and enlarged; the arch takes its place back, its size stays.
    auto* hovered = static_cast<engine::RectTransform*>(cards[3]->transform());
    hovered->SetAnchoredPosition({500, 500});
    hovered->SetLocalScale({1.2f, 1.2f, 1});
    Settle();
    ASSERT_EQ(hand().size(), 2u);
    EXPECT_EQ(hand()[0], cards[0]);
    EXPECT_EQ(hand()[1], cards[3]);
    EXPECT_NEAR(Pos(cards[0]).x, -80, kTol);
    EXPECT_NEAR(Pos(cards[3]).x, 0, kTol);
    // At x = 0 there is no droop, so the card sits at the full two-card height of 15.
    EXPECT_NEAR(Pos(cards[3]).y, 15, kTol);
    EXPECT_FLOAT_EQ(hovered->localScale().x, 1.2f);
}

// Every value here is the opposite of what a fresh hand card needs: offset, half size, selected,
// ready and not the player's. The test below can thus tell that each one was reset.
const char* const kCounterTemplate = R"({ "name": "B_029_1", "rect": { "anchoredPosition": [300, 200], "scale": 0.5 },
  "components": [ { "type": "Card_Test_Arch", "isSelected": true, "isReady": true, "isPlayer": false } ] })";

TEST_F(HandArch, CounterCardJoinsTheHandByEventAndByKey) {
    root.Write("Prefabs/Card/B_029_1.json", kCounterTemplate);
    layout->maxCardSpacing = 80;
    Deal(6);
    EventCenterMgr::GetInstance().EventTrigger("添加一张反击卡到手牌区域");
    // The card is in the list as soon as the event returns, at local zero and full size; the arch
    // gives it its place in the next fixed steps.
    ASSERT_EQ(hand().size(), 7u);
    BaseCard* counter = hand().back().get();
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->gameObject()->name, "B_029_1");
    EXPECT_FALSE(counter->isSelected);
    EXPECT_FALSE(counter->isReady);
    EXPECT_TRUE(counter->isPlayer);
    EXPECT_EQ(counter->transform()->parent(), area->transform());
    EXPECT_EQ(counter->transform()->localPosition(), (engine::Vector3{0, 0, 0}));
    EXPECT_EQ(counter->transform()->localScale(), engine::Vector3::one());
    EXPECT_TRUE(w.Logged("添加了指定卡牌：B_029_1，当前手牌数量：7"));

    // Seven cards: 960 / 6 = 160 capped to 80; the newcomer is the rightmost at 80 x 2.5.
    Settle();
    EXPECT_NEAR(Pos(counter).x, 200, kTol);
    EXPECT_NEAR(Angle(counter), -30, kTol);

    // Press and release take a frame each. The count of 8 after both shows that one key press adds
    // one card, not one per frame or a second on release.
    engine::Input::QueueKey(engine::KeyCode::T, true);
    w.Step(1);
    engine::Input::QueueKey(engine::KeyCode::T, false);
    w.Step(1);
    EXPECT_EQ(hand().size(), 8u);
    EXPECT_TRUE(w.Logged("添加了指定卡牌：B_029_1，当前手牌数量：8"));
    EXPECT_TRUE(w.Errors().empty());
}

// Whichever way adding the card fails, there must be exactly one error with the common prefix, no
// entry in the hand list and no half-built object in the scene.
TEST_F(HandArch, CounterCardFailuresAreLoggedAndLeaveNothingBehind) {
    struct Case {
        const char* what;
        const char* templateJson;  // null: no template at all
        bool handArea;
    };
    const std::vector<Case> cases = {
        {"no template", nullptr, true},
        {"template without a card", R"({ "name": "B_029_1", "rect": {} })", true},
        {"no hand area", kCounterTemplate, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh asset root for each case, gone at the end of the iteration, keeps one case's
        // template from serving the next.
        AssetRoot assets;
        if (c.templateJson) assets.Write("Prefabs/Card/B_029_1.json", c.templateJson);
        layout->HandCardArea = c.handArea ? area : nullptr;
        w.ClearLog();
        layout->AddSpecificCard();
        // Gives a destroyed instance the step it needs to disappear before the scene is searched.
        w.Step(1);
        ASSERT_EQ(w.Errors().size(), 1u);
        // rfind with position 0 can match at the start alone, so this tests for the prefix; the
        // rest of the message may differ by cause.
        EXPECT_EQ(w.Errors()[0].rfind("添加卡牌时发生错误：", 0), 0u) << w.Errors()[0];
        EXPECT_TRUE(hand().empty());
        // The search includes inactive objects, so an instance that was merely switched off would
        // also be found.
        EXPECT_EQ(engine::GameObject::FindIncludingInactive("B_029_1"), nullptr);
    }
}

}  // namespace
