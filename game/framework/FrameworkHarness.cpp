/*
 * Plays a timed script and then quits the application. Start registers the message listener before
 * it starts Demonstrate, so the event raised near the end is heard. Demonstrate runs Ticks beside
 * itself and joins it last.
 */
#include "game/framework/FrameworkHarness.h"

#include "engine/core/Debug.h"
#include "engine/core/Input.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/framework/DelayPush.h"
#include "game/framework/EventCenterMgr.h"
#include "game/framework/PoolMgr.h"

REGISTER_COMPONENT(FrameworkHarness, FIELD(ticks))

void FrameworkHarness::Start() {
    EventCenterMgr::GetInstance().AddEventListener("Message3_4", this, &FrameworkHarness::OnMessage);
    StartCoroutine(Demonstrate());
}

void FrameworkHarness::OnDestroy() {
    EventCenterMgr::GetInstance().RemoveEventListener("Message3_4", this, &FrameworkHarness::OnMessage);
}

void FrameworkHarness::OnMessage(int value) { engine::Debug::Log("收到事件 Message3_4: {0}", value); }

engine::Routine FrameworkHarness::Ticks() {
    for (int i = 1; i <= ticks; ++i) {
        engine::WaitForSeconds second{1};
        co_await second;
        engine::Debug::Log("计时 {0}", i);
    }
}

engine::Routine FrameworkHarness::Demonstrate() {
    engine::RoutineHandle clock = StartCoroutine(Ticks());

    PoolMgr::GetInstance().Pop(kCube, [this](engine::GameObject* cube) {
        firstCube = engine::Ref<engine::GameObject>(cube);
        engine::Debug::Log("从缓存池取出 {0}", cube ? cube->name : "(无)");
    });
    // The cube's DelayPush sends it home 1.5 s after it is shown.
    engine::WaitForSeconds home{DelayPush::kDelay + 0.25f};
    // 1.5 + 0.25 = 1.75 s, a quarter second of slack so that the cube's own push comes before the
    // count and the second pop.
    co_await home;
    engine::Debug::Log("缓存池\"{0}\"中有 {1} 个物体", kCube,
                       PoolMgr::GetInstance().dic.count(kCube) ? PoolMgr::GetInstance().dic.at(kCube).poolList.size() : 0);
    PoolMgr::GetInstance().Pop(kCube, [this](engine::GameObject* cube) {
        // Without the first test, two failed pops would compare null with null and pass for the
        // same object.
        const bool same = cube && cube == firstCube.get();
        engine::Debug::Log(same ? "再次取出的是同一个物体" : "再次取出的是新物体");
    });

    EventCenterMgr::GetInstance().EventTrigger<int>("Message3_4", 34);

    // With ticks at 3 the clock needs about 3 s, longer than the 1.75 s wait, so quitting earlier
    // would cut off its last tick.
    co_await clock;
    engine::Debug::Log("框架演示结束");
    engine::Application::Quit();
}
