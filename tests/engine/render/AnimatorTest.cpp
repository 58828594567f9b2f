// The animation state machine: parameters, transitions, frames shown, ends of states.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Graphic.h"
#include "RenderKit.h"
#include "support/AssetRoot.h"
#include "support/HeadlessWorld.h"

using namespace engine;
using testing_support::HeadlessWorld;

namespace {

// Builds small state machines by hand or from JSON templates, advances a headless world in fixed
// steps, and reads back the current state, the name of the sprite on show and the parameters. When
// and State supply conditions and states, and the fixture supplies a player with an Animator
// beside a SpriteRenderer. The first step enters the starting state and shows its frame 0;
// transitions out of it show up from the second step. So states and listeners are filled in before
// stepping, and a parameter is set before the step that should react to it.
AnimatorCondition When(std::string parameter, AnimatorConditionMode mode = AnimatorConditionMode::If, float threshold = 0) {
    return {std::move(parameter), mode, threshold};
}

// Frames named "<state>0", "<state>1", ...
AnimatorState State(std::string name, int frames, float frameRate, bool loop) {
    AnimatorState s;
    s.name = name;
    s.frameRate = frameRate;
    s.loop = loop;
    // The number is the frame's index, so three frames of "Appear" are Appear0 to Appear2, and a
    // shown name tells both the state and the frame.
    for (int i = 0; i < frames; ++i) s.frames.push_back(render_kit::MakeSprite(name + std::to_string(i), 8, 8));
    return s;
}

// gtest builds a new fixture for each TEST_F, so states, parameters and listeners set in one test
// do not reach the next. The world is a member, so it already exists when SetUp creates the
// player.
class AnimatorFixture : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* go = GameObject::Create("Player");
        sprite = go->AddComponent<SpriteRenderer>();
        anim = go->AddComponent<Animator>();
    }
    std::string Shown() const { return sprite->sprite ? sprite->sprite->name : "(none)"; }

    HeadlessWorld w{0.1};  // ten frames a second keeps frame counts readable
    // The fixture does not delete these two; SetUp fills them in before the test body runs.
    SpriteRenderer* sprite = nullptr;
    Animator* anim = nullptr;
};

}  // namespace

TEST_F(AnimatorFixture, ParametersReadBackByKind) {
    // Parameters that were not set yet read as false or zero; nothing has to declare them first.
    EXPECT_FALSE(anim->GetBool("Atk"));
    EXPECT_FALSE(anim->GetTrigger("Generate"));
    EXPECT_EQ(anim->GetFloat("Speed"), 0);
    EXPECT_EQ(anim->GetInteger("Phase"), 0);
    anim->SetBool("Atk", true);
    anim->SetTrigger("Generate");
    anim->SetFloat("Speed", 2.5f);
    anim->SetInteger("Phase", -3);
    EXPECT_TRUE(anim->GetBool("Atk"));
    EXPECT_TRUE(anim->GetTrigger("Generate"));
    EXPECT_FLOAT_EQ(anim->GetFloat("Speed"), 2.5f);
    EXPECT_EQ(anim->GetInteger("Phase"), -3);
    anim->SetBool("Atk", false);
    anim->ResetTrigger("Generate");
    EXPECT_FALSE(anim->GetBool("Atk"));
    EXPECT_FALSE(anim->GetTrigger("Generate"));
    // A trigger left pending without any state machine to use it stays pending.
    anim->SetTrigger("Generate");
    w.Step(5);
    EXPECT_TRUE(anim->GetTrigger("Generate"));
}

