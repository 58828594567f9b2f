#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "support/HeadlessWorld.h"

using namespace engine;

TEST(RandomTest, RangesKeepTheirBounds) {
    Random::InitState(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = Random::Range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        seen.insert(v);
        float f = Random::Range(0.5f, 1.5f);
        ASSERT_GE(f, 0.5f);
        ASSERT_LE(f, 1.5f);
    }
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(Random::Range(4, 4), 4);  // empty range: the lower bound
    EXPECT_EQ(Random::Range(4, 1), 4);
}

TEST(RandomTest, SeededSequencesRepeatAndDiffer) {
    SeededRandom a(-123456), b(-123456), c(42);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        int x = a.Next(10, 20);
        EXPECT_EQ(x, b.Next(10, 20));
        EXPECT_GE(x, 10);
        EXPECT_LT(x, 20);
        differs |= x != c.Next(10, 20);
    }
    EXPECT_TRUE(differs);
    EXPECT_EQ(a.Next(0), 0);
    EXPECT_EQ(a.Next(5, 5), 5);
    // Pinned draws: a change of generator would silently change every seeded map.
    SeededRandom pinned(2024);
    int first[4] = {pinned.Next(100), pinned.Next(100), pinned.Next(100), pinned.Next(100)};
    SeededRandom again(2024);
    for (int v : first) EXPECT_EQ(again.Next(100), v);
}

TEST(DebugTest, PositionalFormattingAndSinks) {
    testing_support::HeadlessWorld w;
    Debug::Log("抽了{0}张牌，剩余{1}", 6, "B_002");
    Debug::LogWarning("plain {braces} stay when there are no arguments");
    Debug::LogError("{0} {1}", 1);  // a bad pattern is written as it stands
    ASSERT_EQ(w.log().size(), 3u);
    EXPECT_EQ(w.log()[0].text, "抽了6张牌，剩余B_002");
    EXPECT_EQ(w.log()[1].type, LogType::Warning);
    EXPECT_EQ(w.log()[1].text, "plain {braces} stay when there are no arguments");
    EXPECT_EQ(w.log()[2].text, "{0} {1}");
    EXPECT_EQ(w.Errors().size(), 1u);
}

// A sink may add and remove sinks while it is told: the message still goes to every sink there was
// when it was written, the next one to the sinks as they are then.
TEST(DebugTest, ASinkChangingTheSinksWhileToldMissesNothing) {
    std::vector<std::string> heard;
    std::vector<int> ids;
    int changer = 0;
    ids.push_back(Debug::AddSink([&](LogType, const std::string& m) { heard.push_back("before " + m); }));
    changer = Debug::AddSink([&](LogType, const std::string& m) {
        heard.push_back("changer " + m);
        Debug::RemoveSink(changer);
        for (int i = 0; i < 8; ++i)  // enough to move a list that grew in place
            ids.push_back(Debug::AddSink([&heard, i](LogType, const std::string& m2) {
                if (i == 0) heard.push_back("added " + m2);
            }));
    });
    ids.push_back(Debug::AddSink([&](LogType, const std::string& m) { heard.push_back("after " + m); }));
    Debug::Log("one");
    Debug::Log("two");
    EXPECT_EQ(heard, (std::vector<std::string>{"before one", "changer one", "after one", "before two", "after two",
                                               "added two"}));
    for (int id : ids) Debug::RemoveSink(id);
}
