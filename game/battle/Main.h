#pragma once
// The battle controller: opens the battle screen when a fight begins ("进入战斗"), closes it when the
// room is left ("退出战斗"), and turns every dealt hand into a laid-out hand and a planning phase.
#include <map>
#include <string>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Camera;
}
class Entity;
class GamePanel;

class Main : public engine::Behaviour {
public:
    Entity* player = nullptr;
    engine::Camera* mainCamera = nullptr;
    engine::Ref<GamePanel> gamePanel;
    std::map<std::string, int> dontMoveBuff;

    void ShowMainPanel();
    void CloseMainPanel();
    void ReStart();
    void AddOneRecordToDic(const std::pair<std::string, int>& record);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine FillMonsterNextFrame();
    // Closes the side panels and the player's buff panel, halts the round and destroys the screen.
    void DropBattleScreen();
    // B_026: a room left with at least half the health raises the maximum by 3 when the next battle opens.
    void PayRoomChangeRecords();
    engine::Routine ReStartNextFrame();
};
