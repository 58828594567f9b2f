// The game's speed and pause, played through the speed buttons with the pointer on the real assets: a
// fight at x4 takes a quarter of the frames and comes out as at x1; a pause holds the round clock and
// the tweens, lets unscaled tweens run and takes every tap but its own; the battle screen's row, the
// settings panels' rows and the pause cover's row show one setting.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"
#include "game/framework/UIManager.h"
#include "game/menus/GameSpeed.h"
#include "game/menus/SettingPanel.h"
#include "game/menus/SpeedControl.h"
#include "support/Picture.h"
#include "tests/game/GameServices.h"
#include "tests/game/battle/ScreenPointer.h"
#include "tests/game/battle/ScriptedPlayer.h"

namespace {

// The named button of a speed row ("SpeedX1", "SpeedX2", "SpeedX4", "SpeedPause").
engine::GameObject* SpeedButton(engine::GameObject* row, const char* name) {
    engine::Transform* t = row ? row->transform()->Find(name) : nullptr;
    return t ? t->gameObject() : nullptr;
}

// The speed row under an object: the battle screen, a settings panel, the pause cover.
engine::GameObject* RowUnder(engine::GameObject* root) {
    auto* control = root ? root->GetComponentInChildren<SpeedControl>() : nullptr;
    return control ? control->gameObject() : nullptr;
}

// What a row shows: the marked speed (0 for none) and the pause button's label.
struct RowLook {
    int marked = 0;
    std::string pauseLabel;
    bool operator==(const RowLook&) const = default;
};
void PrintTo(const RowLook& l, std::ostream* os) { *os << "x" << l.marked << " " << l.pauseLabel; }

RowLook LookOf(engine::GameObject* row) {
    RowLook look;
    auto* control = row ? row->GetComponent<SpeedControl>() : nullptr;
    if (!control) return look;
    const char* names[] = {"SpeedX1", "SpeedX2", "SpeedX4"};
    for (size_t i = 0; i < 3; ++i)
        if (SpeedButton(row, names[i])->GetComponent<engine::Image>()->sprite == control->selectedSprite) {
            EXPECT_EQ(look.marked, 0) << "two speeds marked";
            look.marked = GameSpeed::kSpeeds[i];
        }
    look.pauseLabel = SpeedButton(row, "SpeedPause")->GetComponentInChildren<engine::Text>()->text;
    return look;
}

// The panel manager's panel of that name if it is shown, else null.
engine::GameObject* Shown(const char* name) {
    BasePanel* panel = UIManager::GetInstance().GetPanel<BasePanel>(name);
    return panel && panel->gameObject()->activeInHierarchy() ? panel->gameObject() : nullptr;
}

engine::GameObject* Cover() {
    engine::GameObject* cover = engine::GameObject::Find("PauseCover(Clone)");
    return cover && !cover->IsPendingDestroy() ? cover : nullptr;
}

// Both sides' health and shield, as "player 64+3 enemy 20+0" (-1 for a side that is gone).
std::string Sides() {
    auto side = [](const char* tag) {
        engine::GameObject* go = engine::GameObject::FindWithTag(tag);
        auto* entity = go ? go->GetComponent<Entity>() : nullptr;
        return entity ? fmt::format("{}+{}", entity->curHealth(), entity->def) : std::string("-1");
    };
    return "player " + side("Player") + " enemy " + side("Enemy");
}

// A seeded fight against a common group with the battle screen's speed chosen by a tap. Its frames
// are the host's (at x4 each plays as four of the world's).
struct SpeedFight : battle_script::Fight {
    int frames = 0;
    std::vector<int> roundEnds;       // the frames in which the rounds ended
    std::vector<std::string> rounds;  // the sides at each round's end
    size_t endLine = 0;               // the log's length when the fight ended

    SpeedFight(int group, unsigned seed, const char* speedButton) : Fight(group, seed) {
        auto& events = EventCenterMgr::GetInstance();
        events.AddEventListener("回合加一", harness, "speed-round-end", [this] {
            roundEnds.push_back(frames);
            rounds.push_back(Sides());
        });
        for (const char* end : {"怪物消失完毕", "人物死了"})
            events.AddEventListener(end, harness, std::string("speed-end-") + end, [this] {
                if (endLine == 0) endLine = w.log().size();
            });
        EXPECT_TRUE(screen_pointer::ClickOn(w, Button(speedButton))) << speedButton;
    }
    engine::GameObject* Screen() { return main->gamePanel ? main->gamePanel->gameObject() : nullptr; }
    engine::GameObject* Button(const char* name) { return SpeedButton(RowUnder(Screen()), name); }

