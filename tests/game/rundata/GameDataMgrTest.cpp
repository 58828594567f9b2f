// The run store: health and money with their bounds and sounds, the card collection, the ring of
// offered cards, the monster-room list and the treasure table.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tests/game/rundata/RunDataFixture.h"

namespace {

using Names = std::vector<std::string>;

// Drives the run store through its public calls and checks the values it keeps, the sounds it
// starts and the lines it logs. Health and money are covered by a table of single operations, the
// card collection by its keys and order, and the offered cards by reading round the ring. Monster
// rooms and treasures are checked at the edges of their index range. Collection copies the live
// dictionary into a vector so that order as well as content can be compared.
std::vector<std::pair<std::string, int>> Collection(GameDataMgr& data) {
    return {data.GetCardDic().begin(), data.GetCardDic().end()};
}

// Short card names get this prefix when they are stored, so a key in the collection is the prefix
// plus the name.
const std::string kNormal = "Prefabs/Card/Normal/";

}  // namespace

TEST_F(RunDataTest, AStoreBeforeTheFirstRunHoldsItsOwnStartingValues) {
    EXPECT_EQ(data().GetMaxHp(), 80);
    EXPECT_EQ(data().GetInitialHp(), 80);
    EXPECT_EQ(data().GetMoney(), 1000);
    EXPECT_EQ(data().GetLevel(), 1);
    EXPECT_EQ(data().prefix, kNormal);
    EXPECT_TRUE(data().GetCardDic().empty());
    data().AddLevel();
    data().AddLevel();
    EXPECT_EQ(data().GetLevel(), 3);
    EXPECT_EQ(SoundsPlaying(), Names{}) << "the level counter is silent";
}

