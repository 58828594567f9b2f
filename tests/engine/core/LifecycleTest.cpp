// Lifecycle order, activation rules and deferred destruction.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "support/HeadlessWorld.h"

using namespace engine;
using testing_support::HeadlessWorld;

namespace {

std::vector<std::string> calls;

class Recorder : public Behaviour {
public:
    std::function<void(Recorder&)> onAwake, onUpdate, onFixedUpdate, onDestroy;
    int fixedSteps = 0;

protected:
    void Awake() override {
        calls.push_back(name() + ".Awake");
        if (onAwake) onAwake(*this);
    }
    void OnEnable() override { calls.push_back(name() + ".OnEnable"); }
    void Start() override { calls.push_back(name() + ".Start"); }
    void Update() override {
        calls.push_back(name() + ".Update");
        if (onUpdate) onUpdate(*this);
    }
    void FixedUpdate() override {
        ++fixedSteps;
        if (onFixedUpdate) onFixedUpdate(*this);
    }
    void OnDisable() override { calls.push_back(name() + ".OnDisable"); }
    void OnDestroy() override {
        calls.push_back(name() + ".OnDestroy");
        if (onDestroy) onDestroy(*this);
    }
};

// Only starts, and does what it is given then.
class StartHook : public Behaviour {
public:
    std::function<void()> onStart;

protected:
    void Start() override { onStart(); }
};

Recorder* Make(const std::string& id, Transform* parent = nullptr) {
    auto* go = GameObject::Create(id, parent);
    return go->AddComponent<Recorder>();
}

class Lifecycle : public ::testing::Test {
protected:
    void SetUp() override { calls.clear(); }
    HeadlessWorld w;
};

}  // namespace

TEST_F(Lifecycle, AwakeAndEnableAtOnceStartBeforeFirstUpdateUpdatesInCreationOrder) {
    Make("a");
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    calls.clear();
    Make("b");
    Make("c");
    w.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"b.Awake", "b.OnEnable", "c.Awake", "c.OnEnable",
                                              "a.Start", "b.Start", "c.Start",
                                              "a.Update", "b.Update", "c.Update"}));
    calls.clear();
    w.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Update", "b.Update", "c.Update"}));
}

TEST_F(Lifecycle, BehaviourCreatedDuringUpdateStartsNextFrame) {
    Recorder* spawner = Make("s");
    bool spawned = false;
    spawner->onUpdate = [&](Recorder&) {
        if (!spawned) Make("n");
        spawned = true;
    };
    w.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"s.Awake", "s.OnEnable", "s.Start", "s.Update", "n.Awake", "n.OnEnable"}));
    calls.clear();
    w.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"n.Start", "s.Update", "n.Update"}));
}

// An Update that switches others on or off: one further along still updates this frame, one earlier
// waits for the next, one switched off is passed over at once.
TEST_F(Lifecycle, AnUpdateSwitchingOthersOnAndOffTakesEffectWhereTheFrameHasGotTo) {
    Recorder* early = Make("early");
    Recorder* switcher = Make("switch");
    Recorder* late = Make("late");
    Recorder* gone = Make("gone");
    w.Step();
    early->SetEnabled(false);
    late->SetEnabled(false);
    w.Step();
    calls.clear();
    switcher->onUpdate = [&](Recorder&) {
        early->SetEnabled(true);
        late->SetEnabled(true);
        gone->SetEnabled(false);
        switcher->onUpdate = nullptr;
    };
    w.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"switch.Update", "early.OnEnable", "late.OnEnable", "gone.OnDisable",
                                              "late.Update"}));
    calls.clear();
    w.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"early.Update", "switch.Update", "late.Update"}));
}

// Switched off and on again, by a switch or by its object, a behaviour still updates once a frame and
// in its place: the frame's list of behaviours to update follows every switch, never twice.
TEST_F(Lifecycle, SwitchingOffAndOnAgainKeepsOneUpdateAFrameInItsPlace) {
    Recorder* early = Make("early");
    Recorder* switcher = Make("switch");
    Recorder* late = Make("late");
    w.Step();
    switcher->onUpdate = [&](Recorder&) {
        for (Recorder* r : {early, late}) {
            r->SetEnabled(false);
            r->SetEnabled(true);
            r->gameObject()->SetActive(false);
            r->gameObject()->SetActive(true);
        }
    };
    w.Step();
    switcher->onUpdate = nullptr;
    calls.clear();
    w.Step();
    w.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"early.Update", "switch.Update", "late.Update",
                                              "early.Update", "switch.Update", "late.Update"}));
}

