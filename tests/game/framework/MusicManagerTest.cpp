// The music and sound player: effects on their own sources of the shared "Sound" object, removed once
// they end; the effect and music volumes; the looping background music; the button sounds and the
// persistent audio object.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "game/framework/AudioManager.h"
#include "game/framework/MusicManager.h"
#include "game/framework/PlaySFXONCamera.h"
#include "support/AssetRoot.h"
#include "tests/game/framework/CodeScenes.h"
#include "tests/game/framework/FrameworkFixture.h"

using engine::AudioSource;
using engine::GameObject;
using engine::Ref;

namespace {

// Plays generated clips of known length and compares three views of the result: the manager's
// soundList, the AudioSource components on the "Sound" object, and the voices held by the null
// audio backend. An effect goes from PlaySound through an asynchronous load to a callback that
// receives its source, and stays in soundList until StopSound or the clean-up after its end.
// Background music has an object and a volume of its own and stays out of that list. The last
// tests cover the button sounds, which end up as ordinary effects, and AudioManager, which plays
// on the sources of its own template.
class MusicManagerTest : public FrameworkTest {
protected:
    MusicManagerTest() {
        // 1000 frames a second: a clip lasts frames / 1000 seconds.
        root.WriteWav("Art/Music/Sound/SE_Short.wav", 1000, 1, 200);
        // Two channels do not change the length: 1500 frames at 1000 a second last 1.5 s, against
        // 0.2 s for the short clip.
        root.WriteWav("Art/Music/Sound/SE_Long.wav", 1000, 2, 1500);
        root.WriteWav("Art/Music/Sound/Hit/SE_CharacterAttack.wav", 1000, 1, 300);
        root.WriteWav("Art/Music/Sound/Hit/SE_MonsterHit.wav", 1000, 1, 300);
        root.WriteWav("Art/Music/Sound/SE_Button.wav", 1000, 1, 100);
        root.WriteWav("Art/Music/Sound/SE_Money.wav", 1000, 1, 100);
        root.WriteWav("Art/Music/Sound/SE_Relax.wav", 1000, 1, 100);
        root.WriteWav("Music/BackGround/Bg_1.wav", 1000, 2, 500);
    }

    MusicManager& music() { return MusicManager::GetInstance(); }

    // Starts an effect and waits for its clip to arrive; the source it was given.
    Ref<AudioSource> Play(const std::string& name, bool loop = false) {
        // Returned as a Ref so that a test can watch it turn null when the manager or a scene load
        // destroys the source.
        Ref<AudioSource> got;
        bool called = false;
        music().PlaySound(name, loop, [&](AudioSource* s) {
            got = Ref<AudioSource>(s);
            called = true;
        });
        EXPECT_TRUE(w.RunUntil([&] { return called; }, 1)) << name;
        return got;
    }

    // An entry may refer to a source that is already destroyed until the next clean-up, and a
    // source may have no clip, so both are checked before the name is read.
    std::vector<std::string> Playing() {
        std::vector<std::string> names;
        for (auto& s : music().soundList)
            if (s && s->clip()) names.push_back(s->clip()->name);
        return names;
    }
    // Gives 0 both when the object is missing and when it has no sources; tests that need to tell
    // the two apart look for the object as well.
    size_t SourcesOnSoundObject() {
        GameObject* sound = GameObject::Find("Sound");
        return sound ? sound->GetComponents<AudioSource>().size() : 0;
    }
    // Reads the volumes the backend was given, not the fields of the sources. The reference cast
    // throws if the world runs on another backend. Sorting frees the expectations from the order
    // in which voices were started.
    std::vector<float> VoiceVolumes() {
        auto& backend = dynamic_cast<engine::NullAudioBackend&>(engine::AudioSystem::Of(w.world()).backend());
        std::vector<float> out;
        for (const auto& [id, v] : backend.voices()) out.push_back(v.settings.volume);
        std::sort(out.begin(), out.end());
        return out;
    }

