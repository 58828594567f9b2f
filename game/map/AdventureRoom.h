#pragma once
// The adventure view ("AdventureInBack"). Entering an adventure room fills it with the next event of
// the run's order (the cursor steps backwards through it, so the run sees the order's last entry first
// and all nine before any repeats) and binds the three option buttons.
//
// An event pays once a visit: choosing an option runs its actions and spends all three options of the
// visit (greyed); the exit button stays. An option that takes more money than the run has, or as much
// health as is left, is greyed from the start. The next adventure room fills the view afresh.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/map/RoomBase.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine
class AdventureData;

class AdventureRoom : public RoomBase {
public:
    engine::Ref<engine::Text> adventureName;
    engine::Ref<engine::Text> description;
    engine::Ref<engine::Text> desOne;
    engine::Ref<engine::Text> desTwo;
    engine::Ref<engine::Text> desThr;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Button> btnOption1;
    engine::Ref<engine::Button> btnOption2;
    engine::Ref<engine::Button> btnOption3;
    engine::Ref<AdventureData> adventureData;  // the event shown

    // Runs when the player enters an adventure room, before the view opens. A missing label or button
    // or missing run data is logged and changes nothing; the cursor steps even when the entry it reads
    // holds no event.
    void GetInRoom() override;

    // Runs option 1, 2 or 3 of the event shown and spends the visit's options.
    void Choose(int option);

private:
    void Show(const std::string& entry);
    engine::Button* Option(int option) const;
};
