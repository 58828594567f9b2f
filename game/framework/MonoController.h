#pragma once
// The scene object through which plain objects get a per-frame call and a host for their routines and
// delayed calls. MonoManager makes it; it survives scene loads.
#include "engine/core/Behaviour.h"
#include "game/framework/Listener.h"

class MonoController : public engine::Behaviour {
public:
    // Called every frame, in the order added. Changes made during a frame's calls count from the next.
    ListenerList<> updateEvent;

protected:
    void Awake() override;
    void Update() override;
};
