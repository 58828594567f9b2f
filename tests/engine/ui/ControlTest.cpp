// Buttons, toggles, sliders, scrollbars, input fields, event triggers and the callback list, pressed
// through the event system.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiEvent.h"
#include "tests/engine/ui/UiEventKit.h"

using engine::Vector2;
using Strings = std::vector<std::string>;

namespace {

// The first listener changes the list while it is being called, by removing one that is still to
// come and adding another. A removal counts at once, while an addition counts from the next
// Invoke.
TEST(UiEventList, InvokeRunsTheListenersPresentWhenItStarts) {
    engine::UiEvent<int> e;
    Strings calls;
    // The first listener needs an id that exists only after the second has been added, so it reads
    // this variable by reference at the time of the call.
    int second = 0;
    e.AddListener([&](int v) {
        calls.push_back("first " + std::to_string(v));
        e.RemoveListener(second);                                        // not reached yet: skipped
        e.AddListener([&](int x) { calls.push_back("late " + std::to_string(x)); });  // waits
    });
    second = e.AddListener([&](int) { calls.push_back("second"); });
    // A null callback is refused with id 0, so that value can stand for no listener.
    EXPECT_EQ(e.AddListener(nullptr), 0);
    e.Invoke(1);
    EXPECT_EQ(calls, Strings{"first 1"});
    // The second listener is gone and one late listener has been added, which leaves two.
    EXPECT_EQ(e.listenerCount(), 2u);
    calls.clear();
    e.Invoke(2);
    // The first listener runs again: its removal finds nothing left to remove, and it adds another
    // late listener that must wait. That is why there is one late call here and not two.
    EXPECT_EQ(calls, (Strings{"first 2", "late 2"}));
    e.RemoveAllListeners();
    e.Invoke(3);
    EXPECT_EQ(e.listenerCount(), 0u);
    EXPECT_EQ(calls, (Strings{"first 2", "late 2"}));
}

class ControlTest : public ui_event_kit::UiFixture {
protected:
    // The click counter is held by reference, so it must live as long as the button can still be
    // clicked.
    engine::Button* MakeButton(const std::string& name, engine::Transform* parent, Vector2 at, int& clicks) {
        auto* b = Box(name, parent, at, {100, 100})->gameObject()->AddComponent<engine::Button>();
        b->onClick.AddListener([&clicks] { ++clicks; });
        return b;
    }
};

TEST_F(ControlTest, ButtonClicksOnlyWhileInteractable) {
    struct Case {
        const char* what;
        // A plain function pointer is enough, because the set-up lambdas capture nothing and work
        // on what they are given.
        void (*setUp)(engine::Button*, engine::GameObject* group);
        int clicks;
    };
    const Case cases[] = {
        {"plain", [](engine::Button*, engine::GameObject*) {}, 1},
        {"not interactable", [](engine::Button* b, engine::GameObject*) { b->interactable = false; }, 0},
        {"behaviour disabled", [](engine::Button* b, engine::GameObject*) { b->SetEnabled(false); }, 0},
        {"group not interactable", [](engine::Button*, engine::GameObject* g) { g->AddComponent<engine::CanvasGroup>()->interactable = false; }, 0},
        {"lower group ignores the one above", [](engine::Button* b, engine::GameObject* g) {
             g->AddComponent<engine::CanvasGroup>()->interactable = false;
             b->gameObject()->AddComponent<engine::CanvasGroup>()->ignoreParentGroups = true;
         }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int backClicks = 0, clicks = 0;
        // The back button covers the same square and is made first, so it lies beneath. If a
        // refused button let the press through, its counter would show it.
        auto* back = MakeButton("Back", canvas, {0, 0}, backClicks);
        auto* group = Box("Group", canvas, {0, 0}, {100, 100}, false);
        auto* button = MakeButton("Button", group, {0, 0}, clicks);
        c.setUp(button, group->gameObject());
        ClickAt({50, 50});
        EXPECT_EQ(clicks, c.clicks);
        EXPECT_EQ(backClicks, 0);  // a refused button still stops the ray
        engine::Destroy(back->gameObject());
        engine::Destroy(group->gameObject());
        // Destruction takes effect with the frame, so one is played to keep this case's buttons
        // from catching the next case's click.
        w.Step();
    }
}

TEST_F(ControlTest, ToggleGroupKeepsOneOn) {
    auto* groupObject = Box("Group", canvas, {0, 0}, {600, 100}, false);
    auto* group = groupObject->gameObject()->AddComponent<engine::ToggleGroup>();
    Strings changes;
    std::vector<engine::Toggle*> toggles;
    // The toggles are 100 wide and 200 apart, so the second spans 200 to 300 and the click at x =
    // 250 hits it alone.
    for (int i = 0; i < 3; ++i) {
        auto* t = Box("T" + std::to_string(i), groupObject, {200.f * i, 0}, {100, 100})->gameObject()->AddComponent<engine::Toggle>();
        t->SetGroup(group);
        t->onValueChanged.AddListener([&changes, i](bool on) { changes.push_back("T" + std::to_string(i) + (on ? " on" : " off")); });
        toggles.push_back(t);
    }
    w.Step();  // the group starts with its first toggle on
    EXPECT_EQ(changes, Strings{"T0 on"});
    changes.clear();

    ClickAt({250, 50});
    // The toggle that gives way reports before the one that takes over.
    EXPECT_EQ(changes, (Strings{"T0 off", "T1 on"}));
    changes.clear();
    ClickAt({250, 50});  // the last one on stays on
    EXPECT_TRUE(toggles[1]->isOn());
    EXPECT_EQ(changes, Strings{});

    group->allowSwitchOff = true;
    ClickAt({250, 50});
    EXPECT_EQ(changes, Strings{"T1 off"});
    EXPECT_FALSE(group->AnyTogglesOn());
    changes.clear();

    // The third toggle goes on silently, so no "T2 on" is noted, and for the moment the group has
    // a member on that no listener heard about.
    toggles[2]->SetIsOnWithoutNotify(true);
    toggles[0]->SetIsOn(true);  // the others go off, and they do report it
    EXPECT_EQ(changes, (Strings{"T2 off", "T0 on"}));
    EXPECT_EQ(group->ActiveToggles(), std::vector<engine::Toggle*>{toggles[0]});
}

TEST_F(ControlTest, ToggleShowsItsCheckMarkAndFlipsAlone) {
    auto* t = Box("Toggle", canvas, {0, 0}, {100, 100})->gameObject()->AddComponent<engine::Toggle>();
    auto* mark = Box("Mark", t->transform(), {10, 10}, {20, 20})->gameObject()->GetComponent<engine::Image>();
    t->graphic = mark;
    t->SetIsOn(true);
    // The mark is shown and hidden through its Image's enabled flag, so that flag is what the test
    // reads.
    EXPECT_TRUE(mark->enabled());
    ClickAt({50, 50});  // the mark is hit; the toggle above it flips
    EXPECT_FALSE(t->isOn());
    EXPECT_FALSE(mark->enabled());
    ClickAt({50, 50});
    EXPECT_TRUE(t->isOn());
}

TEST_F(ControlTest, SliderClampsAndRoundsItsValue) {
    struct Case {
        float min, max;
        bool whole;
        float set, expected;
    };
    // Rounding comes with the whole flag, so 3.4 gives 3 and 3.6 gives 4, and the range still
    // holds, so 12.7 gives 10. One slider serves all the cases in turn, and the one with an empty
    // range must stay last for the check after the loop.
    const Case cases[] = {
        {0, 1, false, 0.25f, 0.25f}, {0, 1, false, 1.5f, 1}, {0, 1, false, -2, 0},
        {0, 10, true, 3.4f, 3},      {0, 10, true, 3.6f, 4}, {0, 10, true, 12.7f, 10},
        {-5, 5, false, -7, -5},      {2, 2, false, 9, 2},
    };
    auto* s = Box("Slider", canvas, {0, 0}, {100, 20})->gameObject()->AddComponent<engine::Slider>();
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "[" << c.min << ", " << c.max << "] whole " << c.whole << " set " << c.set);
        s->minValue = c.min;
        s->maxValue = c.max;
        s->wholeNumbers = c.whole;
        s->SetValue(c.set);
        EXPECT_FLOAT_EQ(s->value(), c.expected);
    }
    // With both ends at 2 the share would be zero divided by zero; it is defined as 0.
    EXPECT_FLOAT_EQ(s->normalizedValue(), 0);  // min == max
}

