// The per-frame hook and routine host for plain objects.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/framework/MonoManager.h"
#include "tests/game/framework/CodeScenes.h"
#include "tests/game/framework/FrameworkFixture.h"

namespace {

using Log = std::vector<std::string>;

// Drives MonoManager's three services: listeners called per frame, coroutines, and delayed calls
// known by name. All of them run on a controller object that lives in the current world, which is
// why the tests fetch it through the manager again after a world or the manager itself has ended.
// Listeners append a word to one shared log, so a single comparison shows both their order and how
// often they ran.
struct Plain {
    Log* log;
    void Tick() { log->push_back("plain"); }
};

class Ticker : public engine::Behaviour {
public:
    Log* log = nullptr;
    void Tick() { log->push_back(name()); }
};

class RunOnce : public engine::Behaviour {
public:
    std::function<void()> fn;

protected:
    // The exchange empties fn before the call, so the function runs once, and it could store a new
    // fn for the next frame without having it wiped afterwards.
    void Update() override {
        if (auto f = std::exchange(fn, nullptr)) f();
    }
};

// An object marked for destruction can still be in the world's list, so it is left out of the
// count.
int Controllers() {
    int n = 0;
    for (engine::GameObject* go : engine::World::Current().objects())
        if (go->GetComponent<MonoController>() && !go->IsPendingDestroy()) ++n;
    return n;
}

// Notes the time before each wait, so the first entry is made at the start and a run of n seconds
// gives n + 1 entries. The vector is held by pointer and must outlive the routine.
engine::Routine Count(std::vector<double>* at) {
    for (;;) {
        at->push_back(engine::Time::timeAsDouble);
        co_await engine::WaitForSeconds{1};
    }
}

class Mono : public FrameworkTest {
protected:
    MonoManager& mono() { return MonoManager::GetInstance(); }
    Log log;
};

}  // namespace

TEST_F(Mono, MakesOneControllerObjectThatSurvivesSceneLoads) {
    MonoController* c = mono().Controller();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->gameObject()->name, "MonoController");
    EXPECT_EQ(mono().Controller(), c);
    EXPECT_EQ(Controllers(), 1);

    CodeScenes scenes;
    w.LoadScene("Map");
    EXPECT_EQ(mono().Controller(), c);
    EXPECT_EQ(Controllers(), 1);

    // Made in the middle of a frame that also asks for a scene: it has not started when the load comes.
    MonoManager::DestroyInstanceForTests();
    // A Ref reads as null once its object is destroyed, which is how the check after the step can
    // tell whether the controller survived.
    engine::Ref<MonoController> made;
    auto* runner = engine::GameObject::Create("runner")->AddComponent<RunOnce>();
    runner->fn = [&] {
        made = engine::Ref<MonoController>(MonoManager::GetInstance().Controller());
        engine::SceneManager::LoadScene("GameOver");
    };
    w.Step();
    EXPECT_NE(made, nullptr);
    EXPECT_EQ(Controllers(), 1);
}

TEST_F(Mono, CallsUpdateListenersEveryFrameInOrderUntilRemoved) {
    Plain plain{&log};
    auto* ticker = engine::GameObject::Create("ticker")->AddComponent<Ticker>();
    ticker->log = &log;
    mono().AddUpdateListener(&plain, &Plain::Tick);
    mono().AddUpdateListener(ticker, &Ticker::Tick);
    mono().AddUpdateListener(&plain, "keyed", [this] { log.push_back("keyed"); });
    w.Step(2);
    EXPECT_EQ(log, (Log{"plain", "ticker", "keyed", "plain", "ticker", "keyed"}));

    log.clear();
    mono().RemoveUpdateListener(&plain, &Plain::Tick);
    mono().RemoveUpdateListener(&plain, "keyed");
    mono().RemoveUpdateListener(ticker, "Tick");  // a key is not the method of that name
    w.Step();
    EXPECT_EQ(log, Log{"ticker"});

    log.clear();
    engine::Destroy(ticker->gameObject());
    w.Step(3);
    EXPECT_EQ(log, Log{"ticker"}) << "heard only in the frame whose end destroyed it";
    EXPECT_EQ(mono().controller->updateEvent.size(), 0u) << "a destroyed owner's listener is dropped";
}

TEST_F(Mono, ANewWorldGetsANewControllerInsteadOfTheOldOnesRemains) {
    {
        testing_support::HeadlessWorld inner;
        mono().AddUpdateListener(&log, "inner", [this] { log.push_back("inner"); });
        inner.Step();
        EXPECT_EQ(log, Log{"inner"});
    }
    // The controller ended with the inner world, and the manager's reference reads null instead of
    // pointing at its remains.
    EXPECT_EQ(mono().controller, nullptr);
    MonoController* c = mono().Controller();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(engine::GameObject::Find("MonoController"), c->gameObject());
    log.clear();
    std::vector<double> at;
    mono().StartCoroutine(Count(&at));
    // One entry at the start and one after 1 s make the two expected below.
    w.Play(1.0);
    EXPECT_EQ(at.size(), 2u) << "routines run on the new controller";
    EXPECT_TRUE(log.empty()) << "the old world's listeners ended with it";
}

TEST_F(Mono, HostsRoutinesAndNamedDelayedCalls) {
    std::vector<double> at;
    engine::RoutineHandle h = mono().StartCoroutine(Count(&at));
    ASSERT_TRUE(h);
    EXPECT_EQ(at.size(), 1u) << "runs at once up to its first wait";
    // Entries fall at 0, 1 and 2 s; the next would be due at 3 s, so stopping the routine here
    // must keep the count at three.
    w.Play(2.5);
    EXPECT_EQ(at.size(), 3u);
    mono().StopCoroutine(h);
    w.Play(2);
    EXPECT_EQ(at.size(), 3u);

    int once = 0, repeated = 0, cancelled = 0;
    mono().Invoke("once", 0.5f, [&] { ++once; });
    mono().InvokeRepeating("repeat", 0.5f, 1.0f, [&] { ++repeated; });
    mono().Invoke("cancel", 0.5f, [&] { ++cancelled; });
    EXPECT_TRUE(mono().IsInvoking("cancel"));
    mono().CancelInvoke("cancel");
    EXPECT_FALSE(mono().IsInvoking("cancel"));
    w.Play(2.6);  // due at 0.5, 1.5 and 2.5
    EXPECT_EQ(once, 1);
    EXPECT_EQ(repeated, 3);
    EXPECT_EQ(cancelled, 0);
    // Without a name it cancels whatever is still pending, here the repeating call that would next
    // be due at 3.5 s.
    mono().CancelInvoke();
    w.Play(2);
    EXPECT_EQ(repeated, 3);
}
