/*
 * Keeps the player's position on the map, decides which rooms can be entered from it and makes the
 * reachable ones pulse. UpdateRoomInfo puts a target into nextRoomFloor and nextRoom; CheckReach
 * then tests that target and moves there, while LoopCheckReach tests without moving. The layout
 * and the rows are fetched on the first test and kept until RefreshMapData drops them. The
 * marker's place on screen follows nowPlayerInRoom, which is separate from the floor and room
 * numbers that MoveTo sets.
 */
#include "game/map/PlayerMoveInMap.h"

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/map/LoopEffect.h"

REGISTER_COMPONENT(PlayerMoveInMap, FIELD(oriPos), FIELD(Content))

namespace {

constexpr float kLoopRefreshSeconds = 3;

// The output changes only if the whole piece is a number: "12" is taken, "12a" leaves the old
// value.
bool ParseWhole(std::string_view piece, int& out) {
    int value = 0;
    const char* end = piece.data() + piece.size();
    auto [ptr, ec] = std::from_chars(piece.data(), end, value);
    if (ec != std::errc{} || ptr != end) return false;
    out = value;
    return true;
}

// Every object below `t`, each before its children, siblings in order.
void CollectBelow(const engine::Transform& t, std::vector<engine::Ref<engine::GameObject>>& out) {
    for (engine::Transform* child : t.children()) {
        out.emplace_back(child->gameObject());
        CollectBelow(*child, out);
    }
}

}  // namespace

void PlayerMoveInMap::Start() {
    if (MapManager* map = MapManager::Instance()) maxTopConut = map->MaxTopCount();
    // Both numbers equal to maxTopConut mean that the player is not on the map yet; TestMove looks
    // for exactly this pair.
    nowFloor = nowRoom = maxTopConut;
}

void PlayerMoveInMap::Update() {
    PlaceMarker();
    if (!isLooping) StartCoroutine(RefreshLoop());
}

void PlayerMoveInMap::PlaceMarker() {
    engine::Transform* marker = transform();
    engine::GameObject* roomObject = nowPlayerInRoom.get();
    const engine::Transform* room = roomObject ? roomObject->transform() : nullptr;
    // On no room the marker's parent chain is the one to watch.
    const engine::Transform* watched = room ? room : marker->parent();
    // The stamp stands for the placement of the watched transform. A stamp of 0 never counts as
    // unchanged, so the marker is then placed anew.
    const uint64_t stamp = watched ? watched->placementStamp() : 0;
    const engine::Vector3 at = room ? engine::Vector3{} : oriPos;
    // Most frames neither the map nor the marker moved.
    if (stamp != 0 && stamp == placed_.watchedStamp && room == placed_.room && marker->parent() == placed_.parent &&
        std::memcmp(&at, &placed_.at, sizeof at) == 0 && marker->ReadsAsBefore(placed_.marker))
        return;
    marker->SetPosition(room ? room->position() : oriPos);
    // Only a parent on the watched chain rests while the watched stamp holds.
    const bool parentWatched = !marker->parent() || (watched && watched->IsChildOf(marker->parent()));
    // ownPlacement is read after SetPosition, so the marker's own move is not mistaken for a
    // change next frame. Storing 0 for an unwatched parent forces a new placement each frame,
    // since that parent could move unnoticed.
    placed_ = {room, at, parentWatched ? stamp : 0, marker->parent(), marker->ownPlacement()};
}

engine::Routine PlayerMoveInMap::RefreshLoop() {
    // The flag keeps Update from starting a second routine during the wait; once it is cleared,
    // the next Update begins another round.
    isLooping = true;
    GetLoopManager();
    co_await engine::WaitForSeconds{kLoopRefreshSeconds};
    isLooping = false;
}

