#pragma once
// On every room object: a click (or tap) on the room asks the marker whether the room can be entered;
// if so the room's kind is set up (its GetInRoom), the screen fades, and 1.25 s later the room's view
// opens: the shop for a "Shore" room, the adventure for an "Adventure" room, else the battle, which
// "进入战斗" starts.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "game/map/MapViewRefs.h"

class ButtonRoom : public engine::Behaviour, public MapViewRefs {
public:
    static constexpr float kOpenDelay = 1.25f;

    bool isReach = false;
    engine::Ref<engine::GameObject> PauseRoom;
    std::string roomName;

    void OnAllClick();
    void GoToRoom();

protected:
    void Awake() override;

private:
    void MapToRoom();
    void GetRoomName();
    void SendInfoToPlayerMoveInMap();
    engine::Routine OpenAfterFade();
};
