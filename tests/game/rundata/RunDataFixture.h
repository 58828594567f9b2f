#pragma once
// A fresh run store in a fresh headless world, with the four run-data sounds in a throw-away asset root
// so a test can hear which effect an operation started: the clips on the shared "Sound" object.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/framework/EventCenterMgr.h"
#include "game/framework/MonoManager.h"
#include "game/framework/MusicManager.h"
#include "game/framework/ResourceManager.h"
#include "game/rundata/GameDataMgr.h"
#include "support/AssetRoot.h"
#include "support/HeadlessWorld.h"
#include "tests/game/GameServices.h"

class RunDataTest : public ::testing::Test {
protected:
    RunDataTest() {
        for (const char* name : {"SE_Money", "SE_Sock", "SE_Relax", "SE_PlayerHit"})
            assets.WriteWav(std::string("Art/Music/Sound/") + name + ".wav", 8000, 1, 8000 * 5);  // 5 s
        Fresh();
    }
    ~RunDataTest() override {
        w.reset();
        ResetServices();
    }

    // A new world and a new store, for each row of a table.
    void Fresh() {
        w.reset();
        ResetServices();
        w.emplace();
    }

    static void ResetServices() { game_test::ResetServices(); }

    GameDataMgr& data() { return GameDataMgr::GetInstance(); }
    testing_support::HeadlessWorld& world() { return *w; }

    // The effects sounding now, oldest first, once their clips have had a few frames to arrive.
    std::vector<std::string> SoundsPlaying() {
        w->Step(5);
        std::vector<std::string> names;
        engine::GameObject* sound = engine::GameObject::Find("Sound");
        if (!sound) return names;
        for (engine::AudioSource* s : sound->GetComponents<engine::AudioSource>())
            if (s->isPlaying() && s->clip()) names.push_back(s->clip()->name);
        return names;
    }

    AssetRoot assets;
    std::optional<testing_support::HeadlessWorld> w;
};