    // Plays to the fight's end and two game seconds on. Each planning phase is played once a game
    // second of it has passed, when the deal and the monster's queue have settled at any speed.
    bool PlaySettled(double maxSeconds = 900) {
        double planningSince = -1, endedAt = -1;
        for (; frames * w.frameSeconds() < maxSeconds; ++frames) {
            w.Step();
            const double now = engine::Time::timeAsDouble;
            if (endLine > 0) {
                if (endedAt < 0) endedAt = now;
                if (now - endedAt >= 2) return true;
                continue;
            }
            TimeManager* clock = TimeManager::Instance;
            if (!clock || !(clock->planCard || clock->isEnemyDie)) continue;
            if (planningSince < 0) planningSince = now;
            if (now - planningSince >= 1) {
                battle_script::PlanAndConfirm(main);
                planningSince = -1;
            }
        }
        return false;
    }
};

class GameSpeedTest : public ::testing::Test {
protected:
    GameSpeedTest() { game_test::ResetServices(); }
    ~GameSpeedTest() override { game_test::ResetServices(); }
};

// What a fight came to, for comparing two speeds.
struct FightOutcome {
    std::vector<std::string> log;     // up to the fight's end (what a frame logs each frame after it
                                      // runs for as many frames as the host's last one holds)
    std::vector<std::string> rounds;  // the sides at each round's end
    std::string after;                // the sides two seconds after the end
    std::vector<int> roundFrames;     // the host's frames each round took, end to end
    bool won = false;
};

FightOutcome PlayAt(const char* speedButton, int group, unsigned seed) {
    FightOutcome out;
    game_test::ResetServices();
    {
        SpeedFight f(group, seed, speedButton);
        EXPECT_TRUE(f.Ready());
        EXPECT_TRUE(f.PlaySettled());
        out.won = f.over && !f.died;
        for (size_t i = 0; i < f.endLine; ++i) out.log.push_back(f.w.log()[i].text);
        out.rounds = f.rounds;
        out.after = Sides();
        for (size_t i = 1; i < f.roundEnds.size(); ++i) out.roundFrames.push_back(f.roundEnds[i] - f.roundEnds[i - 1]);
        for (const std::string& e : f.w.Errors()) ADD_FAILURE() << e;
    }
    game_test::ResetServices();
    return out;
}

// Points at the first line where two logs part, with the lines before it.
void ExpectSameLines(const std::vector<std::string>& got, const std::vector<std::string>& want) {
    size_t i = 0;
    while (i < got.size() && i < want.size() && got[i] == want[i]) ++i;
    if (i == got.size() && i == want.size()) return;
    std::string context;
    for (size_t k = i >= 3 ? i - 3 : 0; k < i; ++k) context += "  " + want[k] + "\n";
    ADD_FAILURE() << "the logs part at line " << i << " of " << want.size() << ", after\n" << context << "got:  "
                  << (i < got.size() ? got[i] : "(end)") << "\nwant: " << (i < want.size() ? want[i] : "(end)");
}

}  // namespace

TEST_F(GameSpeedTest, AFightAtX4TakesAQuarterOfTheFramesAndComesOutAsAtX1) {
    struct Case {
        int group;
        unsigned seed;
    };
    // Fights that once came out otherwise at x4: a card's follow-up landing before or after a monster's
    // death, a shake's draws taken from the shared random source at a moment set by the speed.
    for (const Case c : {Case{1, 9}, Case{2, 2}, Case{3, 2}, Case{4, 11}}) {
        SCOPED_TRACE("group " + std::to_string(c.group) + " seed " + std::to_string(c.seed));
        const FightOutcome x1 = PlayAt("SpeedX1", c.group, c.seed);
        const FightOutcome x4 = PlayAt("SpeedX4", c.group, c.seed);
        ASSERT_GE(x1.roundFrames.size(), 2u) << "a fight of a few rounds";
        ExpectSameLines(x4.log, x1.log);
        EXPECT_EQ(x4.rounds, x1.rounds);
        EXPECT_EQ(x4.after, x1.after);
        EXPECT_EQ(x4.won, x1.won);
        ASSERT_EQ(x4.roundFrames.size(), x1.roundFrames.size());
        for (size_t i = 0; i < x1.roundFrames.size(); ++i) {
            // A round is six one-second ticks and the planning: 360 frames and more at x1. At x4 a
            // frame plays four of those, give or take a few where the planning is seen to begin and
            // where the round ends inside a frame.
            EXPECT_GE(x1.roundFrames[i], 360) << "round " << i;
            EXPECT_NEAR(static_cast<double>(x4.roundFrames[i]), x1.roundFrames[i] / 4.0, 3) << "round " << i;
        }
    }
}

