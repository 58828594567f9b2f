// Single tweens: timing, start and end values, loops, time scale, control through handles and by
// target, lost targets, callbacks that kill or create tweens, shortcuts on ui types, shakes.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "support/HeadlessWorld.h"

using namespace engine;
using testing_support::HeadlessWorld;

namespace {

// Each test gets its own fixture object, so tweens and objects of one test do not reach the next.
// The helpers name no world: objects and tweens go to whichever HeadlessWorld is current, which is
// the innermost one while a test has a local world open.
class TweenTest : public ::testing::Test {
protected:
    // One frame is 0.05 s, so Play(0.5) is ten frames and a single Step moves a running tween on
    // by 0.05 s. Durations in these tests are mostly multiples of the frame, so that a tween's end
    // falls on a frame.
    HeadlessWorld w{0.05};

    static Transform* Obj(const char* name, Vector3 at = {}) {
        Transform* t = GameObject::Create(name)->transform();
        t->SetLocalPosition(at);
        return t;
    }
    // The object is created with a plain transform, which is then swapped for a RectTransform. The
    // pointer must be read after the swap, which is also what makes the unchecked cast valid.
    static RectTransform* Rect(const char* name) {
        GameObject* go = GameObject::Create(name);
        go->ReplaceTransform(std::make_unique<RectTransform>());
        return static_cast<RectTransform*>(go->transform());
    }
};

}  // namespace

TEST_F(TweenTest, MoveFollowsItsEaseAndLandsExactlyOnTheEndWhenItsTimeIsUp) {
    Transform* t = Obj("a", {0.1f, 0.2f, 0});
    const Vector3 end{10.3f, -3.7f, 0.7f};
    int completed = 0, killed = 0;
    auto h = DOMove(t, end, 1).OnComplete([&] { ++completed; }).OnKill([&] { ++killed; });
    EXPECT_EQ(h.Duration(), 1.f);
    w.Play(0.5);  // default ease out-quad: three quarters of the way at half time
    // Out-quad at half time is 1 - 0.5 * 0.5 = 0.75, and x has 10.2 to cover from 0.1 to 10.3, so
    // it should stand near 7.75.
    EXPECT_NEAR(t->position().x, 0.1f + 0.75f * 10.2f, 1e-4f);
    EXPECT_NEAR(h.Elapsed(), 0.5f, 1e-4f);
    w.Play(0.45);
    EXPECT_TRUE(h.IsActive());
    // At 0.95 s the ease is at 1 - 0.05 * 0.05 = 0.9975, which is close to the end but must still
    // differ from it.
    EXPECT_NE(t->position(), end);
    w.Play(0.05);
    // The comparison is exact on purpose. Adding a rounded difference to a start such as 0.1 could
    // miss 10.3 by a bit, so the last write has to be the end value itself.
    EXPECT_EQ(t->position(), end);
    EXPECT_FALSE(h.IsActive());
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(killed, 1);
    // Further frames after the end must not report completion a second time.
    w.Play(0.5);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayEndsNotWhenTheTweenIsMade) {
    Transform* t = Obj("a");
    int started = 0;
    auto h = DOLocalMoveX(t, 10, 1).SetDelay(0.5f).SetEase(Ease::Linear).OnStart([&] { ++started; });
    w.Play(0.25);
    EXPECT_EQ(started, 0);
    // Elapsed time leaves the delay out, so it is still zero halfway through the wait.
    EXPECT_EQ(h.Elapsed(), 0.f);
    t->SetLocalPosition({4, 0, 0});  // moved by someone else during the delay
    w.Play(0.25);
    EXPECT_EQ(started, 1);
    // The delay of 0.5 s is used up exactly here: OnStart has run and the start is taken as 4, the
    // place the object was moved to, not the 0 it had when the tween was made.
    EXPECT_NEAR(t->localPosition().x, 4, 1e-4f);
    w.Play(0.5);
    // Halfway from the late start is 4 + 0.5 * (10 - 4) = 7. A start read at creation would give
    // 5.
    EXPECT_NEAR(t->localPosition().x, 7, 1e-4f);
    w.Play(0.5);
    EXPECT_EQ(t->localPosition().x, 10.f);
    EXPECT_EQ(started, 1);
}

