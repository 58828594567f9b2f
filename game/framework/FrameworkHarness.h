#pragma once
// The framework's demonstration scene: a routine that ticks once a second, a pooled cube that goes
// home by itself and comes back as the same object, and an event with a payload. It quits when done,
// so `tickdeck --headless --scene FrameworkHarness` ends on its own.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class FrameworkHarness : public engine::Behaviour {
public:
    static constexpr const char* kCube = "TestPrefab/Cube";
    int ticks = 3;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine Ticks();
    engine::Routine Demonstrate();
    void OnMessage(int value);

    engine::Ref<engine::GameObject> firstCube;
};
