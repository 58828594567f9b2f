#pragma once
// The game's services made fresh between worlds, so that nothing of one test or fight leaks into the
// next one.
#include "game/battle/CardManager.h"
#include "game/framework/EventCenterMgr.h"
#include "game/framework/MonoManager.h"
#include "game/framework/MusicManager.h"
#include "game/framework/PoolMgr.h"
#include "game/framework/ResourceManager.h"
#include "game/rundata/GameDataMgr.h"

namespace game_test {

inline void ResetServices() {
    EventCenterMgr::DestroyInstanceForTests();
    MonoManager::DestroyInstanceForTests();
    ResourceManager::DestroyInstanceForTests();
    PoolMgr::DestroyInstanceForTests();
    MusicManager::DestroyInstanceForTests();
    GameDataMgr::DestroyInstanceForTests();
    CardManager::ResetInstance();
}

}  // namespace game_test