// Each case sets the three values, runs one operation and compares values and sounds. The table
// records where the bounds differ: damage and spending stop at 0, while a cut of the maximum can
// take health below it.
TEST_F(RunDataTest, HealthAndMoneyStayInTheirBoundsAndPlayTheirSound) {
    struct Values {
        int maxHp, initialHp, money;
    };
    struct Case {
        const char* what;
        Values before;
        std::function<void(GameDataMgr&)> op;
        Values after;
        Names sounds;
    };
    // ReduceMaxHp takes the same amount from both values and steps in only when the maximum falls
    // below 0. With 80 and 5, a cut of 10 gives 70 and -5. With 8 and 8 the maximum would be -2,
    // so both become 0. With 10 and 4 the maximum is exactly 0, and health stays at -6.
    const Case cases[] = {
        {"heal past the maximum stops at it", {80, 75, 0}, [](auto& d) { d.AddInitialHp(10); }, {80, 80, 0}, {"SE_Relax"}},
        {"heal below the maximum", {80, 50, 0}, [](auto& d) { d.AddInitialHp(10); }, {80, 60, 0}, {"SE_Relax"}},
        {"raising the maximum raises health too", {80, 60, 0}, [](auto& d) { d.AddMaxHp(5); }, {85, 65, 0}, {"SE_Sock"}},
        {"a cut bigger than health leaves it below 0", {80, 5, 0}, [](auto& d) { d.ReduceMaxHp(10); }, {70, -5, 0}, {"SE_PlayerHit"}},
        {"a maximum below 0 zeroes both", {8, 8, 0}, [](auto& d) { d.ReduceMaxHp(10); }, {0, 0, 0}, {"SE_PlayerHit"}},
        {"a maximum of exactly 0 is not below 0", {10, 4, 0}, [](auto& d) { d.ReduceMaxHp(10); }, {0, -6, 0}, {"SE_PlayerHit"}},
        {"damage", {80, 30, 0}, [](auto& d) { d.ReduceInitialHp(10); }, {80, 20, 0}, {"SE_PlayerHit"}},
        {"damage past 0 stops at 0", {80, 30, 0}, [](auto& d) { d.ReduceInitialHp(100); }, {80, 0, 0}, {"SE_PlayerHit"}},
        {"income", {80, 80, 100}, [](auto& d) { d.AddMoney(25); }, {80, 80, 125}, {"SE_Money"}},
        {"spending", {80, 80, 100}, [](auto& d) { d.ReduceMoney(30); }, {80, 80, 70}, {"SE_Money"}},
        {"spending everything", {80, 80, 100}, [](auto& d) { d.ReduceMoney(100); }, {80, 80, 0}, {"SE_Money"}},
        {"spending more than the purse never goes negative", {80, 80, 100}, [](auto& d) { d.ReduceMoney(150); }, {80, 80, 0}, {"SE_Money"}},
        {"setting health ignores the maximum", {80, 80, 0}, [](auto& d) { d.SetInitialHp(200); }, {80, 200, 0}, {}},
        {"setting the maximum leaves health", {80, 80, 0}, [](auto& d) { d.SetMaxHp(50); }, {50, 80, 0}, {}},
        {"setting money stores what it is given", {80, 80, 100}, [](auto& d) { d.SetMoney(-5); }, {80, 80, -5}, {}},
        {"two changes, two sounds", {80, 40, 100}, [](auto& d) { d.AddMoney(5); d.AddInitialHp(5); }, {80, 45, 105}, {"SE_Money", "SE_Relax"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starting anew keeps the sounds of the previous case out of this one's list.
        Fresh();
        // The setters store what they are given and play nothing, so they can prepare any state,
        // even one out of bounds, without adding to the sounds heard.
        data().SetMaxHp(c.before.maxHp);
        data().SetInitialHp(c.before.initialHp);
        data().SetMoney(c.before.money);
        c.op(data());
        EXPECT_EQ(data().GetMaxHp(), c.after.maxHp);
        EXPECT_EQ(data().GetInitialHp(), c.after.initialHp);
        EXPECT_EQ(data().GetMoney(), c.after.money);
        EXPECT_EQ(data().GetMoney(), data().playerdata.Money) << "getters read the record";
        Names heard = SoundsPlaying();
        std::sort(heard.begin(), heard.end());  // clips arrive in any order
        Names expected = c.sounds;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(heard, expected);
        EXPECT_EQ(world().Errors(), Names{});
    }
}

TEST_F(RunDataTest, CollectionCountsCopiesUnderFullTemplatePaths) {
    data().AddCardToPlayer("B_012", 1);
    data().AddCardToPlayer("B_012", 1);
    data().AddCardToPlayerOnlyNum("Prefabs/Card/Middle/C_004", 2);  // the merchant passes whole paths
    EXPECT_EQ(Collection(data()), (std::vector<std::pair<std::string, int>>{
                                      {kNormal + "B_012", 2}, {"Prefabs/Card/Middle/C_004", 2}}));

    data().ReduceCardToPlayerbyNum("B_012", 1);  // a short name is not a key
    EXPECT_EQ(*data().GetCardDic().Find(kNormal + "B_012"), 2);
    EXPECT_FALSE(world().Logged("B_012"));

    // Taking both copies removes the entry itself, and this time the removal is logged under its
    // full key.
    data().ReduceCardToPlayerbyNum(kNormal + "B_012", 2);
    EXPECT_FALSE(data().GetCardDic().ContainsKey(kNormal + "B_012")) << "a count of 0 leaves the collection";
    EXPECT_TRUE(world().Logged(kNormal + "B_012"));

    data().ReduceCardToPlayerbyName("C_004", 1);  // the prefix makes a Normal key, which is absent
    // Asking for 5 of 2 copies is no error: the entry goes and no negative count stays behind.
    data().ReduceCardToPlayerbyNum("Prefabs/Card/Middle/C_004", 5);
    EXPECT_TRUE(data().GetCardDic().empty()) << "removing more than owned removes the entry";
    EXPECT_EQ(SoundsPlaying(), Names{}) << "the collection is silent";
}

TEST_F(RunDataTest, CollectionKeepsTheOrderCardsWereGained) {
    for (auto [name, n] : {std::pair{"A_001", 5}, {"A_002", 4}, {"B_001", 1}, {"B_002", 1}, {"B_003", 1}})
        data().AddCardToPlayer(name, n);
    // Removing all four copies deletes the entry, so the later purchase is appended at the end.
    // A_001 loses only 2 of its 5 copies and keeps its first place.
    data().ReduceCardToPlayerbyName("A_002", 4);
    data().AddCardToPlayer("A_002", 1);  // bought back: now the newest card
    data().SetCardToPlayer("B_001", 0);  // kept with 0 copies; deck building skips it
    data().ReduceCardToPlayerbyName("A_001", 2);

    EXPECT_EQ(Collection(data()), (std::vector<std::pair<std::string, int>>{{kNormal + "A_001", 3},
                                                                          {kNormal + "B_001", 0},
                                                                          {kNormal + "B_002", 1},
                                                                          {kNormal + "B_003", 1},
                                                                          {kNormal + "A_002", 1}}));

    // The lines are counted below, so whatever was logged before must go.
    world().ClearLog();
    data().TestPrintPlayerData();
    Names lines = world().Lines(engine::LogType::Log);
    ASSERT_EQ(lines.size(), 4u + 2 * 5);
    EXPECT_EQ(lines[4], "CardName:" + kNormal + "A_001");
    EXPECT_EQ(lines[5], "CardNum3");
    EXPECT_EQ(lines[13], "CardNum1");
}

TEST_F(RunDataTest, ClearingPlayerDataEmptiesOnlyTheCollection) {
    data().SetMaxHp(90);
    data().SetInitialHp(33);
    data().SetMoney(7);
    data().AddLevel();
    data().AddCardToPlayer("A_001", 5);
    data().GetCardDic()[kNormal + "A_001"] = 9;  // the dictionary handed out is the live one
    EXPECT_EQ(*data().playerdata.CardDic.Find(kNormal + "A_001"), 9);

    // Health, money and level survive, so starting a new run has to set them separately.
    data().ClearPlayerData();
    EXPECT_TRUE(data().GetCardDic().empty());
    EXPECT_EQ(data().GetMaxHp(), 90);
    EXPECT_EQ(data().GetInitialHp(), 33);
    EXPECT_EQ(data().GetMoney(), 7);
    EXPECT_EQ(data().GetLevel(), 2);
}

TEST_F(RunDataTest, OfferedCardsAreARingOverTheFilledSlots) {
    for (int i = 0; i < 300; ++i) data().AddCardByName("X_" + std::to_string(i));
    EXPECT_EQ(data().cardgroupdata.conunt, 300);
    std::string first = data().GetCard();
    EXPECT_EQ(first, kNormal + "X_0");
    // One card is already read; these 298 reads bring the total to 299, so the next one is the
    // 300th and last slot.
    for (int i = 1; i < 299; ++i) data().GetCard();
    EXPECT_EQ(data().GetCard(), kNormal + "X_299");
    EXPECT_EQ(data().GetCard(), first) << "the 301st read wraps to the first";

    // Appending while reading: the ring grows and the new slot comes after the old last one.
    data().AddCardByNum("Prefabs/Card/Advanced/U_003");
    // The wrapped read above took slot 0, so these 299 reads take slots 1 to 299 and leave the
    // cursor on the new slot 300.
    for (int i = 1; i < 300; ++i) data().GetCard();
    EXPECT_EQ(data().GetCard(), "Prefabs/Card/Advanced/U_003");
    EXPECT_EQ(data().GetCard(), first);
}

TEST_F(RunDataTest, ACleanedStreamRestartsAtItsFirstSlotAndReadsEmptyUntilRefilled) {
    data().AddCardByName("A_001");
    data().AddCardByName("A_002");
    // Moves the cursor off the first slot; without a reset in the cleaning, the first read after
    // refilling would give B_008.
    data().GetCard();
    data().CleanCardGroup();
    data().AddCardByName("B_007");
    data().AddCardByName("B_008");
    EXPECT_EQ(data().GetCard(), kNormal + "B_007") << "cleaning resets the cursor";
    EXPECT_EQ(data().GetCard(), kNormal + "B_008");

    data().CleanCardGroup();
    EXPECT_EQ(data().GetCard(), "");
    EXPECT_EQ(data().GetCard(), "") << "an empty ring keeps returning its first slot";
}

TEST_F(RunDataTest, AFullStreamRefusesMoreCards) {
    for (int i = 0; i < CardGroupData::Capacity; ++i) data().AddCardByNum(std::to_string(i));
    // Filling to the very last slot must be silent; only the card after it is refused.
    EXPECT_EQ(world().Errors(), Names{});
    data().AddCardByNum("one too many");
    EXPECT_EQ(world().Errors(), Names{"数组越界"});
    EXPECT_EQ(data().cardgroupdata.conunt, CardGroupData::Capacity);
    // A full lap brings the cursor back to the start, and reading "0" there shows that the refused
    // card did not overwrite the first slot.
    for (int i = 0; i < CardGroupData::Capacity; ++i) data().GetCard();
    EXPECT_EQ(data().GetCard(), "0");
}

TEST_F(RunDataTest, MonsterRoomsAreCountedPerIndexAndBoundedAtThreeHundred) {
    for (int n : {7, 3, 9}) data().AddMonsterRoom(n);
    EXPECT_EQ(data().GetMonsterRoomCount(), 3);

    world().ClearLog();
    // Indexes count from 0, so of 7, 3, 9 index 1 is the 3.
    EXPECT_EQ(data().GetMonsterRoomNumber(1), 3);
    EXPECT_TRUE(world().log().empty()) << "the first read of an index is silent";
    EXPECT_EQ(data().GetMonsterRoomNumber(1), 3);
    EXPECT_EQ(data().GetMonsterRoomNumber(1), 3);
    EXPECT_EQ(data().GetMonsterRoomNumber(2), 9);
    // The second number is how often that index has been read. Index 2 was read once and so left
    // no line, which shows that the counts are kept apart.
    EXPECT_EQ(world().Lines(engine::LogType::Log), (Names{"MonsterRoom1   2", "MonsterRoom1   3"}));

    struct Case {
        int index;
        int result;
        bool outOfRange;
    };
    // The bound is the capacity of 300, not the three rooms filled: index 299 is valid and reads
    // 0, while 300 and -1 are refused.
    for (Case c : {Case{299, 0, false}, Case{300, -1, true}, Case{1000, -1, true}, Case{-1, -1, true}}) {
        world().ClearLog();
        EXPECT_EQ(data().GetMonsterRoomNumber(c.index), c.result) << c.index;
        EXPECT_EQ(world().Logged("数组越界"), c.outOfRange) << c.index;
    }

    world().ClearLog();
    data().TestAddMonsterRoom();
    EXPECT_EQ(world().Lines(engine::LogType::Log), (Names{"7", "3", "9"}));

    // Starts at 3 because three slots are taken, so slot i receives the value i. Slot 299 still
    // holding 299 then proves that the extra room -42 replaced nothing.
    for (int i = 3; i < MonsterData::Capacity; ++i) data().AddMonsterRoom(i);
    data().AddMonsterRoom(-42);
    EXPECT_EQ(data().GetMonsterRoomCount(), MonsterData::Capacity) << "a full list drops further rooms";
    EXPECT_EQ(data().GetMonsterRoomNumber(299), 299);
}

TEST_F(RunDataTest, EachTreasureIndexCanBeTakenOnce) {
    // 0 marks a treasure taken now, -1 a refusal, whether for a repeat or for an index out of
    // range; the log line tells the two apart.
    EXPECT_EQ(data().GetTreasure(5), 0);
    EXPECT_EQ(data().GetTreasure(5), -1);
    EXPECT_TRUE(world().Logged("无法重复获得treasure5"));
    EXPECT_EQ(data().GetTreasure(299), 0);
    EXPECT_EQ(data().GetTreasure(300), -1);
    EXPECT_TRUE(world().Logged("数组越界"));
    // The two entries are 5 and 299: the repeated 5 adds none, and 300 is turned away before it is
    // stored.
    EXPECT_EQ(data().treasuredata.dic.size(), 2u) << "a refused index is not recorded";
}