// A Start that switches others on or makes one: one further along starts in the same frame, one
// earlier and the new one in the next.
TEST_F(Lifecycle, WhatAStartSwitchesOnOrMakesStartsWhereTheFrameHasGotTo) {
    Recorder* early = Make("early");
    early->SetEnabled(false);
    auto* starter = GameObject::Create("starter")->AddComponent<StartHook>();
    Recorder* late = Make("late");
    late->SetEnabled(false);
    starter->onStart = [&] {
        early->SetEnabled(true);
        late->SetEnabled(true);
        Make("made");
    };
    calls.clear();
    w.Step();
    w.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"early.OnEnable", "late.OnEnable", "made.Awake", "made.OnEnable",
                                              "late.Start", "late.Update",
                                              "early.Start", "made.Start", "early.Update", "late.Update",
                                              "made.Update"}));
}

// The base's empty Update asked for outside a frame's pass still takes the behaviour off the update
// list before it is freed (the sanitizer build sees a list left pointing at it).
namespace {
class AsksBaseUpdate : public Behaviour {
protected:
    void Start() override {
        Behaviour::Update();
        Destroy(this);
    }
    void Update() override { calls.push_back("asks.Update"); }
};
}  // namespace

TEST_F(Lifecycle, ABehaviourFoundEmptyAndFreedLeavesNoListPointingAtIt) {
    GameObject::Create("asks")->AddComponent<AsksBaseUpdate>();
    Make("r");
    w.Step();
    calls.clear();
    w.Step();
    w.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Update", "r.Update"}));
}

TEST_F(Lifecycle, InactiveObjectIsWokenOnFirstActivation) {
    auto* parent = GameObject::Create("p");
    parent->SetActive(false);
    Recorder* child = Make("c", parent->transform());
    EXPECT_FALSE(child->gameObject()->activeInHierarchy());
    EXPECT_TRUE(child->gameObject()->activeSelf());
    w.Step();
    EXPECT_TRUE(calls.empty());

    parent->SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    calls.clear();
    parent->SetActive(false);
    parent->SetActive(false);  // no second OnDisable
    child->gameObject()->SetActive(false);
    parent->SetActive(true);   // the child stays inactive by its own flag
    EXPECT_EQ(calls, (std::vector<std::string>{"c.OnDisable"}));
}

TEST_F(Lifecycle, AWakingParentSeesItsChildrenAlreadyActive) {
    auto* parent = GameObject::Create("p");
    parent->SetActive(false);
    Recorder* top = Make("top", parent->transform());
    Recorder* below = Make("below", top->transform());
    bool belowActive = false;
    top->onAwake = [&](Recorder&) { belowActive = below->gameObject()->activeInHierarchy(); };
    parent->SetActive(true);
    EXPECT_TRUE(belowActive) << "a panel waking on its first showing finds the controls below it";
    EXPECT_EQ(calls, (std::vector<std::string>{"top.Awake", "top.OnEnable", "below.Awake", "below.OnEnable"}));
}

TEST_F(Lifecycle, DisabledBehaviourGetsNoUpdateButStaysAwake) {
    Recorder* r = Make("r");
    w.Step();
    calls.clear();
    r->SetEnabled(false);
    w.Step();
    r->SetEnabled(true);
    w.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"r.OnDisable", "r.OnEnable", "r.Update"}));
}

TEST_F(Lifecycle, FixedUpdateRunsOncePerCoveredStep) {
    Recorder* r = Make("r");
    HeadlessWorld* hw = &w;
    hw->Step();  // 1/60 s: no full 0.02 s step yet
    EXPECT_EQ(r->fixedSteps, 0);
    hw->Play(1.0 - HeadlessWorld::kFrame);
    EXPECT_EQ(r->fixedSteps, 50);  // one second holds fifty 0.02 s steps
}

