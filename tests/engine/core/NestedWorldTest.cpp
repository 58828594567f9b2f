// A world run for a moment inside another, and the two switches a dry run of game code leans on: draws
// at their extremes that leave the shared source alone, and a log that tells nobody.
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "support/AssetRoot.h"
#include "support/HeadlessWorld.h"

using namespace engine;

TEST(NestedWorld, KeepsItsOwnClockAndObjectsAndGivesTheOuterWorldBackAsItWas) {
    testing_support::HeadlessWorld w;
    AssetRoot root;
    root.Write("note.txt", "later");
    auto* outer = GameObject::Create("Outer");
    w.Play(2.0);
    Time::timeScale = 0.25f;  // a slowed game
    const Time::State before = Time::Save();
    Input::QueuePointer({10, 20});  // a tap on its way to the outer world's next frame
    {
        World nested{World::Nested{}};
        EXPECT_EQ(&World::Current(), &nested);
        EXPECT_EQ(Time::timeAsDouble, 0);
        EXPECT_EQ(Time::timeScale, 1);
        EXPECT_EQ(GameObject::Find("Outer"), nullptr);
        GameObject::Create("Inner");
        Resources::Load<TextAsset>("note");  // the nested world completes loads of its own for a while
        for (int i = 0; i < 30; ++i) nested.Step(1.0 / 60.0);
        EXPECT_NEAR(Time::timeAsDouble, 0.5, 1e-9);
    }
    EXPECT_EQ(&World::Current(), &w.world());
    EXPECT_EQ(Time::timeAsDouble, before.timeAsDouble);
    EXPECT_EQ(Time::frameCount, before.frameCount);
    EXPECT_EQ(Time::timeScale, 0.25f);
    EXPECT_EQ(GameObject::Find("Outer"), outer);
    EXPECT_EQ(GameObject::Find("Inner"), nullptr);
    w.Step();
    EXPECT_EQ(Input::mousePosition.x, 10) << "the tap reached the outer world";
    // The outer world still completes its own loads.
    auto request = Resources::LoadAsync<TextAsset>("note");
    w.Step();
    EXPECT_TRUE(request->isDone);
    Time::timeScale = 1;
}

TEST(NestedWorld, ExtremeDrawsLeaveTheSharedSourceAndCountOnlyWhatDecides) {
    Random::InitState(9);
    const int expected = Random::Range(0, 1000000);
    Random::InitState(9);
    {
        Random::Extremes low(Random::End::Lowest);
        EXPECT_EQ(Random::Range(3, 7), 3);
        EXPECT_EQ(Random::value(), 0.0f);
        {
            Random::Cosmetic looks;
            EXPECT_EQ(Random::Range(-5.0f, 5.0f), -5.0f);
        }
        EXPECT_EQ(low.decisiveDraws(), 2);
        Random::Extremes high(Random::End::Highest);
        EXPECT_EQ(Random::Range(3, 7), 6);
        EXPECT_EQ(Random::Range(-5.0f, 5.0f), 5.0f);
        EXPECT_EQ(high.decisiveDraws(), 2);
    }
    EXPECT_EQ(Random::Range(0, 1000000), expected);
}

TEST(NestedWorld, AMutedLogTellsNoSink) {
    testing_support::HeadlessWorld w;
    {
        Debug::Muted quiet;
        Debug::LogError("nobody hears this");
    }
    Debug::Log("but this");
    ASSERT_EQ(w.log().size(), 1u);
    EXPECT_EQ(w.log()[0].text, "but this");
}
