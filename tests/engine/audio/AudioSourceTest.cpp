// Audio sources over the headless backend: virtual play time, looping, pause, volume and mute, one-shots,
// the end of a source's voices when it is disabled or destroyed, templates, and a replaced backend.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "support/AssetRoot.h"
#include "support/HeadlessWorld.h"

using engine::AudioClip;
using engine::AudioSource;
using engine::GameObject;
using engine::NullAudioBackend;

namespace {

// Plays generated clips through AudioSource in a headless world and checks both what the source
// says of itself and which voices the backend holds. The constructor writes the sound files before
// a test body runs, and the helpers load them, make sources and read the backend. Tests then move
// virtual time in frames of 1/60 s and compare isPlaying and time with the known clip lengths. The
// backend's voice list is shared by all sources of the world, so a voice count covers the whole
// scene and not one source.
class AudioSourceTest : public ::testing::Test {
protected:
    AudioSourceTest() {
        // 1000 frames a second, so a clip's length in seconds is frames / 1000.
        root.WriteWav("Art/Music/Sound/Short.wav", 1000, 1, 550);  // 0.55 s
        // Two channels, so a length counted in single samples instead of frames would come out as
        // 4 s.
        root.WriteWav("Art/Music/Sound/Long.wav", 1000, 2, 2000);  // 2 s
        root.WriteWav("Art/Music/Sound/Empty.wav", 1000, 1, 0);
    }

    // EXPECT_NE rather than ASSERT_NE, as gtest's fatal checks return void and cannot stand in a
    // function with a result; a failed load is reported and null still goes back to the caller.
    std::shared_ptr<AudioClip> Clip(const char* name) {
        auto clip = engine::Resources::Load<AudioClip>(std::string("Art/Music/Sound/") + name);
        EXPECT_NE(clip, nullptr) << name;
        return clip;
    }
    // The component is enabled inside AddComponent, before it has a clip, so playOnAwake finds
    // nothing to start and the source stays quiet until a test calls Play.
    AudioSource* NewSource(const char* clip = nullptr) {
        auto* s = GameObject::Create("Speaker")->AddComponent<AudioSource>();
        if (clip) s->SetClip(Clip(clip));
        return s;
    }
    // Looked up at each call, since SetBackend replaces the object and a kept reference would
    // dangle. The cast throws std::bad_cast if the world runs on any other kind of backend.
    NullAudioBackend& backend() {
        return dynamic_cast<NullAudioBackend&>(engine::AudioSystem::Of(w.world()).backend());
    }
    // Sorted by loudness, so the expected lists do not depend on the order in which the backend
    // keeps its voices.
    std::vector<float> VoiceVolumes() {
        std::vector<float> out;
        for (const auto& [id, v] : backend().voices()) out.push_back(v.settings.volume);
        std::sort(out.begin(), out.end());
        return out;
    }

    // Members are destroyed in reverse order, so the world and its sources go before the asset
    // root.
    AssetRoot root;
    testing_support::HeadlessWorld w;
};

}  // namespace

TEST_F(AudioSourceTest, ClipLengthIsReadFromTheFile) {
    EXPECT_FLOAT_EQ(Clip("Short")->length, 0.55f);
    EXPECT_FLOAT_EQ(Clip("Long")->length, 2.f);
}

TEST_F(AudioSourceTest, PlaysForItsClipsLengthInUnscaledTime) {
    AudioSource* s = NewSource("Short");
    engine::Time::timeScale = 0;  // a paused game still lets its sounds end
    s->Play();
    EXPECT_TRUE(s->isPlaying()) << "playing from the call on";
    w.Play(0.5);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.5f, 1e-4);
    w.Play(0.1);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_FLOAT_EQ(s->time(), 0.55f) << "an ended clip rests at its end";
}

TEST_F(AudioSourceTest, LoopingSourceWrapsAndNeverStops) {
    AudioSource* s = NewSource("Short");
    s->SetLoop(true);
    s->Play();
    w.Play(2.0);  // 120 frames: 3 whole turns and 0.35 s
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.35f, 1e-3);
    s->SetLoop(false);  // the voice now ends at the close of its current turn
    // From 0.35 s, another 0.25 s would reach 0.60 s, past the end at 0.55 s.
    w.Play(0.25);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, PitchScalesTheSpeedOfPlay) {
    AudioSource* s = NewSource("Long");
    s->SetPitch(2);
    s->Play();
    w.Play(0.5);
    EXPECT_NEAR(s->time(), 1.0f, 1e-3);
    // At pitch 2 the second half second brings the place to exactly 2 s, so reaching the end
    // already counts as ended.
    w.Play(0.5);
    EXPECT_FALSE(s->isPlaying());
}

