// ResourceManager and the object pool: what comes back, when, under which name, and in which order.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/resources/Assets.h"
#include "game/framework/DelayPush.h"
#include "game/framework/PoolMgr.h"
#include "game/framework/ResourceManager.h"
#include "tests/game/framework/CodeScenes.h"
#include "tests/game/framework/FrameworkFixture.h"
#include "support/AssetRoot.h"

namespace {

// Works on a few small templates and a text written into an asset root of its own. ResourceManager
// turns a path into a new object or a shared asset, at once or on a later frame. PoolMgr hands out
// a stored object within the call and falls back on an asynchronous load when it has none. The
// pool's key is also the path to load and becomes the loaded object's name, so an object can be
// pushed back under its own name. Stored objects hang below a "Pool" object in the scene and end
// with that scene.
class Loading : public FrameworkTest {
protected:
    Loading() {
        assets.Write("TestPrefab/Cube.json", R"({ "name": "Cube", "children": [ { "name": "Face" } ] })");
        assets.Write("TestPrefab/Bullet.json", R"({ "name": "Bullet", "components": [ { "type": "DelayPush" } ] })");
        assets.Write("Texts/Hello.txt", "你好");
    }
    ResourceManager& resources() { return ResourceManager::GetInstance(); }
    PoolMgr& pool() { return PoolMgr::GetInstance(); }

    AssetRoot assets;
};

// True for an object at the top level of the scene, which shows that a popped one has left the
// pool's hierarchy.
bool Detached(engine::GameObject* go) { return go->transform()->parent() == nullptr; }

}  // namespace

TEST_F(Loading, LoadMakesAnObjectFromATemplateAndHandsOutOtherAssetsAsTheyAre) {
    engine::GameObject* a = resources().Load<engine::GameObject>("TestPrefab/Cube");
    engine::GameObject* b = resources().Load<engine::GameObject>("TestPrefab/Cube");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b) << "every load of a template is a new object";
    EXPECT_EQ(a->name, "Cube(Clone)");
    EXPECT_NE(a->transform()->Find("Face"), nullptr);

    std::shared_ptr<engine::TextAsset> text = resources().Load<engine::TextAsset>("Texts/Hello");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, "你好");

    EXPECT_EQ(resources().Load<engine::GameObject>("TestPrefab/Missing"), nullptr);
    EXPECT_EQ(resources().Load<engine::TextAsset>("TestPrefab/Cube"), nullptr) << "a template is no text";
    EXPECT_TRUE(w.log().empty()) << "a miss is the caller's to report";
}

TEST_F(Loading, LoadAsyncCallsBackOnceOnALaterFrame) {
    // The four cases cross both kinds of asset with a hit and a miss, since a miss must call back
    // as well, with null.
    struct Case {
        const char* path;
        bool object;  // GameObject or TextAsset
        bool found;
    };
    for (const Case& c : {Case{"TestPrefab/Cube", true, true}, Case{"TestPrefab/Missing", true, false},
                          Case{"Texts/Hello", false, true}, Case{"Texts/Missing", false, false}}) {
        SCOPED_TRACE(c.path);
        int calls = 0;
        bool gotSomething = false;
        if (c.object)
            resources().LoadAsync<engine::GameObject>(c.path, [&](engine::GameObject* go) {
                ++calls;
                gotSomething = go != nullptr;
                if (go) {
                    EXPECT_EQ(go->name, "Cube(Clone)");
                }
            });
        else
            resources().LoadAsync<engine::TextAsset>(c.path, [&](std::shared_ptr<engine::TextAsset> t) {
                ++calls;
                gotSomething = t != nullptr;
                if (t) {
                    EXPECT_EQ(t->text, "你好");
                }
            });
        EXPECT_EQ(calls, 0) << "never inside the call";
        // One second covers many frames, so a callback that came twice would be counted too.
        w.Play(1);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(gotSomething, c.found);
    }
}

TEST_F(Loading, PoolHandsOutTheOldestObjectFirst) {
    std::vector<engine::GameObject*> made;
    for (const char* name : {"first", "second", "third"}) {
        made.push_back(engine::GameObject::Create(name));
        // The key is not an object name here: "shot" finds the pool in dic, while the object in
        // the scene is called "first".
        pool().Push("shot", made.back());
    }
    engine::GameObject* root = engine::GameObject::Find("Pool");
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(pool().dic.count("shot"), 1u);
    // The pool's own object is named after the first object it took.
    engine::Transform* shelf = root->transform()->Find("first");
    ASSERT_NE(shelf, nullptr);
    EXPECT_EQ(shelf->childCount(), 3);
    // Stored objects are switched off and stay children of the shelf; popping undoes both.
    for (engine::GameObject* go : made) {
        EXPECT_FALSE(go->activeSelf());
        EXPECT_EQ(go->transform()->parent(), shelf);
    }

    std::vector<engine::GameObject*> popped;
    // No frame passes between these pops and the comparison, so the callbacks must have run inside
    // Pop.
    for (int i = 0; i < 3; ++i) pool().Pop("shot", [&](engine::GameObject* go) { popped.push_back(go); });
    EXPECT_EQ(popped, made) << "handed out at once, oldest first";
    for (engine::GameObject* go : popped) {
        EXPECT_TRUE(go->activeSelf());
        EXPECT_TRUE(Detached(go));
    }
}

