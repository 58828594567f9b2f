// The room's monsters: reading the encounter, spawning them one after another, the death of one
// bringing the next, and the end of the room's fight.
#include <algorithm>
#include <functional>
#include <set>

#include "game/combatants/MonsterFixture.h"

namespace {

// Puts three plain monsters, E1 to E3, at the disposal of each test. A test describes a room,
// makes a spawner directly or through a whole battle, and then sets health to zero to drive the
// spawner from one monster to the next, watching events through counters.
class MonsterGenerateMgrTest : public MonsterTest {
protected:
    MonsterGenerateMgrTest() {
        for (const char* name : {"E1", "E2", "E3"}) MonsterTemplate({.name = name, .groups = {{}}});
    }
    // A spawner made on its own object, as the battle screen makes it.
    MonsterGenerateMgr* Spawner() { return engine::GameObject::Create("Spawner")->AddComponent<MonsterGenerateMgr>(); }
    // Counts how often an event is raised from now on. Each count lives in its own heap
    // allocation, because the listener keeps the raw pointer and a plain vector of ints would move
    // its elements when it grows.
    int* Counter(const char* eventName) {
        counters_.push_back(std::make_unique<int>(0));
        int* n = counters_.back().get();
        // The key uses the number of counters so far, "count1", then "count2", so that two
        // counters on the same event and owner stay apart.
        EventCenterMgr::GetInstance().AddEventListener(eventName, &owner_, "count" + std::to_string(counters_.size()), [n] { ++*n; });
        return n;
    }
    // Turns templates into names for comparison; a null template shows up as "null" instead of
    // being dereferenced.
    static std::vector<std::string> Names(const std::vector<std::shared_ptr<engine::Template>>& tpls) {
        std::vector<std::string> out;
        for (const auto& t : tpls) out.push_back(t ? t->name : "null");
        return out;
    }

private:
    std::vector<std::unique_ptr<int>> counters_;
    // Only its address matters, as the listeners' owner; the value is never read.
    int owner_ = 0;
};

TEST_F(MonsterGenerateMgrTest, MonstersComeInGroupOrderEachAfterTheLastDiedAndTheLastEndsTheRoom) {
    BuildMonsterBattle();
    // Positions count from 1, so {2, 3} means E2 and then E3, and E1 must not appear.
    CommonRoom({"E1", "E2", "E3"}, {2, 3});
    int* fills = Counter("怪物填充卡组");
    int* over = Counter("怪物消失完毕");
    // A fractional health shows how the run stores it at the room's end: 57.6 is cut to 57, not
    // rounded to 58.
    player->SetCurHealth(57.6f);
    OpenBattle();
    Monster* first = Active();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject()->name, "E2");
    w.Step(3);
    EXPECT_EQ(*fills, 1);  // the controller's, after the deal: the first monster brings none of its own

    // Turned on by hand so that the death can be seen to turn it off.
    clock->executeTimeCount = true;
    first->SetCurHealth(0);
    w.Step(1);
    EXPECT_TRUE(w.Logged("怪物 E2 死亡"));
    EXPECT_FALSE(clock->executeTimeCount);
    EXPECT_EQ(Active(), nullptr);  // a frame with no monster
    EXPECT_FALSE(clock->isEnemyDie);
    w.Step(1);
    Monster* second = Active();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->gameObject()->name, "E3");
    EXPECT_TRUE(clock->isEnemyDie);
    EXPECT_EQ(*fills, 1);
    w.Step(1);
    EXPECT_EQ(*fills, 2);  // one frame after the second monster came
    EXPECT_EQ(*over, 0);

    second->SetCurHealth(0);
    // As with the first death, one frame handles the dying monster and the next looks for a
    // successor. There is none, so the room ends there.
    w.Step(2);
    EXPECT_EQ(*over, 1);
    EXPECT_TRUE(w.Logged("本回合结束，所有怪物已消灭"));
    EXPECT_TRUE(clock->isOver);
    EXPECT_EQ(GameDataMgr::GetInstance().GetInitialHp(), 57);
    EXPECT_EQ(Active(), nullptr);
    EXPECT_TRUE(MonsterGenerateMgr::Instance->activeMonsters.empty());
    EXPECT_TRUE(w.Errors().empty());
}

