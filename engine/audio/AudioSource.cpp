/*
 * Drives one main voice and a list of one-shot voices on the audio backend of the source's world.
 * Settings live in the fields and are also pushed to voices already started, so they can be
 * changed at any time. Play and PlayOneShot fetch the backend through BackendForNewVoice, which
 * adopts the current backend generation; the other calls use Backend, which gives null on a
 * generation mismatch, so an old voice id never reaches a new backend. Awake has to run first,
 * because it finds the audio system.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/resources/Assets.h"
#include "engine/resources/ComponentRegistry.h"

namespace engine {

// The registry reaches the private settings through here, so a template's values land unclamped and
// Awake puts them in range.
struct AudioSourceFields {
    static const ComponentType& Register() {
        return ComponentRegistry::Register<AudioSource>(
            "AudioSource", std::nullopt,
            detail::MakeFieldSpec("clip", [](auto* s) -> auto& { return s->clip_; }),
            detail::MakeFieldSpec("volume", [](auto* s) -> auto& { return s->volume_; }),
            detail::MakeFieldSpec("pitch", [](auto* s) -> auto& { return s->pitch_; }),
            detail::MakeFieldSpec("loop", [](auto* s) -> auto& { return s->loop_; }),
            detail::MakeFieldSpec("mute", [](auto* s) -> auto& { return s->mute_; }),
            FIELD(playOnAwake));
    }
};

namespace {
// Initialising this reference is what registers the type, during static initialisation; the
// reference itself is not read here.
[[maybe_unused]] const ComponentType& kAudioSourceType = AudioSourceFields::Register();

float ClampVolume(float v) { return std::clamp(v, 0.f, 1.f); }
float ClampPitch(float p) { return std::clamp(p, 0.f, 3.f); }
}  // namespace

// Without a current world system_ stays null, and every later backend lookup then gives null, so
// the source stays silent.
void AudioSource::Awake() {
    if (World* world = World::TryCurrent()) system_ = &AudioSystem::Of(*world);
    volume_ = ClampVolume(volume_);
    pitch_ = ClampPitch(pitch_);
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip_) Play();
}

void AudioSource::OnDisable() { ReleaseVoices(); }

void AudioSource::OnDestroy() { ReleaseVoices(); }

// Also null before the first start: generation_ begins at 0 and the system's at 1.
AudioBackend* AudioSource::Backend() const {
    if (!system_ || system_->generation() != generation_) return nullptr;
    return &system_->backend();
}

AudioBackend* AudioSource::BackendForNewVoice() {
    if (!system_) return nullptr;
    if (system_->generation() != generation_) {
        // Ids of the old backend mean nothing to the new one.
        voice_ = 0;
        playing_.reset();
        oneShots_.clear();
        generation_ = system_->generation();
    }
    return &system_->backend();
}

// Sets out to 0 first, so a caller passing voice_ is left with no voice on failure. The volume
// must already include mute and scale; the pitch is taken from the source.
bool AudioSource::StartOn(AudioBackend& backend, const AudioClip& clip, float volume, bool loop, VoiceId& out) const {
    out = 0;
    if (!backend.OpenClip(clip)) {
        Debug::LogWarning("audio clip \"{0}\" cannot be played", clip.path);
        return false;
    }
    out = backend.StartVoice(clip, VoiceSettings{volume, pitch_, loop});
    return out != 0;
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) { clip_ = std::move(clip); }

void AudioSource::SetVolume(float volume) {
    volume_ = ClampVolume(volume);
    ApplyVolume();
}

void AudioSource::SetPitch(float pitch) {
    pitch_ = ClampPitch(pitch);
    AudioBackend* backend = Backend();
    if (!backend) return;
    if (voice_) backend->SetPitch(voice_, pitch_);
    for (const OneShot& o : oneShots_) backend->SetPitch(o.voice, pitch_);
}

// Reaches only the main voice; one-shots are started unlooped and stay so.
void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    if (AudioBackend* backend = Backend(); backend && voice_) backend->SetLoop(voice_, loop_);
}

// Muted voices keep running at volume 0, so unmuting does not resume from where the mute began.
// volume_ is untouched.
void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    ApplyVolume();
}

// Each one-shot keeps its own scale: with volume_ 0.5, a shot scaled by 0.4 gets 0.2 while the
// main voice gets 0.5.
void AudioSource::ApplyVolume() {
    AudioBackend* backend = Backend();
    if (!backend) return;
    if (voice_) backend->SetVolume(voice_, EffectiveVolume(1));
    for (const OneShot& o : oneShots_) backend->SetVolume(o.voice, EffectiveVolume(o.volumeScale));
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        Debug::LogWarning("AudioSource on \"{0}\" is not active and enabled; it cannot play", name());
        return;
    }
    AudioBackend* backend = BackendForNewVoice();
    if (!backend) return;
    // The old voice must end before its id is overwritten, or nothing could stop it later.
    // One-shots play on.
    if (voice_) backend->Stop(voice_);
    voice_ = 0;
    playing_.reset();
    if (!clip_) return;  // nothing to play: the source reads as stopped
    if (StartOn(*backend, *clip_, EffectiveVolume(1), loop_, voice_)) playing_ = clip_;
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
    if (!clip) {
        Debug::LogWarning("AudioSource on \"{0}\": PlayOneShot without a clip", name());
        return;
    }
    if (!isActiveAndEnabled()) {
        Debug::LogWarning("AudioSource on \"{0}\" is not active and enabled; it cannot play", name());
        return;
    }
    AudioBackend* backend = BackendForNewVoice();
    if (!backend) return;
    // Trimming before each addition keeps finished shots from piling up in the list.
    DropFinishedOneShots();
    // A negative scale becomes 0. The shot joins the list only if its voice starts.
    OneShot shot{0, std::max(volumeScale, 0.f), clip};
    if (StartOn(*backend, *clip, EffectiveVolume(shot.volumeScale), false, shot.voice)) oneShots_.push_back(std::move(shot));
}

void AudioSource::Stop() { ReleaseVoices(); }

void AudioSource::Pause() {
    AudioBackend* backend = Backend();
    if (!backend) return;
    if (voice_) backend->Pause(voice_);
    for (const OneShot& o : oneShots_) backend->Pause(o.voice);
}

void AudioSource::UnPause() {
    AudioBackend* backend = Backend();
    if (!backend) return;
    if (voice_) backend->Resume(voice_);
    for (const OneShot& o : oneShots_) backend->Resume(o.voice);
}

// Voices are stopped before the clip references are dropped, because a clip must outlive its
// voice. After a backend change there is nothing to stop and the ids are just forgotten. Repeated
// calls do no harm, as the first leaves no ids behind.
void AudioSource::ReleaseVoices() {
    if (AudioBackend* backend = Backend()) {
        if (voice_) backend->Stop(voice_);
        for (const OneShot& o : oneShots_) backend->Stop(o.voice);
    }
    voice_ = 0;
    playing_.reset();
    oneShots_.clear();
}

// Const because isPlaying calls it, hence the mutable list. Paused shots are kept, so UnPause can
// still resume them.
void AudioSource::DropFinishedOneShots() const {
    AudioBackend* backend = Backend();
    if (!backend) {
        oneShots_.clear();
        return;
    }
    std::erase_if(oneShots_, [backend](const OneShot& o) {
        if (backend->State(o.voice) != VoiceState::Stopped) return false;
        backend->Stop(o.voice);  // lets the backend forget it
        return true;
    });
}

bool AudioSource::isPlaying() const {
    AudioBackend* backend = Backend();
    if (!backend) return false;
    // A sounding main voice answers at once; the one-shot list is tidied only when that is not
    // enough.
    if (voice_ && backend->State(voice_) == VoiceState::Playing) return true;
    DropFinishedOneShots();
    return std::any_of(oneShots_.begin(), oneShots_.end(),
                       [backend](const OneShot& o) { return backend->State(o.voice) == VoiceState::Playing; });
}

// Gives 0 when there is no main voice, even while one-shots are sounding.
float AudioSource::time() const {
    AudioBackend* backend = Backend();
    return backend && voice_ ? backend->Position(voice_) : 0.f;
}

}  // namespace engine