// Checked right after Play and again after a frame, so a source may neither claim to play for a
// moment nor start late. The looping case has no length to wrap around.
TEST_F(AudioSourceTest, SourcesThatHaveNothingToPlayAreStopped) {
    struct Case {
        const char* what;
        const char* clip;
        bool loop;
    };
    for (const Case& c : {Case{"no clip", nullptr, false}, Case{"no clip, looping", nullptr, true},
                          Case{"an empty clip", "Empty", false}}) {
        SCOPED_TRACE(c.what);
        AudioSource* s = NewSource(c.clip);
        s->SetLoop(c.loop);
        s->Play();
        EXPECT_FALSE(s->isPlaying());
        w.Step();
        EXPECT_FALSE(s->isPlaying());
        EXPECT_EQ(s->time(), 0.f);
    }
}

TEST_F(AudioSourceTest, PauseHoldsThePlaceAndPlayStartsOver) {
    AudioSource* s = NewSource("Long");
    s->Play();
    w.Play(0.5);
    s->Pause();
    EXPECT_FALSE(s->isPlaying()) << "a paused source is not playing";
    // The 3 s wait is longer than the whole 2 s clip, so a pause that let time run on would show
    // as an ended voice.
    w.Play(3.0);
    EXPECT_NEAR(s->time(), 0.5f, 1e-4);
    s->UnPause();
    EXPECT_TRUE(s->isPlaying());
    w.Play(0.5);
    EXPECT_NEAR(s->time(), 1.0f, 1e-3);
    s->Play();
    EXPECT_EQ(s->time(), 0.f);
    EXPECT_EQ(backend().voices().size(), 1u) << "the replaced voice was let go";
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(backend().voices().empty());
}

TEST_F(AudioSourceTest, VolumeAndPitchAreClamped) {
    struct Case {
        float asked, volume, pitch;
    };
    AudioSource* s = NewSource("Long");
    // Volume is held to 0..1 and pitch to 0..3. Asking 1.5 tells the two ranges apart: volume
    // drops to 1 while pitch keeps 1.5.
    for (const Case& c : {Case{-0.5f, 0, 0}, Case{0.25f, 0.25f, 0.25f}, Case{1.5f, 1, 1.5f}, Case{7, 1, 3}}) {
        SCOPED_TRACE(c.asked);
        s->SetVolume(c.asked);
        s->SetPitch(c.asked);
        EXPECT_EQ(s->volume(), c.volume);
        EXPECT_EQ(s->pitch(), c.pitch);
    }
}

TEST_F(AudioSourceTest, VolumeAndMuteReachThePlayingVoices) {
    AudioSource* s = NewSource("Long");
    s->SetVolume(0.8f);
    s->Play();
    s->PlayOneShot(Clip("Short"), 0.5f);
    // A one-shot's voice gets the source's volume times its own scale, 0.8 * 0.5 = 0.4, and keeps
    // following the source: at 0.5 it becomes 0.25. Halving a float is exact here, so plain
    // equality holds.
    EXPECT_EQ(VoiceVolumes(), (std::vector<float>{0.4f, 0.8f}));
    s->SetVolume(0.5f);
    EXPECT_EQ(VoiceVolumes(), (std::vector<float>{0.25f, 0.5f}));
    s->SetMute(true);
    EXPECT_EQ(VoiceVolumes(), (std::vector<float>{0, 0}));
    EXPECT_TRUE(s->isPlaying()) << "a muted source still plays";
    s->SetMute(false);
    EXPECT_EQ(VoiceVolumes(), (std::vector<float>{0.25f, 0.5f}));
}