    AssetRoot root;
};

}  // namespace

TEST_F(MusicManagerTest, EffectsArriveOnALaterFrameOnTheSharedSoundObject) {
    bool called = false;
    music().PlaySound("SE_Short", false, [&](AudioSource*) { called = true; });
    EXPECT_FALSE(called) << "the clip loads asynchronously";
    EXPECT_NE(GameObject::Find("Sound"), nullptr) << "the object is made at once";
    EXPECT_TRUE(music().soundList.empty());
    ASSERT_TRUE(w.RunUntil([&] { return called; }, 1));
    music().PlaySound("SE_Short");  // without a callback
    // With no callback to wait for, the growing list is the sign that the second clip has arrived.
    // The first source must still be playing then, or the size would not reach two.
    ASSERT_TRUE(w.RunUntil([&] { return music().soundList.size() == 2; }, 1));
    EXPECT_EQ(SourcesOnSoundObject(), 2u);
    for (auto& s : music().soundList) {
        EXPECT_TRUE(s->isPlaying());
        EXPECT_FALSE(s->loop());
        EXPECT_EQ(s->gameObject(), GameObject::Find("Sound"));
    }
}

TEST_F(MusicManagerTest, AShortEffectEndingRemovesOnlyItsOwnSource) {
    music().PlaySound("SE_Short");
    music().PlaySound("SE_Long");
    ASSERT_TRUE(w.RunUntil([&] { return music().soundList.size() == 2; }, 1));
    // 0.35 s is past the end of the 0.2 s clip and well short of the 1.5 s one.
    w.Play(0.35);
    EXPECT_EQ(Playing(), std::vector<std::string>{"SE_Long"});
    EXPECT_EQ(SourcesOnSoundObject(), 1u);
    EXPECT_TRUE(music().soundList.front()->isPlaying());
    // Brings the total to about 1.65 s, past the end of the long clip as well.
    w.Play(1.3);
    EXPECT_TRUE(music().soundList.empty()) << "the long one is removed at its own end";
    EXPECT_EQ(SourcesOnSoundObject(), 0u);
    EXPECT_NE(GameObject::Find("Sound"), nullptr) << "the shared object stays";
}

TEST_F(MusicManagerTest, ALoopingEffectStaysUntilStopped) {
    Ref<AudioSource> loop = Play("SE_Short", true);
    // Ten lengths of the 0.2 s clip, so a source that did not loop would have been cleaned up long
    // before.
    w.Play(2.0);
    ASSERT_NE(loop, nullptr);
    EXPECT_TRUE(loop->isPlaying());
    EXPECT_EQ(music().soundList.size(), 1u);
    // The entry leaves the list and the sound stops within the call, but the component lives until
    // the frame ends. That is why loop can still be read below and is null only after the step.
    music().StopSound(loop.get());
    EXPECT_TRUE(music().soundList.empty());
    EXPECT_FALSE(loop->isPlaying()) << "stopped at once";
    w.Step();
    EXPECT_EQ(loop, nullptr) << "the source is destroyed";
    EXPECT_NE(GameObject::Find("Sound"), nullptr) << "not its object";
    EXPECT_TRUE(VoiceVolumes().empty());
}

