#pragma once
// The episode panel from the keyboard: N shows "Episodes In Game" with the map's display ("UI/MapManager":
// the seed name and the floor, a display only, never a second map), M hides both.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "game/framework/BasePanel.h"

class EpisodesInGamePanel : public BasePanel {};

class PanelShowController : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> obj;  // the display made with the panel

protected:
    void Update() override;
    // The panel would outlive the scene (panels survive scene loads); it belongs to the map.
    void OnDestroy() override { Hide(); }

private:
    void Hide();
};

// The display of the current map: its seed name, so a player can share it, and the marker's floor.
class MapInfoDisplay : public engine::Behaviour {
public:
    engine::Ref<engine::Text> seedText;
    engine::Ref<engine::Text> floorText;

protected:
    void Start() override { Refresh(); }
    void Update() override { Refresh(); }

private:
    void Refresh();
};
