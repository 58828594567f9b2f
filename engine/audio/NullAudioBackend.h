#pragma once
// The headless backend: no sound, only time. A voice advances by the frame's real length times its
// pitch; a non-looping one stops at its clip's length, a looping one wraps until it is stopped.
#include <map>

#include "engine/audio/AudioBackend.h"

namespace engine {

class NullAudioBackend : public AudioBackend {
public:
    struct Voice {
        float length = 0;
        double position = 0;
        VoiceSettings settings;
        bool paused = false;
        bool finished = false;
    };

    bool OpenClip(const AudioClip& clip) override;
    VoiceId StartVoice(const AudioClip& clip, const VoiceSettings& settings) override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetPitch(VoiceId voice, float pitch) override;
    void SetLoop(VoiceId voice, bool loop) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void Stop(VoiceId voice) override;
    VoiceState State(VoiceId voice) const override;
    float Position(VoiceId voice) const override;
    void Update(float unscaledDeltaTime) override;

    // The voices not yet stopped (finished ones stay until their source lets them go).
    const std::map<VoiceId, Voice>& voices() const { return voices_; }

private:
    Voice* Find(VoiceId voice);
    std::map<VoiceId, Voice> voices_;
    VoiceId next_ = 1;
};

}  // namespace engine