TEST_F(MonsterGenerateMgrTest, OnlyTheMonsterNowFightingCountsItsDeath) {
    CommonRoom({"E1"}, {1});
    MonsterGenerateMgr* spawner = Spawner();
    container = engine::GameObject::Create("EnemyReadyContainer");
    // A monster the spawner never made its current one. Reporting its death must change nothing:
    // the object survives, no death is logged and E1 goes on fighting.
    auto* stray = engine::Instantiate(MonsterTpl("E2"))->GetComponent<Monster>();
    spawner->OnMonsterDeath(stray);
    w.Step(2);
    EXPECT_NE(stray->gameObject(), nullptr);
    EXPECT_FALSE(w.Logged("死亡"));
    EXPECT_EQ(spawner->currentActiveMonster->gameObject()->name, "E1");
}

// Feeds damaged encounter data to the spawner, one fault per case, and compares both the logged
// line and the monsters left to fight. Where nothing usable remains, the fight must end at once
// and not wait for a monster that will not come.
TEST_F(MonsterGenerateMgrTest, CommonFillReportsBadDataAndFightsWhatIsLeft) {
    struct Case {
        const char* title;
        std::function<void(MapEncounterData&)> data;
        engine::LogType type;
        const char* line;
        std::vector<std::string> encounter;
    };
    // In the case with {0, 3, 9, 1} and three monsters, 0 lies below the first position and 9
    // beyond the last. Both are dropped, and 3 and 1 give E3 and E1 in the order listed.
    const std::vector<Case> cases = {
        {"no map", nullptr, engine::LogType::Error, "MapManager.Instance is null!", {}},
        {"no group order", [](MapEncounterData& d) { d.monsters.clear(); }, engine::LogType::Error,
         "Monsters list is null or empty!", {}},
        {"an entry that is not a number", [](MapEncounterData& d) { d.monsters = {"x1"}; }, engine::LogType::Error,
         "Failed to parse monster index: x1", {}},
        {"group 0", [](MapEncounterData& d) { d.monsters = {"0"}; }, engine::LogType::Error, "Invalid commonIndex: 0", {}},
        {"a group past the last", [](MapEncounterData& d) { d.monsters = {"2"}; }, engine::LogType::Error,
         "Invalid commonIndex: 2", {}},
        {"a group without its list", [](MapEncounterData& d) { d.commonData[0].enemyIndex.clear(); },
         engine::LogType::Warning, "Enemy index list is null", {}},
        {"a zero and a position past the monsters are skipped",
         [](MapEncounterData& d) { d.commonData[0].enemyIndex = {0, 3, 9, 1}; }, engine::LogType::Error,
         "Invalid enemy index: 0", {"E3", "E1"}},
        {"a cursor of -1 reads the last entry",
         [](MapEncounterData& d) { d.monsters = {"x", " 1 "};
             // With two entries, -1 is pulled to the last one. Its text " 1 " is read as group 1
             // despite the spaces, and the log repeats it as written. Reading the first entry,
             // "x", would have failed to parse.
             d.CurrentMonsterIndex = -1; }, engine::LogType::Log,
         "现在应该在哪个怪物房 1 ", {"E1", "E2"}},
        {"a cursor past the end reads the last entry",
         [](MapEncounterData& d) { d.monsters = {"x", "1"};
             // Index 7 with two entries also ends on the last. The logged line counts positions
             // from 0, so position 1 of {1, 2} holds 2.
             d.CurrentMonsterIndex = 7; }, engine::LogType::Log,
         "enemyIndices的第1个索引为2", {"E1", "E2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // Each case starts again from a sound room, so the damage done by one does not reach the
        // next.
        encounter = {};
        CommonRoom({"E1", "E2", "E3"}, {1, 2});
        if (c.data) c.data(encounter);
        MapEncounterData::Current = c.data ? &encounter : nullptr;
        // Must be registered before the spawner is made: with an empty encounter the event is
        // raised while the component is being added, before any frame runs.
        int* over = Counter("怪物消失完毕");
        w.ClearLog();
        MonsterGenerateMgr* spawner = Spawner();
        EXPECT_EQ(Names(spawner->monsterPrefabs), c.encounter);
        const auto lines = w.Lines(c.type);
        EXPECT_NE(std::find(lines.begin(), lines.end(), c.line), lines.end());
        // An empty encounter ends the fight at once.
        EXPECT_EQ(*over, c.encounter.empty() ? 1 : 0);
        // Destruction takes effect later, so the spawner's list can still be read here to remove
        // its monsters. The frame that follows clears them before the next case.
        engine::Destroy(spawner->gameObject());
        for (auto& m : spawner->activeMonsters)
            if (m) engine::Destroy(m->gameObject());
        w.Step(1);
    }
}

// Covers the two settlements at a room's end. With a maximum of 81, half is 81 / 2 = 40 in whole
// numbers, so a recorded B_026 is passed on at 40 health and not at 39. Three stacks of bleeding
// take the maximum from 81 to 78.
TEST_F(MonsterGenerateMgrTest, RoomEndRecordsB026AtHalfHealthAndPaysConbleeding) {
    struct Case {
        bool recorded;
        float health;
        int bleeding;
        bool switches;
        int maxHp;
    };
    const std::vector<Case> cases = {
        {true, 40, 0, true, 81}, {true, 39, 0, false, 81}, {false, 81, 0, false, 81}, {false, 60, 3, false, 78}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.recorded << " " << c.health << " " << c.bleeding);
        auto& data = GameDataMgr::GetInstance();
        data.SetMaxHp(81);
        data.SetInitialHp(81);
        auto* playerObject = engine::GameObject::Create("Player");
        playerObject->SetTag("Player");
        player = playerObject->AddComponent<Player>();
        w.Step(1);
        player->SetCurHealth(c.health);
        if (c.recorded) player->changeRoomEffectCard = {"B_026"};
        if (c.bleeding) player->AddOrIncreaseBuff("buff_conbleeding", c.bleeding);
        std::vector<std::pair<std::string, int>> switched;
        EventCenterMgr::GetInstance().AddEventListener<std::pair<std::string, int>>(
            "切换房间", player, "rec", [&switched](const std::pair<std::string, int>& r) { switched.push_back(r); });

        encounter = {};
        CommonRoom({"E1"}, {1});
        MonsterGenerateMgr* spawner = Spawner();
        w.Step(1);  // the monster starts at full health
        spawner->currentActiveMonster->SetCurHealth(0);
        w.Step(2);
        using Records = std::vector<std::pair<std::string, int>>;
        const Records expected = c.switches ? Records{{"B_026", 1}} : Records{};
        EXPECT_EQ(switched, expected);
        // The record line is logged whenever the card was noted, even when health is too low for
        // the switch event; the list of noted cards is emptied in both cases.
        EXPECT_EQ(w.Logged("记录026卡"), c.recorded);
        EXPECT_TRUE(player->changeRoomEffectCard.empty());
        EXPECT_EQ(data.GetMaxHp(), c.maxHp);
        EXPECT_EQ(data.GetInitialHp(), static_cast<int>(c.health));
        engine::Destroy(spawner->gameObject());
        engine::Destroy(playerObject);
        w.Step(1);
        // Removes this case's record line, which would otherwise count for the next one.
        w.ClearLog();
    }
}

// A flight ends the room as its last death would, in the same order: the B_026 record, the
// bleeding, "怪物消失完毕" once, the player's health kept, the fight over. The monster behind the one
// that fled is never met.
TEST_F(MonsterGenerateMgrTest, AFlightEndsTheRoomThroughTheRoomEnd) {
    BuildMonsterBattle();
    CommonRoom({"E1", "E2"}, {1, 2});
    auto& data = GameDataMgr::GetInstance();
    data.SetMaxHp(80);
    std::vector<std::string> order;
    auto& events = EventCenterMgr::GetInstance();
    events.AddEventListener<std::pair<std::string, int>>("切换房间", player, "rec",
                                                         [&](const std::pair<std::string, int>&) { order.push_back("切换房间"); });
    events.AddEventListener("怪物消失完毕", player, "rec", [&] {
        // The text is put together at the moment the event is raised. "max 78" therefore proves
        // that the bleeding, 80 - 2, was paid before it, and the missing " over" that the clock
        // was not yet marked as finished.
        order.push_back("怪物消失完毕 max " + std::to_string(data.GetMaxHp()) + (clock->isOver ? " over" : ""));
    });
    events.AddEventListener("逃跑了", player, "rec", [&] { order.push_back("逃跑了"); });
    Open();
    Monster* coward = Active();
    ASSERT_NE(coward, nullptr);
    // Above half of the maximum of 80, so the noted B_026 is passed on and its event appears in
    // the order.
    player->SetCurHealth(57.6f);
    player->changeRoomEffectCard = {"B_026"};
    player->AddOrIncreaseBuff("buff_conbleeding", 2);
    coward->AddOrIncreaseBuff("buff_intentiontoflee", 5);
    coward->SetCurHealth(10);
    ASSERT_TRUE(clock->planCard);
    w.Play(4.5);  // the whole flight, planning all along
    EXPECT_EQ(order, (std::vector<std::string>{"逃跑了", "切换房间", "怪物消失完毕 max 78"}));
    EXPECT_TRUE(clock->isOver);
    EXPECT_FALSE(clock->executeTimeCount);
    EXPECT_EQ(data.GetInitialHp(), 57);
    EXPECT_TRUE(player->changeRoomEffectCard.empty());
    EXPECT_EQ(Active(), nullptr);
    EXPECT_EQ(engine::GameObject::Find("E2"), nullptr);
    EXPECT_TRUE(MonsterGenerateMgr::Instance->activeMonsters.empty());
    // More time for a late second ending, from the flight or from a death, to show itself.
    w.Play(2);
    EXPECT_EQ(order.size(), 3u) << "nothing ends twice";
    EXPECT_TRUE(w.Errors().empty());
}

// What B_026 records at a room's end is paid when the next battle opens: the maximum health +3 on
// the player and in the run. A room left a point below half pays nothing at the next opening.
TEST_F(MonsterGenerateMgrTest, TheB026RecordIsPaidWhenTheNextBattleOpens) {
    BuildMonsterBattle();
    auto& data = GameDataMgr::GetInstance();
    data.SetMaxHp(81);
    data.SetInitialHp(81);
    // The player already exists when the run's maximum is changed, so its own copy is set to
    // match.
    player->maxHealth = 81;
    struct Room {
        float health;  // at the room's end
        int maxAfterNextOpening;
    };
    // The second room builds on the first: it starts with the maximum of 84 that the first one
    // earned, so its threshold is higher and the expected maximum stays at 84.
    for (const Room& room : {Room{40, 84}, Room{41, 84}}) {  // 81 / 2 = 40 pays; 84 / 2 = 42, and 41 does not
        SCOPED_TRACE(room.health);
        encounter = {};
        CommonRoom({"E1"}, {1});
        Open();
        player->changeRoomEffectCard = {"B_026"};
        player->SetCurHealth(room.health);
        Active()->SetCurHealth(0);
        w.Step(3);
        ASSERT_TRUE(clock->isOver);
        // Closes the finished battle, so that the next Open is a new opening, the point at which
        // the record is paid.
        EventCenterMgr::GetInstance().EventTrigger("退出战斗");
        w.Step(1);
        // Only lines from the next opening may count towards the check for the health bonus.
        w.ClearLog();
        Open();
        EXPECT_EQ(player->maxHealth, room.maxAfterNextOpening);
        EXPECT_EQ(data.GetMaxHp(), room.maxAfterNextOpening);
        EXPECT_EQ(w.Logged("加最大生命值3"), room.health == 40);
        EXPECT_TRUE(main->dontMoveBuff.empty());
        EventCenterMgr::GetInstance().EventTrigger("退出战斗");
        w.Step(1);
    }
}

// Six hard enemies make four encounters: H0, H1 and H2 alone, and H3 to H5 together. Four rooms
// giving four different sets means no repeat within a cycle, and the second cycle shows that the
// choice starts afresh once all are used.
TEST_F(MonsterGenerateMgrTest, HardRoomsUseEachOfTheFourEncountersOnceBeforeAnyAgain) {
    for (int i = 0; i < 6; ++i) {
        const std::string name = "H" + std::to_string(i);
        MonsterTemplate({.name = name, .groups = {{}}});
        encounter.hardEnemies.push_back(MonsterTpl(name));
    }
    encounter.isCommonOrHard = 1;
    for (int cycle = 0; cycle < 2; ++cycle) {
        std::set<std::vector<std::string>> encounters;
        for (int room = 0; room < 4; ++room) {
            MonsterGenerateMgr* spawner = Spawner();
            encounters.insert(Names(spawner->monsterPrefabs));
            // The list of encounters already met grows from 1 to 4 within a cycle and must be back
            // at 1 in the first room of the second.
            EXPECT_EQ(encounter.hasShowHardEnemy.size(), static_cast<size_t>(room + 1));
            engine::Destroy(spawner->gameObject());
            for (auto& m : spawner->activeMonsters) engine::Destroy(m->gameObject());
            w.Step(1);
        }
        EXPECT_EQ(encounters, (std::set<std::vector<std::string>>{{"H0"}, {"H1"}, {"H2"}, {"H3", "H4", "H5"}}));
    }
}

TEST_F(MonsterGenerateMgrTest, TheBossRoomFightsOneOfTheTwoBosses) {
    for (const char* name : {"B1", "B2"}) {
        MonsterTemplate({.name = name, .groups = {{}}});
        encounter.bossEnemies.push_back(MonsterTpl(name));
    }
    encounter.isCommonOrHard = 2;
    std::set<std::vector<std::string>> seen;
    // The boss is drawn at random, so twenty rooms are tried. If both are equally likely, the
    // chance of missing one is 2 / 2^20, about one in 500,000.
    for (int i = 0; i < 20; ++i) {
        MonsterGenerateMgr* spawner = Spawner();
        seen.insert(Names(spawner->monsterPrefabs));
        engine::Destroy(spawner->gameObject());
        for (auto& m : spawner->activeMonsters) engine::Destroy(m->gameObject());
        w.Step(1);
    }
    EXPECT_EQ(seen, (std::set<std::vector<std::string>>{{"B1"}, {"B2"}}));
}

TEST_F(MonsterGenerateMgrTest, ATemplateWithoutAMonsterStopsTheSpawning) {
    // A template that loads and has the enemy tag but no Monster component. The spawner logs this
    // and stops at position 0: it does not go on to E1, and no round is left active.
    root.Write("Prefabs/Monster/Statue.json", R"({ "name": "Statue", "tag": "Enemy", "rect": {} })");
    CommonRoom({"Statue", "E1"}, {1, 2});
    MonsterGenerateMgr* spawner = Spawner();
    EXPECT_TRUE(w.Logged("怪物预制体 Statue 没有Monster组件"));
    EXPECT_EQ(spawner->currentActiveMonster, nullptr);
    EXPECT_EQ(spawner->currentMonsterIndex, 0);
    EXPECT_FALSE(spawner->isRoundActive);
}

}  // namespace
