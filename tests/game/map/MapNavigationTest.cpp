// The marker's moves on hand-made maps, the room kinds' set-up, the pulse, the closing text and the
// episode panel, each on a small world of its own.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/SceneManager.h"
#include "engine/resources/Template.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/map/LoopEffect.h"
#include "game/map/MapManager.h"
#include "game/map/PlayerMoveInMap.h"
#include "game/map/ReadText.h"
#include "game/map/RoomBase.h"
#include "support/AssetRoot.h"
#include "support/HeadlessWorld.h"
#include "tests/game/GameServices.h"
#include "tests/game/map/MapKinds.h"

namespace {

// The tests skip the full map scene: each builds a headless world, puts the component under test
// on hand-made objects, changes public fields or calls methods, runs frames with Step or Play, and
// reads the result back. The marker tests share a fixture in which a layout is edited first and
// then shown to the marker, because the cell objects take their names from the layout at that
// moment. The room and closing-text tests write their assets before the component that loads them
// is added.
constexpr int32_t kSeed = 8192;

// A marker on a twelve-floor map of common rooms whose only moves are the ones a test adds.
class MarkerTest : public ::testing::Test {
protected:
    testing_support::HeadlessWorld w;
    std::shared_ptr<MapLayout> layout;
    PlayerMoveInMap* marker = nullptr;

    MarkerTest() {
        game_test::ResetServices();
        // Eleven rows plus the final room's floor give top = 11 + 1 = 12, so the common rooms fill
        // floors 1 to 11. Craft never calls ConnectRooms, which is why the map starts without a
        // single move.
        layout = std::make_shared<MapLayout>(map_test::Craft(kSeed, std::vector<std::string>(11, "CCCCCC")));
        marker = engine::GameObject::Create("Player")->AddComponent<PlayerMoveInMap>();
        w.Step(1);
    }
    ~MarkerTest() override { game_test::ResetServices(); }

