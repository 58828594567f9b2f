// The scroll view: normalized positions, coasting, the three movement rules, the wheel and bound
// scrollbars.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "tests/engine/ui/UiEventKit.h"

using engine::ScrollRect;
using engine::Vector2;

namespace {

// A 400 x 300 view at (100, 100) with a 1200 x 900 content hung from its top-left corner.
class ScrollRectTest : public ui_event_kit::UiFixture {
protected:
    engine::RectTransform* view = nullptr;
    engine::RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;

    ScrollRectTest() {
        view = Box("View", {100, 100}, {400, 300});
        content = Box("Content", view, {0, 0}, {1200, 900}, false);
        content->SetAnchorMin({0, 1});
        content->SetAnchorMax({0, 1});
        content->SetPivot({0, 1});
        Box("Item", content, {0, 0}, {1200, 900});  // what the pointer lands on
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        scroll->content = content;
    }
    // The middle of the scrollable range: 400 px from each horizontal end, 300 from each vertical one.
    void Centre() {
        scroll->SetNormalizedPosition({0.5f, 0.5f});
        w.Step();
    }
};

TEST_F(ScrollRectTest, NormalizedPositionRoundTrips) {
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0);  // hung from the top-left: left, top
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
    const Vector2 pivots[] = {{0, 1}, {0.5f, 0.5f}, {1, 0}};
    const float values[] = {0, 0.3f, 1};
    for (Vector2 pivot : pivots)
        for (float v : values) {
            SCOPED_TRACE(::testing::Message() << "pivot (" << pivot.x << ", " << pivot.y << ") value " << v);
            content->SetPivot(pivot);
            scroll->SetNormalizedPosition({v, 1 - v});
            EXPECT_NEAR(scroll->horizontalNormalizedPosition(), v, 1e-4f);
            EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1 - v, 1e-4f);
        }
    content->SetPivot({0, 1});
    scroll->SetHorizontalNormalizedPosition(1);  // the right edges meet
    engine::Vector3 corners[4];
    content->GetWorldCorners(corners);
    EXPECT_NEAR(corners[2].x, 500, 1e-3f);
}

TEST_F(ScrollRectTest, ContentThatFitsDoesNotScroll) {
    content->SetSizeDelta({300, 200});
    Vector2 before = content->anchoredPosition();
    scroll->SetNormalizedPosition({0.7f, 0.2f});
    EXPECT_EQ(content->anchoredPosition(), before);
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0);
    DragFromTo({300, 250}, {250, 150});  // elastic: pulled, then back against the top-left
    w.Play(2);
    EXPECT_NEAR(content->anchoredPosition().x, 0, 0.01f);
    EXPECT_NEAR(content->anchoredPosition().y, 0, 0.01f);
}

TEST_F(ScrollRectTest, CoastingSlowsByTheDecelerationRatePerSecond) {
    scroll->movementType = ScrollRect::MovementType::Unrestricted;
    for (float rate : {0.135f, 0.5f}) {
        SCOPED_TRACE(::testing::Message() << "rate " << rate);
        Centre();
        scroll->decelerationRate = rate;
        float start = content->anchoredPosition().x;
        scroll->velocity = {1000, 0};
        w.Play(1);
        EXPECT_NEAR(scroll->velocity.x, 1000 * rate, 1000 * rate * 0.01f);
        // The distance is the integral of 1000 * rate^t over the second.
        float expected = 1000 * (rate - 1) / std::log(rate);
        EXPECT_NEAR(content->anchoredPosition().x - start, expected, expected * 0.02f);
        scroll->StopMovement();
        float stopped = content->anchoredPosition().x;
        w.Play(0.5);
        EXPECT_EQ(content->anchoredPosition().x, stopped);
    }
    scroll->inertia = false;
    scroll->velocity = {1000, 0};
    float x = content->anchoredPosition().x;
    w.Step(5);
    EXPECT_EQ(content->anchoredPosition().x, x);
    EXPECT_EQ(scroll->velocity.x, 0);
}

