/*
 * Keeps a table of voices by id and moves their positions forward in Update, so playback can be
 * followed with nothing audible. StartVoice adds an entry, the setters change it in place, and
 * Stop erases it. An id not in the table is ignored by the setters and reads as Stopped at
 * position 0.
 */
#include "engine/audio/NullAudioBackend.h"

#include <cmath>

#include "engine/resources/Assets.h"

namespace engine {

namespace {
// Frame lengths such as 1/60 s do not add up exactly; an end this close counts as reached.
constexpr double kEndEpsilon = 1e-7;
}  // namespace

bool NullAudioBackend::OpenClip(const AudioClip&) { return true; }

VoiceId NullAudioBackend::StartVoice(const AudioClip& clip, const VoiceSettings& settings) {
    VoiceId id = next_++;
    Voice v;
    v.length = clip.length > 0 ? clip.length : 0;
    v.settings = settings;
    // A non-looping empty clip is finished from the start, so State never reports it as Playing.
    v.finished = !settings.loop && v.length <= 0;
    voices_.emplace(id, v);
    return id;
}

NullAudioBackend::Voice* NullAudioBackend::Find(VoiceId voice) {
    auto it = voices_.find(voice);
    return it == voices_.end() ? nullptr : &it->second;
}

void NullAudioBackend::SetVolume(VoiceId voice, float volume) {
    if (Voice* v = Find(voice)) v->settings.volume = volume;
}

void NullAudioBackend::SetPitch(VoiceId voice, float pitch) {
    if (Voice* v = Find(voice)) v->settings.pitch = pitch;
}

void NullAudioBackend::SetLoop(VoiceId voice, bool loop) {
    // A voice that has already finished stays finished, since nothing clears that flag.
    if (Voice* v = Find(voice)) v->settings.loop = loop;
}

void NullAudioBackend::Pause(VoiceId voice) {
    if (Voice* v = Find(voice)) v->paused = true;
}

void NullAudioBackend::Resume(VoiceId voice) {
    if (Voice* v = Find(voice)) v->paused = false;
}

void NullAudioBackend::Stop(VoiceId voice) { voices_.erase(voice); }

VoiceState NullAudioBackend::State(VoiceId voice) const {
    auto it = voices_.find(voice);
    if (it == voices_.end() || it->second.finished) return VoiceState::Stopped;
    return it->second.paused ? VoiceState::Paused : VoiceState::Playing;
}

float NullAudioBackend::Position(VoiceId voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? 0.f : static_cast<float>(it->second.position);
}

void NullAudioBackend::Update(float unscaledDeltaTime) {
    for (auto& [id, v] : voices_) {
        if (v.paused || v.finished) continue;
        v.position += double(unscaledDeltaTime) * v.settings.pitch;
        if (v.length <= 0) continue;  // a looping empty clip plays silence until stopped
        if (v.settings.loop) {
            // The overshoot carries into the next pass: at length 2, position 2.5 becomes 0.5, so
            // loops keep time.
            v.position = std::fmod(v.position, double(v.length));
        } else if (v.position + kEndEpsilon >= v.length) {
            // Position then reads exactly the clip's length, whether the last step fell just short
            // or went past.
            v.position = v.length;
            v.finished = true;
        }
    }
}

}  // namespace engine
