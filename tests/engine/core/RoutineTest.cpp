// Routines and delayed calls: timing on the virtual clock, nesting, ownership and stopping.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "support/HeadlessWorld.h"

using namespace engine;
using testing_support::HeadlessWorld;

namespace {

// Adds nothing of its own; the tests only need a component to own routines and delayed calls.
class Host : public Behaviour {};

struct Tracker {  // counts frames destroyed, to catch leaked coroutine frames
    // Points outside the coroutine frame, so the counter must outlive each frame that holds a
    // Tracker.
    int* alive;
    explicit Tracker(int* a) : alive(a) { ++*alive; }
    ~Tracker() { --*alive; }
};

// Notes the time at the start of each round and waits after it, so the last wait adds no entry.
// The vector is written through a pointer and must outlive the routine.
Routine Ticks(std::vector<double>* at, int n, float gap) {
    for (int i = 0; i < n; ++i) {
        at->push_back(Time::timeAsDouble);
        co_await WaitForSeconds{gap};
    }
}

// Never ends by itself, so the count falls only when the frame is destroyed from outside. The
// Tracker is built when the body first runs, not when Tracked is called.
Routine Tracked(int* alive) {
    Tracker t(alive);
    for (;;) co_await NextFrame{};
}

class Routines : public ::testing::Test {
protected:
    // Must stand before host: members are initialised in order of declaration, and host's object
    // is created in this world.
    HeadlessWorld w;
    Host* host = GameObject::Create("host")->AddComponent<Host>();
};

}  // namespace

TEST_F(Routines, OneSecondWaitResumesOnFirstFrameAtOrAfterIt) {
    // Frame lengths that do and do not divide a second.
    for (double frame : {1.0 / 60, 0.3, 0.25}) {
        HeadlessWorld hw(frame);
        auto* h = GameObject::Create("h")->AddComponent<Host>();
        hw.Step();
        double started = Time::timeAsDouble;
        std::vector<double> at;
        h->StartCoroutine(Ticks(&at, 3, 1));
        ASSERT_EQ(at.size(), 1u) << "runs at once up to its first wait";
        // With 0.3 s frames a one-second wait takes four frames, 1.2 s, so the third entry comes
        // 2.4 s after the start, just inside the 2.5 s played.
        hw.Play(2.5);
        ASSERT_EQ(at.size(), 3u) << frame;
        EXPECT_DOUBLE_EQ(at[0], started);
        for (size_t i = 1; i < at.size(); ++i) {
            double due = at[i - 1] + 1;  // each wait counts from the frame it began in
            // The window is one frame long, moved back by 1e-6 because summed frame lengths can
            // land a hair short of the exact second.
            EXPECT_GE(at[i], due - 1e-6) << frame;
            EXPECT_LT(at[i], due + frame - 1e-6) << frame;
        }
    }
}

TEST_F(Routines, NextFrameAndWaitUntil) {
    int step = 0;
    bool flag = false;
    auto r = [](int* s, bool* f) -> Routine {
        *s = 1;
        co_await NextFrame{};
        *s = 2;
        co_await WaitUntil{[f] { return *f; }};
        *s = 3;
    };
    host->StartCoroutine(r(&step, &flag));
    EXPECT_EQ(step, 1);
    w.Step();
    EXPECT_EQ(step, 2);
    // The predicate stays false over several frames, so the routine must still be held at its
    // second wait.
    w.Step(3);
    EXPECT_EQ(step, 2);
    flag = true;
    w.Step();
    EXPECT_EQ(step, 3);
}

TEST_F(Routines, AwaitingAnotherRoutineContinuesWhenItEnds) {
    std::vector<std::string> log;
    auto child = [](std::vector<std::string>* l) -> Routine {
        l->push_back("child start");
        co_await WaitForSeconds{0.5f};
        l->push_back("child end");
    };
    // child is reached through the lambda's capture, which is not copied into the coroutine frame,
    // so parent must live as long as the routine runs. The parameter l is copied into the frame.
    auto parent = [&](std::vector<std::string>* l) -> Routine {
        l->push_back("parent start");
        co_await child(l);
        l->push_back("parent after child");
        co_await child(l);
        l->push_back("parent end");
    };
    RoutineHandle h = host->StartCoroutine(parent(&log));
    EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start"}));
    w.Play(0.55);
    // One frame carries the log from two entries to five: the child ends, the parent goes on and
    // starts the second child, which runs to its own wait.
    EXPECT_EQ(log.size(), 5u);
    EXPECT_EQ(log[4], "child start");
    EXPECT_TRUE(w.world().IsRoutineRunning(h));
    w.Play(0.55);
    EXPECT_EQ(log.back(), "parent end");
    EXPECT_FALSE(w.world().IsRoutineRunning(h));
}