TEST_F(GameSpeedTest, APauseHoldsTheClockAndTheTweensAndTakesEveryTapButItsOwn) {
    SpeedFight f(1, 7, "SpeedX2");
    ASSERT_TRUE(f.Ready());
    TimeManager* clock = TimeManager::Instance;
    ASSERT_TRUE(clock->planCard);
    BaseCard* card = nullptr;
    for (auto& ref : CardManager::Instance().GetCards())
        if (ref && ref->consume > 0 && !ref->isReady) card = ref.get();
    ASSERT_NE(card, nullptr);
    const auto cardAt = screen_pointer::VisiblePointOf(card->gameObject());
    const auto confirmAt = screen_pointer::VisiblePointOf(f.Screen()->transform()->Find("btnEnsure")->gameObject());
    ASSERT_TRUE(cardAt && confirmAt);
    const int powerBefore = clock->curPower;

    // Paused while planning: the card and the confirm button lie under the cover and a tap on them
    // does nothing.
    ASSERT_TRUE(screen_pointer::ClickOn(f.w, f.Button("SpeedPause")));
    EXPECT_TRUE(GameSpeed::GetInstance().paused());
    EXPECT_EQ(engine::Time::timeScale, 0.f);
    ASSERT_NE(Cover(), nullptr);
    EXPECT_EQ(Cover()->transform()->Find("Title")->gameObject()->GetComponent<engine::Text>()->text, "已暂停");
    EXPECT_EQ(LookOf(RowUnder(f.Screen())), (RowLook{2, "继续"}));
    EXPECT_EQ(LookOf(RowUnder(Cover())), (RowLook{2, "继续"}));
    screen_pointer::Click(f.w, *cardAt);
    screen_pointer::Click(f.w, *confirmAt);
    EXPECT_EQ(clock->curPower, powerBefore);
    EXPECT_FALSE(card->isReady);
    EXPECT_FALSE(clock->executeTimeCount);

    // The cover's own "继续" plays on at the speed held; the same taps now queue and confirm.
    ASSERT_TRUE(screen_pointer::ClickOn(f.w, SpeedButton(RowUnder(Cover()), "SpeedPause")));
    EXPECT_FALSE(GameSpeed::GetInstance().paused());
    EXPECT_EQ(engine::Time::timeScale, 2.f);
    EXPECT_EQ(Cover(), nullptr);
    screen_pointer::Click(f.w, *cardAt);
    EXPECT_TRUE(card->isReady);
    EXPECT_EQ(clock->curPower, powerBefore + card->consume);
    screen_pointer::Click(f.w, *confirmAt);
    ASSERT_TRUE(clock->executeTimeCount);

    // Paused mid-round, by the battle screen's button: the ticks, the round bar and a game-time tween
    // stand still; an unscaled tween runs to its end.
    f.w.Play(1.1);  // two ticks at x2
    auto* scaled = engine::GameObject::Create("scaled tween")->transform();
    auto* unscaled = engine::GameObject::Create("unscaled tween")->transform();
    engine::DOLocalMoveX(scaled, 100, 2).SetEase(engine::Ease::Linear);
    engine::DOLocalMoveX(unscaled, 100, 2).SetEase(engine::Ease::Linear).SetUpdate(true);
    ASSERT_TRUE(screen_pointer::ClickOn(f.w, f.Button("SpeedPause")));
    ASSERT_TRUE(GameSpeed::GetInstance().paused());
    const int count = clock->count;
    const float bar = f.main->gamePanel->slider->value();
    const float scaledAt = scaled->localPosition().x;
    EXPECT_GT(scaledAt, 0.f);
    f.w.Play(4);
    EXPECT_EQ(clock->count, count);
    EXPECT_EQ(f.main->gamePanel->slider->value(), bar);
    EXPECT_EQ(scaled->localPosition().x, scaledAt);
    EXPECT_EQ(unscaled->localPosition().x, 100.f);
    EXPECT_TRUE(testing_support::SavePicture("pause-battle"));

    // The cover's "x1" ends the pause at that speed: the next tick comes a second later.
    ASSERT_TRUE(screen_pointer::ClickOn(f.w, SpeedButton(RowUnder(Cover()), "SpeedX1")));
    EXPECT_EQ(engine::Time::timeScale, 1.f);
    EXPECT_EQ(LookOf(RowUnder(f.Screen())), (RowLook{1, "暂停"}));
    f.w.Play(1.05);
    EXPECT_EQ(clock->count, count + 1);
    for (const std::string& e : f.w.Errors()) ADD_FAILURE() << e;
}

