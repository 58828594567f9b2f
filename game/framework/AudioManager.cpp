/*
 * Plays one-shot clips on the effects source; the AudioData overload unpacks its clip and volume
 * into the other, which checks the source.
 */
#include "game/framework/AudioManager.h"

#include "engine/core/Debug.h"
#include "engine/resources/ComponentRegistry.h"

REGISTER_COMPONENT(AudioManager, FIELD(sFXPlayer), FIELD(musicPlayer))

void AudioManager::PlaySFX(const AudioData& audioData) { PlaySFX(audioData.audioClip, audioData.volume); }

void AudioManager::PlaySFX(const std::shared_ptr<engine::AudioClip>& clip, float volume) {
    // An unset source costs a warning and the sound, nothing more.
    if (!sFXPlayer) {
        engine::Debug::LogWarning("AudioManager: 没有设置音效播放器 sFXPlayer");
        return;
    }
    sFXPlayer->PlayOneShot(clip, volume);
}
