#pragma once
// The room harness scene's own behaviour, until the map makes the real way into its rooms: a stand-in
// for the map with two buttons, one into the shop room's view and one into the next adventure room's
// (the nine events in an order drawn from `seed`, stepped through as the map steps them), each view
// left by its exit button. A run store without cards gets the starter deck, 80 of 80 health and 100
// money; the ring of offered cards holds the normal tier's offered cards in a shuffled order.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/resources/Template.h"
#include "game/map/MapAdventureData.h"

namespace engine {
class Button;
}
class AdventureRoom;

class RoomHarness : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> menu;       // the stand-in map
    engine::Ref<engine::GameObject> shore;      // "ShoreInBack"
    engine::Ref<engine::GameObject> adventure;  // "AdventureInBack"
    engine::Ref<engine::Button> shoreButton;
    engine::Ref<engine::Button> adventureButton;
    std::vector<engine::Ref<engine::Button>> exitButtons;
    std::vector<std::shared_ptr<engine::Template>> adventures;  // event n at position n - 1
    int seed = 16;

    void EnterShore();
    void EnterAdventure();
    void Leave();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static void SetUpRun();
    void ShowOnly(engine::GameObject* view);

    MapAdventureData adventureData_;
};