    // Adds the one-way move from (f, r) to (q, s). CreateLine drops it when an end is empty or
    // unset, or when the reverse move already exists, so the order of the two cells matters.
    void Move(int f, int r, int q, int s) { layout->CreateLine(f, r, q, s, f, r, q, s); }
    // Turns a cell into the hidden room, slot 6 of Kinds(). It must run before Show, which copies
    // the cell's name onto its object.
    void Hide(int f, int r) { layout->GenerateRoom(f, r, 6, 0, "yincang"); }
    // The marker's view of the map: the layout and one object per cell, named as the layout names it.
    void Show() {
        // The layout is shared with the marker, not copied, so the marker and the test look at the
        // same moves.
        marker->doubleArriveData = layout;
        marker->roomInGamePublic.clear();
        for (int f = 0; f < layout->top(); ++f) {
            auto row = std::make_shared<std::vector<RoomCell>>(6);
            // A cell that was never placed keeps a null object. On floor 0 Craft places only room
            // 0, yet the row still has six entries, so a room number is always a valid index.
            for (int r = 0; r < 6; ++r)
                if (layout->cell(f, r).placed) (*row)[size_t(r)].object = engine::GameObject::Create(layout->cell(f, r).name);
            marker->roomInGamePublic.push_back(row);
        }
    }
    // Does what a click on a room does, without a pointer: the name sets the target, then
    // CheckReach decides and, if it agrees, moves the marker there. The kind in the name is
    // "Common" even for a hidden or final room, since only the two numbers are read.
    bool Click(int f, int r) {
        marker->UpdateRoomInfo(std::to_string(f) + " " + std::to_string(r) + " Common");
        return marker->CheckReach();
    }
    // Places the marker directly, with no test of reach, so a case can start anywhere.
    void StandOn(int f, int r) {
        marker->nowFloor = f;
        marker->nowRoom = r;
    }
};

TEST_F(MarkerTest, FromOutsideOnlyATopFloorRoomCanBeEntered) {
    Show();
    // Floor 12 is one past the top floor 11 and means that the marker is still outside the map. A
    // refused click has to leave it there.
    ASSERT_EQ(marker->NowFloor(), 12);
    EXPECT_FALSE(Click(10, 0));
    EXPECT_FALSE(Click(0, 0));
    EXPECT_EQ(marker->NowFloor(), 12);
    EXPECT_TRUE(Click(11, 4));
    EXPECT_EQ(marker->NowFloor(), 11);
    EXPECT_EQ(marker->NowRoom(), 4);
}

TEST_F(MarkerTest, AMapWhoseTopFloorIsAllEmptyIsEnteredOnTheFloorBelow) {
    // Slot 4 is the empty kind. With all of floor 11 empty the entrance drops to floor 10, and the
    // old top floor no longer lets the marker in.
    for (int r = 0; r < 6; ++r) layout->GenerateRoom(11, r, 4, 0);
    Show();
    EXPECT_EQ(layout->EntranceFloor(), 10);
    EXPECT_FALSE(Click(11, 2));
    EXPECT_TRUE(Click(10, 2));
}

TEST_F(MarkerTest, FromARoomOnlyItsMovesLeadOn) {
    Move(5, 2, 4, 2);
    Move(5, 2, 4, 3);
    Show();
    StandOn(5, 2);
    // (4, 1) is diagonally below (5, 2) just as (4, 3) is, but no move leads to it: being next to
    // a room is not enough.
    EXPECT_FALSE(Click(4, 1));
    EXPECT_EQ(marker->NowRoom(), 2);
    marker->UpdateRoomInfo("4 3 Common");
    EXPECT_TRUE(marker->LoopCheckReach());
    EXPECT_EQ(marker->NowFloor(), 5) << "the pulse's test moves nothing";
    EXPECT_TRUE(Click(4, 3));
    EXPECT_EQ(marker->NowFloor(), 4);
    EXPECT_EQ(marker->NowRoom(), 3);
}

TEST_F(MarkerTest, TheHiddenRoomIsEnteredOnceFromAnyNeighbour) {
    // No move is added to this map, so each entry below is granted only because the marker stands
    // beside the hidden room.
    Hide(6, 4);
    Show();
    // One neighbour diagonally above, one on the same floor and one straight below.
    for (auto [f, r] : {std::pair{7, 5}, std::pair{6, 3}, std::pair{5, 4}}) {
        SCOPED_TRACE(testing::Message() << f << " " << r);
        // Both flags outlive an entry, so without this reset the second and third neighbours would
        // be refused.
        marker->isReachEnd = marker->nowReachEnd = false;
        StandOn(f, r);
        EXPECT_TRUE(Click(6, 4));
        EXPECT_TRUE(marker->ReachEnd());
        // The first entry moved the marker into the hidden room; it goes back so that the refusal
        // comes from the same starting place.
        StandOn(f, r);
        EXPECT_FALSE(Click(6, 4)) << "never a second time";
    }
    // With the flags cleared, distance is the only thing left that can refuse: 8 - 6 = 2 floors.
    marker->isReachEnd = marker->nowReachEnd = false;
    StandOn(8, 4);
    EXPECT_FALSE(Click(6, 4)) << "two floors away is not beside it";
    // RefreshMapData forgets the entry and the cached map, not that the room was found.
    StandOn(6, 3);
    ASSERT_TRUE(Click(6, 4));
    marker->RefreshMapData();
    EXPECT_TRUE(marker->ReachEnd());
    EXPECT_FALSE(marker->nowReachEnd);
    EXPECT_EQ(marker->doubleArriveData, nullptr);
}

TEST_F(MarkerTest, RoomNamesAreReadPieceByPiece) {
    struct Case {
        const char* name;
        int floor, room;
    };
    // No row expects a 9, so the first name has to set both numbers.
    marker->nextRoomFloor = marker->nextRoom = 9;
    // The rows build on each other: a piece that cannot be read leaves the value of the row
    // before. "7" has no second piece and changes nothing, "x 5 Hard" keeps floor 3 and sets room
    // 5, the double space in "1  2" makes the second piece empty so room 4 stays, and "+3" is not
    // taken as a number. Reordering the rows changes the expected values.
    for (const Case& c : {Case{"3 2 Shore", 3, 2}, Case{"7", 3, 2}, Case{"x 5 Hard", 3, 5}, Case{"6 4 yincang Secret", 6, 4},
                          Case{"AntLine(Clone)", 6, 4}, Case{"1  2", 1, 4}, Case{"-2 +3", -2, 4}}) {
        marker->UpdateRoomInfo(c.name);
        EXPECT_EQ(marker->nextRoomFloor, c.floor) << c.name;
        EXPECT_EQ(marker->nextRoom, c.room) << c.name;
    }
}

TEST_F(MarkerTest, APulseStartsOnceAndStopsBackAtFullAlphaAndSize) {
    auto* room = engine::GameObject::Create("3 2 Common");
    // The transform is replaced before the child is made, because the child is given
    // room->transform() as its parent.
    room->ReplaceTransform(std::make_unique<engine::RectTransform>());
    auto* picture = engine::GameObject::Create("Image", room->transform());
    picture->ReplaceTransform(std::make_unique<engine::RectTransform>());
    auto* image = picture->AddComponent<engine::Image>();
    // The pulse sits on the room, but the alpha and scale it changes belong to the child picture.
    auto* pulse = room->AddComponent<LoopEffect>();
    pulse->StartLoop();
    pulse->StartLoop();
    w.Play(1.5);  // one way: faded and grown
    EXPECT_NEAR(image->color.a, 0.75f, 0.02f);
    EXPECT_NEAR(picture->transform()->localScale().x, 1.2f, 0.01f);
    w.Play(1.5);  // and back, with one pair of tweens only
    EXPECT_NEAR(image->color.a, 1.0f, 0.02f);
    EXPECT_NEAR(picture->transform()->localScale().x, 1.0f, 0.01f);
    // Stops 0.7 s into the next round, away from both ends of the fade, so the exact values below
    // can only come from StopLoop putting them back.
    w.Play(0.7);
    pulse->StopLoop();
    EXPECT_FALSE(pulse->isPulsing());
    EXPECT_EQ(image->color.a, 1.0f);
    EXPECT_EQ(picture->transform()->localScale(), engine::Vector3::one());
}

// The marker stands on its room every frame, whatever moved since the last: the map under it, the
// marker itself, a parent of the marker's beside the map, the room it stands on, the place it waits at.
TEST_F(MarkerTest, TheMarkerFollowsItsRoomWhateverMoved) {
    auto make = [](const char* name, engine::Transform* parent, engine::Vector3 at) {
        engine::Transform* t = engine::GameObject::Create(name, parent)->transform();
        t->SetLocalPosition(at);
        return t;
    };
    // Gathers what the changes touch, so that the lambdas need no captures and fit in a plain
    // function pointer.
    struct Map {
        PlayerMoveInMap* marker;
        engine::Transform *content, *second, *holder;
    };
    // The offset and the half scale make world and local positions differ: the first room's local
    // (-300, 40) lies at x = 10 - 150 = -140 and y = 20 + 50 + 20 = 90. A marker that copied local
    // positions would miss it.
    engine::Transform* canvas = make("Canvas", nullptr, {10, 20, 0});
    canvas->SetLocalScale({0.5f, 0.5f, 1});
    engine::Transform* content = make("Content", canvas, {0, 100, 0});
    engine::Transform* first = make("11 0 Common", content, {-300, 40, 0});
    Map m{marker, content, make("10 1 Common", content, {200, -60, 0}), make("Holder", nullptr, {0, 0, 0})};
    engine::Transform* pin = marker->transform();
    // The marker is a sibling of Content, not its child, so scrolling the map does not carry it
    // along.
    pin->SetParent(canvas, false);
    // The changes run in this order on the same objects and add up: moving the holder matters only
    // once the marker is under it, and the waiting place counts only after the room is taken away.
    const struct {
        const char* name;
        void (*change)(Map&);
    } kChanges[] = {
        {"the map scrolled", [](Map& m) { m.content->SetLocalPosition({0, -250, 0}); }},
        {"the marker moved away", [](Map& m) { m.marker->transform()->SetLocalPosition({5, 5, 0}); }},
        {"the marker put under a holder", [](Map& m) { m.marker->transform()->SetParent(m.holder); }},
        {"the holder moved", [](Map& m) { m.holder->SetLocalPosition({70, -30, 0}); }},
        {"another room", [](Map& m) { m.marker->nowPlayerInRoom = m.second->gameObject(); }},
        {"the room moved", [](Map& m) { m.second->SetLocalPosition({210, -80, 0}); }},
        {"no room", [](Map& m) { m.marker->nowPlayerInRoom = nullptr; }},
        {"another waiting place", [](Map& m) { m.marker->oriPos = {1, 2, 0}; }},
    };
    marker->nowPlayerInRoom = first->gameObject();
    w.Step(2);
    for (const auto& c : kChanges) {
        c.change(m);
        w.Step(1);
        engine::GameObject* room = marker->NowPlayerInRoom();
        // Without a room the marker waits at oriPos, which is compared as a world position.
        const engine::Vector3 want = room ? room->transform()->position() : marker->oriPos;
        const engine::Vector3 at = pin->position();
        EXPECT_NEAR(at.x, want.x, 1e-3f) << c.name;
        EXPECT_NEAR(at.y, want.y, 1e-3f) << c.name;
        // A second frame in which nothing changed must not shift the marker, so an offset that is
        // added again each frame would show here.
        w.Step(1);
        EXPECT_NEAR(pin->position().x, at.x, 1e-6f) << c.name << ": and stays";
    }
}

TEST(CommonRoom, EntryStepsTheGroupCursorBackAndWraps) {
    game_test::ResetServices();
    // Declared before the world, so the asset files outlast everything that loads from them.
    AssetRoot root;
    root.Write("UI/Canvas2.json", R"({ "name": "Canvas2", "rect": {}, "components": [ { "type": "Canvas" } ],
        "children": [ { "name": "Bot", "rect": {} }, { "name": "Mid", "rect": {} }, { "name": "Top", "rect": {} }, { "name": "System", "rect": {} } ] })");
    root.Write("UI/EventSystem.json", R"({ "name": "EventSystem", "components": [ { "type": "EventSystem" } ] })");
    root.Write("UI/PlayerStatusBar.json", R"({ "name": "PlayerStatusBar", "rect": {}, "components": [ { "type": "PlayerStatusBar" } ] })");
    testing_support::HeadlessWorld w;
    // The seed name is static: it is set just for adding the component and cleared at once, so it
    // does not leak into later tests.
    MapManager::runSeedName = "ABC";
    auto* map = engine::GameObject::Create("MapManager")->AddComponent<MapManager>();
    MapManager::runSeedName.clear();
    // Group 1 has one monster and group 2 has none; there is no group 3.
    map->commonData = {CommonData{1, {1}, 0}, CommonData{2, {}, 0}};
    auto* room = engine::GameObject::Create("2 0 Common")->AddComponent<CommonRoom>();
    struct Case {
        std::vector<std::string> monsters;
        int cursor;
        int after;
    };
    // Ten entries: the first room reads entry 8; entry 0 wraps to 9; an entry that is no number
    // steps on; an entry of a group without monsters (2) or past the groups (3) holds the cursor.
    const std::vector<std::string> ten(10, "001");
    // A cursor outside the ten entries, whether -1 or 12, ends at 8. With no entries at all the
    // cursor is left alone, even at 4.
    for (const Case& c : {Case{ten, -1, 8}, Case{ten, 0, 9}, Case{ten, 12, 8}, Case{{"x", "001"}, 0, 1},
                          Case{{"001", "002"}, 1, 1}, Case{{"003"}, 0, 0}, Case{{}, 4, 4}}) {
        map->monsters = c.monsters;
        map->CurrentMonsterIndex = c.cursor;
        // Starts from the boss room's value, so the 0 checked below must have been written by this
        // entry, also in the rows where the cursor holds.
        map->isCommonOrHard = 2;
        room->GetInRoom();
        EXPECT_EQ(map->CurrentMonsterIndex, c.after) << c.cursor << " of " << c.monsters.size();
        EXPECT_EQ(map->isCommonOrHard, 0);
    }
    auto* hard = room->gameObject()->AddComponent<HardRoom>();
    hard->GetInRoom();
    EXPECT_EQ(map->isCommonOrHard, 1);
    room->gameObject()->AddComponent<BossRoom>()->GetInRoom();
    EXPECT_EQ(map->isCommonOrHard, 2);
    // The unreadable, empty and unknown groups above are ordinary input and must not log an error.
    EXPECT_TRUE(w.Errors().empty());
    game_test::ResetServices();
}

