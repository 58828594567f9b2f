// The map scene as a player meets it: the map of a seed, its introductory scroll, rooms entered by
// clicks, battles fought and left, the way back from the other rooms, and a whole walk to the end.
#include <map>
#include <set>

#include "engine/core/Input.h"
#include "engine/core/SceneManager.h"
#include "engine/render/LineRenderer.h"
#include "game/framework/UIManager.h"
#include "game/map/HidePanelSlowly.h"
#include "game/map/LoopEffect.h"
#include "game/map/PanelShowController.h"
#include "game/map/ReadText.h"
#include "game/map/MapSceneFixture.h"

namespace {

// Walks the twelve floors of six rooms and holds the layout, the scene's grid and the drawn lines
// against each other. A cell the layout leaves unset must be unset in the scene, and a set one
// must carry the same name; position and lines are checked only for placed cells.
TEST_F(MapSceneTest, TheMapOfABCStandsWhereItsCellsSayWithOneLinePerMove) {
    Open("ABC");
    ASSERT_NE(map(), nullptr);
    EXPECT_EQ(map()->seedName, "ABC");
    EXPECT_TRUE(w.Logged("最终seedId（模PRIME后）：548978688"));
    const MapLayout& m = *map()->layout();
    int lines = 0, moves = 0;
    for (int f = 0; f < 12; ++f)
        for (int r = 0; r < 6; ++r) {
            const MapLayout::Cell& c = m.cell(f, r);
            const RoomCell& cell = (*map()->RoomInGame[size_t(f)])[size_t(r)];
            if (!c.isSet()) {
                EXPECT_FALSE(cell.isSet());
                continue;
            }
            EXPECT_EQ(cell.name(), c.name) << f << " " << r;
            if (!c.placed) continue;
            const engine::Vector3 at = cell.object->transform()->localPosition();
            // Columns stand 220 apart around x = 0, so room 0 is at 220 * -2.5 = -550 and room 5
            // at 550. Floor 0 sits at x = 0 whatever its column.
            const float x = f == 0 ? 0 : 220 * (static_cast<float>(r) - 2.5f);
            EXPECT_NEAR(at.x, x, 1e-3) << f << " " << r;
            // Height grows with the floor number: floor 0 stands at 320 and floor 11 at 160 * 13 =
            // 2080, which is why a walk to the final room goes down.
            EXPECT_NEAR(at.y, 160 * static_cast<float>(f + 2), 1e-3) << f << " " << r;
            lines += static_cast<int>(cell.object->GetComponentsInChildren<engine::LineRenderer>(true).size());
            // Targets cover the whole grid, the room's own floor included, because sideways moves
            // are drawn as lines too.
            for (int q = 0; q < 12; ++q)
                for (int w2 = 0; w2 < 6; ++w2) moves += m.Move(f, r, q, w2);
        }
    // Replaced rooms keep their old object underneath with the lines it owns, so count the registry.
    int registered = 0;
    for (const auto& room : map()->roomS)
        if (room) registered += static_cast<int>(room->GetComponentsInChildren<engine::LineRenderer>(true).size());
    EXPECT_EQ(registered, moves);
    // The grid holds only the current object of a cell, so lines owned by a replaced room are
    // missing from this sum. It can fall short of the moves but must not exceed them.
    EXPECT_LE(lines, moves);
    EXPECT_EQ(Room(11, 0)->name, "11 0 Common");
    EXPECT_EQ(Room(0, 0)->name, "0 0 Boss");
    EXPECT_EQ((*map()->RoomInGame[11])[2].name(), "Empty") << "an empty cell keeps its marker";
    EXPECT_TRUE(w.Errors().empty());
}

// Checks what a seed decides besides the map: the stream of offered cards, the order of monster
// groups and the order of adventures. Ranges and shares are checked first, then ABC's exact
// opening values.
TEST_F(MapSceneTest, TheSeedFillsTheOfferedCardsAndTheRunSequences) {
    Open("ABC");
    auto& data = GameDataMgr::GetInstance();
    ASSERT_EQ(map()->weightedCards.size(), 300u);
    EXPECT_EQ(data.cardgroupdata.conunt, 300);
    std::map<int, int> byInterval;
    for (const auto& name : map()->weightedCards) {
        // Skips the two leading characters: "B_027" gives 27, which falls in the second interval.
        const int n = std::stoi(name.substr(2));
        ASSERT_TRUE(name.size() == 5 && n >= 5 && n <= 42) << name;
        // The intervals are 5 to 21, 22 to 33 and 34 to 42, expected at about 50, 40 and 10
        // percent of the 300 cards. The tolerances below leave room for the draw.
        ++byInterval[n <= 21 ? 1 : n <= 33 ? 2 : 3];
    }
    EXPECT_NEAR(byInterval[1], 150, 30);
    EXPECT_NEAR(byInterval[2], 120, 30);
    EXPECT_NEAR(byInterval[3], 30, 18);
    // The map read the whole stream once, so the next offer is the first card again.
    EXPECT_EQ(data.GetCard(), data.prefix + map()->weightedCards[0]);

    const auto& monsters = map()->monsters;
    ASSERT_EQ(monsters.size(), 10u);
    // The order repeats with a period of four, so entries 4 and 8 name the same group as entry 0.
    // With the set comparison below, this means the first four entries are a permutation of the
    // four groups.
    for (size_t i = 0; i < 10; ++i) EXPECT_EQ(monsters[i], monsters[i % 4]) << i;
    EXPECT_EQ(std::set<std::string>(monsters.begin(), monsters.end()), (std::set<std::string>{"001", "002", "003", "004"}));
    // Sorts a copy, so the map's own order stays as the seed made it.
    auto adventures = map()->adventureIds;
    std::sort(adventures.begin(), adventures.end());
    EXPECT_EQ(adventures, (std::vector<std::string>{"001", "002", "003", "004", "005", "006", "007", "008", "009"}));
    EXPECT_EQ(data.GetMonsterRoomCount(), 9);
    // The same name gives the same sequences (the generator is fixed); these are ABC's for good.
    EXPECT_EQ(std::vector<std::string>(map()->weightedCards.begin(), map()->weightedCards.begin() + 5),
              (std::vector<std::string>{"B_027", "B_025", "B_008", "B_014", "B_006"}));
    EXPECT_EQ(std::vector<std::string>(monsters.begin(), monsters.begin() + 4), (std::vector<std::string>{"004", "001", "003", "002"}));
}

// An empty seed name makes the map draw a name of its own, and the log line must show that same
// name so the run can be repeated.
TEST_F(MapSceneTest, ARandomSeedNameIsThirteenCapitalsAndDigitsAndIsLogged) {
    Open("");
    const std::string& name = map()->seedName;
    ASSERT_EQ(name.size(), 13u);
    for (char c : name) EXPECT_TRUE((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) << name;
    EXPECT_TRUE(w.Logged("生成新种子: " + name));
    EXPECT_NE(MapManager::GenerateRandomString13(), MapManager::GenerateRandomString13());
}

// The scroll position runs from 0 at the foot to 1 at the entrance. It is near 0.3 after one
// second, a pace that arrives after about 3.3 seconds. At 3.4 seconds the scroll is done but the
// cursor is still locked; by 3.6 it is free, which is why the other tests play 3.6 seconds before
// they click.
TEST_F(MapSceneTest, TheIntroScrollRisesFromTheFinalRoomToTheEntranceWithTheCursorLocked) {
    Open("ABC");
    EXPECT_FALSE(engine::Cursor::visible);
    EXPECT_EQ(engine::Cursor::lockState, engine::CursorLockMode::Locked);
    w.Play(1.0);
    EXPECT_NEAR(map()->scrollRect->verticalNormalizedPosition(), 0.3f, 0.03f);
    w.Play(2.4);
    EXPECT_FLOAT_EQ(map()->scrollRect->verticalNormalizedPosition(), 1.0f);
    EXPECT_FALSE(engine::Cursor::visible);
    w.Play(0.2);
    EXPECT_TRUE(engine::Cursor::visible);
    EXPECT_EQ(engine::Cursor::lockState, engine::CursorLockMode::None);
}

TEST_F(MapSceneTest, TheWheelAndADragScrollTheMap) {
    Open("ABC");
    w.Play(3.6);
    engine::ScrollRect* view = map()->scrollRect.get();
    engine::Input::QueuePointer({960, 500});
    engine::Input::QueueScroll({0, -3});
    w.Step(2);
    const float wheeled = view->verticalNormalizedPosition();
    EXPECT_LT(wheeled, 1.0f);
    // A drag upward from empty paper moves the map up, showing what lies below.
    engine::Input::QueuePointer({200, 300});
    w.Step();
    engine::Input::QueueKey(engine::KeyCode::Mouse0, true);
    w.Step();
    // The pointer moves 50 units a frame, so the view receives a drag and not one jump. The 400
    // units in all are about 0.32 of the 1260 units the fixture takes as the scroll range, so a
    // drop of 0.2 leaves slack.
    for (int y = 300; y <= 700; y += 50) {
        engine::Input::QueuePointer({200, static_cast<float>(y)});
        w.Step();
    }
    engine::Input::QueueKey(engine::KeyCode::Mouse0, false);
    w.Step();
    EXPECT_LT(view->verticalNormalizedPosition(), wheeled - 0.2f);
}

TEST_F(MapSceneTest, AClickOnATopRoomOpensTheBattle125SecondsLaterAndRaisesItOnce) {
    Open("ABC");
    w.Play(3.6);
    ClickRoom(9, 0);  // not reachable from outside
    w.Play(1.5);
    // Floor 12 is one above the top floor 11: the marker is still outside the grid, and the
    // refused click did not move it.
    EXPECT_EQ(marker()->NowFloor(), 12);
    EXPECT_FALSE(Shown("RoomInBack"));
    EXPECT_FALSE(Shown("HidenPanel")) << "a room that cannot be entered shows nothing";

    ClickRoom(11, 0);
    EXPECT_EQ(marker()->NowFloor(), 11);
    EXPECT_EQ(marker()->NowRoom(), 0);
    EXPECT_TRUE(Shown("HidenPanel")) << "the fade has begun";
    EXPECT_EQ(StatusBar(), nullptr) << "a monster room hides the status bar";
    EXPECT_EQ(map()->CurrentMonsterIndex, 8);
    // The two waits add up to 1.3 seconds and bracket the 1.25 second delay: nothing may be open
    // after the first, everything must be after the second.
    w.Play(1.15);
    EXPECT_FALSE(Shown("RoomInBack"));
    EXPECT_EQ(battles, 0);
    w.Play(0.15);
    EXPECT_TRUE(Shown("RoomInBack"));
    EXPECT_FALSE(Shown("Content"));
    EXPECT_FALSE(Shown("MapTop"));
    EXPECT_FALSE(Shown("HidenPanel")) << "the cover is gone before the room opens";
    EXPECT_EQ(battles, 1);
    // A further second with the room open shows that the battle event is not raised again.
    w.Play(1.0);
    EXPECT_EQ(battles, 1);
    // The room's first group is the monster order's entry 8.
    engine::GameObject* enemy = engine::GameObject::FindWithTag("Enemy");
    ASSERT_NE(enemy, nullptr);
    // Group names count from 1 while commonData counts from 0. For ABC, entry 8 equals entry 0,
    // "004", so the group is commonData[3] and its first enemy index gives the object's name.
    const int group = std::stoi(map()->monsters[8]);
    const int first = map()->commonData[size_t(group - 1)].enemyIndex[0];
    EXPECT_EQ(enemy->name, "M_N_" + std::to_string(first));
    EXPECT_EQ(marker()->NowPlayerInRoom(), Room(11, 0));
}

// Health of 400 gives the scripted player enough to outlast the fight. The test then checks that
// leaving undoes what entering did: the views swap back, the status bar returns and the health
// lost is carried into the run.
TEST_F(MapSceneTest, LeavingABattleShowsTheMapAndTheStatusBarAndRaisesTheBattlesEnd) {
    Open("ABC", 400);
    w.Play(3.6);
    ClickRoom(11, 0);
    w.Play(1.3);
    ASSERT_TRUE(WinBattle());
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(Shown("RoomInBack"));
    EXPECT_TRUE(Shown("Content"));
    EXPECT_TRUE(Shown("MapTop"));
    EXPECT_TRUE(Shown("MapButtom"));
    EXPECT_EQ(w.world().FindObjectOfType<Main>()->gamePanel, nullptr) << "the battle screen is closed";
    w.Step(2);
    EXPECT_NE(StatusBar(), nullptr);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Map");
    EXPECT_LT(GameDataMgr::GetInstance().GetInitialHp(), 400) << "the battle's health is the run's";
    // Within one refresh the rooms reachable from here pulse and the other top rooms stop.
    w.Play(3.1);
    const MapLayout& m = *map()->layout();
    for (int f = 10; f <= 11; ++f)
        for (int r = 0; r < 6; ++r) {
            engine::GameObject* room = Room(f, r);
            if (!room) continue;
            // The pulse must agree with what the marker can enter from (11, 0): the cells it has a
            // move to, and also a hidden room at (10, 1), which counts by proximity even without a
            // move.
            const bool reachable = m.Move(11, 0, f, r) || (f == 10 && r == 1 && m.cell(10, 1).name.find("yincang") != std::string::npos);
            EXPECT_EQ(room->GetComponent<LoopEffect>()->isPulsing(), reachable) << f << " " << r;
        }
}

TEST_F(MapSceneTest, TheShopsAndAdventuresExitButtonsLeadBackAndRaiseNoBattle) {
    Open("ABC", 400);
    w.Play(3.6);
    // ABC's hidden room sits at (10, 2), beside the top room (11, 1): entered by proximity.
    ASSERT_EQ(Room(10, 2)->name, "10 2 yincang SecretAdventure");
    ClickRoom(11, 1);
    w.Play(1.3);
    ASSERT_TRUE(WinBattle());
    w.Play(0.5);
    ClickRoom(10, 2);
    w.Play(1.3);
    EXPECT_TRUE(Shown("AdventureInBack"));
    EXPECT_EQ(battles, 1) << "an adventure raises no battle";
    EXPECT_TRUE(marker()->ReachEnd());
    LeaveView();
    EXPECT_TRUE(w.Logged("Exit Room"));
    EXPECT_FALSE(Shown("AdventureInBack"));
    EXPECT_TRUE(Shown("Content"));
    // Leaving an adventure raises the same exit event as leaving a battle, so exits reaches 2
    // while battles stays at 1.
    EXPECT_EQ(exits, 2);
    // Sideways out of the hidden room, and it cannot be entered a second time.
    const MapLayout& m = *map()->layout();
    // Takes the left neighbour if the layout has that move and the room exists, otherwise the
    // right one. The marker has to leave the hidden room before a second entry can be tried.
    const int side = m.Move(10, 2, 10, 1) && Room(10, 1) ? 1 : 3;
    ClickRoom(10, side);
    w.Play(1.3);
    // The neighbour may be a monster room or another kind, so the view that opened decides how to
    // leave it.
    if (Shown("RoomInBack")) ASSERT_TRUE(WinBattle());
    else LeaveView();
    w.Play(0.5);
    ClickRoom(10, 2);
    // Longer than the 1.25 second opening delay, so an entry wrongly accepted would be visible by
    // now.
    w.Play(1.5);
    EXPECT_EQ(marker()->NowFloor(), 10);
    EXPECT_EQ(marker()->NowRoom(), side);
    EXPECT_FALSE(Shown("AdventureInBack"));
}

TEST_F(MapSceneTest, WithoutACoverPictureARoomStillOpensOnTimeAndTheFaultIsLogged) {
    Open("ABC");
    w.Play(3.6);
    // Swaps the cover for an object that has no Image. The fade then cannot run, but the room must
    // open after the usual delay, so the opening may not depend on the fade finishing.
    HidePanelSlowly::Instance()->hidenPanel = Find("LineGate");
    ClickRoom(11, 0);
    EXPECT_EQ(w.Errors(), (std::vector<std::string>{"hidenPanel上没有Image组件！"}));
    w.Play(1.3);
    EXPECT_TRUE(Shown("RoomInBack"));
    EXPECT_EQ(battles, 1);
}

TEST_F(MapSceneTest, LeavingTheBossRoomFadesOutAndLoadsTheClosingScene) {
    Open("ABC");
    w.Play(3.6);
    // The value 2 marks the boss room. Setting it and raising the leave-room event by hand reaches
    // the ending without a fight.
    map()->isCommonOrHard = 2;
    EventCenterMgr::GetInstance().EventTrigger("退出房间");
    EXPECT_EQ(exits, 1);
    EXPECT_TRUE(Shown("HidenPanel"));
    // The waits of 0.4 and 0.2 seconds bracket the half-second fade: the Map scene is still active
    // after the first and gone after the second.
    w.Play(0.4);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Map") << "the fade takes half a second";
    w.Play(0.2);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "GameOver");
    EXPECT_EQ(StatusBar(), nullptr);
}

TEST_F(MapSceneTest, KeyNShowsTheEpisodesWithTheMapsDisplayAndKeyMTakesThemAway) {
    Open("ABC");
    w.Play(3.6);
    MapManager* before = map();
    // Press and release are given separate frames so that the key is seen going down and coming
    // up; the extra frame at the end lets the panel change take effect.
    auto press = [this](engine::KeyCode key) {
        engine::Input::QueueKey(key, true);
        w.Step();
        engine::Input::QueueKey(key, false);
        w.Step(2);
    };
    press(engine::KeyCode::N);
    EXPECT_TRUE(w.Logged("面板显示成功"));
    auto* controller = w.world().FindObjectOfType<PanelShowController>();
    engine::GameObject* display = controller->obj.get();
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->name, "MapManager");
    ASSERT_NE(display->GetComponent<MapInfoDisplay>(), nullptr);
    EXPECT_EQ(display->GetComponentInChildren<MapManager>(true), nullptr) << "a display, not a second map";
    EXPECT_EQ(map(), before);
    // A second map starting up would have drawn another 300 cards into the run, so the unchanged
    // count backs up the component check above.
    EXPECT_EQ(GameDataMgr::GetInstance().cardgroupdata.conunt, 300) << "the card stream was not filled again";
    w.Step(1);
    EXPECT_EQ(display->GetComponent<MapInfoDisplay>()->seedText->text, "地图种子：ABC");
    EXPECT_NE(UIManager::GetInstance().GetPanel<EpisodesInGamePanel>("Episodes In Game"), nullptr);
    press(engine::KeyCode::M);
    EXPECT_EQ(controller->obj, nullptr);
    EXPECT_EQ(w.world().FindObjectOfType<MapInfoDisplay>()->gameObject()->name, "SeedLabel") << "only the map's own label is left";
    EXPECT_EQ(UIManager::GetInstance().GetPanel<EpisodesInGamePanel>("Episodes In Game"), nullptr);
}