TEST_F(ScrollRectTest, DragFollowsThePointerWithinTheMovementRule) {
    struct Case {
        ScrollRect::MovementType type;
        float minDuring, maxDuring;  // content x right after dragging 100 px past the left edge
        float settled;               // and two seconds later
    };
    const Case cases[] = {
        {ScrollRect::MovementType::Unrestricted, 100, 100, 100},
        {ScrollRect::MovementType::Clamped, 0, 0, 0},
        {ScrollRect::MovementType::Elastic, 1, 99, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        scroll->movementType = c.type;
        scroll->inertia = false;  // the release's speed is not what these cases are about
        content->SetAnchoredPosition({});
        scroll->StopMovement();
        w.Step();
        PressAt({300, 250});
        for (int i = 1; i <= 4; ++i) MoveTo({300.f + 25 * i, 250});
        float during = content->anchoredPosition().x;
        EXPECT_GE(during, c.minDuring);
        EXPECT_LE(during, c.maxDuring);
        EXPECT_TRUE(scroll->isDragging());
        Release();
        w.Play(2);
        EXPECT_NEAR(content->anchoredPosition().x, c.settled, 0.01f);
        EXPECT_FALSE(scroll->isDragging());
    }
    // Inside the range a drag moves the content exactly with the pointer, threshold included.
    scroll->movementType = ScrollRect::MovementType::Elastic;
    scroll->inertia = true;
    Centre();
    Vector2 before = content->anchoredPosition();
    PressAt({300, 250});
    MoveTo({280, 260});
    MoveTo({260, 270});
    EXPECT_NEAR(content->anchoredPosition().x - before.x, -40, 1e-3f);
    EXPECT_NEAR(content->anchoredPosition().y - before.y, 20, 1e-3f);
    Release();
    EXPECT_LT(scroll->velocity.x, 0);  // a release while moving coasts on
}

TEST_F(ScrollRectTest, AxisThatIsOffStaysPut) {
    scroll->vertical = false;
    Centre();
    Vector2 before = content->anchoredPosition();
    DragFromTo({300, 250}, {250, 150});
    EXPECT_EQ(content->anchoredPosition().y, before.y);
    EXPECT_LT(content->anchoredPosition().x, before.x);
}

TEST_F(ScrollRectTest, WheelScrollsBySensitivity) {
    Centre();
    Vector2 before = content->anchoredPosition();
    engine::Input::QueuePointer({300, 250});
    engine::Input::QueueScroll({0, -2});  // two notches towards the user: show what is below
    w.Step();
    EXPECT_NEAR(content->anchoredPosition().y - before.y, 2 * scroll->scrollSensitivity, 1e-3f);
    EXPECT_EQ(content->anchoredPosition().x, before.x);
}

TEST_F(ScrollRectTest, ScrollbarsFollowAndDrive) {
    auto* track = Box("Scrollbar", {510, 100}, {20, 300});
    auto* handle = Box("Handle", track, {0, 0}, {0, 0});
    auto* bar = track->gameObject()->AddComponent<engine::Scrollbar>();
    bar->handleRect = handle;
    bar->direction = engine::Scrollbar::Direction::BottomToTop;
    // Bound when the view is enabled.
    view->gameObject()->SetActive(false);
    scroll->verticalScrollbar = bar;
    view->gameObject()->SetActive(true);
    std::vector<Vector2> reported;
    scroll->onValueChanged.AddListener([&reported](Vector2 p) { reported.push_back(p); });

    w.Step();
    EXPECT_FLOAT_EQ(bar->size, 300.f / 900.f);
    EXPECT_FLOAT_EQ(bar->value(), 1);
    bar->SetValue(0.25f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.25f, 1e-4f);
    w.Step();
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_NEAR(reported[0].y, 0.25f, 1e-4f);
    scroll->SetVerticalNormalizedPosition(0.75f);
    w.Step();
    EXPECT_NEAR(bar->value(), 0.75f, 1e-4f);

    view->gameObject()->SetActive(false);  // unbound: the bar no longer moves the view
    bar->SetValue(0);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.75f, 1e-4f);
}

// The view measures resting content again when only the viewport changes: resized around it, or, for
// a viewport that does not hold the content, moved against it.
TEST_F(ScrollRectTest, AViewportThatChangesAroundRestingContentIsMeasuredAgain) {
    auto* window = Box("Window", canvas, {100, 100}, {400, 300}, false);  // not on the content's chain
    auto* track = Box("Scrollbar", {510, 100}, {20, 300});
    auto* bar = track->gameObject()->AddComponent<engine::Scrollbar>();
    bar->handleRect = Box("Handle", track, {0, 0}, {0, 0});
    bar->direction = engine::Scrollbar::Direction::BottomToTop;
    view->gameObject()->SetActive(false);
    scroll->verticalScrollbar = bar;
    view->gameObject()->SetActive(true);
    const struct {
        const char* name;
        engine::RectTransform* port;
        void (*change)(engine::RectTransform*);
        float size, value;
    } kCases[] = {
        {"own view taller", view, [](engine::RectTransform* p) { p->SetSizeDelta({400, 600}); }, 600.f / 900, 1},
        {"window lower", window, [](engine::RectTransform* p) { p->SetAnchoredPosition({100, 50}); }, 300.f / 900, 550.f / 600},
    };
    for (const auto& c : kCases) {
        scroll->viewport = c.port;
        w.Step(3);
        ASSERT_FLOAT_EQ(bar->size, 300.f / 900) << c.name;
        ASSERT_FLOAT_EQ(bar->value(), 1) << c.name;
        c.change(c.port);
        w.Step();
        EXPECT_FLOAT_EQ(bar->size, c.size) << c.name;
        EXPECT_NEAR(bar->value(), c.value, 1e-4f) << c.name;
        view->SetSizeDelta({400, 300});
        window->SetSizeDelta({400, 300});
        window->SetAnchoredPosition({100, 100});
    }
}

}  // namespace