TEST_F(ControlTest, SliderPlacesFillAndHandleAndFollowsThePointer) {
    // Slider 400 wide at (100, 100); the fill and the handle live in areas that span it.
    auto* root = Box("Slider", canvas, {100, 100}, {400, 40});
    auto* fillArea = Box("Fill Area", root, {0, 0}, {400, 40}, false);
    auto* fill = Box("Fill", fillArea, {0, 0}, {0, 0});
    auto* handleArea = Box("Handle Area", root, {0, 0}, {400, 40}, false);
    auto* handle = Box("Handle", handleArea, {0, 0}, {20, 0});
    // The fill has no size of its own, so its anchors alone decide how much of the area it covers:
    // the full height, and a width that the slider sets through the anchors.
    fill->SetAnchorMax({0, 1});
    handle->SetAnchorMax({0, 1});
    handle->SetPivot({0.5f, 0.5f});
    auto* s = root->gameObject()->AddComponent<engine::Slider>();
    s->fillRect = fill;
    s->handleRect = handle;
    s->maxValue = 100;
    std::vector<float> reported;
    s->onValueChanged.AddListener([&reported](float v) { reported.push_back(v); });

    s->SetValue(25);
    EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.25f);
    EXPECT_FLOAT_EQ(handle->anchorMin().x, 0.25f);
    // Both of the handle's anchors move together, so it keeps its own width of 20 and only its
    // place follows the value.
    EXPECT_FLOAT_EQ(handle->anchorMax().x, 0.25f);

    PressAt({400, 120});  // 3/4 of the track: the value jumps there
    // The track starts at x = 100 and is 400 wide, so the press gives (400 - 100) / 400 = 0.75 of
    // the range.
    EXPECT_FLOAT_EQ(s->value(), 75);
    MoveTo({403, 120});   // no drag threshold for a slider
    // Three pixels further is 303 / 400 = 0.7575, which shows that even a small move counts.
    EXPECT_FLOAT_EQ(s->value(), 75.75f);
    MoveTo({900, 120});   // past the end
    EXPECT_FLOAT_EQ(s->value(), 100);
    Release();
    // There is one report for each change, whether it came from code or from the pointer, and the
    // release adds none.
    EXPECT_EQ(reported, (std::vector<float>{25, 75, 75.75f, 100}));

    s->direction = engine::Slider::Direction::RightToLeft;
    s->SetValue(25);
    // Reversed, the fill grows from the right edge: a quarter of the range covers 0.75 to 1.
    EXPECT_FLOAT_EQ(fill->anchorMin().x, 0.75f);
    EXPECT_FLOAT_EQ(fill->anchorMax().x, 1);
    ClickAt({400, 120});
    EXPECT_FLOAT_EQ(s->value(), 25);  // 3/4 from the left is 1/4 from the right
}