TEST_F(AnimatorFixture, TriggerFiresItsTransitionOnceAndIsUsedUp) {
    anim->states = {State("Hidden", 1, 10, true), State("Appear", 3, 10, false)};
    anim->states[0].transitions = {{"Appear", {When("Generate")}, false}};
    // Appear lasts 3 frames at 10 a second, 0.3 s. The step that enters it counts as time 0, so it
    // takes three more steps to run out and fall back to Hidden.
    anim->states[1].exitTo = "Hidden";
    w.Step();
    EXPECT_EQ(anim->currentState(), "Hidden");
    EXPECT_EQ(Shown(), "Hidden0");

    anim->SetTrigger("Generate");
    w.Step();
    EXPECT_EQ(anim->currentState(), "Appear");
    EXPECT_FALSE(anim->GetTrigger("Generate")) << "the transition used the trigger";
    EXPECT_EQ(Shown(), "Appear0");
    w.Step();
    EXPECT_EQ(Shown(), "Appear1");
    w.Step(2);  // 0.3 s: the three frames are over
    EXPECT_EQ(anim->currentState(), "Hidden");
    w.Step(3);
    EXPECT_EQ(anim->currentState(), "Hidden") << "no second appearance without a new trigger";
    anim->SetTrigger("Generate");
    w.Step();
    EXPECT_EQ(anim->currentState(), "Appear") << "a used trigger set again fires again";
}

TEST_F(AnimatorFixture, ConditionModesOnNumbersAndBools) {
    struct Case {
        AnimatorCondition condition;
        // A plain function pointer, so the lambdas below cannot capture; they get the animator as
        // an argument because it is created later, inside the loop.
        void (*set)(Animator&);
        bool fires;
    };
    const std::vector<Case> cases = {
        {When("Atk"), [](Animator& a) { a.SetBool("Atk", true); }, true},
        {When("Atk"), [](Animator& a) { a.SetBool("Atk", false); }, false},
        {When("Quit", AnimatorConditionMode::IfNot), [](Animator&) {}, true},
        {When("Speed", AnimatorConditionMode::Greater, 1), [](Animator& a) { a.SetFloat("Speed", 1.5f); }, true},
        {When("Speed", AnimatorConditionMode::Greater, 1), [](Animator& a) { a.SetFloat("Speed", 1); }, false},
        {When("Speed", AnimatorConditionMode::Less, 1), [](Animator& a) { a.SetFloat("Speed", 0.5f); }, true},
        {When("Speed", AnimatorConditionMode::Less, 1), [](Animator&) {}, true},  // unknown: reads 0
        {When("Speed", AnimatorConditionMode::Greater, 1),
         [](Animator& a) {
             a.SetFloat("Speed", 0);
             // The last write counts: the 0 set just before would fail Greater 1, the 2 passes.
             a.SetFloat("Speed", 2);
         },
         true},
        {When("Atk"),
         [](Animator& a) {
             a.SetBool("Atk", true);
             // Setting another parameter, even to 0, must leave Atk as it was.
             a.SetFloat("Speed", 0);
         },
         true},
        {When("Phase", AnimatorConditionMode::Equals, 2), [](Animator& a) { a.SetInteger("Phase", 2); }, true},
        {When("Phase", AnimatorConditionMode::Equals, 2), [](Animator& a) { a.SetInteger("Phase", 3); }, false},
        {When("Phase", AnimatorConditionMode::NotEqual, 2), [](Animator& a) { a.SetInteger("Phase", 3); }, true},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        // Each case gets its own world and animator, so a parameter set by one case cannot make a
        // later one fire.
        HeadlessWorld local;
        auto* a = GameObject::Create("A")->AddComponent<Animator>();
        a->states = {State("Idle", 1, 10, true), State("Next", 1, 10, true)};
        a->states[0].transitions = {{"Next", {cases[i].condition}, false}};
        cases[i].set(*a);
        local.Step(2);  // the first frame enters Idle
        // Next has no transitions of its own, so once entered it is still current here; a case
        // that does not fire is still in Idle.
        EXPECT_EQ(a->IsInState("Next"), cases[i].fires) << "case " << i;
    }
}

TEST_F(AnimatorFixture, AllConditionsMustHold) {
    anim->states = {State("Idle", 1, 10, true), State("Attack", 1, 10, true)};
    // Attack needs Atk set and Die clear. With both set the second condition fails and Idle stays;
    // clearing Die alone is then enough to fire on the next step.
    anim->states[0].transitions = {{"Attack", {When("Atk"), When("Die", AnimatorConditionMode::IfNot)}, false}};
    anim->SetBool("Atk", true);
    anim->SetBool("Die", true);
    w.Step(2);
    EXPECT_EQ(anim->currentState(), "Idle");
    anim->SetBool("Die", false);
    w.Step();
    EXPECT_EQ(anim->currentState(), "Attack");
}

