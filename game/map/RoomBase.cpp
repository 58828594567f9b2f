/*
 * Prepares the map's encounter state when a monster room is entered: isCommonOrHard becomes 0, 1
 * or 2 for common, hard and boss rooms. Hard and boss rooms share one helper, while a common room
 * also reads and steps the map's monster cursor.
 */
#include "game/map/RoomBase.h"

#include <charconv>

#include "engine/resources/ComponentRegistry.h"
#include "game/framework/UIManager.h"
#include "game/map/MapManager.h"

REGISTER_COMPONENT(RoomBase)
REGISTER_COMPONENT_DERIVED(MonsterRoomBase, RoomBase)
REGISTER_COMPONENT_DERIVED(CommonRoom, MonsterRoomBase)
REGISTER_COMPONENT_DERIVED(HardRoom, MonsterRoomBase)
REGISTER_COMPONENT_DERIVED(BossRoom, MonsterRoomBase)

namespace {

constexpr const char* kStatusBar = "PlayerStatusBar";

void EnterMonsterRoom(int kind) {
    UIManager::GetInstance().HidePanel(kStatusBar);
    if (MapManager* map = MapManager::Instance()) map->isCommonOrHard = kind;
}

}  // namespace

void CommonRoom::GetInRoom() {
    MapManager* map = MapManager::Instance();
    if (!map) return;
    map->isCommonOrHard = 0;
    const int size = static_cast<int>(map->monsters.size());
    if (size == 0) return;
    int& cursor = map->CurrentMonsterIndex;
    // With 10 entries a cursor of -1 becomes 9 here, and the step at the end leaves it at 8.
    if (cursor == -1 || cursor >= size) cursor = size - 1;
    const std::string& entry = map->monsters[size_t(cursor)];
    int n = 0;
    const auto [ptr, ec] = std::from_chars(entry.data(), entry.data() + entry.size(), n);
    if (ec == std::errc{} && ptr == entry.data() + entry.size()) {
        // Entries count groups from 1, so "3" means commonData[2]. A number with no such group, or
        // with an empty one, leaves the cursor and the status bar as they were.
        const bool usable = n >= 1 && n <= static_cast<int>(map->commonData.size()) &&
                            !map->commonData[size_t(n - 1)].enemyIndex.empty();
        if (!usable) return;
        UIManager::GetInstance().HidePanel(kStatusBar);
    }
    cursor -= 1;
    if (cursor < 0) cursor = size - 1;
}

void HardRoom::GetInRoom() { EnterMonsterRoom(1); }

void BossRoom::GetInRoom() { EnterMonsterRoom(2); }
