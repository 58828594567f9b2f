// The start menu and its panels on the game's own assets, pressed through pointer taps at the buttons'
// centres; the settings' sliders; the death dissolve and return, the frost and the loading ball.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleEffect.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/battle/TimeManager.h"
#include "game/framework/EventCenterMgr.h"
#include "game/framework/MusicManager.h"
#include "game/framework/UIManager.h"
#include "engine/ui/InputField.h"
#include "game/map/MapManager.h"
#include "game/replay/Replay.h"
#include "game/replay/RunTaping.h"
#include "game/rundata/GameDataMgr.h"
#include "game/menus/ChosePanel.h"
#include "game/menus/FadeController.h"
#include "game/menus/FrozenController.h"
#include "game/menus/LoadingBall.h"
#include "game/menus/SettingPanel.h"
#include "support/HeadlessWorld.h"
#include "support/Picture.h"
#include "tests/game/GameServices.h"

namespace {

// The panel's object if it is shown, else null.
engine::GameObject* ShownPanel(const std::string& name) {
    auto it = UIManager::GetInstance().panelDic.find(name);
    if (it == UIManager::GetInstance().panelDic.end() || !it->second) return nullptr;
    engine::GameObject* obj = it->second->gameObject();
    return obj->activeInHierarchy() ? obj : nullptr;
}

// A tap at the centre of the named control of a shown panel.
void TapControl(testing_support::HeadlessWorld& w, const std::string& panel, const std::string& control) {
    engine::GameObject* root = ShownPanel(panel);
    ASSERT_NE(root, nullptr) << panel;
    engine::Transform* t = root->transform()->Find(control);
    if (!t)
        for (auto* rect : root->GetComponentsInChildren<engine::RectTransform>())
            if (rect->gameObject()->name == control) t = rect;
    ASSERT_NE(t, nullptr) << control;
    const engine::Rect r = static_cast<engine::RectTransform*>(t)->WorldRect();
    engine::Input::QueuePointer({r.x + r.width / 2, r.y + r.height / 2});
    w.Step();
    engine::Input::QueueKey(engine::KeyCode::Mouse0, true);
    w.Step();
    engine::Input::QueueKey(engine::KeyCode::Mouse0, false);
    w.Step(3);  // a panel asked for arrives a frame or two later
}

class Menus : public ::testing::Test {
protected:
    Menus() {
        game_test::ResetServices();
        engine::Resources::SetRoot(TICKDECK_ASSET_DIR);
        engine::Application::ResetQuit();
        w.LoadScene("TestStartPanel");
        w.Step(3);  // Call_Startpanel starts, the menu's template arrives
    }
    ~Menus() override {
        engine::Application::ResetQuit();
        game_test::ResetServices();
    }

    static engine::GameObject* Shown(const std::string& name) { return ShownPanel(name); }
    void Tap(const std::string& panel, const std::string& control) { TapControl(w, panel, control); }
    // Leaves a picture of the screen for a person to look at.
    void Picture(const std::string& name) { EXPECT_TRUE(testing_support::SavePicture(name)); }

