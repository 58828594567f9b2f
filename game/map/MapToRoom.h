#pragma once
// The way back from a room's view to the map: the exit buttons of the shop and adventure views, and
// "退出房间" from the end of a battle. After the boss the run ends instead: the cover fades in and
// the scene "GameOver" is loaded.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "game/map/MapViewRefs.h"

class MapToRoom : public engine::Behaviour, public MapViewRefs {
public:
    std::vector<engine::Ref<engine::Button>> exitButtons;  // bound to OnExitRoomClick

    void OnExitRoomClick();
    void ExitRoom();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine EndRun();
};