TEST_F(AudioSourceTest, OneShotsPlayBesideTheClipAndEndOnTheirOwn) {
    AudioSource* s = NewSource();
    s->PlayOneShot(Clip("Short"));
    s->PlayOneShot(Clip("Short"));
    EXPECT_TRUE(s->isPlaying()) << "a one-shot counts as playing, even without a clip of its own";
    EXPECT_EQ(s->time(), 0.f) << "time is the main clip's";
    w.Play(0.6);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(backend().voices().empty()) << "ended one-shots are let go";

    s->SetClip(Clip("Long"));
    s->Play();
    s->PlayOneShot(Clip("Short"));
    s->Pause();
    EXPECT_FALSE(s->isPlaying());
    w.Play(1.0);
    s->UnPause();
    EXPECT_TRUE(s->isPlaying());
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(backend().voices().empty()) << "Stop ends the one-shots too";

    // Stop has just emptied the voice list, so isPlaying below answers for this call alone: it
    // logs and starts nothing.
    s->PlayOneShot(nullptr);
    EXPECT_TRUE(w.Logged("PlayOneShot without a clip"));
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, DisablingOrDestroyingEndsEveryVoice) {
    struct Case {
        const char* what;
        void (*act)(AudioSource*);
    };
    const Case cases[] = {
        {"disabled", [](AudioSource* s) { s->SetEnabled(false); }},
        {"object hidden", [](AudioSource* s) { s->gameObject()->SetActive(false); }},
        {"destroyed", [](AudioSource* s) { engine::Destroy(s); }},
        {"object destroyed", [](AudioSource* s) { engine::Destroy(s->gameObject()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AudioSource* s = NewSource("Long");
        // The loop and the 0.55 s one-shot both outlast the single frame stepped below, so only
        // the act itself can empty the voice list.
        s->SetLoop(true);
        s->Play();
        s->PlayOneShot(Clip("Short"));
        ASSERT_EQ(backend().voices().size(), 2u);
        c.act(s);
        // Destroy takes effect at the end of the frame, hence the step. Two of the cases free the
        // source in it, so s must not be used afterwards.
        w.Step();
        EXPECT_TRUE(backend().voices().empty());
    }
}

TEST_F(AudioSourceTest, OnlyAnActiveEnabledSourcePlays) {
    AudioSource* s = NewSource("Long");
    s->playOnAwake = false;
    s->SetEnabled(false);
    s->Play();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(w.Logged("cannot play"));
    EXPECT_TRUE(backend().voices().empty());
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsTheClipWheneverTheSourceIsEnabled) {
    GameObject* go = GameObject::Create("Speaker");
    // Hidden before the component is added, so the clip is in place by the time the source is
    // first enabled.
    go->SetActive(false);
    auto* s = go->AddComponent<AudioSource>();
    s->SetClip(Clip("Long"));
    EXPECT_FALSE(s->isPlaying());
    go->SetActive(true);
    EXPECT_TRUE(s->isPlaying());
    w.Play(0.5);
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(s->time(), 0.f) << "enabling again starts over";

    s->playOnAwake = false;
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, TemplatesSetClipVolumeLoopAndPlayOnAwake) {
    root.Write("Prefabs/Speaker.json", R"({ "name": "Speaker", "components": [
        { "type": "AudioSource", "clip": "@Art/Music/Sound/Short", "volume": 1.5, "loop": true, "playOnAwake": true } ],
      "children": [ { "name": "Quiet", "components": [
        { "type": "AudioSource", "clip": "@Art/Music/Sound/Long", "volume": 0.25, "playOnAwake": false } ] } ] })");
    GameObject* go = engine::Instantiate(engine::Resources::Load<engine::Template>("Prefabs/Speaker"));
    ASSERT_NE(go, nullptr);
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(w.Errors().empty()) << w.Errors().front();
    auto* loud = go->GetComponent<AudioSource>();
    auto* quiet = go->transform()->Find("Quiet")->gameObject()->GetComponent<AudioSource>();
    ASSERT_TRUE(loud && quiet);
    EXPECT_EQ(loud->clip(), Clip("Short"));
    EXPECT_EQ(loud->volume(), 1.f) << "a template's volume is clamped too";
    EXPECT_TRUE(loud->loop());
    EXPECT_TRUE(loud->isPlaying());
    EXPECT_EQ(quiet->volume(), 0.25f);
    EXPECT_FALSE(quiet->isPlaying());
    // Five turns of 0.55 s take 2.75 s, so still playing after 3 s shows that the template's loop
    // flag reached the voice.
    w.Play(3.0);
    EXPECT_TRUE(loud->isPlaying());
}

TEST_F(AudioSourceTest, AReplacedBackendEndsTheOldVoicesWithoutTouchingNewOnes) {
    AudioSource* old = NewSource("Long");
    old->SetLoop(true);
    old->Play();
    engine::AudioSystem::SetBackend(w.world(), std::make_unique<NullAudioBackend>());
    EXPECT_FALSE(old->isPlaying());
    EXPECT_EQ(old->time(), 0.f);

    // Both backends number their voices from 1, so the two sources hold the same id.
    AudioSource* fresh = NewSource("Long");
    fresh->SetLoop(true);
    fresh->Play();
    // The old source still holds an id that now names the fresh source's voice. Passing the volume
    // on would turn that voice down to 0.1, and stopping it on destruction would silence it; the
    // checks below expect it untouched at 1.
    old->SetVolume(0.1f);
    engine::Destroy(old->gameObject());
    w.Step();
    EXPECT_TRUE(fresh->isPlaying());
    EXPECT_EQ(VoiceVolumes(), std::vector<float>{1.f});

    AudioSource* again = NewSource("Short");
    again->Play();
    EXPECT_TRUE(again->isPlaying()) << "a source plays on the new backend";
}
