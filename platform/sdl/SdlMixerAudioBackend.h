#pragma once
// Sound through SDL_mixer: each clip file is decoded once (WAV or OGG) into a chunk, each voice plays
// on a mixer channel. SDL_mixer cannot change a chunk's speed, so pitch is kept but not heard; the
// reported position runs at normal speed, matching what plays.
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace platform::sdl {

class SdlMixerAudioBackend : public engine::AudioBackend {
public:
    // The game's audio: SDL_mixer on the default device; when that will not open, one line in the log
    // and SDL's dummy driver (silent, same timing); when even that fails, the null backend.
    // dummyDriver: start on the dummy driver (tests, machines without sound).
    static std::unique_ptr<engine::AudioBackend> Open(bool dummyDriver = false);
    ~SdlMixerAudioBackend() override;

    bool OpenClip(const engine::AudioClip& clip) override;
    engine::VoiceId StartVoice(const engine::AudioClip& clip, const engine::VoiceSettings& settings) override;
    void SetVolume(engine::VoiceId voice, float volume) override;
    void SetPitch(engine::VoiceId voice, float pitch) override;
    void SetLoop(engine::VoiceId voice, bool loop) override;
    void Pause(engine::VoiceId voice) override;
    void Resume(engine::VoiceId voice) override;
    void Stop(engine::VoiceId voice) override;
    engine::VoiceState State(engine::VoiceId voice) const override;
    float Position(engine::VoiceId voice) const override;
    void Update(float unscaledDeltaTime) override;

    const std::string& driver() const { return driver_; }

private:
    SdlMixerAudioBackend() = default;
    struct Chunk {
        Mix_Chunk* chunk = nullptr;
        float length = 0;
    };
    struct Voice {
        int channel = -1;
        Mix_Chunk* chunk = nullptr;
        float length = 0;
        double position = 0;
        engine::VoiceSettings settings;
        bool paused = false;
        bool finished = false;
    };
    const Chunk* ChunkFor(const engine::AudioClip& clip);
    Voice* Find(engine::VoiceId voice);
    bool Owns(engine::VoiceId id, const Voice& v) const;

    std::unordered_map<std::string, Chunk> chunks_;
    std::map<engine::VoiceId, Voice> voices_;
    std::vector<engine::VoiceId> channelOwner_;
    engine::VoiceId next_ = 1;
    std::string driver_;
};

}  // namespace platform::sdl