    testing_support::HeadlessWorld w;
};

TEST_F(Menus, TheStartMenuOpensItsPanelsAndTheEndButtonQuits) {
    ASSERT_NE(Shown("StartPanel"), nullptr);
    Picture("start-menu");

    Tap("StartPanel", "AboutBtn");
    EXPECT_NE(Shown("AboutPanel"), nullptr);
    EXPECT_EQ(Shown("StartPanel"), nullptr) << "the about panel takes the menu's place";
    Picture("about");
    Tap("AboutPanel", "CloseBtn");
    EXPECT_NE(Shown("StartPanel"), nullptr);
    EXPECT_EQ(Shown("AboutPanel"), nullptr);

    Tap("StartPanel", "SettingBtn");
    ASSERT_NE(Shown("SettingPanel"), nullptr);
    EXPECT_NE(Shown("StartPanel"), nullptr) << "the settings lie over the menu";
    Picture("settings");
    w.ClearLog();
    Tap("SettingPanel", " UpdatedAnnouncementBtn");
    EXPECT_TRUE(w.Logged(" UpdatedAnnouncementBtn"));
    Tap("SettingPanel", "CloseBtn");
    EXPECT_EQ(Shown("SettingPanel"), nullptr);

    EXPECT_FALSE(engine::Application::quitRequested());
    Tap("StartPanel", "EndBtn");
    EXPECT_TRUE(engine::Application::quitRequested());
    for (const auto& e : w.Errors()) ADD_FAILURE() << e;
}

// The character's button begins the run with the starter values and deck, and the map follows half a
// second later, with the menus gone.
TEST_F(Menus, TheCharacterBeginsTheRunAndTheMapLoadsHalfASecondLater) {
    auto& data = GameDataMgr::GetInstance();
    data.SetMoney(7);
    data.AddCardToPlayer("B_006", 2);  // left over from an earlier run
    Tap("StartPanel", "StartBtn");
    ASSERT_NE(Shown("ChosePanel"), nullptr);
    Picture("character-choice");
    Tap("ChosePanel", "Character1");
    const double tapped = engine::Time::time;
    w.Play(0.3);
    Picture("loading");
    EXPECT_EQ(data.GetMoney(), 100);
    EXPECT_EQ(data.GetMaxHp(), 80);
    EXPECT_EQ(data.GetInitialHp(), 80);
    OrderedDic<int> starter{{data.prefix + "A_001", 5}, {data.prefix + "A_002", 4}, {data.prefix + "B_001", 1},
                            {data.prefix + "B_002", 1}, {data.prefix + "B_003", 1}};
    EXPECT_EQ(data.GetCardDic(), starter);
    EXPECT_TRUE(w.Logged("Money:100"));  // the run store's print of the new run
    ASSERT_TRUE(w.RunUntil([] { return engine::SceneManager::GetActiveScene().name == "Map"; }, 2));
    EXPECT_NEAR(engine::Time::time - tapped, ChosePanel::kLoadDelay, 0.05);
    EXPECT_EQ(Shown("ChosePanel"), nullptr);
    EXPECT_EQ(Shown("StartPanel"), nullptr);
    EXPECT_EQ(Shown("LoadingPanel"), nullptr);
    w.Step(3);
    for (const auto& e : w.Errors()) ADD_FAILURE() << e;
}

// The field under the buttons takes a seed name or a share code, typed (or pasted) after a tap on it.
TEST_F(Menus, ASeedNameInTheFieldStartsARunOnThatSeed) {
    Tap("StartPanel", "CodeField");
    engine::Input::QueueText("山河ABC");
    w.Step();
    Picture("start-field");
    Tap("StartPanel", "CodeBtn");
    ASSERT_NE(Shown("ChosePanel"), nullptr);
    Tap("ChosePanel", "Character1");
    ASSERT_TRUE(w.RunUntil([] { return engine::SceneManager::GetActiveScene().name == "Map"; }, 2));
    w.Step(3);
    ASSERT_NE(MapManager::Instance(), nullptr);
    EXPECT_EQ(MapManager::Instance()->seedName, "山河ABC");
    EXPECT_FALSE(RunTaping::FreshStartRequested());
    MapManager::runSeedName.clear();
}

// A code that cannot be read is refused on the menu, and nothing else happens; a good one asks for a
// fresh start replaying it.
TEST_F(Menus, TheFieldRefusesABadCodeAndReplaysAGoodOne) {
    RunTape tape;
    tape.rngSeed = 5;
    tape.endFrame = 600;
    tape.frames.push_back({30, {{{engine::KeyCode::None, false, true, {960, 540}}}, {}, {}}});
    const std::string good = EncodeShareCode(tape);
    auto enter = [&](const std::string& text) {
        engine::GameObject* panel = Shown("StartPanel");
        ASSERT_NE(panel, nullptr);
        panel->GetComponentInChildren<engine::InputField>()->SetText(text);
        Tap("StartPanel", "CodeBtn");
    };
    std::string changed = good;
    changed[20] = changed[20] == 'A' ? 'B' : 'A';
    enter(changed);
    const engine::Text* message = Shown("StartPanel")->transform()->Find("Message")->gameObject()->GetComponent<engine::Text>();
    EXPECT_NE(message->text.find("校验"), std::string::npos) << message->text;
    Picture("start-field-refused");
    EXPECT_FALSE(RunTaping::FreshStartRequested());
    EXPECT_EQ(Shown("ChosePanel"), nullptr);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "TestStartPanel");

