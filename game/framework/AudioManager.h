#pragma once
// The persistent audio object of the scenes: two sources set in the scene, and one-shot playback of a
// clip on the effects source.
#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "game/framework/AudioData.h"
#include "game/framework/PersistantSingleton.h"

class AudioManager : public PersistantSingleton<AudioManager> {
public:
    engine::Ref<engine::AudioSource> sFXPlayer;
    engine::Ref<engine::AudioSource> musicPlayer;

    void PlaySFX(const AudioData& audioData);
    void PlaySFX(const std::shared_ptr<engine::AudioClip>& clip, float volume);
};
