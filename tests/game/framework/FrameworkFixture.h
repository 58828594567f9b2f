#pragma once
// A headless world with the framework's process-wide services made fresh for each test, so no
// listener, controller or pool leaks from one test into the next.
#include <gtest/gtest.h>

#include "game/framework/EventCenterMgr.h"
#include "game/framework/MonoManager.h"
#include "game/framework/MusicManager.h"
#include "game/framework/PoolMgr.h"
#include "game/framework/ResourceManager.h"
#include "support/HeadlessWorld.h"

class FrameworkTest : public ::testing::Test {
protected:
    FrameworkTest() { ResetServices(); }
    ~FrameworkTest() override { ResetServices(); }

    static void ResetServices() {
        EventCenterMgr::DestroyInstanceForTests();
        MonoManager::DestroyInstanceForTests();
        ResourceManager::DestroyInstanceForTests();
        PoolMgr::DestroyInstanceForTests();
        MusicManager::DestroyInstanceForTests();
    }

    EventCenterMgr& center() { return EventCenterMgr::GetInstance(); }

    testing_support::HeadlessWorld w;
};
