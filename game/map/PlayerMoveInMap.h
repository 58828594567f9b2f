#pragma once
// The player's place on the map, on the map's marker object "Player": which floor and room it stands
// on, which clicked room it may enter, and the pulse of the rooms it can reach, refreshed every 3 s.
//
// It starts outside the map (floor = room = the number of floors) and may then enter any room of the
// top floor (of the highest floor with a room, should the top floor be all empty); from a room it may follow the map's moves; the hidden room it may enter once per map
// from any neighbouring cell, with or without a move.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/framework/Singleton.h"
#include "game/map/MapLayout.h"
#include "game/map/MapManager.h"

class PlayerMoveInMap : public Singleton<PlayerMoveInMap> {
public:
    int maxTopConut = 12;
    int nowFloor = 12, nowRoom = 12;
    int nextRoomFloor = 0, nextRoom = 0;
    std::shared_ptr<const MapLayout> doubleArriveData;
    std::vector<RoomRow> roomInGamePublic;
    engine::Ref<engine::GameObject> nowPlayerInRoom;
    bool isReachEnd = false;
    bool nowReachEnd = false;
    engine::Vector3 oriPos{0.5f, 3, 0};
    engine::Ref<engine::GameObject> Content;
    std::vector<engine::Ref<engine::GameObject>> allChildren;
    bool isLooping = false;

    // Reads floor and room from a room object's name ("3 2 Shore"); pieces that are no number, or a
    // name of fewer than two pieces, leave them as they were.
    void UpdateRoomInfo(std::string_view roomName);
    // Tests the move to (nextRoomFloor, nextRoom) and makes it when allowed.
    bool CheckReach();
    // The same test, moving nothing.
    bool LoopCheckReach();
    // Forgets the hidden room's entry since the last refresh and the cached map.
    void RefreshMapData();
    // The pulse pass over every object under Content.
    void GetLoopManager();

    bool ReachEnd() const { return isReachEnd; }
    int NowFloor() const { return nowFloor; }
    int NowRoom() const { return nowRoom; }
    engine::GameObject* NowPlayerInRoom() const { return nowPlayerInRoom.get(); }

protected:
    void Start() override;
    void Update() override;

private:
    // The marker on its room, or at oriPos before the first.
    void PlaceMarker();
    bool TestMove(bool move);
    void MoveTo(int floor, int room);
    engine::Routine RefreshLoop();

    // The last placing: on what, the placement stamp of the chain it was placed by (the room's, or
    // on no room the marker's parent's) before it, and the marker's own placement after it, under
    // which parent. While that chain, the marker's parent among it, and the marker read as then,
    // placing again would write what the marker holds.
    struct Placed {
        const engine::Transform* room = nullptr;  // null: on no room, at `at`
        engine::Vector3 at;
        uint64_t watchedStamp = 0;  // 0: never holds
        const engine::Transform* parent = nullptr;
        engine::Transform::PlacementKey marker{};
    };
    Placed placed_;
};