TEST_F(Lifecycle, DestroyIsDeferredChildrenFirstAndRefsReadNullAfter) {
    Recorder* p = Make("p");
    Recorder* c = Make("c", p->transform());
    Make("g", c->transform());
    Ref<GameObject> ref(p->gameObject());
    Ref<Recorder> childRef(c);
    w.Step();
    calls.clear();

    p->onUpdate = [](Recorder& self) {
        Destroy(self.gameObject());
        Destroy(self.gameObject());  // twice is harmless
    };
    w.Step();
    // Still there during the frame it was destroyed in: its Update ran; OnDestroy came at the end.
    EXPECT_EQ(calls, (std::vector<std::string>{"p.Update", "c.Update", "g.Update", "g.OnDisable", "g.OnDestroy",
                                              "c.OnDisable", "c.OnDestroy", "p.OnDisable", "p.OnDestroy"}));
    EXPECT_TRUE(ref == nullptr);
    EXPECT_TRUE(childRef == nullptr);
    EXPECT_EQ(w.world().objectCount(), 0u);
    Destroy(ref.get());  // destroying what is gone does nothing
    w.Step();
}

// Destroyed by an earlier Update, a behaviour gets no Update for the rest of the frame; its object's
// children, and what waits for a delay, still do.
TEST_F(Lifecycle, WhatAnUpdateDestroysSkipsTheRestOfTheFrame) {
    struct Case {
        const char* what;
        std::function<void(Recorder& target)> destroy;
        std::vector<std::string> updated;  // in the frame that destroys
    };
    const Case cases[] = {
        {.what = "its object",
         .destroy = [](Recorder& t) { Destroy(t.gameObject()); },
         .updated = {"killer.Update", "child.Update"}},
        {.what = "the behaviour alone",
         .destroy = [](Recorder& t) { Destroy(&t); },
         .updated = {"killer.Update", "child.Update"}},
        {.what = "its parent",
         .destroy = [](Recorder& t) { Destroy(t.transform()->parent()->gameObject()); },
         .updated = {"killer.Update", "target.Update", "child.Update"}},
        {.what = "after a delay",
         .destroy = [](Recorder& t) { Destroy(t.gameObject(), 1); },
         .updated = {"killer.Update", "target.Update", "child.Update"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Recorder* killer = Make("killer");
        Ref<GameObject> parent(GameObject::Create("parent"));  // one case destroys it
        Recorder* target = Make("target", parent->transform());
        Make("child", target->transform());
        w.Step();
        killer->onUpdate = [&](Recorder&) {
            c.destroy(*target);
            killer->onUpdate = nullptr;
        };
        calls.clear();
        w.Step();
        std::vector<std::string> updated;
        for (const std::string& call : calls)
            if (call.ends_with(".Update")) updated.push_back(call);
        EXPECT_EQ(updated, c.updated);
        Destroy(killer->gameObject());
        Destroy(parent.get());
        w.Step();
        EXPECT_EQ(w.world().objectCount(), 0u);
    }
}

TEST_F(Lifecycle, WhatAFixedStepDestroysGetsNoFixedStepAfterIt) {
    Recorder* killer = Make("killer");
    Recorder* target = Make("target");
    Ref<Recorder> targetRef(target);
    bool killed = false;
    int stepsAfter = 0;
    target->onFixedUpdate = [&](Recorder&) { stepsAfter += killed; };
    killer->onFixedUpdate = [&](Recorder&) {
        Destroy(target->gameObject());
        killed = true;
        killer->onFixedUpdate = nullptr;
    };
    while (!killed) w.Step();
    EXPECT_EQ(stepsAfter, 0);  // not even in the step that destroyed it
    EXPECT_TRUE(targetRef == nullptr);
}

TEST_F(Lifecycle, DestroyAfterDelayAndDestroyFromOnDestroy) {
    Recorder* a = Make("a");
    Recorder* b = Make("b");
    Ref<Recorder> refB(b);
    a->onDestroy = [&](Recorder&) { Destroy(refB.get()); };
    Destroy(a->gameObject(), 0.5f);
    w.Play(0.45);
    EXPECT_EQ(w.world().objectCount(), 2u);
    w.Play(0.1);
    EXPECT_EQ(w.world().objectCount(), 1u);  // b's component went with a; b's object stays
    EXPECT_TRUE(refB == nullptr);
    EXPECT_NE(GameObject::Find("b"), nullptr);
}

TEST_F(Lifecycle, ObjectsMadeBeforeTheirNewParentGoWithIt) {
    // An older object moved under a younger one: what dies is not always the newest part of the list.
    auto* older = GameObject::Create("older");
    auto* kept = GameObject::Create("kept");
    auto* parent = GameObject::Create("parent");
    auto* last = GameObject::Create("last");
    auto* young = GameObject::Create("young");
    older->transform()->SetParent(parent->transform());
    young->transform()->SetParent(older->transform());
    Destroy(parent);
    w.Step();
    EXPECT_EQ(w.world().objects(), (std::vector<GameObject*>{kept, last}));
    Destroy(kept);
    w.Step();
    EXPECT_EQ(w.world().objects(), (std::vector<GameObject*>{last}));
}

TEST_F(Lifecycle, DestroyedComponentLeavesItsObject) {
    Recorder* r = Make("r");
    Ref<Recorder> ref(r);
    GameObject* go = r->gameObject();
    Destroy(r);
    EXPECT_NE(go->GetComponent<Recorder>(), nullptr);  // until the end of the frame
    w.Step();
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    EXPECT_TRUE(ref == nullptr);
    EXPECT_EQ(calls.back(), "r.OnDestroy");
}

TEST_F(Lifecycle, NeverAwokenBehaviourGetsNoOnDestroy) {
    auto* parent = GameObject::Create("p");
    parent->SetActive(false);
    Make("c", parent->transform());
    Destroy(parent);
    w.Step();
    EXPECT_TRUE(calls.empty());
}

TEST_F(Lifecycle, FindSkipsInactiveAndDyingObjects) {
    auto* a = GameObject::Create("Canvas");
    auto* content = GameObject::Create("Content", a->transform());
    auto* hidden = GameObject::Create("Hidden");
    hidden->SetTag("Enemy");
    hidden->SetActive(false);
    auto* enemy = GameObject::Create("M_N_1(Clone)");
    enemy->SetTag("Enemy");

    EXPECT_EQ(GameObject::Find("Canvas/Content"), content);
    EXPECT_EQ(GameObject::Find("Content"), content);
    EXPECT_EQ(GameObject::Find("Hidden"), nullptr);
    EXPECT_EQ(GameObject::FindIncludingInactive("Hidden"), hidden);
    EXPECT_EQ(GameObject::FindWithTag("Enemy"), enemy);
    Destroy(enemy);
    EXPECT_EQ(GameObject::FindWithTag("Enemy"), nullptr);
    // A kept answer gives way to whatever changes it: a tag given, an object shown, a new object.
    content->SetTag("Enemy");
    EXPECT_EQ(GameObject::FindWithTag("Enemy"), content);
    hidden->SetActive(true);
    EXPECT_EQ(GameObject::FindWithTag("Enemy"), content) << "the first in creation order";
    content->SetTag("Untagged");
    EXPECT_EQ(GameObject::FindWithTag("Enemy"), hidden);
    a->SetActive(false);
    hidden->SetActive(false);
    EXPECT_EQ(GameObject::FindWithTag("Enemy"), nullptr);
    auto* later = GameObject::Create("M_N_2(Clone)");
    later->SetTag("Enemy");
    EXPECT_EQ(GameObject::FindWithTag("Enemy"), later);
    a->SetActive(true);
    EXPECT_EQ(a->transform()->Find("Content"), content->transform());
    EXPECT_EQ(a->transform()->Find("Nope/Content"), nullptr);
}

// A find made while objects are being destroyed can meet one freed right after; the answer kept for
// it must not outlive the object.
TEST_F(Lifecycle, AFindMadeDuringDestructionKeepsNothingThatWasFreed) {
    Recorder* asks = Make("asks");
    auto* parent = GameObject::Create("parent");
    GameObject::Create("child", parent->transform())->SetTag("Enemy");
    GameObject* seen = nullptr;
    asks->onDestroy = [&](Recorder&) { seen = GameObject::FindWithTag("Enemy"); };
    Destroy(asks->gameObject());
    Destroy(parent);
    w.Step();
    EXPECT_NE(seen, nullptr) << "the child was not reached yet when the first OnDestroy asked";
    EXPECT_EQ(GameObject::FindWithTag("Enemy"), nullptr);
}

TEST_F(Lifecycle, WorldEndRunsOnDestroy) {
    {
        HeadlessWorld inner;
        Make("x");
    }
    EXPECT_EQ(calls.back(), "x.OnDestroy");
}

TEST_F(Lifecycle, WhatAnOnDestroyMakesAsTheWorldEndsIsDisabledAndDestroyedToo) {
    {
        HeadlessWorld inner;
        Recorder* x = Make("x");
        // A service that makes its root again when it is asked for during the world's end.
        x->onDestroy = [](Recorder&) { Make("late"); };
    }
    ASSERT_GE(calls.size(), 5u);
    const std::vector<std::string> tail(calls.end() - 5, calls.end());
    // Disabled, so nothing it enrolled on enabling (a canvas in the list of canvases) outlives it.
    EXPECT_EQ(tail, (std::vector<std::string>{"x.OnDestroy", "late.Awake", "late.OnEnable", "late.OnDisable", "late.OnDestroy"}));
}

namespace {
// Only starts: the world drops it from the frame's calls after finding its Update empty.
class StartsOnly : public Behaviour {
protected:
    void Start() override { calls.push_back(name() + ".Start"); }
};
class Tagged : public Behaviour {};
struct Extra {
    virtual ~Extra() = default;
    int value = 7;
};
class TwoSided : public Behaviour, public Extra {};
}  // namespace

TEST_F(Lifecycle, GetComponentFindsEachKindAndTheRightPartOfIt) {
    auto* go = GameObject::Create("x");
    Recorder* recorder = go->AddComponent<Recorder>();
    auto* two = go->AddComponent<TwoSided>();
    for (int pass = 0; pass < 2; ++pass) {  // the second time from what was learnt of each class
        EXPECT_EQ(go->GetComponent<Extra>(), static_cast<Extra*>(two));
        EXPECT_EQ(go->GetComponent<Extra>()->value, 7);
        EXPECT_EQ(go->GetComponent<Behaviour>(), recorder);
        EXPECT_EQ(go->GetComponent<TwoSided>(), two);
        EXPECT_EQ(go->GetComponent<Tagged>(), nullptr);
        EXPECT_EQ(go->GetComponents<Behaviour>().size(), 2u);
    }
}

// An object keeps its last few answers by kind, misses too; an add or a removal is seen at once,
// and more kinds asked than it keeps are each still answered right.
TEST_F(Lifecycle, GetComponentKeepsUpWithWhatIsAddedAndRemoved) {
    auto* go = GameObject::Create("x");
    EXPECT_EQ(go->GetComponent<Tagged>(), nullptr);
    EXPECT_EQ(go->GetComponent<Behaviour>(), nullptr);
    Recorder* recorder = go->AddComponent<Recorder>();
    EXPECT_EQ(go->GetComponent<Behaviour>(), recorder);
    Tagged* tagged = go->AddComponent<Tagged>();
    auto* two = go->AddComponent<TwoSided>();
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_EQ(go->GetComponent<Tagged>(), tagged);
        EXPECT_EQ(go->GetComponent<Recorder>(), recorder);
        EXPECT_EQ(go->GetComponent<TwoSided>(), two);
        EXPECT_EQ(go->GetComponent<Extra>(), static_cast<Extra*>(two));
        EXPECT_EQ(go->GetComponent<StartsOnly>(), nullptr);
        EXPECT_EQ(go->GetComponent<Behaviour>(), recorder);
    }
    Destroy(recorder);
    w.Step();
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(go->GetComponent<Behaviour>(), tagged);
    StartsOnly* late = go->AddComponent<StartsOnly>();
    EXPECT_EQ(go->GetComponent<StartsOnly>(), late);
}

TEST_F(Lifecycle, BehavioursWithoutFrameWorkStillStartAndTheOthersKeepTheirOrder) {
    Make("a");
    GameObject::Create("quiet")->AddComponent<StartsOnly>();
    Recorder* late = Make("late");
    late->SetEnabled(false);  // not started while disabled, started on its first enabled frame
    Make("b");
    w.Step();
    w.Step();
    late->SetEnabled(true);
    w.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "late.Awake", "late.OnEnable", "late.OnDisable",
                                              "b.Awake", "b.OnEnable",
                                              "a.Start", "quiet.Start", "b.Start", "a.Update", "b.Update",
                                              "a.Update", "b.Update",
                                              "late.OnEnable", "late.Start", "a.Update", "late.Update", "b.Update"}));
}

