#pragma once
// The battle harness scene's own behaviour, until the map makes the real way into a fight: a run
// store with the starter deck (when the run holds no cards yet), the offered-card stream filled, and
// keys that open a battle: 1 to 4 against that common monster group, 5 to 8 against the hard
// encounters (the boulder giant, the tortoise, the fencing master, the slime trio), 9 against a boss
// drawn as the boss room draws it, 0 against the scene's stand-in opponent. It also stands in for the
// room's exit: "退出房间" closes the battle, and a dead player is healed and sent back to the choice.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/map/MapEncounterData.h"

class BattleHarness : public engine::Behaviour {
public:
    engine::GameObject* standIn = nullptr;  // the opponent of key 0 (tag "Enemy"), hidden for the groups
    engine::GameObject* hint = nullptr;     // the line telling which keys open a battle

    enum class Room { Common, Hard, Boss };
    // Opens a battle against common group n (1-based), or the stand-in for 0. A group that does not
    // exist falls back to the stand-in.
    void OpenBattle(int group);
    // Opens a battle of the room kind through the spawner's own fills: for Common as OpenBattle, for
    // Hard encounter n (0-2 a hard monster alone, 3 the trio), for Boss boss n (0 or 1). An n outside
    // those leaves the choice to the fill, as a room of the map would.
    void OpenEncounter(Room room, int n);
    void CloseBattle();

    const MapEncounterData& encounter() const { return encounter_; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SetUpRun();
    void LoadGroups();
    void OnPlayerDied();

    MapEncounterData encounter_;
    std::vector<std::shared_ptr<engine::Template>> hardEnemies_;  // as authored
    std::vector<std::shared_ptr<engine::Template>> bossEnemies_;
    bool groupsLoaded_ = false;
    bool dying_ = false;
};