TEST_F(TweenTest, RelativeEndIsAnOffsetFromTheStart) {
    Transform* t = Obj("a", {1, 2, 3});
    DOLocalMove(t, {5, 0, -3}, 0.5f).SetRelative();
    w.Play(0.5);
    // Each axis adds its offset to the start: 1 + 5, 2 + 0 and 3 - 3.
    EXPECT_EQ(t->localPosition(), (Vector3{6, 2, 0}));
}

TEST_F(TweenTest, LoopsRestartYoyoAndIncrement) {
    struct Case {
        LoopType type;
        // Both values are for a linear run from 0 to 10 played twice: the first is read at 1.5 s,
        // the second at 2 s. Incremental begins its second run where the first ended, so it covers
        // 10 to 20 and passes 15.
        float atHalfOfSecondLoop, atEnd;
    };
    const Case cases[] = {
        {LoopType::Restart, 5, 10},
        {LoopType::Yoyo, 5, 0},  // the second loop runs back to the start
        {LoopType::Incremental, 15, 20},
    };
    for (const auto& c : cases) {
        // The case plays its own world, so the clock starts fresh for each loop type and the
        // fixture's world stays still.
        HeadlessWorld local{0.05};
        float v = 0;
        int completed = 0;
        // The getter and setter hold references to v, so v has to outlive the tween. Here the
        // tween ends inside the same pass of the loop.
        auto h = DOTween::To([&] { return v; }, [&](float x) { v = x; }, 10.f, 1)
                     .SetEase(Ease::Linear)
                     .SetLoops(2, c.type)
                     .OnComplete([&] { ++completed; });
        // Duration counts all the loops by default; passing false asks for one loop alone.
        EXPECT_EQ(h.Duration(), 2.f);
        EXPECT_EQ(h.Duration(false), 1.f);
        local.Play(1.5);
        EXPECT_NEAR(v, c.atHalfOfSecondLoop, 1e-3f) << static_cast<int>(c.type);
        // The end of the first loop at 1 s is not a completion; the callback waits for the last
        // loop.
        EXPECT_EQ(completed, 0);
        local.Play(0.5);
        EXPECT_EQ(v, c.atEnd) << static_cast<int>(c.type);
        EXPECT_EQ(completed, 1);
        EXPECT_FALSE(h.IsActive());
    }
}

TEST_F(TweenTest, EndlessYoyoPulsesForeverAndNeverCompletes) {
    Transform* t = Obj("room");
    int completed = 0;
    auto h = DOScale(t, 1.2f, 1.5f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++completed; });
    EXPECT_TRUE(std::isinf(h.Duration()));
    w.Play(1.5 * 7);  // seven one-way runs: back at the top
    EXPECT_NEAR(t->localScale().x, 1.2f, 1e-3f);
    w.Play(1.5);
    EXPECT_NEAR(t->localScale().x, 1.f, 1e-3f);
    w.Play(0.75);
    // The ninth run goes up again, and in-out sine is at exactly one half at half time: 1 + 0.5 *
    // 0.2 = 1.1.
    EXPECT_NEAR(t->localScale().x, 1.1f, 1e-3f);
    EXPECT_TRUE(h.IsActive());
    EXPECT_EQ(completed, 0);
    // Completing an endless tween finishes the run it is in.
    h.Complete();
    // The ninth run was on its way up, so finishing it lands on 1.2. An even-numbered run would
    // have ended at 1.
    EXPECT_EQ(t->localScale(), (Vector3{1.2f, 1.2f, 1.2f}));
    EXPECT_EQ(completed, 1);
}

namespace {

// Notes the watched value when its object is shown, before anything else of that object runs.
class ScaleAtEnable : public Behaviour {
public:
    Transform* watched = nullptr;
    Vector3 seen{};

protected:
    void OnEnable() override {
        // The watched object is assigned only after this component has been added, so an enable
        // that comes before that finds null and records nothing.
        if (watched) seen = watched->localScale();
    }
};

}  // namespace

