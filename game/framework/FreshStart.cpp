/*
 * Resets nine services in a fixed order, the event center first and CardManager last, the latter
 * through a reset call of its own. Fetch instances again after the call rather than keep
 * references across it.
 */
#include "game/framework/FreshStart.h"

#include "game/battle/CardManager.h"
#include "game/framework/EventCenterMgr.h"
#include "game/framework/MonoManager.h"
#include "game/framework/MusicManager.h"
#include "game/framework/PoolMgr.h"
#include "game/framework/ResourceManager.h"
#include "game/framework/UIManager.h"
#include "game/menus/GameSpeed.h"
#include "game/rundata/GameDataMgr.h"

void StartServicesAfresh() {
    EventCenterMgr::DestroyInstanceForTests();
    MonoManager::DestroyInstanceForTests();
    ResourceManager::DestroyInstanceForTests();
    PoolMgr::DestroyInstanceForTests();
    MusicManager::DestroyInstanceForTests();
    GameDataMgr::DestroyInstanceForTests();
    UIManager::DestroyInstanceForTests();
    GameSpeed::DestroyInstanceForTests();
    CardManager::ResetInstance();
}