TEST_F(Routines, StopByHandleOnDeactivationAndWithTheObject) {
    int alive = 0;
    RoutineHandle a = host->StartCoroutine(Tracked(&alive));
    host->StartCoroutine(Tracked(&alive));
    auto* other = GameObject::Create("other")->AddComponent<Host>();
    other->StartCoroutine(Tracked(&alive));
    EXPECT_EQ(alive, 3);

    host->StopCoroutine(a);
    EXPECT_EQ(alive, 2);
    host->StopCoroutine(a);  // twice: nothing
    host->gameObject()->SetActive(false);
    EXPECT_EQ(alive, 1);
    EXPECT_FALSE(host->StartCoroutine(Tracked(&alive))) << "an inactive host starts nothing";
    EXPECT_EQ(alive, 1);

    // The step gives the destruction a frame to be carried out before the count is read.
    Destroy(other->gameObject());
    w.Step();
    EXPECT_EQ(alive, 0);
}

// The frame being stopped is the one executing, so it has to last until the body reaches its next
// wait; freeing it inside SetActive would take h and t away from running code. Afterwards the
// Tracker must be gone.
TEST_F(Routines, RoutineThatStopsItsOwnHostFinishesItsStepSafely) {
    int alive = 0;
    auto self = [](Host* h, int* a) -> Routine {
        Tracker t(a);
        co_await NextFrame{};
        h->gameObject()->SetActive(false);  // stops this very routine
        co_await NextFrame{};
        ADD_FAILURE() << "resumed after being stopped";
    };
    host->StartCoroutine(self(host, &alive));
    w.Step(3);
    EXPECT_EQ(alive, 0);
}

TEST_F(Routines, MoveAssignmentDestroysTheFrameMovedOver) {
    int alive = 0;
    Routine r = Tracked(&alive);
    r.valid();
    EXPECT_EQ(alive, 0);  // lazily started: the body has not run
    host->StartCoroutine(std::move(r));
    EXPECT_EQ(alive, 1);
    // Neither x nor y is started, so no Tracker is built and the count cannot show their frames.
    Routine x = Tracked(&alive);
    Routine y = Tracked(&alive);
    x = std::move(y);  // x's old frame must be freed, not leaked (ASan sees a leak)
    EXPECT_FALSE(y.valid());
    EXPECT_TRUE(x.valid());
    // The started one goes with its host, while `alive` still exists to count it.
    Destroy(host->gameObject());
    w.Step();
    EXPECT_EQ(alive, 0);
}

TEST_F(Routines, ScaledAndRealtimeWaits) {
    bool scaled = false, real = false;
    auto wait = [](bool* done, bool realtime) -> Routine {
        if (realtime) co_await WaitForSecondsRealtime{1};
        else co_await WaitForSeconds{1};
        *done = true;
    };
    host->StartCoroutine(wait(&scaled, false));
    host->StartCoroutine(wait(&real, true));
    Time::timeScale = 0.5f;
    // At half scale 1.05 real seconds are 0.525 game seconds, enough for the realtime wait only;
    // one more second brings game time to 1.025.
    w.Play(1.05);
    EXPECT_TRUE(real);
    EXPECT_FALSE(scaled);
    w.Play(1.0);
    EXPECT_TRUE(scaled);
}

TEST_F(Routines, InvokeRepeatingCancelAndDeactivation) {
    std::vector<std::string> log;
    host->Invoke("once", 0.5f, [&] { log.push_back("once"); });
    host->InvokeRepeating("tick", 0.2f, 0.3f, [&] { log.push_back("tick"); });
    host->Invoke("cancelled", 0.1f, [&] { log.push_back("cancelled"); });
    EXPECT_TRUE(host->IsInvoking("cancelled"));
    host->CancelInvoke("cancelled");
    EXPECT_FALSE(host->IsInvoking("cancelled"));
    EXPECT_TRUE(host->IsInvoking());

    w.Play(0.85);  // ticks at 0.2, 0.5, 0.8; once at 0.5
    // Both calls fall due at 0.5, and the expected order puts "once", registered first, ahead of
    // the tick.
    EXPECT_EQ(log, (std::vector<std::string>{"tick", "once", "tick", "tick"}));
    host->gameObject()->SetActive(false);
    EXPECT_FALSE(host->IsInvoking());
    host->gameObject()->SetActive(true);
    // Reactivating must not bring the repeating call back; at one tick every 0.3 s, a second would
    // have shown it.
    w.Play(1.0);
    EXPECT_EQ(log.size(), 4u);
}

TEST_F(Routines, ExceptionInRoutineIsLoggedNotThrown) {
    // Suspends before throwing, so the exception arises inside w.Step() and not in StartCoroutine.
    // The step must return normally, with the routine ended and the message in the log.
    auto bad = []() -> Routine {
        co_await NextFrame{};
        throw std::runtime_error("boom");
    };
    RoutineHandle h = host->StartCoroutine(bad());
    w.Step();
    EXPECT_FALSE(w.world().IsRoutineRunning(h));
    EXPECT_TRUE(w.Logged("boom"));
}