    enter(good);
    std::optional<RunTaping::FreshStart> asked = RunTaping::TakeFreshStartRequest();
    ASSERT_TRUE(asked && asked->replay);
    EXPECT_EQ(asked->replay->rngSeed, 5);
    EXPECT_EQ(asked->replay->frames.size(), 1u);
}

// A run begun after one was played in the same world starts from a fresh start, so that its code
// replays it: the start button asks for one, and the fresh start menu gets the button's tap again.
TEST(RunAfterRun, StartsAfreshAndTheFreshMenuGetsTheTap) {
    game_test::ResetServices();
    engine::Resources::SetRoot(TICKDECK_ASSET_DIR);
    RunTaping::Begin(11);
    std::optional<RunTaping::FreshStart> asked;
    {
        testing_support::HeadlessWorld w;
        w.LoadScene("TestStartPanel");
        w.Step(3);
        TapControl(w, "StartPanel", "StartBtn");
        TapControl(w, "ChosePanel", "Character1");
        ASSERT_TRUE(w.RunUntil([] { return engine::SceneManager::GetActiveScene().name == "Map"; }, 2));
        EXPECT_FALSE(RunTaping::RunPlayedInThisWorld());
        engine::SceneManager::LoadScene("TestStartPanel");  // the run ends
        ASSERT_TRUE(w.RunUntil([] { return ShownPanel("StartPanel") != nullptr; }, 1));
        ASSERT_TRUE(RunTaping::RunPlayedInThisWorld());
        EXPECT_FALSE(RunTaping::Current()->code().empty());
        w.Step(3);  // the code's strip arrives
        EXPECT_TRUE(testing_support::SavePicture("start-after-run"));
        TapControl(w, "StartPanel", "StartBtn");
        EXPECT_EQ(ShownPanel("ChosePanel"), nullptr);
        asked = RunTaping::TakeFreshStartRequest();
        ASSERT_TRUE(asked && asked->openingTap);
        EXPECT_FALSE(asked->replay);
    }
    const RunTape opening = RunTaping::OpeningTap(12, *asked->openingTap);
    StartRunAfresh(12, asked->seedName, &opening);
    {
        testing_support::HeadlessWorld fresh;
        fresh.LoadScene("TestStartPanel");
        EXPECT_TRUE(fresh.RunUntil([] { return ShownPanel("ChosePanel") != nullptr; }, 1));
        EXPECT_EQ(RunTaping::Current()->tape().frames.size(), 3u) << "the tap is on the new run's tape";
    }
    RunTaping::Stop();
    game_test::ResetServices();
}

TEST_F(Menus, TheSlidersSetTheVolumesAndSaySo) {
    Tap("StartPanel", "SettingBtn");
    w.Step(2);
    auto* panel = UIManager::GetInstance().GetPanel<BasePanel>("SettingPanel");
    ASSERT_NE(panel, nullptr);
    auto* musicSlider = panel->GetControl<engine::Slider>("MusicSlider");
    auto* soundSlider = panel->GetControl<engine::Slider>("SoundSlider");
    ASSERT_TRUE(musicSlider && soundSlider);
    EXPECT_FLOAT_EQ(musicSlider->value(), MusicManager::GetInstance().bgValue) << "it shows the volume in use";
    w.ClearLog();
    musicSlider->SetValue(0.25f);
    soundSlider->SetValue(0.5f);
    EXPECT_TRUE(w.Logged("音乐大小为0.25"));
    EXPECT_TRUE(w.Logged("音效大小为0.5"));
    EXPECT_FLOAT_EQ(MusicManager::GetInstance().bgValue, 0.25f);
    EXPECT_FLOAT_EQ(MusicManager::GetInstance().soundValue, 0.5f);
}