// The closing text on a small asset root: a text of 30 letters, typed at 0.1 s each.
class ClosingTextTest : public ::testing::Test {
protected:
    AssetRoot root;
    testing_support::HeadlessWorld w;
    ReadText* story = nullptr;
    engine::Text* label = nullptr;

    // The text file is written before the component exists, and the label is assigned before the
    // first frame runs.
    void Open() {
        root.Write("GameOver.txt", "山河图上走一程，遇见的妖怪与集市都化作墨迹，剑客收剑回望了。");
        auto* go = engine::GameObject::Create("Story");
        go->ReplaceTransform(std::make_unique<engine::RectTransform>());
        label = go->AddComponent<engine::Text>();
        story = go->AddComponent<ReadText>();
        story->gameOver = label;
        w.Step(1);
    }
};

TEST_F(ClosingTextTest, ThirtyLettersAreTypedInThreeSecondsAndTheStartMenuIsAskedForTenSecondsLater) {
    Open();
    // Sizes count bytes: each of these letters takes three in UTF-8, so 30 letters are 90 bytes.
    ASSERT_EQ(story->content.size(), 30u * 3);
    // The first letter appears at once and one more every 0.1 s, so 1.45 s gives 1 + 14 = 15.
    // Stopping between two letters keeps the count clear of frame rounding.
    w.Play(1.45);
    EXPECT_EQ(label->text.size(), 15u * 3);
    w.Play(1.6);
    EXPECT_EQ(label->text, story->content);
    EXPECT_FALSE(story->isTyping());
    // 1.45 + 1.6 + 9.8 = 12.85 s is still too early; the 0.3 s that follow pass the mark.
    w.Play(9.8);
    EXPECT_FALSE(w.Logged("TestStartPanel"));
    w.Play(0.3);
    EXPECT_TRUE(w.Logged("要回到开始场景\"TestStartPanel\"，但它还不存在"));
}

TEST_F(ClosingTextTest, TypingAgainStartsFromAnEmptyLabelAndATapShowsItAll) {
    Open();
    w.Play(1.0);
    // Called while the first typing is still running. If that one went on as well, more than the 1
    // + 5 = 6 letters expected after 0.55 s would show.
    story->StartTyping();
    EXPECT_EQ(label->text, "山") << "from an empty label: only the first letter, typed at once";
    w.Play(0.55);
    EXPECT_EQ(label->text.size(), 6u * 3);
    story->ShowAllText();
    EXPECT_EQ(label->text, story->content);
    EXPECT_FALSE(story->isTyping());
    w.Play(5);
    EXPECT_EQ(label->text, story->content) << "the typing does not go on";
    w.Play(5.1);
    EXPECT_TRUE(w.Logged("TestStartPanel")) << "ten seconds after the tap";
}

}  // namespace
