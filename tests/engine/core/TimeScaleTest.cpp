// The time scale, as the game's speed and pause use it: everything that waits on game time (routines,
// delayed calls, delayed destruction, fixed steps, tweens) runs at the scale and stands still at 0;
// what waits on real time (realtime waits, unscaled tweens) keeps the wall clock.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "support/HeadlessWorld.h"

using namespace engine;
using testing_support::HeadlessWorld;

namespace {

class Counter : public Behaviour {
public:
    int fixedSteps = 0;

protected:
    void FixedUpdate() override { ++fixedSteps; }
};

// One of each timed thing, every one due one second after it was made: in game time, or in real
// time for the last two.
struct Timed {
    Counter* host = GameObject::Create("host")->AddComponent<Counter>();
    Transform* scaledTarget = GameObject::Create("scaled")->transform();
    Transform* unscaledTarget = GameObject::Create("unscaled")->transform();
    Ref<GameObject> doomed = GameObject::Create("doomed");
    bool waited = false, invoked = false, waitedRealtime = false;

    Timed() {
        auto wait = [](bool* done, bool realtime) -> Routine {
            if (realtime) co_await WaitForSecondsRealtime{1};
            else co_await WaitForSeconds{1};
            *done = true;
        };
        host->StartCoroutine(wait(&waited, false));
        host->StartCoroutine(wait(&waitedRealtime, true));
        host->Invoke(1, [this] { invoked = true; });
        Destroy(doomed.get(), 1);
        DOLocalMoveX(scaledTarget, 10, 1).SetEase(Ease::Linear);
        DOLocalMoveX(unscaledTarget, 10, 1).SetEase(Ease::Linear).SetUpdate(true);
    }
    // How far the game-time things have come, in tenths of their second, checked to agree.
    int GameTenths() const {
        const float x = scaledTarget->localPosition().x;
        const bool due = x >= 10 - 1e-4f;
        EXPECT_EQ(waited, due);
        EXPECT_EQ(invoked, due);
        EXPECT_EQ(doomed == nullptr, due);
        return static_cast<int>(std::lround(x));
    }
    int RealTenths() const {
        const float x = unscaledTarget->localPosition().x;
        EXPECT_EQ(waitedRealtime, x >= 10 - 1e-4f);
        return static_cast<int>(std::lround(x));
    }
};

}  // namespace

TEST(TimeScale, GameTimeFollowsTheScaleAndRealTimeKeepsTheWallClock) {
    struct Case {
        float scale;
        double wallSeconds;
        int gameTenths, realTenths, fixedSteps;
    };
    for (const Case c : {Case{.scale = 1, .wallSeconds = 0.5, .gameTenths = 5, .realTenths = 5, .fixedSteps = 25},
                         Case{.scale = 4, .wallSeconds = 0.3, .gameTenths = 10, .realTenths = 3, .fixedSteps = 60},
                         Case{.scale = 2, .wallSeconds = 0.3, .gameTenths = 6, .realTenths = 3, .fixedSteps = 30},
                         Case{.scale = 0, .wallSeconds = 1.5, .gameTenths = 0, .realTenths = 10, .fixedSteps = 0}}) {
        SCOPED_TRACE(c.scale);
        HeadlessWorld w(0.05);
        Timed timed;
        Time::timeScale = c.scale;
        w.Play(c.wallSeconds);
        EXPECT_EQ(timed.GameTenths(), c.gameTenths);
        EXPECT_EQ(timed.RealTenths(), c.realTenths);
        EXPECT_EQ(timed.host->fixedSteps, c.fixedSteps);
    }
}

TEST(TimeScale, APauseHoldsGameTimeWhereItWasAndItGoesOnFromThere) {
    HeadlessWorld w(0.05);
    Timed timed;
    w.Play(0.6);
    Time::timeScale = 0;
    w.Play(30);
    EXPECT_EQ(timed.GameTenths(), 6);
    EXPECT_EQ(timed.host->fixedSteps, 30);
    EXPECT_EQ(timed.RealTenths(), 10);
    Time::timeScale = 4;
    w.Play(0.15);
    EXPECT_EQ(timed.GameTenths(), 10);
    EXPECT_EQ(timed.host->fixedSteps, 60);
}

// A game at x4 plays each real frame as four of a quarter of its real length, so a wait of frames and
// a shorter wait of seconds come in the order they come at x1, and the frame is drawn once.
TEST(TimeScale, AFastFrameKeepsTheOrderOfWaitsInFramesAndInSeconds) {
    auto play = [](float scale, int& draws) {
        HeadlessWorld w(1.0 / 60);
        std::vector<std::string> order;
        auto* host = GameObject::Create("host")->AddComponent<Counter>();
        w.world().AddFrameHook(FramePhase::Draw, [&draws] { ++draws; });
        Time::timeScale = scale;
        auto twoFrames = [](std::vector<std::string>* out) -> Routine {
            co_await NextFrame{};
            co_await NextFrame{};
            out->push_back("two frames");
        };
        host->StartCoroutine(twoFrames(&order));
        host->Invoke(0.05f, [&order] { order.push_back("0.05 s"); });
        w.Step(3);
        return order;
    };
    int drawsAtX1 = 0, drawsAtX4 = 0;
    const auto atX1 = play(1, drawsAtX1);
    EXPECT_EQ(atX1, (std::vector<std::string>{"two frames", "0.05 s"}));
    EXPECT_EQ(play(4, drawsAtX4), atX1);
    EXPECT_EQ(drawsAtX4, drawsAtX1);
}