// A pulse under a hidden cover holds its writes while a twin without the hold, under the same cover,
// keeps writing; whatever shows the held value again (the cover shown, the object taken out from
// under it, a kill, a change of settings) first puts it where the twin has it, bit for bit.
TEST_F(TweenTest, AHeldPulseComesBackWhereItWouldHaveBeen) {
    // What the held one does over the next frames.
    enum class Then { KeepsStep, HoldsAgain, FollowsItsNewEase, Ends };
    struct Case {
        const char* name;
        // The action that should make the held value current again. It runs between frames, so
        // whatever it changes must be visible as soon as it returns.
        std::function<void(Transform* cover, Transform* held, TweenHandle& pulse)> bringBack;
        Then then;
    };
    const Case cases[] = {
        {"cover shown", [](Transform* cover, Transform*, TweenHandle&) { cover->gameObject()->SetActive(true); },
         Then::KeepsStep},
        {"taken out", [](Transform*, Transform* held, TweenHandle&) { held->SetParent(nullptr); }, Then::KeepsStep},
        {"killed", [](Transform*, Transform*, TweenHandle& pulse) { pulse.Kill(); }, Then::Ends},
        {"ease changed", [](Transform*, Transform*, TweenHandle& pulse) { pulse.SetEase(Ease::Linear); },
         Then::FollowsItsNewEase},
        {"loops set again", [](Transform*, Transform*, TweenHandle& pulse) { pulse.SetLoops(-1, LoopType::Yoyo); },
         Then::HoldsAgain},
        {"told of its updates", [](Transform*, Transform*, TweenHandle& pulse) { pulse.OnUpdate([] {}); },
         Then::KeepsStep},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Transform* cover = Obj("cover");
        // The observer sits on the cover itself, so its OnEnable runs as part of showing the cover
        // and tells whether the catch-up came before or after that.
        auto* noted = cover->gameObject()->AddComponent<ScaleAtEnable>();
        Transform* held = Obj("held");
        Transform* twin = Obj("twin");
        held->SetParent(cover);
        twin->SetParent(cover);
        noted->watched = held;
        auto pulse = DOScale(held, 1.2f, 1.5f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo).HoldWhileHidden();
        // The twin has the same end, duration, ease and loops and is made in the same frame, so
        // both pulses are always at the same point in time. That is what allows exact comparison
        // instead of a tolerance.
        DOScale(twin, 1.2f, 1.5f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
        w.Play(0.4);
        ASSERT_EQ(held->localScale(), twin->localScale());
        cover->gameObject()->SetActive(false);
        const Vector3 hiddenAt = held->localScale();
        // The pulse is now 2.5 s in, which is 1 s into the run back, where the scale is 1.05. It
        // was hidden at 0.4 s with about 1.033, so a held value that was not brought up to date
        // can be told from the twin's.
        w.Play(2.1);
        EXPECT_EQ(held->localScale(), hiddenAt);
        ASSERT_NE(twin->localScale(), hiddenAt);
        // Whatever was noted when the cover was first enabled is cleared, so a match below can
        // only come from bringBack.
        noted->seen = {};
        c.bringBack(cover, held, pulse);
        // No frame has run since bringBack, so the catch-up must happen inside the call. For the
        // changed ease it must also use the old ease, or the value would already differ from the
        // twin's.
        EXPECT_EQ(held->localScale(), twin->localScale());
        // Only the case that shows the cover gives the observer an enable to note; in the others
        // the cover is still inactive.
        if (cover->gameObject()->activeSelf()) {
            EXPECT_EQ(noted->seen, twin->localScale());
        }
        const Vector3 settled = held->localScale();
        // The cover has to be shown here, or the held value would simply stand still while the
        // twin moved on, and the inequality below would pass without the new ease doing anything.
        if (c.then == Then::FollowsItsNewEase) cover->gameObject()->SetActive(true);
        w.Play(0.3);
        switch (c.then) {
            // Being told of updates counts here as well: that cover is still hidden, yet the pulse
            // follows the twin, so a tween with an update callback no longer holds its writes.
            case Then::KeepsStep: EXPECT_EQ(held->localScale(), twin->localScale()); break;
            // Setting the loops brought the value up to date once, but the cover is still hidden,
            // so the writes stop again at that value.
            case Then::HoldsAgain: EXPECT_EQ(held->localScale(), settled); break;
            case Then::FollowsItsNewEase: EXPECT_NE(held->localScale(), twin->localScale()); break;
            case Then::Ends:
                EXPECT_FALSE(pulse.IsActive());
                EXPECT_EQ(held->localScale(), settled);
                break;
        }
    }
}

TEST_F(TweenTest, UnscaledTweensRunWhileTheGameIsFrozen) {
    Transform* scaled = Obj("scaled");
    Transform* unscaled = Obj("unscaled");
    DOLocalMoveX(scaled, 10, 0.5f);
    // SetUpdate(true) makes the tween run on unscaled time, so a time scale of zero does not stop
    // it.
    DOLocalMoveX(unscaled, 10, 0.5f).SetUpdate(true);
    Time::timeScale = 0;
    w.Play(0.5);
    EXPECT_EQ(scaled->localPosition().x, 0.f);
    EXPECT_EQ(unscaled->localPosition().x, 10.f);
    Time::timeScale = 2;
    w.Play(0.25);
    // The frozen half second added nothing to this tween. At double speed 0.25 s of play gives it
    // the whole 0.5 s it needs.
    EXPECT_EQ(scaled->localPosition().x, 10.f);
}

TEST_F(TweenTest, PausePlayAndRestart) {
    Transform* t = Obj("a");
    auto h = DOLocalMoveX(t, 10, 1).SetEase(Ease::Linear);
    w.Play(0.5);
    h.Pause();
    EXPECT_FALSE(h.IsPlaying());
    // A paused tween does not count as tweening its target, although it still exists and can be
    // played again.
    EXPECT_FALSE(DOTween::IsTweening(t));
    w.Play(1);
    // A full second passes while paused, which is longer than what was left, and the value stays
    // at 5.
    EXPECT_NEAR(t->localPosition().x, 5, 1e-4f);
    h.Play();
    w.Play(0.25);
    EXPECT_NEAR(t->localPosition().x, 7.5f, 1e-4f);
    h.Restart();
    // Restart writes the start value at once, without waiting for a frame, and the tween goes on
    // playing from there.
    EXPECT_EQ(t->localPosition().x, 0.f);
    EXPECT_EQ(h.Elapsed(), 0.f);
    w.Play(1);
    EXPECT_EQ(t->localPosition().x, 10.f);
    EXPECT_FALSE(h.IsActive());
}

TEST_F(TweenTest, KillByTargetStopsOnlyThatTargetsTweens) {
    Transform* card = Obj("card");
    Transform* other = Obj("other");
    int completed = 0, killed = 0;
    DOLocalMoveX(card, 10, 1).SetEase(Ease::Linear).OnComplete([&] { ++completed; }).OnKill([&] { ++killed; });
    DOScale(card, 2.f, 1).SetEase(Ease::Linear);
    DOLocalMoveX(other, 10, 1).SetEase(Ease::Linear);
    w.Play(0.5);
    EXPECT_TRUE(DOTween::IsTweening(card));
    // Both of the card's tweens are counted, the move and the scale. Only the move has a kill
    // callback, which is why killed is 1 below.
    EXPECT_EQ(DOTween::Kill(card), 2);
    EXPECT_FALSE(DOTween::IsTweening(card));
    // A plain kill stops a tween where it is and does not report it as complete.
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(killed, 1);
    w.Play(0.5);
    EXPECT_NEAR(card->localPosition().x, 5, 1e-4f);  // left where it was
    EXPECT_NEAR(card->localScale().x, 1.5f, 1e-4f);
    EXPECT_EQ(other->localPosition().x, 10.f);
    EXPECT_EQ(DOTween::Kill(card), 0);
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEndEvenDuringTheDelay) {
    Transform* card = Obj("card", {3, 0, 0});
    int completed = 0;
    DOLocalMoveX(card, 10, 1).SetDelay(5).OnComplete([&] { ++completed; });
    // One frame uses 0.05 s of a 5 s delay, so the tween has not started or read its start value
    // when it is told to finish.
    w.Step();
    EXPECT_EQ(DOTween::Kill(card, true), 1);
    EXPECT_EQ(card->localPosition().x, 10.f);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, KillByGameObjectIdAndAll) {
    GameObject* go = GameObject::Create("number");
    auto* group = go->AddComponent<CanvasGroup>();
    auto a = DOFade(group, 0, 1);
    auto b = DOScale(go->transform(), 2.f, 1);
    // Ids may be text or numbers, and Kill takes either. Each of these tweens moves an object of
    // its own, so killing one by id cannot end another through a shared target.
    auto byName = DOLocalMoveX(Obj("x"), 1, 1).SetId("pulse");
    auto byNumber = DOLocalMoveX(Obj("y"), 1, 1).SetId(7);
    auto rest = DOLocalMoveX(Obj("z"), 1, 1);
    EXPECT_EQ(std::get<std::string>(byName.GetId()), "pulse");
    EXPECT_EQ(DOTween::Kill(go), 2);  // its components' tweens
    EXPECT_FALSE(a.IsActive());
    EXPECT_FALSE(b.IsActive());
    // An id that no tween carries ends nothing and returns zero.
    EXPECT_EQ(DOTween::Kill(8), 0);
    EXPECT_EQ(DOTween::Kill("pulse"), 1);
    EXPECT_EQ(DOTween::Kill(7), 1);
    // Five tweens were made; two went with the object and one with each id, which leaves one.
    EXPECT_EQ(DOTween::TotalActiveTweens(), 1);
    EXPECT_EQ(DOTween::KillAll(), 1);
    EXPECT_FALSE(rest.IsActive());
}

TEST_F(TweenTest, DestroyedTargetEndsItsTweensQuietly) {
    GameObject* parent = GameObject::Create("monster");
    // The body hangs below the monster, so destroying the parent has to end the tween on the child
    // too.
    Transform* child = GameObject::Create("body", parent->transform())->transform();
    int callbacks = 0;
    // Completion, kill and update share one counter, so any callback that still runs after the
    // target is gone shows up.
    auto move = DOLocalMoveX(child, 10, 1).OnComplete([&] { ++callbacks; }).OnKill([&] { ++callbacks; }).OnUpdate([&] {
        ++callbacks;
    });
    auto shake = DOShakePosition(parent->transform(), 1, 25);
    w.Step();
    // The frame just played ran the update callback, so the count starts again before the object
    // is destroyed.
    callbacks = 0;
    Destroy(parent);
    w.Step();  // the late update still sees them; the end of the frame frees them
    callbacks = 0;
    w.Step();
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(shake.IsActive());
    EXPECT_EQ(callbacks, 0);
    EXPECT_TRUE(w.log().empty());
    EXPECT_EQ(DOTween::TotalActiveTweens(), 0);
    // Every call on the dead handles does nothing.
    move.SetEase(Ease::Linear).SetDelay(1).OnComplete([&] { ++callbacks; }).Restart();
    move.Complete();
    move.Kill(true);
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(move.Elapsed(), 0.f);
    EXPECT_FALSE(DOTween::IsTweening(child));
}

TEST_F(TweenTest, DefaultHandleAndHandlesOutlivingTheirWorldAreInert) {
    TweenHandle none;
    // Calls on an empty handle can still be chained. The completion callback fails the test if it
    // runs, so Complete must find nothing to finish.
    none.SetLoops(3).OnComplete([] { FAIL(); }).Complete();
    TweenHandle h;
    {
        HeadlessWorld other{0.05};
        // The inner world is the current one inside this block, so the object and its tween belong
        // to it and not to the fixture's world.
        h = DOLocalMoveX(Obj("a"), 1, 10);
        other.Step();
        EXPECT_TRUE(h.IsActive());
        EXPECT_EQ(DOTween::TotalActiveTweens(), 1);
    }
    // The tween went away with its world while the handle stayed. The handle has to notice that
    // and report the tween as inactive.
    EXPECT_FALSE(h.IsActive());
    h.Complete();
    EXPECT_EQ(DOTween::TotalActiveTweens(), 0);  // the outer world never had it
}

TEST_F(TweenTest, KillingFromCallbacksIsSafe) {
    Transform* a = Obj("a");
    Transform* b = Obj("b");
    Transform* c = Obj("c");
    TweenHandle self;
    int updates = 0;
    // The callback refers to the variable the finished chain is assigned to. That works because
    // the callback first runs in a later Step, when self already holds the handle.
    self = DOLocalMoveX(a, 10, 1).OnUpdate([&] {
        ++updates;
        self.Kill();
    });
    // This tween lasts one frame, so its completion kills the tween on c while the same update is
    // still going through the list.
    DOLocalMoveX(b, 10, 0.05f).OnComplete([&] { DOTween::Kill(c); });
    auto victim = DOLocalMoveX(c, 10, 1);
    w.Step();
    EXPECT_EQ(updates, 1);
    EXPECT_FALSE(self.IsActive());
    EXPECT_FALSE(victim.IsActive());
    // Whether c moved in the frame in which it was killed is left open; the test only asks that it
    // stays put afterwards.
    float cAfter = c->localPosition().x;
    w.Step(3);
    EXPECT_EQ(c->localPosition().x, cAfter);

    int killAllCalls = 0;
    // The tween kills the whole list from inside its own update, itself included. Both it and the
    // one listed after it must be gone, so the callback runs once in three frames.
    DOLocalMoveX(a, 1, 1).OnUpdate([&] {
        ++killAllCalls;
        DOTween::KillAll();
    });
    auto after = DOLocalMoveX(b, 1, 1);
    w.Step(3);
    EXPECT_EQ(killAllCalls, 1);
    EXPECT_FALSE(after.IsActive());

    TweenHandle made;
    // Clear and a new tween come in the same callback. The clear has to cover only what existed
    // when it was called, and the tween that made the call is among those.
    DOLocalMoveX(a, 2, 1).OnUpdate([&] {
        DOTween::Clear();
        made = DOLocalMoveX(c, 5, 1);
    });
    auto cleared = DOLocalMoveX(b, 2, 1);
    w.Step();
    EXPECT_FALSE(cleared.IsActive());
    EXPECT_TRUE(made.IsActive());  // made after the clear, so it stays
    EXPECT_EQ(DOTween::TotalActiveTweens(), 1);
    // The maker is gone, so nothing clears the list again and the new tween can run its full
    // second.
    w.Play(1);
    EXPECT_EQ(c->localPosition().x, 5.f);
}

// The world's list skips its clean-up on frames where no tween ended; whichever way one ends, what
// its callbacks hold is let go by the end of the next frame.
TEST_F(TweenTest, AnEndedTweenLetsGoOfItsCallbacksByTheNextFrame) {
    struct Way {
        const char* name;
        std::function<void(HeadlessWorld&, TweenHandle&, Transform*)> end;  // between frames
        // Set for the case in which the tween is placed in a sequence and ended by killing that
        // sequence, so its own action is empty.
        bool inSequence = false;
    };
    const Way ways[] = {
        {"runs out", [](HeadlessWorld& world, TweenHandle&, Transform*) { world.Play(1.5); }},
        {"killed by its handle", [](HeadlessWorld&, TweenHandle& h, Transform*) { h.Kill(); }},
        {"completed by its handle", [](HeadlessWorld&, TweenHandle& h, Transform*) { h.Complete(); }},
        {"killed by target", [](HeadlessWorld&, TweenHandle&, Transform* t) { DOTween::Kill(t); }},
        {"target destroyed", [](HeadlessWorld&, TweenHandle&, Transform* t) { Destroy(t->gameObject()); }},
        {"killed by a later tween's callback",
         [](HeadlessWorld&, TweenHandle& h, Transform* t) {
             // The new tween is shorter than a frame and comes after h in the list, so h is killed
             // once the update has already passed it. The lambda is mutable because it calls Kill
             // on its own copy of the handle.
             DOLocalMoveY(t, 1, 0.01f).OnComplete([h]() mutable { h.Kill(); });
         }},
        {"in a sequence that is killed", [](HeadlessWorld&, TweenHandle&, Transform*) {}, true},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        Transform* t = Obj("card");
        // The use count shows whether the callback still exists: the kill callback keeps a copy,
        // so the count falls back to 1 only when that callback has been destroyed.
        auto held = std::make_shared<int>(0);
        TweenHandle h = DOLocalMoveX(t, 10, 1).OnKill([held] { ++*held; });
        Sequence seq;
        if (way.inSequence) seq = DOTween::Sequence().Append(h);
        auto other = DOLocalMoveX(Obj("other"), 10, 100);  // runs on, so the list is never empty
        w.Step();
        way.end(w, h, t);
        // In the other cases seq is an empty handle and this call does nothing.
        seq.Kill();
        // The first frame lets the short tween of the callback case complete and kill h; the
        // second is the one by whose end the callbacks must be let go.
        w.Step(2);
        EXPECT_FALSE(h.IsActive());
        EXPECT_TRUE(other.IsActive());
        EXPECT_EQ(held.use_count(), 1);
        other.Kill();
    }
}

TEST_F(TweenTest, TweensMadeInCallbacksStartOnTheNextUpdate) {
    Transform* t = Obj("a");
    float v = 0;
    TweenHandle second;
    DOLocalMoveX(t, 1, 0.05f).OnComplete([&] {
        second = DOTween::To([&] { return v; }, [&](float x) { v = x; }, 1.f, 0.5f).SetEase(Ease::Linear);
    });
    w.Step();
    ASSERT_TRUE(second.IsActive());
    // A tween made during an update is left out of that update, so it has used no time and written
    // nothing yet.
    EXPECT_EQ(second.Elapsed(), 0.f);
    EXPECT_EQ(v, 0.f);
    w.Step();
    // One frame of 0.05 s out of 0.5 s, linear from 0 to 1, gives 0.1.
    EXPECT_NEAR(v, 0.1f, 1e-4f);
}

TEST_F(TweenTest, FadesOnAnOpacityGroupAndOnTextKeepTheColour) {
    GameObject* go = GameObject::Create("label");
    auto* group = go->AddComponent<CanvasGroup>();
    auto* text = go->AddComponent<Text>();
    text->color = Color{1, 0.5f, 0.25f, 1};
    DOFade(group, 0, 0.5f).SetEase(Ease::Linear);
    DOFade(text, 0.2f, 0.5f).SetEase(Ease::Linear);
    w.Play(0.25);
    EXPECT_NEAR(group->alpha, 0.5f, 1e-4f);
    // Halfway from 1 to 0.2 is 0.6. The text fade must change alpha alone, and the whole colour is
    // compared at the end to show that red, green and blue were kept.
    EXPECT_NEAR(text->color.a, 0.6f, 1e-4f);
    w.Play(0.25);
    EXPECT_EQ(group->alpha, 0.f);
    EXPECT_EQ(text->color, (Color{1, 0.5f, 0.25f, 0.2f}));

    auto* image = GameObject::Create("icon")->AddComponent<Image>();
    DOColor(image, Color{0, 0, 1, 0.5f}, 0.5f).SetEase(Ease::Linear);
    w.Play(0.25);
    // DOColor moves all four channels: red goes from 1 to 0 and alpha from 1 to 0.5, so halfway
    // they are 0.5 and 0.75.
    EXPECT_NEAR(image->color.r, 0.5f, 1e-4f);
    EXPECT_NEAR(image->color.a, 0.75f, 1e-4f);
    w.Play(0.25);
    EXPECT_EQ(image->color, (Color{0, 0, 1, 0.5f}));
}

TEST_F(TweenTest, RectangleShortcutsMoveTheAnchoredPositionAndSize) {
    RectTransform* r = Rect("panel");
    r->SetAnchoredPosition({100, 50});
    DOAnchorPos(r, {0, 0}, 0.5f).SetEase(Ease::OutBack).SetUpdate(true);
    DOSizeDelta(r, {300, 20}, 0.5f);
    w.Play(0.5);
    // Out-back swings past the end before it settles, so landing exactly on zero shows that the
    // last write is the end value.
    EXPECT_EQ(r->anchoredPosition(), (Vector2{0, 0}));
    EXPECT_EQ(r->sizeDelta(), (Vector2{300, 20}));
    // The two tweens run in the same frames on one position. Each may write only its own axis;
    // writing back a whole stored position would undo the other.
    DOAnchorPosY(r, 200, 0.5f);
    DOAnchorPosX(r, -50, 0.5f);
    w.Play(0.5);
    EXPECT_EQ(r->anchoredPosition(), (Vector2{-50, 200}));
}

TEST_F(TweenTest, LocalRotateTurnsTheShortWayAndLandsOnTheGivenAngles) {
    // The card's flip to its back.
    Transform* card = Obj("card");
    DOLocalRotate(card, {0, 180, 0}, 0.3f);
    w.Play(0.3);
    // The rotation is checked by where it sends the forward axis, because different Euler angles
    // can describe the same rotation.
    EXPECT_NEAR((card->localRotation() * Vector3{0, 0, 1}).z, -1, 1e-4f);

    struct Case {
        float from, to, halfWay;
    };
    // From 350 to 10 is 20 degrees forward through 0, not 340 back. From -90 to 170 the short way
    // is 100 degrees back, so halfway is -140, which is the same direction as 220.
    const Case cases[] = {{350, 10, 0}, {10, 350, 0}, {0, 90, 45}, {-90, 170, 220}};
    for (const auto& c : cases) {
        HeadlessWorld local{0.05};
        Transform* t = Obj("card");
        t->SetLocalEulerAngles({0, 0, c.from});
        DOLocalRotate(t, {0, 0, c.to}, 1).SetEase(Ease::Linear);
        local.Play(0.5);
        Vector3 right = t->localRotation() * Vector3{1, 0, 0};
        float rad = c.halfWay * Mathf::Deg2Rad;
        EXPECT_NEAR(right.x, std::cos(rad), 1e-3f) << c.from << " to " << c.to;
        EXPECT_NEAR(right.y, std::sin(rad), 1e-3f) << c.from << " to " << c.to;
        local.Play(0.5);
        right = t->localRotation() * Vector3{1, 0, 0};
        EXPECT_NEAR(right.x, std::cos(c.to * Mathf::Deg2Rad), 1e-4f);
        EXPECT_NEAR(right.y, std::sin(c.to * Mathf::Deg2Rad), 1e-4f);
    }
}

TEST_F(TweenTest, ShakeStaysWithinItsStrengthFadesOutAndComesBackToRest) {
    const Vector3 rest{100, 50, 0};
    auto run = [&](int seed, bool fadeOut) {
        // The seed is set before the shake is made, so two runs with the same seed draw the same
        // numbers.
        Random::InitState(seed);
        // Frames of 0.02 s give twenty samples over 0.4 s, the count that is asserted for both
        // paths below.
        HeadlessWorld local{0.02};
        Transform* t = Obj("target", rest);
        std::vector<Vector3> path;
        // Each update notes the offset from rest, so the limits can be checked as plain lengths
        // wherever the target stands.
        DOShakePosition(t, 0.4f, 25, 8, 60, false, fadeOut).OnUpdate([&] { path.push_back(t->localPosition() - rest); });
        local.Play(0.4);
        EXPECT_EQ(t->localPosition(), rest);
        return path;
    };
    auto fading = run(3, true);
    auto steady = run(3, false);
    // Both sizes are settled before the loop, which uses one index for the two paths.
    ASSERT_EQ(fading.size(), 20u);
    ASSERT_EQ(steady.size(), 20u);
    // 8 jolts a second for 0.4 s: three slices, the last one easing from the second jolt back to
    // rest. Fading, that jolt is two thirds of the strength; steady, it is the full 25.
    float steadyTail = 0;
    for (size_t i = 0; i < fading.size(); ++i) {
        for (Vector3 d : {fading[i], steady[i]}) {
            EXPECT_LE(d.magnitude(), 25.f + 1e-3f);
            EXPECT_EQ(d.z, 0.f);  // a single strength shakes in the plane
        }
        // Index 13 is the fourteenth frame, at 0.28 s. The last slice starts at 0.4 * 2 / 3, about
        // 0.267 s, so this is the first sample inside it.
        if (i >= 13) {  // from 0.28 s
            EXPECT_LE(fading[i].magnitude(), 25.f * 2 / 3 + 1e-3f) << i;
            steadyTail = std::max(steadyTail, steady[i].magnitude());
        }
    }
    // The fading run may reach at most about 16.7 here, so a steady offset above 20 shows that the
    // flag makes a real difference.
    EXPECT_GT(steadyTail, 20.f);
    EXPECT_EQ(run(3, true), fading);  // the shared random source drives it
    EXPECT_NE(run(4, true), fading);
}

TEST_F(TweenTest, PunchSwingsOutAndBackToRest) {
    Transform* t = Obj("icon");
    float peak = 1;
    DOPunchScale(t, {0.5f, 0.5f, 0}, 0.5f, 4).OnUpdate([&] { peak = std::max(peak, t->localScale().x); });
    w.Play(0.5);
    // The punch adds up to 0.5 to a scale of 1. The tolerance is there because the peak is seen
    // only at frame times and can fall between two of them.
    EXPECT_NEAR(peak, 1.5f, 0.05f);
    EXPECT_EQ(t->localScale(), Vector3::one());
}
