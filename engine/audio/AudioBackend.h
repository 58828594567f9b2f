#pragma once
// What plays sound. Audio sources speak only this interface; the world picks the implementation (the
// null backend headless, SDL_mixer in the windowed game). A voice is one playing instance of a clip.
// Sources open a clip before each start, so a backend decodes a clip once (keyed by its file) and
// answers later opens from its cache. The clip of a voice stays alive until that voice is stopped.
#include <cstdint>

namespace engine {

class AudioClip;

using VoiceId = uint64_t;  // 0: no voice

struct VoiceSettings {
    float volume = 1;  // 0..1, already clamped by the source
    float pitch = 1;   // playback speed, >= 0
    bool loop = false;
};

enum class VoiceState { Stopped, Playing, Paused };

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // Makes the clip ready to play (decodes or caches it); false if it cannot be played.
    virtual bool OpenClip(const AudioClip& clip) = 0;
    // Starts the clip from its beginning; 0 if no voice could be started.
    virtual VoiceId StartVoice(const AudioClip& clip, const VoiceSettings& settings) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual void SetPitch(VoiceId voice, float pitch) = 0;
    virtual void SetLoop(VoiceId voice, bool loop) = 0;
    virtual void Pause(VoiceId voice) = 0;
    virtual void Resume(VoiceId voice) = 0;
    // Ends the voice and forgets it.
    virtual void Stop(VoiceId voice) = 0;
    // Stopped once a voice has played to its end, was stopped, or was never known.
    virtual VoiceState State(VoiceId voice) const = 0;
    // Seconds into the clip.
    virtual float Position(VoiceId voice) const = 0;
    // Once per frame, at its start, with the frame's real length.
    virtual void Update(float unscaledDeltaTime) = 0;
};

}  // namespace engine