TEST_F(MusicManagerTest, StopSoundLeavesAloneWhatItDoesNotHold) {
    Ref<AudioSource> shortOne = Play("SE_Short");
    // The bare address is kept past the end of its object on purpose, to hand StopSound a pointer
    // that no longer belongs to any entry.
    AudioSource* gone = shortOne.get();
    // Started before the short source is removed, so the two exist side by side and cannot share
    // an address.
    Ref<AudioSource> longOne = Play("SE_Long");
    ASSERT_TRUE(w.RunUntil([&] { return shortOne == nullptr; }, 1)) << "removed by the clean-up";
    music().StopSound(gone);  // already removed
    music().StopSound(nullptr);
    music().PlayBackgroundMusic("Bg_1");
    // The source is tested for null before it is asked whether it plays, as the wait may begin
    // before there is one.
    ASSERT_TRUE(w.RunUntil([&] { return music().bgMusic && music().bgMusic->isPlaying(); }, 1));
    music().StopSound(music().bgMusic.get());  // a source of someone else
    EXPECT_EQ(Playing(), std::vector<std::string>{"SE_Long"});
    EXPECT_TRUE(longOne->isPlaying());
    EXPECT_TRUE(music().bgMusic->isPlaying());
}

TEST_F(MusicManagerTest, ChangeSoundValueReachesPlayingAndLaterEffects) {
    // The same effect twice gives two sources, so the volume change has to reach every entry and
    // not just one per name.
    Play("SE_Long");
    Play("SE_Long");
    music().ChangeSoundValue(0.3f);
    for (auto& s : music().soundList) EXPECT_FLOAT_EQ(s->volume(), 0.3f);
    EXPECT_EQ(VoiceVolumes(), (std::vector<float>{0.3f, 0.3f})) << "the sounding voices, not only the fields";
    // Started after the change, so its volume can only come from the value the manager remembers.
    Ref<AudioSource> next = Play("SE_Short");
    ASSERT_NE(next, nullptr);
    EXPECT_FLOAT_EQ(next->volume(), 0.3f);
    EXPECT_FLOAT_EQ(music().soundValue, 0.3f);
}

TEST_F(MusicManagerTest, HitEffectsKeepTheVolumeTheirCallbackSets) {
    music().ChangeSoundValue(0.2f);
    // The callback's volume wins over the 0.2 set above because the manager does not apply its own
    // value again afterwards. Code that relies on louder or quieter hits depends on that order.
    music().PlaySound("Hit/SE_CharacterAttack", false, [](AudioSource* s) { s->SetVolume(0.5f); });
    music().PlaySound("Hit/SE_MonsterHit", false, [](AudioSource* s) { s->SetVolume(0.9f); });
    ASSERT_TRUE(w.RunUntil([&] { return music().soundList.size() == 2; }, 1));
    std::vector<float> volumes;
    for (auto& s : music().soundList) volumes.push_back(s->volume());
    std::sort(volumes.begin(), volumes.end());
    EXPECT_EQ(volumes, (std::vector<float>{0.5f, 0.9f}));
    EXPECT_EQ(VoiceVolumes(), (std::vector<float>{0.5f, 0.9f}));
}

TEST_F(MusicManagerTest, ASceneLoadTakesTheSoundObjectAndTheNextEffectMakesItAgain) {
    CodeScenes scenes;
    // It loops, so it cannot end by itself and its disappearance below is due to the scene load
    // alone.
    Ref<AudioSource> before = Play("SE_Long", true);
    w.LoadScene("Map");
    EXPECT_EQ(GameObject::Find("Sound"), nullptr);
    EXPECT_EQ(before, nullptr);
    EXPECT_TRUE(VoiceVolumes().empty()) << "its voices ended with it";
    // The list still holds an entry for the destroyed source after the load; one frame lets the
    // clean-up run over it.
    w.Step();
    EXPECT_TRUE(music().soundList.empty()) << "the clean-up drops the dead entry";

    Ref<AudioSource> after = Play("SE_Short");
    ASSERT_NE(after, nullptr);
    EXPECT_TRUE(after->isPlaying());
    EXPECT_EQ(after->gameObject(), GameObject::Find("Sound"));
    EXPECT_EQ(music().soundList.size(), 1u);
}

