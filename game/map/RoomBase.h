#pragma once
// The room components on room objects. Entering a room of a kind runs its GetInRoom before the room's
// view opens: monster rooms set up which monsters will come (the kind of encounter, and for common
// rooms the next monster group), and hide the status bar for the battle.
#include "engine/core/Behaviour.h"

class RoomBase : public engine::Behaviour {
public:
    virtual void GetInRoom() {}
};

class MonsterRoomBase : public RoomBase {};

// Steps the cursor of the common groups back one entry (wrapping to the last), so the first common
// room of a run fights the group at entry 8 of 10, then 7, ... 0, then 9.
class CommonRoom : public MonsterRoomBase {
public:
    void GetInRoom() override;
};

class HardRoom : public MonsterRoomBase {
public:
    void GetInRoom() override;
};

class BossRoom : public MonsterRoomBase {
public:
    void GetInRoom() override;
};
