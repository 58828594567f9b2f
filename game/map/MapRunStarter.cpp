/*
 * Begins a new run on waking only when the card dictionary is empty, so a run under way is kept.
 */
#include "game/map/MapRunStarter.h"

#include "engine/resources/ComponentRegistry.h"
#include "game/rundata/GameDataMgr.h"
#include "game/rundata/NewRun.h"

REGISTER_COMPONENT(MapRunStarter)

void MapRunStarter::Awake() {
    if (GameDataMgr::GetInstance().GetCardDic().size() == 0) BeginNewRun();
}