// A button named without the announcement button's leading blank is not that button.
TEST_F(Menus, OnlyTheAnnouncementButtonWithItsLeadingBlankLogs) {
    for (const char* name : {" UpdatedAnnouncementBtn", "UpdatedAnnouncementBtn"}) {
        SCOPED_TRACE(std::string("[") + name + "]");
        auto* root = engine::GameObject::Create("Settings");
        auto* button = engine::GameObject::Create(name, root->transform())->AddComponent<engine::Button>();
        root->AddComponent<SettingPanel>();  // collects its controls as it is made
        w.ClearLog();
        button->onClick.Invoke();
        bool logged = false;
        for (const auto& line : w.log()) logged |= line.text == " UpdatedAnnouncementBtn";
        EXPECT_EQ(logged, name[0] == ' ');
        engine::Destroy(root);
        w.Step();
    }
}

TEST_F(Menus, TheRunsSettingsReturnToTheStartMenu) {
    UIManager::GetInstance().ShowPanel<BasePanel>("SettingPanel_InGame", E_UI_Layer::Mid);
    w.Step(3);
    ASSERT_NE(Shown("SettingPanel_InGame"), nullptr);
    Tap("SettingPanel_InGame", "CloseBtn");
    EXPECT_EQ(Shown("SettingPanel_InGame"), nullptr);

    UIManager::GetInstance().ShowPanel<BasePanel>("SettingPanel_InGame", E_UI_Layer::Mid);
    w.Step(3);
    engine::GameObject::Find("Call_Startpanel")->name = "FromBefore";
    Tap("SettingPanel_InGame", "ReturnBtn");
    EXPECT_EQ(Shown("SettingPanel_InGame"), nullptr);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "TestStartPanel");
    EXPECT_EQ(engine::GameObject::Find("FromBefore"), nullptr) << "a fresh start scene";
    EXPECT_NE(engine::GameObject::Find("Call_Startpanel"), nullptr);
    EXPECT_NE(Shown("StartPanel"), nullptr);
}

// ------------------------------------------------------------------ the effect controllers

class Effects : public ::testing::Test {
protected:
    Effects() {
        game_test::ResetServices();
        engine::Resources::SetRoot(TICKDECK_ASSET_DIR);
    }
    ~Effects() override { game_test::ResetServices(); }
    testing_support::HeadlessWorld w;
};

TEST_F(Effects, DeathDissolvesAndReturnsToTheStartMenuAfterTheFirstReport) {
    auto* clockObject = engine::GameObject::Create("TimeManager");
    auto* clock = clockObject->AddComponent<TimeManager>();
    auto* figure = engine::GameObject::Create("Player");
    figure->AddComponent<engine::UiMaterial>();
    auto* anim = figure->AddComponent<engine::Animator>();
    auto* fade = figure->AddComponent<FadeController>();
    w.Step(1);
    clock->executeTimeCount = true;
    auto& events = EventCenterMgr::GetInstance();
    events.EventTrigger("人物死了");
    EXPECT_FALSE(clock->executeTimeCount);
    EXPECT_TRUE(anim->GetBool("Die"));
    w.Play(1.0);
    const float once = fade->cutAmount;
    EXPECT_NEAR(once, 1.0f / FadeController::kDissolveSeconds, 0.02f);
    EXPECT_NEAR(fade->material->GetFloat("_FadeAmount"), once, 1e-6f);

    // A second report starts the dissolve over; two dissolves now add to it.
    events.EventTrigger("人物死了");
    EXPECT_LT(fade->cutAmount, 0.01f) << "from 0, with the new dissolve's first step at once";
    w.Play(0.5);
    EXPECT_NEAR(fade->cutAmount, 2 * 0.5f / FadeController::kDissolveSeconds, 0.02f);

    // The start menu 2.5 s after the first report, not the second.
    w.Play(0.9);
    EXPECT_NE(engine::SceneManager::GetActiveScene().name, "TestStartPanel");
    w.Play(0.2);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "TestStartPanel");
}

namespace {
// Reports the death from its Update for as many frames as it is told, as the player does while it
// stays at 0 health.
class DeathReporter : public engine::Behaviour {
public:
    int frames = 0;

protected:
    void Update() override {
        if (frames <= 0) return;
        --frames;
        EventCenterMgr::GetInstance().EventTrigger("人物死了");
    }
};
}  // namespace

