// The run's story after real play on ABC's map, walked by clicks: fights won (the first one's reward
// card taken), rooms left, a rest and a paid removal at the first shop, every number checked against
// what the test itself saw happen, and a new run that starts the story empty. Then its panel on
// screen: laid over the closing text once the text is whole and holding the way back to the start
// menu until it is tapped away; shown by the start menu after a death, in the menu's place, once.
#include <algorithm>
#include <map>

#include "engine/core/SceneManager.h"
#include "game/battle/panels/ChooseCardRewardPanel.h"
#include "game/battle/panels/OneRoundOverPanel.h"
#include "game/combatants/Monster.h"
#include "game/combatants/Player.h"
#include "game/map/ReadText.h"
#include "game/menus/DeleteCardsPanel.h"
#include "game/menus/MerchantPanel.h"
#include "game/menus/RestPanel.h"
#include "game/menus/RunStoryPanel.h"
#include "game/menus/StartPanel.h"
#include "game/rundata/RunStory.h"
#include "support/Picture.h"
#include "tests/game/map/MapSceneFixture.h"

namespace {

class RunStoryPlay : public MapSceneTest {
protected:
    RunStory& story() { return GameDataMgr::GetInstance().runstory; }
    static RunStoryPanel* Panel() { return UIManager::GetInstance().GetPanel<RunStoryPanel>(RunStoryPanel::kName); }
    static std::string Scene() { return engine::SceneManager::GetActiveScene().name; }
    static bool MenuShown() { return UIManager::GetInstance().GetPanel<StartPanel>("StartPanel") != nullptr; }
    Player* ThePlayer() { return w.world().FindObjectOfType<Player>(); }
    bool StoryArrives() { return w.RunUntil([] { return Panel() != nullptr; }, 1) && (w.Step(2), true); }

    void ClickNamed(const char* name) {
        engine::GameObject* go = engine::GameObject::Find(name);
        ASSERT_NE(go, nullptr) << name;
        ClickAt(CentreOf(go));
    }
    template <class P>
    bool Arrives(const char* name) {
        return w.RunUntil([name] { return UIManager::GetInstance().GetPanel<P>(name) != nullptr; }, 2) && (w.Step(2), true);
    }

    // The monsters met and the health each was seen to lose, frame by frame (a monster that heals
    // loses its healed points again before it falls). A monster is known by a reference, which goes
    // null when it is destroyed, so a new monster made where an old one stood counts as new.
    struct Seen {
        engine::Ref<Monster> monster;
        float last = 0, lost = 0;
    };
    void Observe() {
        for (Monster* monster : w.world().FindObjectsOfTypeAll<Monster>()) {
            auto seen = std::find_if(monsters_.begin(), monsters_.end(), [&](const Seen& m) { return m.monster.get() == monster; });
            if (seen == monsters_.end()) {
                // Not started yet while it has no health.
                if (monster->curHealth() > 0) monsters_.push_back({monster, monster->curHealth()});
                continue;
            }
            seen->lost += std::max(0.0f, seen->last - monster->curHealth());
            seen->last = monster->curHealth();
        }
    }
    float MonstersLost() const {
        float lost = 0;
        for (const Seen& m : monsters_) lost += m.lost;
        return lost;
    }

    // Plays the open fight to its end; the first time, the first reward card offered is taken.
    void PlayFight() {
        fightOver = false;
        const int before = GameDataMgr::GetInstance().GetInitialHp();
        Main* main = w.world().FindObjectOfType<Main>();
        ASSERT_TRUE(w.RunUntil(
            [&] {
                Observe();
                battle_script::PlanAndConfirm(main);
                return fightOver;
            },
            1500));
        if (taken.empty()) {
            ASSERT_TRUE(w.RunUntil([] { return engine::GameObject::Find("btnEventChooseCard") != nullptr; }, 5));
            w.Play(0.6);
            ClickNamed("btnEventChooseCard");
            auto* over = w.world().FindObjectOfType<OneRoundOverPanel>();
            ASSERT_TRUE(w.RunUntil([&] { return over->chooseCardPanel && !over->chooseCardPanel->cards.empty(); }, 3));
            w.Play(0.6);
            BaseCard* card = over->chooseCardPanel->cards.front()->GetComponent<BaseCard>();
            taken = card->cardName;
            ClickAt(CentreOf(card->gameObject()));
            ASSERT_NE(GameDataMgr::GetInstance().GetCardDic().Find(GameDataMgr::GetInstance().prefix + taken), nullptr);
        }
        ASSERT_TRUE(ClickContinue());
        playerLost += before - GameDataMgr::GetInstance().GetInitialHp();
    }

