#pragma once
// The character choice after the start menu: the character's button begins a new run (80 of 80 health,
// 100 money, the twelve starter cards) and loads the map half a second later, with the loading ball
// filling meanwhile; the close button goes back to the start menu.
#include <string>

#include "engine/core/Routine.h"
#include "game/framework/BasePanel.h"

class ChosePanel : public BasePanel {
public:
    static constexpr float kLoadDelay = 0.5f;

protected:
    void OnClick(const std::string& btnName) override;

private:
    engine::Routine LoadMap();
    bool starting_ = false;  // a second tap while the map loads begins nothing new
};
