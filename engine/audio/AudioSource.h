#pragma once
// Plays a clip through the world's audio backend. A source without a clip, or whose clip has played
// to its end, is stopped. One-shots play beside the main clip on voices of their own. Only an active
// and enabled source plays; disabling or destroying it stops all of its voices.
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Behaviour.h"

namespace engine {

class AudioClip;
class AudioSystem;

class AudioSource : public Behaviour {
public:
    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // Takes effect at the next Play; the clip playing now goes on.
    void SetClip(std::shared_ptr<AudioClip> clip);
    float volume() const { return volume_; }
    void SetVolume(float volume);  // clamped to 0..1
    float pitch() const { return pitch_; }
    void SetPitch(float pitch);    // clamped to 0..3
    bool loop() const { return loop_; }
    void SetLoop(bool loop);
    bool mute() const { return mute_; }
    void SetMute(bool mute);
    bool playOnAwake = true;  // plays its clip whenever it becomes enabled

    // Starts the clip from its beginning (again, if it was playing or paused).
    void Play();
    // Stops the clip and every one-shot.
    void Stop();
    // Holds the clip and the one-shots where they are; UnPause goes on from there.
    void Pause();
    void UnPause();
    // Plays a clip once beside the main clip, at volume() * volumeScale.
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1);

    // The clip or a one-shot is sounding (a paused source is not playing).
    bool isPlaying() const;
    // Seconds into the main clip.
    float time() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend struct AudioSourceFields;
    struct OneShot {
        VoiceId voice = 0;
        float volumeScale = 1;
        std::shared_ptr<AudioClip> clip;  // kept alive while its voice may play
    };

    AudioBackend* Backend() const;  // null when the world's backend was replaced under our voices
    // The backend to start a new voice on; forgets voices of a replaced backend. Null without a world.
    AudioBackend* BackendForNewVoice();
    bool StartOn(AudioBackend& backend, const AudioClip& clip, float volume, bool loop, VoiceId& out) const;
    float EffectiveVolume(float scale) const { return mute_ ? 0.f : volume_ * scale; }
    void ApplyVolume();
    void ReleaseVoices();
    void DropFinishedOneShots() const;

    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1;
    float pitch_ = 1;
    bool loop_ = false;
    bool mute_ = false;

    AudioSystem* system_ = nullptr;
    uint64_t generation_ = 0;  // of the backend our voices belong to
    VoiceId voice_ = 0;
    std::shared_ptr<AudioClip> playing_;  // the clip voice_ plays (SetClip may have changed clip_ since)
    mutable std::vector<OneShot> oneShots_;
};

}  // namespace engine
