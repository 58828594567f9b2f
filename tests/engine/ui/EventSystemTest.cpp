// Hit testing, enter/exit, press, click, drag and selection through the event system.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Selectable.h"
#include "tests/engine/ui/UiEventKit.h"

using engine::Vector2;
using ui_event_kit::Recorder;
using Strings = std::vector<std::string>;

namespace {

// Feeds pointer input to an event system and checks which objects are hit and which events they
// hear, in order. Tests place rectangles with Box and attach a recorder with Record; entries such
// as "Card:Down" gather in one log. TakeLog hands the log over and empties it, so each comparison
// covers what happened since the last one. The pointer keeps its place between gestures, which is
// why a second press on the same object logs no new Enter.
class EventSystemTest : public ui_event_kit::UiFixture {
protected:
    // Names the frontmost object at the point; gameObject is read from a valid hit alone.
    std::string TopAt(Vector2 p) {
        auto hit = engine::EventSystem::Raycast(p);
        return hit.isValid() ? hit.gameObject->name : "";
    }
};

TEST_F(EventSystemTest, RaycastFindsTheFrontmostTargetAndSkipsWhatCannotCatchRays) {
    struct Case {
        const char* what;
        // Runs after the boxes are placed and changes Front, or the Holder above it, before the
        // ray is cast.
        std::function<void(engine::RectTransform* front, engine::RectTransform* holder)> setUp;
        const char* top;
    };
    // The lambdas take auto*, so calls with explicit type arguments depend on a template parameter
    // and need the word template.
    const Case cases[] = {
        {"the later sibling is in front", [](auto*, auto*) {}, "Front"},
        {"not a raycast target", [](auto* f, auto*) { f->gameObject()->template GetComponent<engine::Image>()->raycastTarget = false; }, "Back"},
        {"group lets rays through", [](auto*, auto* h) { h->gameObject()->template AddComponent<engine::CanvasGroup>()->blocksRaycasts = false; }, "Back"},
        {"group only not interactable", [](auto*, auto* h) { h->gameObject()->template AddComponent<engine::CanvasGroup>()->interactable = false; }, "Front"},
        {"inactive", [](auto* f, auto*) { f->gameObject()->SetActive(false); }, "Back"},
        {"graphic disabled", [](auto* f, auto*) { f->gameObject()->template GetComponent<engine::Image>()->SetEnabled(false); }, "Back"},
        {"clipped away at the point", [](auto* f, auto* h) {
             // Front still covers the point after this; it is the mask on its parent that keeps
             // the ray off it.
             h->gameObject()->template AddComponent<engine::RectMask2D>();
             h->SetSizeDelta({5, 5});  // the mask covers 100..105, the point is at 110
             f->SetAnchoredPosition({0, 0});
         }, "Back"},
        {"collapsed to zero scale", [](auto* f, auto*) { f->SetLocalScale({0, 0, 1}); }, "Back"},
        {"turned so its corner misses the point", [](auto* f, auto*) {
             f->SetPivot({0.5f, 0.5f});
             f->SetAnchoredPosition({100, 100});  // centre (200, 200): a diamond reaching 141 along each axis
             // The point is 90 from the centre on both axes. A diamond holds points whose two
             // distances add up to at most 141, and 90 + 90 = 180 is outside, while the bounding
             // box from 59 to 341 contains it.
             f->SetLocalEulerAngles({0, 0, 45});
         }, "Back"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* back = Box("Back", {0, 0}, {400, 400});
        // The false keeps Holder itself from being hit: when Front drops out, the expected answer
        // is Back. Holder's offset puts Front at 100 to 300 on both axes.
        auto* holder = Box("Holder", canvas, {100, 100}, {200, 200}, false);
        auto* front = Box("Front", holder, {0, 0}, {200, 200});
        c.setUp(front, holder);
        // (110, 110) is inside Front as placed, and in its bounding box when turned.
        EXPECT_EQ(TopAt({110, 110}), c.top);
        EXPECT_EQ(TopAt({1000, 900}), "");
        engine::Destroy(back->gameObject());
        engine::Destroy(holder->gameObject());
        // Lets the destroyed boxes go before the next case builds new ones under the same names.
        w.Step();
    }
}

TEST_F(EventSystemTest, RaycastAllListsEveryHitFrontFirst) {
    Box("Back", {0, 0}, {400, 400});
    Box("Middle", {50, 50}, {300, 300});
    Box("Front", {100, 100}, {100, 100});
    std::vector<engine::RaycastResult> hits;
    engine::EventSystem::RaycastAll({120, 120}, hits);
    Strings names;
    for (auto& h : hits) names.push_back(h.gameObject->name);
    EXPECT_EQ(names, (Strings{"Front", "Middle", "Back"}));
    // Depth counts from 0 at the front, so the third hit has 2.
    EXPECT_EQ(hits[2].depth, 2);
}

TEST_F(EventSystemTest, ClickGoesToTheNearestHandlerAtOrAboveTheHit) {
    auto* panel = Box("Panel", {0, 0}, {600, 600});
    Record(panel);
    auto* plain = Box("Plain", panel, {0, 0}, {100, 100});  // no handler of its own
    auto* card = Box("Card", panel, {200, 0}, {100, 100});
    Record(card);
    // Covers 200 to 250 across, so the click at (210, 10) lands on it and goes up to Card, the
    // nearest recorder.
    Box("Label", card, {0, 0}, {50, 50});  // the label is hit, the card handles it

    ClickAt({10, 10});
    EXPECT_EQ(TakeLog(), (Strings{"Panel:Enter", "Panel:Down", "Panel:Up", "Panel:Click"}));
    ClickAt({210, 10});
    // Panel logs nothing here: it is a parent of both Plain and Card, so the pointer never left
    // it. It gets no click either, as Card has taken it.
    EXPECT_EQ(TakeLog(), (Strings{"Card:Enter", "Card:Down", "Card:Up", "Card:Click"}));
    (void)plain;
}

TEST_F(EventSystemTest, EnterAndExitFollowTheHoveredChain) {
    auto* panel = Box("P", {0, 0}, {600, 300});
    auto* a = Box("A", panel, {0, 0}, {200, 200});
    auto* a1 = Box("A1", a, {10, 10}, {50, 50});
    auto* b = Box("B", panel, {150, 0}, {200, 200});  // overlaps A, drawn over it
    for (auto* rt : {panel, a, a1, b}) Record(rt);

    struct Move {
        Vector2 to;
        Strings events;
    };
    // The moves build on one another, so their order matters. Exits come before enters, innermost
    // first, and a parent shared by the old and new target hears nothing. At x = 170 the point is
    // in A (0 to 200) and in B (150 to 350); at 120 it is in A alone.
    const Move moves[] = {
        {{500, 250}, {"P:Enter"}},
        {{100, 150}, {"A:Enter"}},
        {{30, 30}, {"A1:Enter"}},
        {{40, 40}, {}},                                   // still over A1
        {{170, 100}, {"A1:Exit", "A:Exit", "B:Enter"}},   // the overlap belongs to B, P stays
        {{120, 100}, {"B:Exit", "A:Enter"}},
        {{700, 100}, {"A:Exit", "P:Exit"}},
    };
    for (const Move& m : moves) {
        SCOPED_TRACE(::testing::Message() << "to (" << m.to.x << ", " << m.to.y << ")");
        MoveTo(m.to);
        EXPECT_EQ(TakeLog(), m.events);
    }
}

// Before the first move or touch there is no pointer: what covers the corner where the position
// starts is not hovered however long the world runs, and is once the pointer comes there.
TEST_F(EventSystemTest, NothingIsHoveredBeforeThePointerFirstShowsItself) {
    Record(Box("Corner", {0, 0}, {200, 200}));
    w.Play(1.0);  // past several refreshes of a still pointer
    EXPECT_EQ(TakeLog(), Strings{});
    // This is the position the pointer already had, so Enter follows from its arrival and not from
    // a change of place.
    MoveTo({0, 0});
    EXPECT_EQ(TakeLog(), Strings{"Corner:Enter"});
}

TEST_F(EventSystemTest, HoveredObjectThatGoesInactiveIsLeftWithoutAnEvent) {
    auto* panel = Box("P", {0, 0}, {600, 300});
    auto* a = Box("A", panel, {0, 0}, {200, 200});
    Record(panel);
    Record(a);
    MoveTo({50, 50});
    // Drops the Enter events, so the checks below see just what the deactivation causes.
    TakeLog();
    a->gameObject()->SetActive(false);
    w.Step();
    EXPECT_EQ(TakeLog(), Strings{});  // A cannot hear; P is still under the pointer
    a->gameObject()->SetActive(true);
    w.Step();
    // Under a still pointer the interface is looked at again a few times a second, not every frame.
    EXPECT_EQ(TakeLog(), Strings{});
    // One step was too short for the next look under a still pointer; this waits long enough for
    // one. P is not entered again, having been hovered throughout.
    w.Play(w.frameSeconds() + 0.1);
    EXPECT_EQ(TakeLog(), Strings{"A:Enter"});
}

TEST_F(EventSystemTest, ClickOnlyWhenReleasedOverThePressedHandler) {
    auto* a = Box("A", {0, 0}, {100, 100});
    auto* b = Box("B", {200, 0}, {100, 100});
    // Without this the moves below, all longer than the drag threshold, would add drag events to
    // the log.
    Record(a)->drags = false;
    Record(b)->drags = false;
    Box("Inner", a, {60, 60}, {30, 30});  // part of A

    PressAt({10, 10});
    MoveTo({70, 70});
    // The release hits Inner, at 60 to 90, but its nearest handler is A, the one pressed, so the
    // click counts.
    Release();
    EXPECT_EQ(TakeLog(), (Strings{"A:Enter", "A:Down", "A:Up", "A:Click"}));

    PressAt({10, 10});
    MoveTo({210, 10});
    Release();
    // Up goes to the pressed A even though the pointer is over B by then, and neither gets a
    // click.
    EXPECT_EQ(TakeLog(), (Strings{"A:Down", "A:Exit", "B:Enter", "A:Up"}));

    PressAt({210, 10});
    MoveTo({500, 500});
    Release();
    EXPECT_EQ(TakeLog(), (Strings{"B:Down", "B:Exit", "B:Up"}));
}

TEST_F(EventSystemTest, DragBeginsAtTheThreshold) {
    auto* card = Box("Card", {0, 0}, {400, 400});
    Record(card);
    // The distances in the cases below are chosen around this value.
    ASSERT_EQ(events->pixelDragThreshold, 10);
    struct Case {
        Vector2 to;
        bool drags;
    };
    // The distance is measured in a straight line and 10 itself is enough: (6, 8) gives the root
    // of 36 + 64, exactly 10, and drags, while 9 along one axis does not.
    const Case cases[] = {{{109, 100}, false}, {{106, 108}, true}, {{110, 100}, true}, {{100, 91}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "to (" << c.to.x << ", " << c.to.y << ")");
        PressAt({100, 100});
        MoveTo(c.to);
        Release();
        // A drag does not cancel the click when one object handles both and the release is over
        // it; EndDrag comes after Click.
        Strings expected = c.drags ? Strings{"Card:Down", "Card:BeginDrag", "Card:Drag", "Card:Up", "Card:Click", "Card:EndDrag"}
                                   : Strings{"Card:Down", "Card:Up", "Card:Click"};
        Strings got = TakeLog();
        // Enter is logged in the first case alone, since the pointer stays over Card afterwards.
        std::erase(got, "Card:Enter");
        EXPECT_EQ(got, expected);
    }
}

TEST_F(EventSystemTest, DragHandlerAboveThePressedOneTakesTheGesture) {
    auto* list = Box("List", {0, 0}, {400, 400});
    auto* item = Box("Item", list, {0, 0}, {100, 100});
    Record(list);
    Record(item)->drags = false;  // clicks only: drags go up to the list
    DragFromTo({50, 50}, {50, 90});
    Strings got = TakeLog();
    std::erase_if(got, [](const std::string& s) { return s.ends_with("Enter") || s.ends_with("Exit"); });
    // Item gets its Up as soon as List begins the drag, and no Click, although the release at (50,
    // 90) is still over Item.
    EXPECT_EQ(got, (Strings{"Item:Down", "List:BeginDrag", "Item:Up", "List:Drag", "List:Drag", "List:Drag", "List:Drag",
                            "List:EndDrag"}));
}

TEST_F(EventSystemTest, PressSelectsTheInteractableControlAndEmptySpaceClears) {
    auto* button = Box("Button", {0, 0}, {100, 100});
    button->gameObject()->AddComponent<engine::Selectable>();
    auto* decor = Box("Decor", {300, 0}, {100, 100});
    ClickAt({50, 50});
    EXPECT_EQ(events->currentSelectedGameObject(), button->gameObject());
    // Decor has no Selectable, so pressing it clears the selection just as empty space would.
    ClickAt({350, 50});
    EXPECT_EQ(events->currentSelectedGameObject(), nullptr);
    // The selection is already empty here, so the check shows that a control which is not
    // interactable does not gain it.
    button->gameObject()->GetComponent<engine::Selectable>()->interactable = false;
    ClickAt({50, 50});
    EXPECT_EQ(events->currentSelectedGameObject(), nullptr);
    (void)decor;
}

TEST_F(EventSystemTest, OnlyTheCurrentSystemSendsEvents) {
    auto* a = Box("A", {0, 0}, {100, 100});
    Record(a);
    auto* second = engine::GameObject::Create("Second")->AddComponent<engine::EventSystem>();
    // A system created later does not take over while the first one is enabled.
    EXPECT_EQ(engine::EventSystem::current(), events);
    ClickAt({50, 50});
    // Single entries show that the second system stayed silent; two senders would log each event
    // twice.
    EXPECT_EQ(TakeLog(), (Strings{"A:Enter", "A:Down", "A:Up", "A:Click"}));
    events->SetEnabled(false);  // lets go of what it hovered
    EXPECT_EQ(TakeLog(), Strings{"A:Exit"});
    EXPECT_EQ(engine::EventSystem::current(), second);
    // The pointer was already here, but the second system has hovered nothing yet, so A is entered
    // anew.
    MoveTo({50, 50});
    EXPECT_EQ(TakeLog(), Strings{"A:Enter"});
}

}  // namespace

TEST_F(EventSystemTest, AHeldPressBecomesALongPressThatClicksNothing) {
    Recorder* looked = Record(Box("Looked", {100, 100}, {200, 200}));
    looked->longPresses = true;
    Record(Box("Button", {500, 100}, {200, 200}));  // answers no long press
    MoveTo({200, 200});
    PressAt({200, 200});
    // The hold needed lies between this 0.3 s and the 0.6 s reached by the next Play.
    w.Play(0.3);
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"Looked:Enter", "Looked:Down"})) << "not yet";
    w.Play(0.3);
    Release();
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"Looked:LongPress", "Looked:Up"})) << "once, and no click";

    // A press that moves is no long press; one on a thing that takes none still clicks.
    PressAt({200, 200});
    // Moving 40 passes the drag threshold of 10, so the hold that follows counts as part of a
    // drag. The pointer is still over Looked on release, hence the Click.
    MoveTo({240, 200});
    w.Play(0.6);
    Release();
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"Looked:Down", "Looked:BeginDrag", "Looked:Drag", "Looked:Up",
                                                   "Looked:Click", "Looked:EndDrag"}));
    MoveTo({600, 200});
    TakeLog();
    PressAt({600, 200});
    // The same hold that would be a long press on Looked leaves Button's click intact.
    w.Play(0.6);
    Release();
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"Button:Down", "Button:Up", "Button:Click"}));
}

TEST_F(EventSystemTest, ALiftedTouchReleasesWhereItWasAndThenHoversNothing) {
    Record(Box("Card", {100, 100}, {200, 200}));
    // Position and press arrive in one frame, with no hover beforehand, yet Enter still comes
    // before Down.
    engine::Input::QueuePointer({200, 200});
    engine::Input::QueueKey(engine::KeyCode::Mouse0, true);
    w.Step();
    engine::Input::QueueKey(engine::KeyCode::Mouse0, false);
    // Release and departure share a frame too. Up and Click must be settled at the last position
    // before the pointer is gone, and Exit comes last.
    engine::Input::QueuePointerGone();
    w.Step();
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"Card:Enter", "Card:Down", "Card:Up", "Card:Click", "Card:Exit"}));
    w.Step(3);
    EXPECT_TRUE(TakeLog().empty()) << "nothing under a lifted finger";
    MoveTo({200, 200});
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"Card:Enter"})) << "the next touch is seen again";
    // Input is reached through static calls, so its state is cleared here rather than left to the
    // next test.
    engine::Input::Reset();
}
