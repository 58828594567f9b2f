#pragma once
// One looping background music and any number of sound effects. Each effect gets an audio source of
// its own on the shared "Sound" object; the sources of finished effects are removed every frame.
//
//   MusicManager::GetInstance().PlaySound("SE_Button");
//   MusicManager::GetInstance().PlaySound("Hit/SE_MonsterHit", false,
//       [](engine::AudioSource* s) { s->SetVolume(0.9f); });
//
// Effects load from "Art/Music/Sound/<name>", music from "Music/BackGround/<name>", both asynchronously:
// a clip starts on a later frame. A missing clip still gets a (silent) source, which counts as stopped.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/framework/BaseManager.h"

class MonoController;

class MusicManager : public BaseManager<MusicManager> {
    friend class BaseManager<MusicManager>;

public:
    engine::Ref<engine::AudioSource> bgMusic;  // on "BackgroundMusic"
    float bgValue = 1;
    engine::Ref<engine::GameObject> soundObj;  // "Sound"
    std::vector<engine::Ref<engine::AudioSource>> soundList;  // alive effects, oldest first
    float soundValue = 1;

    void PlaySound(const std::string& name, bool isLoop = false,
                   std::function<void(engine::AudioSource*)> callback = {});
    // Only a source of soundList is stopped and removed; anything else is left alone.
    void StopSound(engine::AudioSource* source);
    void ChangeSoundValue(float v);

    void PlayBackgroundMusic(const std::string& name);
    void ChangeBackgroundMusicValue(float v);
    void PauseBackgroundMusic();
    void StopBackgroundMusic();

private:
    MusicManager();

    // The per-frame clean-up, newest source first.
    void Update();
    // Hooks Update into the current controller (again, if the controller was made anew since).
    void ListenForUpdates();
    engine::GameObject* SoundObject();
    engine::AudioSource* MusicSource();

    engine::Ref<MonoController> listeningOn_;
    // Loads and the update hook may outlive a test's instance; they check this before touching it.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
