// The map's rules without scene objects: kinds and ids from the seed, the passes of moves, the special
// rooms, the dead-end repair, and a check of reachability over many seeds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "game/map/MapLayout.h"
#include "game/map/MapManager.h"
#include "tests/game/map/MapKinds.h"

namespace {

using map_test::Craft;
using map_test::Kinds;
using Cell = std::pair<int, int>;

constexpr int32_t kAbc = 548978688;  // the seedId of "ABC", a multiple of 8192

// Every move of the layout as ((f, r), (q, w)).
std::set<std::pair<Cell, Cell>> Moves(const MapLayout& m) {
    std::set<std::pair<Cell, Cell>> out;
    for (int f = 0; f < m.top(); ++f)
        for (int r = 0; r < MapLayout::kRooms; ++r)
            for (int q = 0; q < m.top(); ++q)
                for (int w = 0; w < MapLayout::kRooms; ++w)
                    if (m.Move(f, r, q, w)) out.insert({{f, r}, {q, w}});
    return out;
}

TEST(MapLayout, SeedABCGivesTheWrittenIdsAndKindSlots) {
    EXPECT_EQ(MapManager::SeedNameHash("ABC"), 548978688);
    EXPECT_EQ(MapManager::SeedIdOf("ABC"), kAbc);
    MapLayout m(kAbc, Kinds());
    m.Generate();
    const std::vector<int> floor1 = {-714110454, -29894084, 795300054, 352423043, 745915058, 590265088};
    for (int r = 0; r < 6; ++r) {
        EXPECT_EQ(m.IdInGame(1, r), floor1[size_t(r)]) << r;
        EXPECT_EQ(m.cell(1, r).slot, 2) << "every cell of floor 1 is a shop";
    }
    // The kind formula before the floor rules: what floor 2 uses, and what floor 11 draws.
    auto slots = [&m](int f) {
        std::vector<int> out;
        for (int r = 0; r < 6; ++r)
            out.push_back(MapLayout::KindFormula(r > 0 ? m.IdInGame(f, r - 1) : m.IdInGame(f - 1, 0), f, r));
        return out;
    };
    EXPECT_EQ(slots(2), (std::vector<int>{2, 3, 3, 3, 0, 3}));
    EXPECT_EQ(slots(11), (std::vector<int>{3, 1, 4, 4, 1, 0}));
    // The top floor keeps its empty cells (slot 4) and makes every other cell the default room.
    for (int r = 0; r < 6; ++r) EXPECT_EQ(m.cell(11, r).slot, r == 2 || r == 3 ? 4 : 0) << r;
    EXPECT_EQ(m.cell(0, 0).name, "0 0 Boss");
    EXPECT_EQ(m.cell(11, 0).name, "11 0 Common");
    // x = -1232 leaves the remainder -2, shifted by two places to 0 (not made positive to 3).
    EXPECT_EQ(MapLayout::KindFormula(-1, 0, 0), 0);
}

TEST(MapLayout, ASeedHashPastTheWrapGivesANegativeSeedId) {
    EXPECT_EQ(MapManager::SeedNameHash("BAA"), 1427587072);
    EXPECT_EQ(MapManager::SeedIdOf("BAA"), -867380210);
    MapLayout m(-867380210, Kinds());
    m.Generate();
    EXPECT_EQ(m.IdInGame(1, 0), MapLayout::NextId(-867380210, 1, 0));
    EXPECT_TRUE(m.DeadEnds().empty());
}

TEST(MapLayout, ASeedThatIsAMultipleOf8192DrawsDiagonalsOnlyWhereTheFloorPatternSays) {
    for (int32_t seed : {kAbc, 8192 * 3, -8192 * 7})
        for (int i = 2; i < 12; ++i)
            for (int j = 0; j < 6; ++j)
                for (int k : {std::max(j - 1, 0), j, std::min(j + 1, 5)}) {
                    const bool pattern = i % 3 == 0 || (j % 5 == 0 && k % 7 != 0);
                    EXPECT_EQ(MapLayout::GenerateBool(seed, i, j, k), pattern) << seed << " " << i << " " << j << " " << k;
                }
    // On ABC's map: floor 9 joins every room to its three below, the others room 0 to room 1 below.
    MapLayout m(kAbc, Kinds());
    m.Generate();
    for (int r = 0; r < 6; ++r)
        for (int l = -1; l <= 1; ++l) {
            const int d = std::clamp(r + l, 0, 5);
            if (m.cell(9, r).placed && m.cell(8, d).placed) {
                EXPECT_TRUE(m.Move(9, r, 8, d)) << r << "->" << d;
            }
        }
    int checked = 0;
    for (int c = 2; c < 12; ++c)
        if (c % 3 != 0 && m.cell(c, 0).placed && m.cell(c - 1, 1).placed) {
            EXPECT_TRUE(m.Move(c, 0, c - 1, 1)) << c;
            ++checked;
        }
    EXPECT_GT(checked, 0);
}

TEST(MapLayout, ARoomWithNothingBelowGoesSidewaysAndOneOwnerDrawsEachLine) {
    struct Recorder : MapLayout::Builder {
        std::vector<std::pair<Cell, Cell>> lines;
        void DrawLine(int of, int orr, int tf, int tr, bool) override { lines.push_back({{of, orr}, {tf, tr}}); }
    } recorder;
    // Room (2, 3) has the empty cells (1, 2), (1, 3), (1, 4) below it; floor 3 would reach down.
    MapLayout m = Craft(kAbc, {"CCCCCC", "CCCCCC", "CC...C"});
    m.builder = &recorder;
    m.ConnectRooms();
    EXPECT_TRUE(m.Move(2, 3, 2, 2));
    EXPECT_TRUE(m.Move(2, 3, 2, 4));
    EXPECT_FALSE(m.Move(2, 2, 2, 3)) << "(2, 2) has its way down, so it needs no sideways move";
    EXPECT_TRUE(m.Move(2, 2, 1, 1)) << "down-left is taken first";
    EXPECT_TRUE(m.Move(2, 4, 1, 5)) << "then down-right";
    // Every move has exactly one line, and no two cells are joined both ways.
    std::set<std::pair<Cell, Cell>> drawn;
    for (const auto& [owner, other] : recorder.lines) {
        EXPECT_TRUE(drawn.insert({owner, other}).second);
        EXPECT_FALSE(drawn.count({other, owner}));
    }
    EXPECT_EQ(recorder.lines.size(), Moves(m).size());
    for (const auto& [from, to] : Moves(m)) EXPECT_FALSE(m.Move(to.first, to.second, from.first, from.second));
}

TEST(MapLayout, LinesNeedTheGateAndTwoRoomsAndJoinTwoCellsOnce) {
    MapLayout m = Craft(kAbc, {"CCCCCC", "C.CCCC"});
    m.lineConnect = false;
    m.CreateLine(2, 0, 1, 0, 2, 0, 1, 0);
    EXPECT_FALSE(m.Move(2, 0, 1, 0)) << "no gate, no move";
    m.lineConnect = true;
    m.CreateLine(2, 1, 1, 1, 2, 1, 1, 1);
    EXPECT_FALSE(m.Move(2, 1, 1, 1)) << "an empty end";
    m.CreateLine(0, 1, 1, 2, 1, 2, 0, 1);
    EXPECT_FALSE(m.Move(1, 2, 0, 1)) << "an unset end";
    m.CreateLine(2, 0, 1, 0, 2, 0, 1, 0);
    m.CreateLine(1, 0, 2, 0, 1, 0, 2, 0);
    EXPECT_TRUE(m.Move(2, 0, 1, 0));
    EXPECT_FALSE(m.Move(1, 0, 2, 0)) << "the reverse of a move is refused";
    EXPECT_TRUE(m.isConnect(2, 0));
    EXPECT_TRUE(m.isReach(1, 0));
}

TEST(MapLayout, OrphansAreLabelledAndTheFirstBecomesTheHiddenRoomWithItsSidewaysMoves) {
    // Every room of floors 1 and 2 reached from above: no label, no hidden room.
    MapLayout full = Craft(kAbc, {"CCCCCC", "CCCCCC", "CCCCCC"});
    full.ConnectRooms();
    full.LabelOrphans();
    full.ChangeYincangRooms();
    for (int f = 1; f < 3; ++f)
        for (int r = 0; r < 6; ++r) {
            EXPECT_EQ(full.cell(f, r).label, "Common");
            EXPECT_EQ(full.cell(f, r).name.find("yincang"), std::string::npos);
        }
    // (2, 2) and (2, 3) have no move into them: both labelled, the first in scan order hidden.
    MapLayout m = Craft(kAbc, {"C....C", "CCCCCC", "SSSSSS"});
    m.ConnectRooms();
    m.LabelOrphans();
    EXPECT_EQ(m.cell(2, 2).label, "yincang");
    EXPECT_EQ(m.cell(2, 3).label, "yincang");
    m.ChangeYincangRooms();
    EXPECT_EQ(m.cell(2, 2).name, "2 2 yincang SecretAdventure");
    EXPECT_EQ(m.cell(2, 2).label, "yincangSecretAdventure");
    EXPECT_EQ(m.cell(2, 2).slot, 6);
    EXPECT_EQ(m.cell(2, 3).name, "2 3 Common") << "a second orphan keeps its kind and its label";
    EXPECT_EQ(m.cell(2, 3).label, "yincang");
    EXPECT_TRUE(m.Move(2, 2, 2, 1));
    EXPECT_TRUE(m.Move(2, 2, 2, 3));
    EXPECT_TRUE(m.Move(2, 2, 1, 2)) << "it keeps the moves it had";
}

TEST(MapLayout, AShopAboveAShopBecomesTheDefaultRoomUnlessItIsAnOrphan) {
    MapLayout m = Craft(kAbc, {"CCCCCC", "SCCCCH", "SCCCCH", "CCCCCC"});
    m.ConnectRooms();
    m.LabelOrphans();
    m.ShoreLimit();
    m.HardLimit();
    EXPECT_EQ(m.cell(3, 0).name, "3 0 Common");
    EXPECT_EQ(m.cell(3, 0).slot, 0);
    EXPECT_EQ(m.cell(3, 0).id, 30) << "the id stays";
    EXPECT_TRUE(m.Move(3, 0, 2, 0)) << "and so do the moves";
    EXPECT_EQ(m.cell(2, 0).name, "2 0 Shore");
    EXPECT_EQ(m.cell(3, 5).name, "3 5 Common");
    EXPECT_EQ(m.cell(2, 5).name, "2 5 Hard");

    // The upper shop is an orphan (nothing above it reaches it): its label is "yincang", so it stays.
    MapLayout orphan = Craft(kAbc, {"C....C", "..S...", "..S...", "CCCCCC"});
    orphan.ConnectRooms();
    orphan.LabelOrphans();
    orphan.ShoreLimit();
    EXPECT_EQ(orphan.cell(3, 2).label, "yincang");
    EXPECT_EQ(orphan.cell(3, 2).name, "3 2 Shore");
}

TEST(MapLayout, TwoRoomsThatOnlyJoinEachOtherSidewaysGetAMoveToTheNearestRoomBelow) {
    // (3, 2) and (3, 3): every cell below them is empty; the passes join them with one sideways move.
    MapLayout m = Craft(kAbc, {"CCCCCC", "C.CC.C", "C....C", "SSSSSS"});
    m.ConnectRooms();
    EXPECT_TRUE(m.Move(3, 2, 3, 3));
    // The rooms above that lead only into them are stuck too, and are mended with them.
    EXPECT_EQ(m.DeadEnds(), (std::vector<Cell>{{3, 2}, {3, 3}, {4, 2}, {4, 3}, {4, 4}, {5, 2}, {5, 3}, {5, 4}}));
    EXPECT_EQ(m.RepairDeadEnds(), 2);
    EXPECT_TRUE(m.Move(3, 2, 2, 0)) << "nearest below column 2";
    EXPECT_TRUE(m.Move(3, 3, 2, 5)) << "nearest below column 3";
    EXPECT_TRUE(m.DeadEnds().empty());
    EXPECT_EQ(m.RepairDeadEnds(), 0);
}

TEST(MapLayout, TheHiddenRoomIsEnteredOnceSoARouteBackThroughItIsADeadEnd) {
    // The hidden room (2, 2) is the only way down from (2, 3); the entrance comes straight down.
    MapLayout m = Craft(kAbc, {"...C..", "...C..", "...C..", "..AA..", "..S..."});
    m.CreateLine(4, 3, 5, 3, 5, 3, 4, 3);
    m.CreateLine(3, 3, 4, 3, 4, 3, 3, 3);
    m.GenerateRoom(2, 2, 6, 22, "yincang");
    m.CreateLine(0, 0, 1, 2, 1, 2, 0, 0);
    m.CreateLine(2, 2, 1, 2, 2, 2, 1, 2);
    m.CreateLine(3, 3, 2, 3, 3, 3, 2, 3);
    // From (3, 3) into (2, 3), which may enter the hidden room once and go on down: no dead end.
    EXPECT_TRUE(m.DeadEnds().empty());
    // Entered from (3, 3) first, the hidden room leads sideways to (2, 3), which then cannot use it.
    m.CreateLine(2, 2, 2, 3, 2, 2, 2, 3);
    EXPECT_EQ(m.DeadEnds(), (std::vector<Cell>{{2, 3}}));
}

// Over many seed names: every room the player can reach reaches the final room; a map the passes
// leave without dead ends is exactly as the passes made it; a repaired one keeps its kinds and ids.
TEST(MapLayout, EveryReachableRoomOfManySeedsReachesTheFinalRoom) {
    const char* env = std::getenv("TICKDECK_MAP_SEEDS");
    const int seeds = env ? std::atoi(env) : 3000;
    int repaired = 0;
    for (int i = 0; i < seeds; ++i) {
        const std::string name = map_test::SeedName(i);
        const int32_t seedId = MapManager::SeedIdOf(name);
        MapLayout written(seedId, Kinds(), 12, 144), mended(seedId, Kinds(), 12, 144);
        written.GenerateAsWritten();
        mended.Generate();
        ASSERT_TRUE(mended.DeadEnds().empty()) << name;
        for (int f = 0; f < 12; ++f)
            for (int r = 0; r < 6; ++r) {
                ASSERT_EQ(mended.cell(f, r).slot, written.cell(f, r).slot) << name;
                ASSERT_EQ(mended.cell(f, r).id, written.cell(f, r).id) << name;
                ASSERT_EQ(mended.cell(f, r).name, written.cell(f, r).name) << name;
            }
        const auto before = Moves(written), after = Moves(mended);
        if (written.DeadEnds().empty()) {
            ASSERT_EQ(after, before) << name;
        } else {
            ++repaired;
            for (const auto& move : before) ASSERT_TRUE(after.count(move)) << name;
        }
        for (const auto& [from, to] : after) ASSERT_FALSE(after.count({to, from})) << name;
    }
    EXPECT_GT(repaired, seeds / 20) << "about one map in seven needs the repair";
}

}  // namespace