TEST_F(Lifecycle, FindByKindFollowsEveryChangeOfWhatItSees) {
    EXPECT_EQ(w.world().FindObjectOfType<Tagged>(), nullptr);
    auto* first = GameObject::Create("first");
    EXPECT_EQ(w.world().FindObjectOfType<Tagged>(), nullptr);
    Tagged* one = first->AddComponent<Tagged>();
    EXPECT_EQ(w.world().FindObjectOfType<Tagged>(), one);
    Tagged* two = GameObject::Create("second")->AddComponent<Tagged>();
    first->SetActive(false);
    EXPECT_EQ(w.world().FindObjectOfType<Tagged>(), two);
    auto* parent = GameObject::Create("parent");
    first->SetActive(true);
    first->transform()->SetParent(parent->transform());
    parent->SetActive(false);  // the first one goes out of sight through its parent
    EXPECT_EQ(w.world().FindObjectOfType<Tagged>(), two);
    parent->SetActive(true);
    EXPECT_EQ(w.world().FindObjectOfType<Tagged>(), one);
    Destroy(first);
    EXPECT_EQ(w.world().FindObjectOfType<Tagged>(), two);  // dying at once, freed at the frame's end
    w.Step();
    EXPECT_EQ(w.world().FindObjectOfType<Tagged>(), two);
    {
        HeadlessWorld other;  // another world has its own objects
        EXPECT_EQ(other.world().FindObjectOfType<Tagged>(), nullptr);
    }
    EXPECT_EQ(w.world().FindObjectOfType<Tagged>(), two);
}