TEST_F(MusicManagerTest, AnEffectWhoseClipArrivesAfterASceneLoadStillPlays) {
    CodeScenes scenes;
    bool called = false;
    // PlaySound makes a "Sound" object at once, and the load then destroys it. The arriving clip
    // therefore needs a new object, not one remembered from the time of the call.
    music().PlaySound("SE_Long", false, [&](AudioSource*) { called = true; });
    engine::SceneManager::LoadScene("Map");  // at the end of this frame, before the clip arrives
    ASSERT_TRUE(w.RunUntil([&] { return called; }, 1));
    ASSERT_EQ(music().soundList.size(), 1u);
    EXPECT_TRUE(music().soundList.front()->isPlaying());
    EXPECT_EQ(music().soundList.front()->gameObject(), GameObject::Find("Sound"));
}

TEST_F(MusicManagerTest, AMissingClipGivesASilentSourceRemovedAtTheNextCleanUp) {
    // A miss still calls back, with a real source that has no clip. As it is not playing, the
    // clean-up treats it like an effect that has ended.
    Ref<AudioSource> silent = Play("SE_Nothing");
    ASSERT_NE(silent, nullptr) << "a source is made anyway";
    EXPECT_EQ(silent->clip(), nullptr);
    EXPECT_FALSE(silent->isPlaying());
    EXPECT_EQ(music().soundList.size(), 1u);
    // The logged path shows the folder that PlaySound puts in front of the effect's name.
    EXPECT_TRUE(w.Logged("Art/Music/Sound/SE_Nothing"));
    w.Step();
    EXPECT_TRUE(music().soundList.empty());
    EXPECT_EQ(silent, nullptr);
}

TEST_F(MusicManagerTest, BackgroundMusicLoopsAtItsOwnVolume) {
    // With no source yet the value is only stored, and it is applied when the music starts. The
    // two volumes differ so that mixing them up would show.
    music().ChangeBackgroundMusicValue(0.4f);  // before there is any music
    music().ChangeSoundValue(0.1f);            // effects only
    music().PlayBackgroundMusic("Bg_1");
    GameObject* obj = GameObject::Find("BackgroundMusic");
    ASSERT_NE(obj, nullptr);
    // The source exists as soon as PlayBackgroundMusic returns, so it is used here without a null
    // check; only its clip is still on the way.
    ASSERT_TRUE(w.RunUntil([&] { return music().bgMusic->isPlaying(); }, 1));
    AudioSource* bg = music().bgMusic.get();
    EXPECT_EQ(bg->gameObject(), obj);
    EXPECT_EQ(bg->clip()->name, "Bg_1");
    EXPECT_TRUE(bg->loop());
    EXPECT_FLOAT_EQ(bg->volume(), 0.4f);
    // Four lengths of the 0.5 s clip.
    w.Play(2.0);
    EXPECT_TRUE(bg->isPlaying()) << "music loops";
    EXPECT_TRUE(music().soundList.empty()) << "and is no effect to clean up";

    music().ChangeBackgroundMusicValue(0.7f);
    EXPECT_EQ(VoiceVolumes(), std::vector<float>{0.7f});
    music().PauseBackgroundMusic();
    // The position is compared together with isPlaying: a running clip would pass through two
    // whole loops in 1 s and could come back to the same place.
    float at = bg->time();
    w.Play(1.0);
    EXPECT_FALSE(bg->isPlaying());
    EXPECT_FLOAT_EQ(bg->time(), at);
    music().StopBackgroundMusic();
    EXPECT_TRUE(VoiceVolumes().empty());

    // After a stop the source and its object are kept, so the pointer taken earlier stays valid
    // and plays again.
    music().PlayBackgroundMusic("Bg_1");  // the same object again
    ASSERT_TRUE(w.RunUntil([&] { return bg->isPlaying(); }, 1));
    EXPECT_EQ(GameObject::Find("BackgroundMusic"), obj);
}