    // At the shop: a rest, then one copy of the starter strike removed through the merchant.
    void RestAndRemove() {
        auto& data = GameDataMgr::GetInstance();
        data.SetMoney(300);
        ClickNamed("RestBtn");
        ASSERT_TRUE(Arrives<RestPanel>("RestPanel"));
        const int before = data.GetInitialHp();
        ClickNamed("SomeHpBtn");
        ASSERT_GT(data.GetInitialHp(), before) << "the rest healed";
        ClickNamed("ReturnBtn");
        w.Step();
        ClickNamed("StoreBtn");
        ASSERT_TRUE(Arrives<MerchantPanel>("MerchantPanel"));
        ClickNamed("DeleteBtn");
        ASSERT_TRUE(Arrives<DeleteCardsPanel>("DeleteCardsPanel"));
        engine::GameObject* strike = nullptr;
        for (BaseCard* card : engine::GameObject::Find("DeletContent")->GetComponentsInChildren<BaseCard>())
            if (!strike && card->gameObject()->name == data.prefix + "A_001") strike = card->gameObject();  // the top row's
        ASSERT_NE(strike, nullptr);
        const int copies = *data.GetCardDic().Find(data.prefix + "A_001");
        ClickAt(CentreOf(strike));
        ClickNamed("SureDeletBtn");
        ASSERT_EQ(*data.GetCardDic().Find(data.prefix + "A_001"), copies - 1);
        ClickNamed("DeletCloseBtn");
        w.Step();
        ClickNamed("CloseBtn");
        w.Step();
    }