TEST_F(AnimatorFixture, EndOfStateCallsListenersBeforeLeaving) {
    // The player's attack: Atk starts it, its end clears Atk, and it falls back to idle.
    anim->states = {State("Idle", 2, 10, true), State("Attack", 2, 10, false)};
    anim->states[0].transitions = {{"Attack", {When("Atk")}, false}};
    anim->states[1].exitTo = "Idle";
    int ends = 0;
    // Unlike a trigger, a bool is not used up by the transition. If this listener left Atk set,
    // Idle would start Attack again right after the fallback. It captures ends by reference, so
    // the world must not be stepped once ends is out of scope.
    anim->OnStateEnd("Attack", [&] {
        ++ends;
        anim->SetBool("Atk", false);
    });
    anim->SetBool("Atk", true);
    w.Step(2);  // enter Idle, then leave it
    ASSERT_EQ(anim->currentState(), "Attack");
    // Two frames at 10 a second are 0.2 s, so the second of these steps reaches the end, calls the
    // listener and follows exitTo.
    w.Step(2);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(anim->currentState(), "Idle");
    w.Step(10);
    EXPECT_EQ(ends, 1) << "Atk was cleared, so no second attack";
    EXPECT_EQ(anim->currentState(), "Idle");
}

TEST_F(AnimatorFixture, OneShotStateHoldsItsLastFrameAndEndsOnce) {
    anim->states = {State("Idle", 1, 10, true), State("Die", 3, 10, false)};
    // Any-state transitions are tried whatever the current state is, Die itself included, which is
    // why a condition that stays true could restart it.
    anim->anyStateTransitions = {{"Die", {When("Die")}, false}};
    int ends = 0;
    anim->OnStateEnd("Die", [&] { ++ends; });
    w.Step();
    anim->SetBool("Die", true);  // stays set: the any-state transition must not restart the state
    // The first step enters Die and the fourth reaches its end at 0.3 s. In the remaining six
    // there is no exitTo to follow, so Die2 stays up and the end must not be reported again.
    w.Step(10);
    EXPECT_EQ(anim->currentState(), "Die");
    EXPECT_EQ(Shown(), "Die2");
    EXPECT_EQ(ends, 1);
}

