#pragma once
// A clip with the volume it is meant to be played at.
#include <memory>

#include "engine/resources/Assets.h"

struct AudioData {
    std::shared_ptr<engine::AudioClip> audioClip;
    float volume = 1;
};
