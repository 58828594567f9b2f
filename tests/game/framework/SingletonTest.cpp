// The singleton bases: a plain service made once, the newest-wins scene singleton, and the persistent
// one that survives scene loads and removes its duplicates.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "game/framework/BaseManager.h"
#include "game/framework/PersistantSingleton.h"
#include "game/framework/Singleton.h"
#include "support/HeadlessWorld.h"
#include "tests/game/framework/CodeScenes.h"

using testing_support::HeadlessWorld;

namespace {

// The constructor is private, so instances can only come through the befriended base. Each
// construction raises the static count, and that is how the test tells a reused instance from a
// new one.
class CountingMgr : public BaseManager<CountingMgr> {
    friend class BaseManager<CountingMgr>;
    CountingMgr() { ++constructed; }

public:
    // Static, so it outlives the instance: destroying the manager does not reset it, and the test
    // has to.
    static inline int constructed = 0;
};

class MapLike : public Singleton<MapLike> {};

class AudioLike : public PersistantSingleton<AudioLike> {
public:
    static inline int initialised = 0;

protected:
    void Awake() override {
        // The base has to run first because it settles which object is the instance. The next line
        // compares against that result, so a duplicate returns before it is counted.
        PersistantSingleton::Awake();
        if (Instance() != this) return;
        ++initialised;
    }
};

engine::GameObject* Spawn(const std::string& name, auto addComponent) {
    engine::GameObject* go = engine::GameObject::Create(name);
    addComponent(go);
    return go;
}

}  // namespace

TEST(BaseManager, MakesOneInstanceOnFirstUse) {
    // An instance left by earlier code would make the first GetInstance construct nothing and
    // leave the count at 0, so it is dropped before counting starts.
    CountingMgr::DestroyInstanceForTests();
    CountingMgr::constructed = 0;
    CountingMgr& a = CountingMgr::GetInstance();
    CountingMgr& b = CountingMgr::GetInstance();
    EXPECT_EQ(&a, &b);
    EXPECT_EQ(CountingMgr::constructed, 1);
    CountingMgr::DestroyInstanceForTests();
    CountingMgr::GetInstance();
    EXPECT_EQ(CountingMgr::constructed, 2) << "the test hook gives the next test a fresh instance";
    CountingMgr::DestroyInstanceForTests();
}

TEST(Singleton, TheNewestObjectIsTheInstanceAndEarlierOnesLiveOn) {
    HeadlessWorld w;
    EXPECT_EQ(MapLike::Instance(), nullptr);
    auto* first = engine::GameObject::Create("first")->AddComponent<MapLike>();
    EXPECT_EQ(MapLike::Instance(), first) << "stored while being created";
    auto* second = engine::GameObject::Create("second")->AddComponent<MapLike>();
    // The step gives pending destruction its chance to run, so finding "first" afterwards shows
    // that a newer instance does not remove the older object.
    w.Step();
    EXPECT_EQ(MapLike::Instance(), second);
    EXPECT_EQ(engine::GameObject::Find("first"), first->gameObject());

    // The older object is still alive here, yet it does not become the instance again: the result
    // is null, not first.
    engine::Destroy(second->gameObject());
    w.Step();
    EXPECT_EQ(MapLike::Instance(), nullptr) << "a destroyed instance is not handed out";
}

TEST(Singleton, AnInstanceEndsWithItsWorld) {
    {
        HeadlessWorld w;
        engine::GameObject::Create("map")->AddComponent<MapLike>();
        ASSERT_NE(MapLike::Instance(), nullptr);
    }
    // The world went out of scope with the object still in it, so the static lookup must not
    // return a pointer into that ended world.
    EXPECT_EQ(MapLike::Instance(), nullptr);
    {
        HeadlessWorld w;
        engine::GameObject::Create("audio")->AddComponent<AudioLike>();
        ASSERT_NE(AudioLike::Instance(), nullptr);
    }
    EXPECT_EQ(AudioLike::Instance(), nullptr);
}

TEST(PersistantSingleton, TheFirstIsKeptAcrossSceneLoadsAndEveryDuplicateGoes) {
    HeadlessWorld w;
    AudioLike::initialised = 0;
    // Every scene holds an audio object of its own, as each scene file would.
    CodeScenes scenes([](const std::string& name) {
        // The scene name is part of the object name, so a later Find can tell which load an object
        // came from.
        Spawn(name + ".audio", [](engine::GameObject* go) { go->AddComponent<AudioLike>(); });
        engine::GameObject::Create(name + ".plain");
    });
    w.LoadScene("TestStartPanel");
    AudioLike* kept = AudioLike::Instance();
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->gameObject()->name, "TestStartPanel.audio");

    auto* duplicate = engine::GameObject::Create("duplicate")->AddComponent<AudioLike>();
    EXPECT_EQ(AudioLike::Instance(), kept);
    // Destruction waits for the step, after which the raw pointer would dangle. The Ref can still
    // be compared and reads as null once its object is gone.
    engine::Ref<AudioLike> duplicateRef(duplicate);
    w.Step();
    EXPECT_EQ(duplicateRef, nullptr) << "the duplicate's object is destroyed";

    w.LoadScene("Map");
    EXPECT_EQ(AudioLike::Instance(), kept);
    EXPECT_NE(engine::GameObject::Find("TestStartPanel.audio"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("TestStartPanel.plain"), nullptr) << "ordinary roots end with their scene";
    EXPECT_NE(engine::GameObject::Find("Map.plain"), nullptr);
    // The second scene's own audio object is a duplicate too, and it is only looked for after a
    // step has carried out its removal.
    w.Step();
    EXPECT_EQ(engine::GameObject::Find("Map.audio"), nullptr) << "the new scene's copy removed itself";
    // Three audio components were made: the first scene's, the explicit duplicate and the second
    // scene's. Only the first got past the instance check.
    EXPECT_EQ(AudioLike::initialised, 1) << "duplicates stop in their Awake";
}

TEST(PersistantSingleton, ANewObjectTakesOverOnceTheKeptOneIsGone) {
    HeadlessWorld w;
    auto* first = engine::GameObject::Create("first")->AddComponent<AudioLike>();
    engine::Destroy(first->gameObject());
    // Without this step the old object might still count as the instance when the second one
    // wakes, and the second would be removed as a duplicate.
    w.Step();
    auto* second = engine::GameObject::Create("second")->AddComponent<AudioLike>();
    w.Step();
    EXPECT_EQ(AudioLike::Instance(), second);
    EXPECT_NE(engine::GameObject::Find("second"), nullptr);
}
