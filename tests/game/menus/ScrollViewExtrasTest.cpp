// The snapping carousel on a harness view: three 200 x 150 items in a 600 x 300 horizontal scroll view,
// dragged through the real pointer input.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/ScrollRect.h"
#include "game/menus/ScrollViewExtras.h"
#include "tests/engine/ui/UiEventKit.h"

using engine::Vector2;

namespace {

class Carousel : public ui_event_kit::UiFixture {
protected:
    engine::RectTransform* view = nullptr;
    engine::RectTransform* content = nullptr;
    engine::ScrollRect* scroll = nullptr;
    ScrollViewExtras* extras = nullptr;
    std::vector<engine::RectTransform*> items;
    std::vector<std::string> calls;

    // The view's lower-left corner at (660, 390): its centre is the screen's.
    void Build(int count = 3, bool horizontal = true) {
        view = Box("View", {660, 390}, {600, 300});
        content = Box("Content", view, {0, 0}, {600, 300}, false);
        content->SetAnchorMin({0, 1});
        content->SetAnchorMax({0, 1});
        content->SetPivot({0, 1});
        for (int i = 0; i < count; ++i) items.push_back(Box("Item" + std::to_string(i), content, {0, -75}, {200, 150}));
        scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
        scroll->content = content;
        scroll->horizontal = horizontal;
        scroll->vertical = !horizontal;
        extras = view->gameObject()->AddComponent<ScrollViewExtras>();
        extras->isSnap = true;
        extras->OnScrollStartDrag = [this] { calls.push_back("start"); };
        extras->OnScrollEndDrag = [this](int i) { calls.push_back("end " + std::to_string(i)); };
        extras->OnSelectGridChanged = [this](int i) { calls.push_back("select " + std::to_string(i)); };
        w.Step();  // Start lays out
    }
    float ContentX() const { return content->anchoredPosition().x; }
    static Vector2 CentreOf(engine::RectTransform* rt) {
        engine::Vector3 c[4];
        rt->GetWorldCorners(c);
        return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
    }
    // The content position that centres item i.
    float Centred(int i) const { return -(extras->gridCenterList[i].x - 300); }
};

TEST_F(Carousel, LaysTheItemsOutInARowWithTheFirstAndLastCentrable) {
    Build();
    ASSERT_TRUE(extras->isInited);
    EXPECT_FLOAT_EQ(content->rect().width, 200 * 3 + 20 * 2 + 600 - 200);
    const float xs[] = {200, 420, 640};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(items[i]->anchoredPosition(), (Vector2{xs[i], -75}));
        EXPECT_EQ(items[i]->pivot(), (Vector2{0, 1}));
        EXPECT_EQ(extras->gridCenterList[i], (Vector2{xs[i] + 100, 0}));
    }
    EXPECT_FLOAT_EQ(Centred(0), 0);
    // The last item's centring position is the end of the content's travel.
    scroll->SetHorizontalNormalizedPosition(1);
    EXPECT_NEAR(ContentX(), Centred(2), 1e-3f);
    EXPECT_TRUE(w.Errors().empty());
}

TEST_F(Carousel, AFastReleaseCoastsFirstAndASlowOneGlidesAtOnceToTheNearestItem) {
    Build();
    // Fast: 420 px to the left in three frames, then let go.
    DragFromTo({900, 540}, {480, 540}, 3);
    EXPECT_EQ(extras->snapState, SnapState::Inertia);
    EXPECT_GT(std::fabs(scroll->velocity.x), ScrollViewExtras::snapReverseSpeed);
    ASSERT_TRUE(w.RunUntil([&] { return extras->snapState == SnapState::Reverse; }, 3));
    EXPECT_EQ(scroll->velocity, (Vector2{0, 0})) << "gliding stops the view's own coasting";
    const float target = extras->snapTargetPos.x;
    ASSERT_TRUE(w.RunUntil([&] { return extras->snapState == SnapState::None; }, 3));
    EXPECT_FLOAT_EQ(ContentX(), target);
    const int landed = target == Centred(1) ? 1 : 2;
    EXPECT_FLOAT_EQ(target, Centred(landed)) << "it lands with an item centred";
    EXPECT_EQ(calls.front(), "start");
    EXPECT_EQ(calls.back(), "end " + std::to_string(landed));
    EXPECT_EQ(extras->curSelectIndex, landed);

    // Slow: 150 px over 40 frames from item `landed` back towards the first; it glides back at once.
    calls.clear();
    const float before = ContentX();
    DragFromTo({700, 540}, {850, 540}, 40);
    w.Step();
    EXPECT_EQ(extras->snapState, SnapState::Reverse);
    EXPECT_FLOAT_EQ(extras->snapTargetPos.x, Centred(landed - 1)) << "150 px of a 220 px pitch is nearer the next item";
    ASSERT_TRUE(w.RunUntil([&] { return extras->snapState == SnapState::None; }, 3));
    EXPECT_GT(ContentX(), before);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "select " + std::to_string(landed - 1),
                                               "end " + std::to_string(landed - 1)}));
}

TEST_F(Carousel, ItemsShrinkWithTheirDistanceFromTheCentreUpToHalfAViewAndAnItem) {
    Build(4);
    extras->isScale = true;
    const Vector2 slot1 = CentreOf(items[1]);  // item 1's middle on screen with the content at x = 0
    items[3]->SetLocalScale({0.9f, 0.9f, 1});

    // Item 0 (nearly) centred: item 1 is one pitch (220) away, item 2 two (440), item 3 three (660): beyond
    // half the view plus an item (500) it is left as it was.
    content->SetAnchoredPosition({Centred(0) - 1, 0});
    w.Step();
    EXPECT_NEAR(items[0]->localScale().x, 1, 1e-4f);
    EXPECT_FLOAT_EQ(items[1]->localScale().x, extras->scaleCurve.Evaluate(219.f / 300));  // 1 px off the centre
    EXPECT_FLOAT_EQ(items[2]->localScale().y, 0.5f) << "past the curve's end: its last value";
    EXPECT_FLOAT_EQ(items[3]->localScale().x, 0.9f);
    EXPECT_EQ(extras->curSelectIndex, 0);

    // The view's centre half a view (300) to the right of item 1: half size, still on its slot.
    const float dx = -(520 + 300 - 300);
    content->SetAnchoredPosition({dx, 0});
    w.Step();
    EXPECT_FLOAT_EQ(items[1]->localScale().x, 0.5f);
    EXPECT_NEAR(CentreOf(items[1]).x, slot1.x + dx, 1e-3f);
    EXPECT_NEAR(CentreOf(items[1]).y, slot1.y, 1e-3f);
    EXPECT_EQ(extras->curSelectIndex, 2) << "item 2 is 80 from the centre, item 3 140";
    EXPECT_EQ(calls, (std::vector<std::string>{"select 2"}));
}

TEST_F(Carousel, AVerticalViewIsLaidOutAllTheSameAndSaysItIsNotSupported) {
    Build(3, false);
    EXPECT_TRUE(w.Logged("目前只支持横向从左往右列表"));
    EXPECT_TRUE(extras->isInited);
    EXPECT_EQ(items[2]->anchoredPosition(), (Vector2{640, -75}));
}

TEST_F(Carousel, WithNoItemsItStaysIdle) {
    Build(0);
    EXPECT_FALSE(extras->isInited);
    DragFromTo({900, 540}, {480, 540}, 3);
    w.Play(1);
    EXPECT_EQ(extras->snapState, SnapState::None);
}

}  // namespace