TEST_F(AnimatorFixture, LoopingStateEndsEveryCycleAndWrapsItsFrames) {
    anim->states = {State("Idle", 2, 10, true)};
    int ends = 0;
    anim->OnStateEnd("Idle", [&] { ++ends; });
    std::vector<std::string> shown;
    // The five steps see the state at 0, 0.1, 0.2, 0.3 and 0.4 s. A cycle is 0.2 s, so it ends on
    // the third and fifth steps, the same ones that wrap back to Idle0.
    for (int i = 0; i < 5; ++i) {
        w.Step();
        shown.push_back(Shown());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Idle0", "Idle1", "Idle0", "Idle1", "Idle0"}));
    EXPECT_EQ(ends, 2);
}

TEST_F(AnimatorFixture, AtEndTransitionBeatsExitAndUnknownTargetsAreIgnored) {
    anim->states = {State("Atk", 1, 10, false), State("Idle", 1, 10, true), State("Combo", 1, 10, true)};
    anim->states[0].exitTo = "Idle";
    // The first transition has no conditions, so nothing but its unknown target holds it back. The
    // second has its at-end flag set: although Again is already pending, it waits until Atk's
    // single 0.1 s frame is over, and then wins over exitTo.
    anim->states[0].transitions = {{"Nowhere", {}, false}, {"Combo", {When("Again")}, true}};
    anim->SetTrigger("Again");
    w.Step();
    EXPECT_EQ(anim->currentState(), "Atk") << "a transition to an unknown state does nothing";
    w.Step();
    EXPECT_EQ(anim->currentState(), "Combo");
    EXPECT_FALSE(anim->GetTrigger("Again"));
    anim->Play("Missing");
    EXPECT_EQ(anim->currentState(), "Combo");
    // Play switches at once, with no step in between, and needs no transition from Combo to Idle.
    anim->Play("Idle");
    EXPECT_EQ(anim->currentState(), "Idle");
}

TEST(Animator, DrivesAnImageWhenThereIsNoSpriteRenderer) {
    HeadlessWorld w;
    GameObject* go = GameObject::Create("Monster");
    auto* image = go->AddComponent<Image>();
    // With no SpriteRenderer on the object, the animator puts its frames into the Image's sprite
    // instead.
    auto* anim = go->AddComponent<Animator>();
    anim->states = {State("Idle", 2, 60, true)};
    w.Step();
    ASSERT_NE(image->sprite, nullptr);
    EXPECT_EQ(image->sprite->name, "Idle0");
}

TEST(Animator, StatesFromATemplateLoadTheirSheets) {
    AssetRoot root;
    HeadlessWorld w{0.1};
    root.WritePng("Art/Monster/flee.png", 30, 10);
    root.Write("Art/Monster/flee.sheet.json",
               R"({"frames": [{"name": "f0", "rect": [0, 0, 10, 10]}, {"name": "f1", "rect": [10, 0, 10, 10]},
                              {"name": "f2", "rect": [20, 0, 10, 10]}]})");
    // The default state is the second in the list, so entering Idle shows that the name is used
    // and not the position. Stand and Idle have no sheet and take their duration from length. The
    // condition gives no mode and is met by a true bool.
    root.Write("Prefabs/Monster.json", R"({"name": "Monster", "components": [
        {"type": "SpriteRenderer"},
        {"type": "Animator", "defaultState": "Idle", "speed": 2,
         "states": [{"name": "Stand", "length": 1},
                    {"name": "Idle", "length": 1, "loop": true,
                     "transitions": [{"to": "Flee", "conditions": [{"parameter": "Quit"}]}]},
                    {"name": "Flee", "sheet": "@Art/Monster/flee", "frameRate": 10, "loop": false}]}]})");
    auto tpl = Resources::Load<Template>("Prefabs/Monster");
    ASSERT_NE(tpl, nullptr);
    // The text after << is evaluated when the assertion fails, so element 0 is read only if there
    // is an error.
    ASSERT_TRUE(w.Errors().empty()) << w.Errors()[0];
    GameObject* m = Instantiate(tpl);
    auto* anim = m->GetComponent<Animator>();
    auto* sr = m->GetComponent<SpriteRenderer>();
    w.Step();
    EXPECT_EQ(anim->currentState(), "Idle");
    anim->SetBool("Quit", true);
    w.Step(2);  // entered on the first, then 0.2 s at speed 2: frame 2
    EXPECT_EQ(anim->currentState(), "Flee");
    ASSERT_NE(sr->sprite, nullptr);
    EXPECT_EQ(sr->sprite->name, "f2");
}

TEST(Animator, BadStateDataIsReported) {
    struct Case {
        const char* states;
        const char* reason;
    };
    // Each entry must give exactly one error containing its reason. The first also lacks a name,
    // yet the message is about its sheet. The fourth expects the path of the bad value, with
    // indexes from 0. The last shows that speed, accepted on the animator above, is not a key of a
    // state.
    for (const Case& c : {Case{R"([{"sheet": "Art/x"}])", "no sprites at \"Art/x\""},
                          Case{R"([{"frameRate": 5}])", "a state has a name"},
                          Case{R"([{"name": "A", "transitions": [{"conditions": []}]}])", "names the state it goes"},
                          Case{R"([{"name": "A", "transitions": [{"to": "B", "conditions": [{"parameter": "X", "mode": "Sometimes"}]}]}])",
                               "/states/0/transitions/0/conditions/0/mode"},
                          Case{R"([{"name": "A", "speed": 3}])", "unknown key \"speed\""}}) {
        AssetRoot root;
        HeadlessWorld w;
        // The states text is pasted in as raw JSON, so each case must be a complete array.
        root.Write("Prefabs/Bad.json", std::string(R"({"name": "Bad", "components": [{"type": "Animator", "states": )") +
                                           c.states + "}]}");
        Resources::Load<Template>("Prefabs/Bad");
        ASSERT_EQ(w.Errors().size(), 1u) << c.states;
        EXPECT_NE(w.Errors()[0].find(c.reason), std::string::npos) << w.Errors()[0];
    }
}