// The table of offsets by class keeps every answer through its growth, whatever slots the classes
// hash to (type_infos of many classes, some as neighbours in memory).
TEST(KindOffsets, EveryClassKeepsItsAnswerThroughGrowth) {
    struct K0 {}; struct K1 {}; struct K2 {}; struct K3 {}; struct K4 {}; struct K5 {}; struct K6 {};
    struct K7 {}; struct K8 {}; struct K9 {}; struct K10 {}; struct K11 {}; struct K12 {}; struct K13 {};
    const std::type_info* types[] = {&typeid(K0), &typeid(K1), &typeid(K2),  &typeid(K3),  &typeid(K4),
                                     &typeid(K5), &typeid(K6), &typeid(K7),  &typeid(K8),  &typeid(K9),
                                     &typeid(K10), &typeid(K11), &typeid(K12), &typeid(K13), &typeid(int),
                                     &typeid(double), &typeid(std::string), &typeid(Behaviour), &typeid(GameObject)};
    engine::detail::KindOffsets table;
    const size_t n = std::size(types);
    for (size_t i = 0; i < n; ++i) {
        EXPECT_EQ(table.Find(types[i]), nullptr) << "asked about before it was added: " << i;
        table.Add(types[i], i % 3 == 0 ? engine::detail::KindOffsets::kNotT : static_cast<std::ptrdiff_t>(i * 8));
        for (size_t j = 0; j <= i; ++j) {
            const std::ptrdiff_t* known = table.Find(types[j]);
            ASSERT_NE(known, nullptr) << "lost " << j << " after adding " << i;
            EXPECT_EQ(*known, j % 3 == 0 ? engine::detail::KindOffsets::kNotT : static_cast<std::ptrdiff_t>(j * 8));
        }
    }
}