// A whole run on ABC's map: down a route of ordinary moves from the top floor, every room entered by
// a click and left as a player leaves it, until the boss falls and the closing text is typed.
TEST_F(MapSceneTest, AWholeWalkFromTheTopToTheBossEndsInTheClosingText) {
    Open("ABC", 400);
    // The deck the scripted player brings to a boss, so it wins the hard rooms and the boss too.
    auto& data = GameDataMgr::GetInstance();
    // Empties the deck first, so that what the player carries is the boss deck and not the boss
    // deck on top of the starting cards.
    data.ClearPlayerData();
    for (const auto& [name, count] : battle_script::BossDeck()) data.AddCardToPlayer(name, count);
    w.Play(3.6);
    const auto route = Route();
    // Twelve floors need at least twelve cells when none is skipped, and sideways moves can make
    // the route longer.
    ASSERT_GE(route.size(), 12u);
    ASSERT_EQ(route.back(), (std::pair<int, int>{0, 0}));
    for (const auto& [f, r] : route) {
        SCOPED_TRACE(testing::Message() << "room " << f << " " << r);
        ClickRoom(f, r);
        // Checked before any waiting, so a refused click stops the walk at the room that caused it
        // and not in a later battle.
        ASSERT_EQ(marker()->NowFloor(), f);
        ASSERT_EQ(marker()->NowRoom(), r);
        w.Play(1.3);
        if (Shown("RoomInBack")) {
            ASSERT_TRUE(WinBattle());
        } else {
            LeaveView();
        }
        // Floor 0 is the boss room, after which the map does not come back, so only higher floors
        // wait for it.
        if (f > 0) {
            ASSERT_TRUE(Shown("Content"));
            w.Play(0.3);
        }
    }
    EXPECT_EQ(map()->isCommonOrHard, 2);
    // The cover fades in for good, then the closing scene types its text.
    ASSERT_TRUE(w.RunUntil([] { return engine::SceneManager::GetActiveScene().name == "GameOver"; }, 3));
    w.Step(2);
    ReadText* story = w.world().FindObjectOfType<ReadText>();
    ASSERT_NE(story, nullptr);
    EXPECT_FALSE(story->content.empty());
    // Two seconds are enough for some text but not for all of it: the label is no longer empty and
    // typing is still going on.
    w.Play(2);
    EXPECT_FALSE(story->gameOver->text.empty());
    EXPECT_TRUE(story->isTyping());
    for (const auto& e : w.Errors()) ADD_FAILURE() << e;
}

}  // namespace
