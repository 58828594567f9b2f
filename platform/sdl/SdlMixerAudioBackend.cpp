/*
 * Plays clips on SDL_mixer channels and keeps its own record of each voice, because a channel can
 * go to another sound once it falls silent. Open picks a driver, ChunkFor loads a clip's samples
 * on first use, and StartVoice ties a new id to a channel through channelOwner_. Later calls look
 * the id up in voices_ and touch the mixer only while Owns holds. Update has to run regularly: it
 * advances positions, notices ended sounds and carries out loop changes. A finished voice stays in
 * voices_ until Stop erases it.
 */
#include "platform/sdl/SdlMixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Debug.h"
#include "engine/resources/Assets.h"

namespace platform::sdl {

namespace {

constexpr int kChannels = 32;

// The sound libraries underneath SDL (ALSA, PulseAudio) write their own complaints straight to the
// terminal when there is no device; while a device is tried, those lines go nowhere.
class QuietStderr {
public:
    QuietStderr() {
        // Flushed first so text already buffered still reaches the real stderr. The redirection
        // covers the whole process, so keep this object's scope short.
        std::fflush(stderr);
        saved_ = ::dup(STDERR_FILENO);
        const int sink = ::open("/dev/null", O_WRONLY);
        if (saved_ >= 0 && sink >= 0) ::dup2(sink, STDERR_FILENO);
        if (sink >= 0) ::close(sink);
    }
    ~QuietStderr() {
        // Flushed while still redirected, so text buffered in the meantime does not appear after
        // the restore.
        std::fflush(stderr);
        if (saved_ < 0) return;
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
    }
    // A copy would restore and close the same saved descriptor a second time.
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_ = -1;
};

// On failure the audio subsystem is shut down again: SDL reads SDL_AUDIODRIVER when the subsystem
// starts, so Open can call this once more with another driver.
bool TryOpenDevice() {
    QuietStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

}  // namespace

std::unique_ptr<engine::AudioBackend> SdlMixerAudioBackend::Open(bool dummyDriver) {
    if (dummyDriver) SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (!TryOpenDevice()) {
        // Said once, in the game's words; the game goes on silently (on SDL's dummy driver when it opens,
        // so clips still run their course).
        if (!dummyDriver) engine::Debug::LogWarning("no sound device: the game plays silently");
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (dummyDriver || !TryOpenDevice()) {
            if (dummyDriver) engine::Debug::LogWarning("no sound: not even a silent sound driver opens");
            return std::make_unique<engine::NullAudioBackend>();
        }
    }
    Mix_Init(MIX_INIT_OGG);
    std::unique_ptr<SdlMixerAudioBackend> backend(new SdlMixerAudioBackend());
    // Indexed by channel number; 0 means no voice, which works because ids start at 1.
    backend->channelOwner_.assign(size_t(Mix_AllocateChannels(kChannels)), 0);
    const char* driver = SDL_GetCurrentAudioDriver();
    backend->driver_ = driver ? driver : "";
    return backend;
}

SdlMixerAudioBackend::~SdlMixerAudioBackend() {
    // Channels stop before their samples are freed, and the device closes after that. The final
    // call balances the SDL_InitSubSystem in TryOpenDevice.
    Mix_HaltChannel(-1);
    for (auto& [file, c] : chunks_)
        if (c.chunk) Mix_FreeChunk(c.chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// A failed load is cached with a null chunk, so a bad file is logged once and not tried again.
// Voices hold raw pointers to the samples, so entries must stay until the destructor.
const SdlMixerAudioBackend::Chunk* SdlMixerAudioBackend::ChunkFor(const engine::AudioClip& clip) {
    auto it = chunks_.find(clip.file);
    if (it == chunks_.end()) {
        Chunk c;
        c.chunk = Mix_LoadWAV(clip.file.c_str());
        if (!c.chunk) {
            engine::Debug::LogError("cannot play {0}: {1}", clip.file, Mix_GetError());
        } else {
            int rate = 0, channels = 0;
            Uint16 format = 0;
            Mix_QuerySpec(&rate, &format, &channels);
            int bytes = SDL_AUDIO_BITSIZE(format) / 8;
            // Loading converted the samples to the device's format, so its byte rate gives the
            // length: 44100 Hz, 2 channels and 2 bytes make 176400 bytes a second, so 88200 bytes
            // last 0.5 s.
            c.length = rate > 0 && channels > 0 && bytes > 0 ? float(c.chunk->alen) / float(rate * channels * bytes) : 0;
        }
        it = chunks_.emplace(clip.file, c).first;
    }
    return it->second.chunk ? &it->second : nullptr;
}

bool SdlMixerAudioBackend::OpenClip(const engine::AudioClip& clip) { return ChunkFor(clip) != nullptr; }

// A voice keeps its channel number after its sound ends, and the channel may since have gone to
// another voice; without this check a stale id would pause or halt the wrong sound.
bool SdlMixerAudioBackend::Owns(engine::VoiceId id, const Voice& v) const {
    return v.channel >= 0 && size_t(v.channel) < channelOwner_.size() && channelOwner_[size_t(v.channel)] == id;
}

// Returns 0, which is no voice's id, when the clip cannot be loaded or no channel can be had.
engine::VoiceId SdlMixerAudioBackend::StartVoice(const engine::AudioClip& clip, const engine::VoiceSettings& s) {
    const Chunk* c = ChunkFor(clip);
    if (!c) return 0;
    int channel = Mix_PlayChannel(-1, c->chunk, s.loop ? -1 : 0);
    if (channel < 0) {
        // Every channel is busy: make room rather than drop the sound.
        channelOwner_.resize(size_t(Mix_AllocateChannels(int(channelOwner_.size()) * 2)), 0);
        channel = Mix_PlayChannel(-1, c->chunk, s.loop ? -1 : 0);
        if (channel < 0) return 0;
    }
    if (size_t(channel) >= channelOwner_.size()) channelOwner_.resize(size_t(channel) + 1, 0);
    // Whoever had the channel before has finished (a free channel is a silent one).
    if (Voice* old = Find(channelOwner_[size_t(channel)])) {
        old->finished = true;
        old->position = old->length;
    }
    engine::VoiceId id = next_++;
    channelOwner_[size_t(channel)] = id;
    // Set on every start, since a channel keeps the volume of its previous sound. A volume of 0.5
    // becomes 64 of 128.
    Mix_Volume(channel, int(std::lround(std::clamp(s.volume, 0.f, 1.f) * MIX_MAX_VOLUME)));
    Voice v;
    v.channel = channel;
    v.chunk = c->chunk;
    // A positive length given by the clip wins over the one measured from the samples.
    v.length = clip.length > 0 ? clip.length : c->length;
    v.settings = s;
    voices_.emplace(id, v);
    return id;
}

SdlMixerAudioBackend::Voice* SdlMixerAudioBackend::Find(engine::VoiceId voice) {
    auto it = voices_.find(voice);
    return it == voices_.end() ? nullptr : &it->second;
}

void SdlMixerAudioBackend::SetVolume(engine::VoiceId voice, float volume) {
    if (Voice* v = Find(voice)) {
        v->settings.volume = volume;
        if (Owns(voice, *v)) Mix_Volume(v->channel, int(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME)));
    }
}

void SdlMixerAudioBackend::SetPitch(engine::VoiceId voice, float pitch) {
    if (Voice* v = Find(voice)) v->settings.pitch = pitch;
}

void SdlMixerAudioBackend::SetLoop(engine::VoiceId voice, bool loop) {
    // A playing chunk's loop count is fixed; Update stops a voice that no longer loops at the end of its
    // current pass, and restarts one that now loops when it ends.
    if (Voice* v = Find(voice)) v->settings.loop = loop;
}

void SdlMixerAudioBackend::Pause(engine::VoiceId voice) {
    if (Voice* v = Find(voice); v && !v->finished) {
        v->paused = true;
        if (Owns(voice, *v)) Mix_Pause(v->channel);
    }
}

void SdlMixerAudioBackend::Resume(engine::VoiceId voice) {
    if (Voice* v = Find(voice); v && v->paused) {
        v->paused = false;
        if (Owns(voice, *v)) Mix_Resume(v->channel);
    }
}

void SdlMixerAudioBackend::Stop(engine::VoiceId voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    if (Owns(voice, it->second)) {
        Mix_HaltChannel(it->second.channel);
        channelOwner_[size_t(it->second.channel)] = 0;
    }
    voices_.erase(it);
}

engine::VoiceState SdlMixerAudioBackend::State(engine::VoiceId voice) const {
    auto it = voices_.find(voice);
    if (it == voices_.end() || it->second.finished) return engine::VoiceState::Stopped;
    return it->second.paused ? engine::VoiceState::Paused : engine::VoiceState::Playing;
}

float SdlMixerAudioBackend::Position(engine::VoiceId voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? 0.f : float(it->second.position);
}

void SdlMixerAudioBackend::Update(float dt) {
    for (auto& [id, v] : voices_) {
        if (v.paused || v.finished) continue;
        v.position += dt;
        bool playing = Owns(id, v) && Mix_Playing(v.channel);
        if (!playing) {
            if (v.settings.loop && Owns(id, v)) {
                // Looping was switched on after the voice started once through.
                Mix_PlayChannel(v.channel, v.chunk, -1);
                v.position = 0;
                continue;
            }
            v.finished = true;
            // Pinned to the length so Position reports the clip's end, not wherever the last time
            // step landed.
            v.position = v.length;
            if (Owns(id, v)) channelOwner_[size_t(v.channel)] = 0;
            continue;
        }
        if (v.length > 0 && v.position >= v.length) {
            if (v.settings.loop) {
                // The overshoot carries into the next pass: 2.1 s into a 2 s clip becomes 0.1 s.
                v.position = std::fmod(v.position, double(v.length));
            } else {
                // Looping was switched off: this pass is the last.
                Mix_HaltChannel(v.channel);
                channelOwner_[size_t(v.channel)] = 0;
                v.finished = true;
                v.position = v.length;
            }
        }
    }
}

}  // namespace platform::sdl