TEST_F(MusicManagerTest, MusicCallsWithoutMusicDoNothing) {
    music().PauseBackgroundMusic();
    music().StopBackgroundMusic();
    // Nothing is there to change, but the value is kept for music started later.
    music().ChangeBackgroundMusicValue(0.5f);
    w.Step();
    EXPECT_EQ(GameObject::Find("BackgroundMusic"), nullptr);
    EXPECT_FLOAT_EQ(music().bgValue, 0.5f);
}

TEST_F(MusicManagerTest, ButtonSoundsPlayTheirEffects) {
    // Pairs a button handler, held as a member function pointer, with the name of the effect it
    // must start.
    struct Case {
        void (PlaySFXONCamera::*call)();
        const char* effect;
    };
    auto* buttons = GameObject::Create("Camera")->AddComponent<PlaySFXONCamera>();
    for (const Case& c : {Case{&PlaySFXONCamera::PlayButtonClick, "SE_Button"},
                          Case{&PlaySFXONCamera::PlayMoneyClick, "SE_Money"},
                          Case{&PlaySFXONCamera::PlayRelaxClick, "SE_Relax"}}) {
        SCOPED_TRACE(c.effect);
        (buttons->*c.call)();
        ASSERT_TRUE(w.RunUntil([&] { return !music().soundList.empty(); }, 1));
        EXPECT_EQ(Playing(), std::vector<std::string>{c.effect});
        EXPECT_FALSE(music().soundList.front()->loop());
        // Each case waits until its effect is gone. Otherwise the next wait for a non-empty list
        // would succeed at once and find the previous sound.
        ASSERT_TRUE(w.RunUntil([&] { return music().soundList.empty(); }, 1));
    }
}

TEST_F(MusicManagerTest, AudioManagerPlaysOneShotsOnItsEffectsSource) {
    // The fields refer to the two children by name. The effects source turns playOnAwake off and
    // stays silent, while the music source leaves it alone and is already playing after
    // Instantiate.
    root.Write("Prefabs/Audio.json", R"({ "name": "AudioManager",
      "components": [ { "type": "AudioManager", "sFXPlayer": "#SFX", "musicPlayer": "#Music" } ],
      "children": [ { "name": "SFX", "components": [ { "type": "AudioSource", "playOnAwake": false } ] },
                    { "name": "Music", "components": [ { "type": "AudioSource", "clip": "@Music/BackGround/Bg_1",
                                                           "loop": true, "volume": 0.6 } ] } ] })");
    GameObject* go = engine::Instantiate(engine::Resources::Load<engine::Template>("Prefabs/Audio"));
    ASSERT_NE(go, nullptr);
    auto* audio = go->GetComponent<AudioManager>();
    ASSERT_TRUE(audio && audio->sFXPlayer && audio->musicPlayer);
    EXPECT_EQ(AudioManager::Instance(), audio);
    EXPECT_TRUE(audio->musicPlayer->isPlaying());

    auto clip = engine::Resources::Load<engine::AudioClip>("Art/Music/Sound/SE_Short");
    // Both shots overlap on one source, yet each keeps its own volume as a separate voice: 0.25
    // and 0.5, beside the music's 0.6.
    audio->PlaySFX(AudioData{clip, 0.5f});
    audio->PlaySFX(clip, 0.25f);
    EXPECT_TRUE(audio->sFXPlayer->isPlaying());
    EXPECT_EQ(VoiceVolumes(), (std::vector<float>{0.25f, 0.5f, 0.6f}));
    // Longer than the 0.2 s clip, so both shots are over while the looping music goes on.
    w.Play(0.25);
    EXPECT_FALSE(audio->sFXPlayer->isPlaying()) << "each plays once";
    EXPECT_TRUE(audio->musicPlayer->isPlaying());

    // Only the component is destroyed. The next PlaySFX finds its field empty and logs the field's
    // name instead of playing.
    engine::Destroy(audio->sFXPlayer.get());
    w.Step();
    audio->PlaySFX(clip, 1);
    EXPECT_TRUE(w.Logged("sFXPlayer"));
}
