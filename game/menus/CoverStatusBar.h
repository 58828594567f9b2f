#pragma once
// On a room view that shows the run's values itself (the shop room, the adventure): while it is shown
// the map's status bar is put away, so the two never sit on top of each other. The way back to the
// map shows the bar again.
#include "engine/core/Behaviour.h"

class CoverStatusBar : public engine::Behaviour {
protected:
    void OnEnable() override;
};