TEST_F(ControlTest, ScrollbarHandleShowsValueAndSize) {
    auto* track = Box("Scrollbar", canvas, {0, 0}, {20, 400});
    auto* area = Box("Sliding Area", track, {0, 0}, {20, 400}, false);
    auto* handle = Box("Handle", area, {0, 0}, {0, 0});
    auto* bar = track->gameObject()->AddComponent<engine::Scrollbar>();
    bar->handleRect = handle;
    bar->direction = engine::Scrollbar::Direction::BottomToTop;
    bar->SetSize(0.25f);
    bar->SetValue(1);
    // The handle takes a quarter of the track, and the value moves it over the remaining three
    // quarters. At value 1 its lower edge is at 1 * (1 - 0.25) = 0.75.
    EXPECT_FLOAT_EQ(handle->anchorMin().y, 0.75f);
    EXPECT_FLOAT_EQ(handle->anchorMax().y, 1);
    // Pressing the track centres the handle there: centre 0.5 of 400 -> value (0.5 - 0.125) / 0.75.
    ClickAt({10, 200});
    EXPECT_FLOAT_EQ(bar->value(), 0.5f);
    // Grabbing the handle above its centre and moving 30 px moves it 30 px, not to the pointer.
    DragFromTo({10, 220}, {10, 250}, 3);
    // The handle can travel 400 * 0.75 = 300 pixels, so 30 pixels add 0.1. Jumping to the pointer
    // would give a different value.
    EXPECT_NEAR(bar->value(), 0.5f + 30.f / 300.f, 1e-5f);
    bar->numberOfSteps = 3;
    bar->SetValue(0.7f);
    // Three steps allow 0, 0.5 and 1, and 0.7 is nearest to 0.5.
    EXPECT_FLOAT_EQ(bar->value(), 0.5f);
}

