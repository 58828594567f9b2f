#pragma once
// The pulse of a room the player can reach: its picture fades to 0.75 and back while the target grows
// to 1.2 times its size and back, each way taking `duration`, for as long as it pulses.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"

class LoopEffect : public engine::Behaviour {
public:
    engine::Ref<engine::Image> targetImage;          // default: the first image of the object and its children
    engine::Ref<engine::Transform> targetTransform;  // default: the child "Image"
    float duration = 1.5f;

    // Starts the pulse; a room already pulsing keeps its one running pulse.
    void StartLoop();
    // Stops it and puts the picture back at full alpha and size.
    void StopLoop();
    bool isPulsing() const { return fade_.IsActive() || grow_.IsActive(); }

private:
    engine::TweenHandle fade_, grow_;
};