TEST_F(Loading, PopWithoutAPooledObjectLoadsTheTemplateAtThePoolsName) {
    // The pool is empty, so both callbacks wait for a load and the list stays empty until frames
    // have passed.
    std::vector<engine::GameObject*> got;
    pool().Pop("TestPrefab/Cube", [&](engine::GameObject* go) { got.push_back(go); });
    pool().Pop("TestPrefab/Cube", [&](engine::GameObject* go) { got.push_back(go); });
    EXPECT_TRUE(got.empty());
    w.Play(1);
    ASSERT_EQ(got.size(), 2u) << "two pops of an empty pool in one frame are two loads";
    EXPECT_NE(got[0], got[1]);
    // The pool replaces the usual "Cube(Clone)" with its key; without that, the push by name below
    // would fill a different pool.
    for (engine::GameObject* go : got) EXPECT_EQ(go->name, "TestPrefab/Cube");

    // Named after the path, an object finds its way back to the same pool.
    pool().Push(got[0]->name, got[0]);
    engine::GameObject* again = nullptr;
    pool().Pop("TestPrefab/Cube", [&](engine::GameObject* go) { again = go; });
    EXPECT_EQ(again, got[0]);

    // The flag tells a callback given null from one that never came.
    bool called = false;
    pool().Pop("TestPrefab/Missing", [&](engine::GameObject* go) {
        called = true;
        EXPECT_EQ(go, nullptr);
    });
    w.Play(1);
    EXPECT_TRUE(called);
}

TEST_F(Loading, DelayPushReturnsAShownObjectToItsPoolAfterOneAndAHalfSeconds) {
    engine::GameObject* bullet = nullptr;
    pool().Pop("TestPrefab/Bullet", [&](engine::GameObject* go) { bullet = go; });
    // Enough frames for the load to finish and the object to be shown, which starts its delay.
    w.Step(2);
    ASSERT_NE(bullet, nullptr);
    ASSERT_NE(bullet->GetComponent<DelayPush>(), nullptr);
    // The second round uses the object taken back from the pool, so it passes only if the delay
    // starts anew each time the object is shown.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // Stops 0.1 s short of the delay, and the next stretch ends 0.1 s past it, so the return
        // is pinned between the two.
        w.Play(DelayPush::kDelay - 0.1);
        EXPECT_TRUE(bullet->activeSelf());
        w.Play(0.2);
        EXPECT_FALSE(bullet->activeSelf());
        EXPECT_EQ(pool().dic.at("TestPrefab/Bullet").poolList.size(), 1u);

        engine::GameObject* again = nullptr;
        pool().Pop("TestPrefab/Bullet", [&](engine::GameObject* go) { again = go; });
        EXPECT_EQ(again, bullet) << "reused, not loaded again";
    }
}

TEST_F(Loading, APoolWhoseObjectsEndedWithTheirSceneNeverHandsThemOut) {
    CodeScenes scenes;
    // The key is a real template path, so the pop after the scene load can fall back on loading.
    pool().Push("TestPrefab/Cube", engine::GameObject::Create("old"));
    w.LoadScene("Map");
    // The search includes inactive objects, so the root is proved gone and not merely hidden.
    ASSERT_EQ(engine::GameObject::FindIncludingInactive("Pool"), nullptr);

    engine::GameObject* got = nullptr;
    // The pool may still have its entry for this key, but the object behind it is destroyed, so
    // the pop has to load and calls back only later.
    pool().Pop("TestPrefab/Cube", [&](engine::GameObject* go) { got = go; });
    EXPECT_EQ(got, nullptr) << "not the destroyed object";
    w.Play(1);
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->name, "TestPrefab/Cube");

    pool().Push(got->name, got);
    EXPECT_NE(engine::GameObject::Find("Pool"), nullptr) << "a new root for the new scene";
    // The direct parent is the shelf for this key, and the shelf's parent is the new root.
    EXPECT_EQ(got->transform()->parent()->parent(), engine::GameObject::Find("Pool")->transform());
}

TEST_F(Loading, PushingNothingIsReportedAndChangesNothing) {
    // Null is refused before an entry is made for the key, so no empty pool is left behind, and a
    // single warning reports it.
    pool().Push("shot", nullptr);
    EXPECT_TRUE(pool().dic.empty());
    EXPECT_EQ(w.Lines(engine::LogType::Warning).size(), 1u);
}