// Every report's dissolve steps once at the report and once each frame after until its own 3.8 s are
// run; a figure that is hidden stops them all. The figure is kept over the start menu's load, so they
// get to run out. The sums are worked out here as one routine per report would add them.
TEST_F(Effects, EachReportsDissolveStepsEveryFrameUntilItsOwnEndOrTheFigureHides) {
    auto* figure = engine::GameObject::Create("Player");
    figure->AddComponent<engine::UiMaterial>();
    auto* fade = figure->AddComponent<FadeController>();
    auto* reporter = engine::GameObject::Create("Reporter")->AddComponent<DeathReporter>();
    engine::DontDestroyOnLoad(figure);
    engine::DontDestroyOnLoad(reporter->gameObject());
    w.Step(1);
    const float k = FadeController::kDissolveSeconds;
    std::vector<float> clocks;  // seconds run by each dissolve under way
    float cut = 0;
    auto advance = [&](float& clock) {
        clock += engine::Time::deltaTime;
        cut += engine::Time::deltaTime / k;
    };
    auto play = [&](int frames) {
        for (int f = 0; f < frames; ++f) {
            const bool reports = reporter->frames > 0;
            w.Step();
            // The report comes in the frame's updates, the dissolves under way step after them.
            const size_t before = clocks.size();
            if (reports) {
                cut = 0;
                if (figure->activeInHierarchy()) advance(clocks.emplace_back(0.f));
            }
            for (size_t i = 0; i < before; ++i)
                if (clocks[i] < k) advance(clocks[i]);
            ASSERT_EQ(fade->cutAmount, cut) << "frame " << f;
            ASSERT_EQ(fade->material->GetFloat("_FadeAmount"), cut) << "frame " << f;
        }
    };
    reporter->frames = 3;
    play(3);
    reporter->frames = 2;
    play(static_cast<int>(k / w.frameSeconds()) + 10);
    EXPECT_GT(cut, 0.9f);
    const float ranOut = cut;
    play(5);
    EXPECT_EQ(fade->cutAmount, ranOut) << "every dissolve has run out";

    reporter->frames = 1;
    play(10);
    figure->SetActive(false);
    clocks.clear();  // hiding the figure stopped them
    reporter->frames = 1;
    play(1);  // a hidden figure starts none
    EXPECT_EQ(fade->cutAmount, 0.f);
    figure->SetActive(true);
    play(10);
    reporter->frames = 2;
    play(10);
    EXPECT_GT(fade->cutAmount, 0.f);
}

TEST_F(Effects, FrostTopsOutAQuarterSecondAfterNineTenthsAndBurstsOnce) {
    auto* figure = engine::GameObject::Create("Figure");
    figure->AddComponent<engine::UiMaterial>()->material()->SetFloat("_Progress", 0.9f);
    auto* ice = engine::GameObject::Create("Ice")->AddComponent<engine::ParticleEffect>();
    auto* frost = figure->AddComponent<FrozenController>();
    frost->iceblockEmmiter = ice;
    int bursts = 0;
    bool wasPlaying = false;
    for (double t = 0; t < 2.0; t += w.frameSeconds()) {
        w.Step();
        if (ice->isPlaying() && !wasPlaying) ++bursts;
        wasPlaying = ice->isPlaying();
        if (t < 0.22) {
            EXPECT_FALSE(frost->isDown) << t;
        }
    }
    EXPECT_TRUE(frost->isDown);
    EXPECT_EQ(bursts, 1);
    EXPECT_LT(frost->frozenAmount, 0.5f);
    EXPECT_NEAR(frost->material->GetFloat("_Progress"), frost->frozenAmount, 1e-6f);
}

TEST_F(Effects, TheLoadingBallShowsWholePercents) {
    auto* ball = engine::GameObject::Create("Ball");
    auto* label = engine::GameObject::Create("Label")->AddComponent<engine::Text>();
    ball->AddComponent<engine::UiMaterial>();
    auto* loading = ball->AddComponent<LoadingBall>();
    loading->progressText = label;
    for (const auto& [progress, shown] : {std::pair{0.5f, "50%"}, std::pair{0.999f, "99%"}, std::pair{1.0f, "100%"}}) {
        loading->progress = progress;
        w.Step();
        EXPECT_EQ(label->text, shown);
        EXPECT_FLOAT_EQ(loading->mat->GetFloat("_Progress"), progress);
    }
}

}  // namespace
