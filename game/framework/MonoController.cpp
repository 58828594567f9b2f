#include "game/framework/MonoController.h"

#include "engine/core/GameObject.h"

// Kept from the moment it exists rather than from its first Start: a scene load requested in the frame
// that made the controller would otherwise take it down before it ever started.
void MonoController::Awake() { engine::DontDestroyOnLoad(gameObject()); }

void MonoController::Update() { updateEvent.Invoke(); }