// The name "3 2 shop" gives floor 3 and room 2. A name without a blank changes nothing.
void PlayerMoveInMap::UpdateRoomInfo(std::string_view roomName) {
    // "floor room kind": the first two blank-separated pieces.
    const size_t blank = roomName.find(' ');
    if (blank == std::string_view::npos) return;
    const std::string_view rest = roomName.substr(blank + 1);
    ParseWhole(roomName.substr(0, blank), nextRoomFloor);
    ParseWhole(rest.substr(0, rest.find(' ')), nextRoom);
}

bool PlayerMoveInMap::CheckReach() { return TestMove(true); }

bool PlayerMoveInMap::LoopCheckReach() { return TestMove(false); }

void PlayerMoveInMap::MoveTo(int floor, int room) {
    nowFloor = floor;
    nowRoom = room;
}

bool PlayerMoveInMap::TestMove(bool move) {
    MapManager* map = MapManager::Instance();
    if (!doubleArriveData && map) doubleArriveData = map->DoubleArrive();
    if (roomInGamePublic.empty() && map) roomInGamePublic = map->RoomInGamePublic();
    if (nowFloor == maxTopConut && nowFloor == nowRoom) {
        // The top floor; on a map whose top floor is all empty, the highest floor with a room.
        const int entrance = doubleArriveData ? doubleArriveData->EntranceFloor() : nowFloor - 1;
        if (nextRoomFloor != entrance) return false;
        if (move) MoveTo(nextRoomFloor, nextRoom);
        return true;
    }
    // The target comes from an object's name, so it has to be checked before it indexes the rows.
    const bool inMap = nextRoomFloor >= 0 && nextRoomFloor < static_cast<int>(roomInGamePublic.size()) &&
                       nextRoom >= 0 && nextRoom < MapLayout::kRooms;
    if (!inMap || !doubleArriveData) return false;
    const RoomRow& row = roomInGamePublic[size_t(nextRoomFloor)];
    const std::string& target = size_t(nextRoom) < row->size() ? (*row)[size_t(nextRoom)].name() : RoomCell::noName;
    // A hidden room bypasses the move matrix and is reached from any neighbouring cell, diagonals
    // included: from floor 5, room 2, that is floors 4 to 6 and rooms 1 to 3. Once entered,
    // nowReachEnd bars such moves until RefreshMapData.
    if (target.find("yincang") != std::string::npos && std::abs(nowFloor - nextRoomFloor) < 2 &&
        std::abs(nowRoom - nextRoom) < 2) {
        if (nowReachEnd) return false;
        if (move) {
            isReachEnd = nowReachEnd = true;
            MoveTo(nextRoomFloor, nextRoom);
        }
        return true;
    }
    // A cell's matrix index is its room plus maxTopConut times its floor, so floor 3, room 2 on a
    // map of 12 is 38. The order of from and to is the direction of the move.
    const int from = nowRoom + maxTopConut * nowFloor, to = nextRoom + maxTopConut * nextRoomFloor;
    const int size = doubleArriveData->arriveSize();
    if (from < 0 || to < 0 || from >= size || to >= size || !doubleArriveData->DoubleArrive(from, to)) return false;
    if (move) MoveTo(nextRoomFloor, nextRoom);
    return true;
}

// To be called when the map changes, since TestMove would otherwise go on judging by the cached
// layout and rows.
void PlayerMoveInMap::RefreshMapData() {
    nowReachEnd = false;
    doubleArriveData.reset();
    roomInGamePublic.clear();
}

void PlayerMoveInMap::GetLoopManager() {
    allChildren.clear();
    engine::GameObject* content = Content.get();
    if (!content) return;
    CollectBelow(*content->transform(), allChildren);
    for (const auto& ref : allChildren) {
        engine::GameObject* obj = ref.get();
        if (!obj) continue;
        // This overwrites the shared target fields, so after the loop they hold the last name
        // parsed. A caller of CheckReach must set its own target first.
        UpdateRoomInfo(obj->name);
        auto* pulse = obj->GetComponent<LoopEffect>();
        if (!pulse) continue;
        if (LoopCheckReach()) pulse->StartLoop();
        else pulse->StopLoop();
    }
}