TEST_F(GameSpeedTest, TheBattleScreenTheSettingsPanelsAndTheCoverShowOneSettingThatOutlivesTheBattle) {
    SpeedFight f(1, 7, "SpeedX2");
    ASSERT_TRUE(f.Ready());
    for (const char* name : {"SettingPanel", "SettingPanel_InGame"}) {
        SCOPED_TRACE(name);
        UIManager::GetInstance().ShowPanel<SettingsSliders>(name, E_UI_Layer::Mid);
        f.w.Step(3);
        engine::GameObject* panel = Shown(name);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(LookOf(RowUnder(panel)), (RowLook{2, "暂停"}));

        ASSERT_TRUE(screen_pointer::ClickOn(f.w, SpeedButton(RowUnder(panel), "SpeedX4")));
        EXPECT_EQ(engine::Time::timeScale, 4.f);
        EXPECT_EQ(LookOf(RowUnder(f.Screen())), (RowLook{4, "暂停"}));

        // Paused from the panel: the panel stays usable and the cover waits until it closes.
        ASSERT_TRUE(screen_pointer::ClickOn(f.w, SpeedButton(RowUnder(panel), "SpeedPause")));
        EXPECT_EQ(engine::Time::timeScale, 0.f);
        EXPECT_EQ(Cover(), nullptr);
        EXPECT_EQ(LookOf(RowUnder(panel)), (RowLook{4, "继续"}));
        EXPECT_EQ(LookOf(RowUnder(f.Screen())), (RowLook{4, "继续"}));
        EXPECT_TRUE(testing_support::SavePicture(std::string("pause-") + name));
        ASSERT_TRUE(screen_pointer::ClickOn(f.w, panel->transform()->Find("Window/CloseBtn")->gameObject()));
        EXPECT_EQ(Shown(name), nullptr);
        ASSERT_NE(Cover(), nullptr);
        EXPECT_EQ(LookOf(RowUnder(Cover())), (RowLook{4, "继续"}));

        ASSERT_TRUE(screen_pointer::ClickOn(f.w, SpeedButton(RowUnder(Cover()), "SpeedX2")));
        EXPECT_EQ(engine::Time::timeScale, 2.f);
        EXPECT_EQ(Cover(), nullptr);
        EXPECT_EQ(LookOf(RowUnder(f.Screen())), (RowLook{2, "暂停"}));
    }

    // The next battle's screen opens at the speed chosen in this one.
    ASSERT_TRUE(screen_pointer::ClickOn(f.w, f.Button("SpeedX4")));
    f.harness->CloseBattle();
    f.w.Step(2);
    EXPECT_EQ(f.Screen(), nullptr);
    f.harness->OpenBattle(2);
    f.w.Step(3);
    ASSERT_NE(f.Screen(), nullptr);
    EXPECT_EQ(LookOf(RowUnder(f.Screen())), (RowLook{4, "暂停"}));
    EXPECT_EQ(engine::Time::timeScale, 4.f);
    for (const std::string& e : f.w.Errors()) ADD_FAILURE() << e;
}

// Paused from the start menu's settings: once they close, the cover holds the menu too, until "继续".
TEST_F(GameSpeedTest, APauseChosenInTheStartMenusSettingsHoldsTheMenuUntilItEnds) {
    engine::Resources::SetRoot(TICKDECK_ASSET_DIR);
    testing_support::HeadlessWorld w;
    w.LoadScene("TestStartPanel");
    w.Step(3);
    auto child = [](engine::GameObject* root, const char* path) -> engine::GameObject* {
        engine::Transform* t = root ? root->transform()->Find(path) : nullptr;
        return t ? t->gameObject() : nullptr;
    };
    auto tap = [&](engine::GameObject* go) {
        ASSERT_TRUE(screen_pointer::ClickOn(w, go)) << (go ? go->name : "none");
        w.Step(3);  // a panel asked for arrives a frame or two later
    };
    engine::GameObject* start = Shown("StartPanel");
    ASSERT_NE(start, nullptr);
    const auto startAt = screen_pointer::VisiblePointOf(child(start, "Buttons/StartBtn"));
    ASSERT_TRUE(startAt);

    tap(child(start, "Buttons/SettingBtn"));
    engine::GameObject* settings = Shown("SettingPanel");
    ASSERT_NE(settings, nullptr);
    tap(SpeedButton(RowUnder(settings), "SpeedPause"));
    EXPECT_EQ(Cover(), nullptr) << "the open settings stand in for the cover";
    tap(child(settings, "Window/CloseBtn"));
    ASSERT_NE(Cover(), nullptr);
    EXPECT_TRUE(testing_support::SavePicture("pause-start-menu"));

    screen_pointer::Click(w, *startAt);
    w.Step(3);
    EXPECT_EQ(Shown("ChosePanel"), nullptr) << "the start button lies under the cover";
    tap(SpeedButton(RowUnder(Cover()), "SpeedPause"));
    EXPECT_EQ(Cover(), nullptr);
    EXPECT_EQ(engine::Time::timeScale, 1.f);
    screen_pointer::Click(w, *startAt);
    w.Step(3);
    EXPECT_NE(Shown("ChosePanel"), nullptr);
    for (const std::string& e : w.Errors()) ADD_FAILURE() << e;
}