    int playerLost = 0;  // the run's health before a fight less after it
    std::string taken;

private:
    std::vector<Seen> monsters_;
};

TEST_F(RunStoryPlay, CountWhatTheRunDidAndANewRunStartsEmpty) {
    Open("ABC", 400);
    auto& data = GameDataMgr::GetInstance();
    // Plain strikes only: the fights are quick and nothing heals the player, so the health a fight
    // takes is the run's health before it less after it.
    data.ClearPlayerData();
    data.AddCardToPlayer("A_001", 14);
    story().Begin({400, 400});  // the run, as this test begins it
    w.Play(3.6);
    std::map<std::string, int> kinds;
    std::vector<HealthSample> samples{{400, 400}};
    int deepest = 0;
    bool shopped = false;
    for (const auto& [f, r] : Route()) {
        SCOPED_TRACE(testing::Message() << "room " << f << " " << r);
        const std::string& name = Room(f, r)->name;
        kinds[name.substr(name.find_last_of(' ') + 1)] += 1;
        deepest = std::max(deepest, map()->maxTopCount - f);
        ClickRoom(f, r);
        w.Play(1.3);
        if (Shown("RoomInBack")) {
            ASSERT_NO_FATAL_FAILURE(PlayFight());
        } else if (Shown("ShoreInBack")) {
            ASSERT_NO_FATAL_FAILURE(RestAndRemove());
            LeaveView();
            shopped = true;
        } else {
            LeaveView();
        }
        samples.push_back({data.GetInitialHp(), data.GetMaxHp()});
        if (shopped) break;
        w.Play(0.3);
    }
    ASSERT_TRUE(shopped) << "the route passed no shop room";
    ASSERT_FALSE(taken.empty());

    const RunStory& s = story();
    EXPECT_EQ(s.floorsWalked, deepest);
    int entered = 0;
    for (const auto& [kind, n] : kinds) {
        EXPECT_EQ(s.RoomsOf(kind), n) << kind;
        entered += n;
    }
    EXPECT_EQ(s.RoomsEntered(), entered);
    EXPECT_EQ(s.cardsGained, std::vector<std::string>{data.prefix + taken});
    EXPECT_EQ(s.cardsRemoved, std::vector<std::string>{data.prefix + "A_001"});
    EXPECT_GT(playerLost, 0);
    EXPECT_FLOAT_EQ(s.damageTaken, static_cast<float>(playerLost));
    EXPECT_GT(MonstersLost(), 0);
    EXPECT_FLOAT_EQ(s.damageDealt, MonstersLost());
    EXPECT_EQ(s.health, samples) << "the start, then one sample after each room";
    EXPECT_FALSE(s.died);

    BeginNewRun();
    EXPECT_EQ(s.RoomsEntered(), 0);
    EXPECT_EQ(s.floorsWalked, 0);
    EXPECT_TRUE(s.cardsGained.empty()) << "the starter deck is where a run begins, not a gain";
    EXPECT_TRUE(s.cardsRemoved.empty());
    EXPECT_EQ(s.damageDealt + s.damageTaken, 0);
    EXPECT_EQ(s.health, (std::vector<HealthSample>{{80, 80}}));
    for (const auto& e : w.Errors())
        if (e.rfind("无法加载卡牌: ", 0) != 0) ADD_FAILURE() << e;
}

TEST_F(RunStoryPlay, AfterTheClosingTextTheStartMenuComesTenSecondsAfterTheStoryIsTapped) {
    Open("ABC", 400);
    story().Begin({400, 400});
    w.Play(3.6);
    const auto route = Route();
    int deepest = 0;
    for (size_t i = 0; i < 4; ++i) {
        const auto [f, r] = route[i];
        deepest = std::max(deepest, map()->maxTopCount - f);
        ClickRoom(f, r);
        w.Play(1.3);
        if (Shown("RoomInBack")) ASSERT_NO_FATAL_FAILURE(PlayFight());
        else LeaveView();
        w.Play(0.3);
    }
    // The run ends as after the boss.
    map()->isCommonOrHard = 2;
    EventCenterMgr::GetInstance().EventTrigger("退出房间");
    ASSERT_TRUE(w.RunUntil([] { return Scene() == "GameOver"; }, 2));
    w.Play(1);
    EXPECT_EQ(Panel(), nullptr) << "not while the text is typed";
    ClickNamed("Background");  // the whole text at once
    ASSERT_TRUE(StoryArrives());
    ReadText* text = w.world().FindObjectOfType<ReadText>();
    EXPECT_EQ(text->gameOver->text, text->content);
    EXPECT_EQ(Panel()->GetControl<engine::Text>("FloorsValue")->text, std::to_string(deepest) + " 层");
    EXPECT_EQ(Panel()->GetControl<engine::Text>("RoomsValue")->text, "4 间");
    const std::string gained = Panel()->GetControl<engine::Text>("GainedValue")->text;
    EXPECT_EQ(gained.find(taken), std::string::npos) << gained << ": the card's own name, not its id";
    EXPECT_NE(gained, "无");
    EXPECT_EQ(Panel()->ChartPoints().size(), 6u) << "the start, four rooms and the room that ended the run";
    EXPECT_TRUE(testing_support::SavePicture("run-story-closing"));

    w.Play(20);
    EXPECT_EQ(Scene(), "GameOver") << "the story holds the way back";
    EXPECT_FALSE(text->isLeaving());
    ClickNamed("CloseBtn");
    w.Step();
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_TRUE(text->isLeaving());
    w.Play(9.8);
    EXPECT_EQ(Scene(), "GameOver");
    ASSERT_TRUE(w.RunUntil([] { return Scene() == "TestStartPanel"; }, 0.4));
    ASSERT_TRUE(w.RunUntil(MenuShown, 1));
    EXPECT_EQ(Panel(), nullptr) << "a won run's story was told at the closing text";
    for (const auto& e : w.Errors()) ADD_FAILURE() << e;
}

TEST_F(RunStoryPlay, BackFromADeathTheStartMenuShowsTheStoryOnceUntilATapOnIt) {
    Open("ABC", 80);
    auto& data = GameDataMgr::GetInstance();
    data.SetInitialHp(4);  // at the end of its strength: the first monster's blows kill
    story().Begin({4, 80});
    w.Play(3.6);
    ClickRoom(11, 0);
    w.Play(1.3);
    ASSERT_TRUE(Shown("RoomInBack"));
    Main* main = w.world().FindObjectOfType<Main>();
    ASSERT_TRUE(w.RunUntil(
        [&] {
            battle_script::PlanAndConfirm(main);
            return Scene() == "TestStartPanel";
        },
        120));
    ASSERT_TRUE(StoryArrives());
    EXPECT_FALSE(MenuShown()) << "the story takes the menu's place";
    const RunStory& story = GameDataMgr::GetInstance().runstory;
    EXPECT_TRUE(story.died);
    EXPECT_EQ(story.health, (std::vector<HealthSample>{{4, 80}, {0, 80}}));
    EXPECT_FLOAT_EQ(story.damageTaken, 4);
    EXPECT_EQ(Panel()->GetControl<engine::Text>("Result")->text, "倒在第 1 层，路还没有走完");
    EXPECT_EQ(Panel()->ChartPoints().size(), story.health.size());
    EXPECT_TRUE(testing_support::SavePicture("run-story-death"));

    // A tap anywhere on it, away from its button, closes it; the menu comes back.
    auto* backdrop = static_cast<engine::RectTransform*>(engine::GameObject::Find("Backdrop")->transform());
    engine::Vector3 c[4];
    backdrop->GetWorldCorners(c);
    ClickAt({c[0].x + 60, c[1].y - 60});
    ASSERT_TRUE(w.RunUntil(MenuShown, 1));
    EXPECT_EQ(Panel(), nullptr);

    w.LoadScene("TestStartPanel");
    ASSERT_TRUE(w.RunUntil(MenuShown, 1));
    w.Step(3);
    EXPECT_EQ(Panel(), nullptr) << "a death's story is shown once";
}

}  // namespace
