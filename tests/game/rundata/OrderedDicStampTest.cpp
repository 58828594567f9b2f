// The table's stamp: readers keep what they read under it (the buff row does), so every way an entry
// can change must give a new one, and reading must not.
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "game/rundata/OrderedDic.h"

namespace {

using Dic = OrderedDic<int>;

Dic Sample() { return {{"buff_power", 2}, {"buff_moon", 1}}; }

}  // namespace

TEST(OrderedDicStamp, EveryCallThatMayChangeAnEntryGivesANewOne) {
    struct Case {
        const char* what;
        std::function<void(Dic&)> change;
    };
    const Case cases[] = {
        {"a level raised through []", [](Dic& d) { d["buff_power"] += 1; }},
        {"a level set through [] to what it was", [](Dic& d) { d["buff_power"] = 2; }},
        {"a name added through []", [](Dic& d) { d["buff_sun"] = 1; }},
        {"a level written through Find", [](Dic& d) { *d.Find("buff_moon") = 4; }},
        {"a name removed", [](Dic& d) { d.Remove("buff_moon"); }},
        {"names removed by a rule", [](Dic& d) { d.RemoveIf([](const std::string&, int v) { return v < 2; }); }},
        {"cleared", [](Dic& d) { d.Clear(); }},
        {"another table's entries copied over", [](Dic& d) { d = Dic{{"buff_sun", 3}}; }},
        {"a copy of itself assigned", [](Dic& d) { d = Dic(d); }},
        {"moved from", [](Dic& d) { Dic taken = std::move(d); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Dic d = Sample();
        const auto before = d.stamp();
        c.change(d);
        EXPECT_NE(d.stamp(), before);
    }
}

TEST(OrderedDicStamp, ReadingKeepsItAndNoTwoTablesShareOne) {
    Dic d = Sample();
    const Dic& view = d;
    const auto stamp = d.stamp();
    EXPECT_NE(view.Find("buff_power"), nullptr);
    EXPECT_TRUE(d.ContainsKey("buff_moon"));
    EXPECT_FALSE(d.Remove("buff_absent"));
    EXPECT_EQ(d.RemoveIf([](const std::string&, int) { return false; }), 0u);
    int sum = 0;
    for (const auto& [name, level] : d) sum += level;
    EXPECT_EQ(sum, 3);
    EXPECT_EQ(d.stamp(), stamp);

    // A copy reads the same but is stamped apart from its source, so a reader of one cannot take the
    // other's stamp for its own.
    const Dic copy = d;
    EXPECT_EQ(copy, d);
    EXPECT_NE(copy.stamp(), d.stamp());
}
