#pragma once
// The grid of the buff detail panel: its direct layout-rectangle children placed row by row, two to a
// row by default. Hidden children keep their cell unless includeInactive is off, so the panel's empty
// slots do not make the shown ones jump.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "game/buffs/display/ChildrenWatch.h"

class BuffTwoPerRowLayout : public engine::Behaviour {
public:
    int rowMaxNum = 2;  // columns; below 2 means one column
    float rowSpace = 200;
    float colSpace = 800;
    engine::Vector2 startPos{-1000, 500};
    bool includeInactive = true;

    void RefreshLayout();

protected:
    void Start() override;
    void OnEnable() override;
    void Update() override;  // lays out again when the children changed

private:
    ChildrenWatch children_;
};