TEST_F(ControlTest, InputFieldTypesWhileSelected) {
    auto* fieldBox = Box("Input", canvas, {0, 0}, {300, 50});
    auto* label = Box("Text", fieldBox, {0, 0}, {300, 50}, false)->gameObject()->AddComponent<engine::Text>();
    auto* field = fieldBox->gameObject()->AddComponent<engine::InputField>();
    field->textComponent = label;
    field->characterLimit = 4;
    Strings ended;
    field->onEndEdit.AddListener([&ended](const std::string& t) { ended.push_back(t); });

    engine::Input::QueueText("ab");
    w.Step();
    // Text typed without focus is dropped and not kept for later: the field holds no "ab" after it
    // has been selected and typed into.
    EXPECT_EQ(field->text(), "");  // not selected yet
    ClickAt({10, 10});
    EXPECT_TRUE(field->isFocused());
    engine::Input::QueueText("牌a卡bc");  // multi-byte characters count as one each
    w.Step();
    // Five characters arrive and the limit is four, so the last one is cut. Counting bytes would
    // have cut much earlier.
    EXPECT_EQ(field->text(), "牌a卡b");
    EXPECT_EQ(label->text, "牌a卡b");
    // The press and the release are queued before the frame is played, so both are handled in that
    // one frame and a single character is deleted.
    engine::Input::QueueKey(engine::KeyCode::Backspace, true);
    engine::Input::QueueKey(engine::KeyCode::Backspace, false);
    w.Step();
    EXPECT_EQ(field->text(), "牌a卡");
    engine::Input::QueueKey(engine::KeyCode::Return, true);
    engine::Input::QueueKey(engine::KeyCode::Return, false);
    w.Step();
    EXPECT_EQ(ended, Strings{"牌a卡"});
    EXPECT_FALSE(field->isFocused());
    // Return also clears the event system's selection, so the field has to be clicked again before
    // the next edit.
    EXPECT_EQ(events->currentSelectedGameObject(), nullptr);

    ClickAt({10, 10});
    ClickAt({1000, 1000});  // selecting nothing also ends the edit
    // The second edit changed nothing, yet its end is reported with the same text.
    EXPECT_EQ(ended, (Strings{"牌a卡", "牌a卡"}));
}

TEST_F(ControlTest, CustomEventListenersAddOneTriggerAndLetOtherKindsPass) {
    auto* list = Box("List", canvas, {0, 0}, {400, 400});
    // The list notes the events that reach it, which shows what the item's trigger lets through.
    Record(list);
    auto* item = Box("Item", list, {0, 0}, {100, 100});
    Strings calls;
    EXPECT_GT(engine::AddCustomEventListener(item->gameObject(), engine::EventTriggerType::PointerClick,
                                             [&calls](engine::PointerEventData& e) { calls.push_back("click " + e.pointerPress->name); }),
              0);
    engine::AddCustomEventListener(item->gameObject(), engine::EventTriggerType::PointerEnter,
                                   [&calls](engine::PointerEventData&) { calls.push_back("enter"); });
    // The second listener is added to the trigger that the first one created.
    EXPECT_EQ(item->gameObject()->GetComponents<engine::EventTrigger>().size(), 1u);
    // Without an object there is nothing to attach to, and the call answers with id 0.
    EXPECT_EQ(engine::AddCustomEventListener(nullptr, engine::EventTriggerType::PointerClick, [](engine::PointerEventData&) {}), 0);

    ClickAt({50, 50});
    // The pointer enters the item as it arrives there, so that event comes before the click.
    EXPECT_EQ(calls, (Strings{"enter", "click Item"}));
    // What the list noted during the click is thrown away, so the log below holds the drag alone.
    TakeLog();
    DragFromTo({50, 50}, {50, 80}, 2);  // the trigger takes no drags: they reach the list
    Strings got = TakeLog();
    EXPECT_EQ(got, (Strings{"List:BeginDrag", "List:Drag", "List:Drag", "List:EndDrag"}));
}

}  // namespace
