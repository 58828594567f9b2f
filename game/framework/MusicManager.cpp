/*
 * Plays one looping music track and a list of sound effects whose clips load asynchronously. A
 * request goes to ResourceManager; when the clip arrives, the callback puts it on a source,
 * applies the current volume and starts it, and an effect then joins soundList. Update, hooked
 * into MonoManager's controller, removes effects that no longer play. The hook and the load
 * callbacks hold a weak pointer to alive_ and return early once this instance is gone.
 */
#include "game/framework/MusicManager.h"

#include "engine/core/Debug.h"
#include "engine/resources/Assets.h"
#include "game/framework/MonoManager.h"
#include "game/framework/ResourceManager.h"

MusicManager::MusicManager() { ListenForUpdates(); }

void MusicManager::ListenForUpdates() {
    MonoController* controller = MonoManager::GetInstance().Controller();
    // A destroyed controller makes listeningOn_ read null, so its replacement fails the comparison
    // and gets a hook of its own, while a controller already hooked is not hooked twice.
    if (!controller || listeningOn_ == controller) return;
    listeningOn_ = engine::Ref<MonoController>(controller);
    std::weak_ptr<int> alive = alive_;
    MonoManager::GetInstance().AddUpdateListener(this, "MusicManager.Update", [this, alive] {
        if (!alive.expired()) Update();
    });
}

engine::GameObject* MusicManager::SoundObject() {
    if (!soundObj) soundObj = engine::Ref<engine::GameObject>(engine::GameObject::Create("Sound"));
    return soundObj.get();
}

engine::AudioSource* MusicManager::MusicSource() {
    if (!bgMusic) {
        engine::GameObject* obj = engine::GameObject::Create("BackgroundMusic");
        bgMusic = engine::Ref<engine::AudioSource>(obj->AddComponent<engine::AudioSource>());
    }
    return bgMusic.get();
}

void MusicManager::PlaySound(const std::string& name, bool isLoop, std::function<void(engine::AudioSource*)> callback) {
    SoundObject();
    // The hook ends with its controller, so it is checked on each play; without it finished
    // sources would pile up on "Sound".
    ListenForUpdates();
    std::string path = "Art/Music/Sound/" + name;
    std::weak_ptr<int> alive = alive_;
    ResourceManager::GetInstance().LoadAsync<engine::AudioClip>(
        path, [this, alive, path, isLoop, callback = std::move(callback)](std::shared_ptr<engine::AudioClip> clip) {
            if (alive.expired()) return;
            if (!clip) engine::Debug::LogWarning("音效不存在: {0}", path);
            // A scene load may have taken "Sound" away while the clip was on its way.
            auto* source = SoundObject()->AddComponent<engine::AudioSource>();
            source->SetClip(std::move(clip));
            source->SetLoop(isLoop);
            // Read on arrival, not at the request, so a volume change made during the load still
            // counts.
            source->SetVolume(soundValue);
            source->Play();
            soundList.emplace_back(source);
            // Runs last, so a volume or loop setting made by the callback overrides the defaults
            // above.
            if (callback) callback(source);
        });
}

void MusicManager::StopSound(engine::AudioSource* source) {
    if (!source) return;
    // Compares without touching the pointer: a destroyed source matches no live entry.
    for (auto it = soundList.begin(); it != soundList.end(); ++it) {
        if (it->get() != source) continue;
        soundList.erase(it);
        source->Stop();
        engine::Destroy(source);
        return;
    }
}

void MusicManager::ChangeSoundValue(float v) {
    soundValue = v;
    for (auto& source : soundList)
        if (source) source->SetVolume(v);
}

void MusicManager::PlayBackgroundMusic(const std::string& name) {
    MusicSource();
    std::string path = "Music/BackGround/" + name;
    std::weak_ptr<int> alive = alive_;
    ResourceManager::GetInstance().LoadAsync<engine::AudioClip>(
        path, [this, alive, path](std::shared_ptr<engine::AudioClip> clip) {
            if (alive.expired()) return;
            if (!clip) engine::Debug::LogWarning("背景音乐不存在: {0}", path);
            // The one music source is reused, so a new track replaces the old clip. When two loads
            // overlap, the clip that arrives last stays.
            engine::AudioSource* music = MusicSource();
            music->SetClip(std::move(clip));
            music->SetLoop(true);
            music->SetVolume(bgValue);
            music->Play();
        });
}

void MusicManager::ChangeBackgroundMusicValue(float v) {
    bgValue = v;
    if (bgMusic) bgMusic->SetVolume(v);
}

void MusicManager::PauseBackgroundMusic() {
    if (bgMusic) bgMusic->Pause();
}

void MusicManager::StopBackgroundMusic() {
    if (bgMusic) bgMusic->Stop();
}

void MusicManager::Update() {
    // Runs backwards because an erase shifts only entries already visited. With three sources and
    // the middle one finished, i goes 2, 1, 0: erasing 1 moves the old entry 2 into slot 1, and
    // the loop goes on to 0 without skipping any.
    for (size_t i = soundList.size(); i-- > 0;) {
        engine::AudioSource* source = soundList[i].get();
        if (source && source->isPlaying()) continue;
        if (source) engine::Destroy(source);
        soundList.erase(soundList.begin() + static_cast<std::ptrdiff_t>(i));
    }
}
