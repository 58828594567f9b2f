// Buff names, their stacking category and the catalogue of icons and texts the detail panel shows.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <stdexcept>
#include <string>

#include "game/buffs/BuffCatalog.h"
#include "game/buffs/E_Type_Buff.h"

namespace {

// Pins the tables of buff names against each other, without a world or a combatant. E_Type_Buff
// sorts the stackable names into two categories, while BuffCatalog holds the icon and text for
// those names and for the six listed here, which have no category. The totals must agree, 39 + 6 =
// 45, so a buff added to one table has to be added to the other and to the counts below. The
// lookups are also checked with names that are not in the tables, where each answers in its own
// way.
const std::set<std::string> kCatalogueOnly{"buff_fastly", "buff_getcoins", "buff_Godstrike",
                                           "buff_fair",   "buff_heartbroken", "buff_switch"};

TEST(BuffCategories, EveryStackNameHasItsGroupsCategory) {
    EXPECT_EQ(E_Type_Buff::Buff_TimeRount_Type::Category, BuffCategory::TimeRount);
    EXPECT_EQ(E_Type_Buff::Buff_ValueLevel_Type::Category, BuffCategory::ValueLevel);

    // One set serves both lists, so a name fails whether it is repeated within a list or appears
    // in both.
    std::set<std::string> seen;
    for (const char* name : E_Type_Buff::TimeRountNames()) {
        EXPECT_EQ(E_Type_Buff::GetBuffCategory(name), BuffCategory::TimeRount) << name;
        EXPECT_TRUE(seen.insert(name).second) << "listed twice: " << name;
    }
    for (const char* name : E_Type_Buff::ValueLevelNames()) {
        EXPECT_EQ(E_Type_Buff::GetBuffCategory(name), BuffCategory::ValueLevel) << name;
        EXPECT_TRUE(seen.insert(name).second) << "listed twice: " << name;
    }
    // Counts both categories together; a new stackable buff raises this number and the catalogue's
    // 45.
    EXPECT_EQ(seen.size(), 39u);
}

TEST(BuffCategories, LookupByNameIsExactAndCaseSensitive) {
    struct Case {
        std::string name;
        std::optional<BuffCategory> category;
    };
    const Case cases[] = {
        {"buff_sukblud", BuffCategory::ValueLevel},  // the constant buff_vampire
        {"buff_vampire", std::nullopt},              // the constant's name is not a buff name
        {"buff_temporary_force", BuffCategory::TimeRount},
        {"buff_Callingbloodlight", BuffCategory::ValueLevel},
        {"buff_callingbloodlight", std::nullopt},
        {"buff_heartbroken", std::nullopt},          // catalogue only
        {"buff_power ", std::nullopt},
        {"", std::nullopt},
    };
    // The two lookups must agree on known names and differ on unknown ones: TryGetBuffCategory
    // returns nothing, GetBuffCategory throws.
    for (const Case& c : cases) {
        EXPECT_EQ(E_Type_Buff::TryGetBuffCategory(c.name), c.category) << "'" << c.name << "'";
        if (c.category) {
            EXPECT_EQ(E_Type_Buff::GetBuffCategory(c.name), *c.category) << c.name;
            // Known names stop here, so the block below runs only for names that have to throw.
            continue;
        }
        try {
            E_Type_Buff::GetBuffCategory(c.name);
            // Reached only when nothing was thrown; it records the failure and lets the remaining
            // cases run.
            ADD_FAILURE() << "no error for '" << c.name << "'";
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()), "Unknown buff: " + c.name);
        }
    }
}

TEST(BuffCatalog, HoldsEveryStackNameAndSixNamesOfItsOwnInTableOrder) {
    const auto& entries = BuffCatalog::Entries();
    // Asserted, not just expected, because reading entries[23] below needs the full table.
    ASSERT_EQ(entries.size(), 45u);
    EXPECT_EQ(entries.front().name, "buff_power");
    EXPECT_EQ(entries[23].name, "buff_temporary_force");
    EXPECT_EQ(entries.back().name, "buff_switch");
    EXPECT_EQ(BuffCatalog::NameToIcon().size(), 45u);  // no name twice
    EXPECT_EQ(BuffCatalog::NameToDesc().size(), 45u);

    std::set<std::string> withoutCategory;
    for (const BuffCatalogEntry& e : entries) {
        // rfind with position 0 can match only at the start, so a result of 0 means the name has
        // this prefix.
        EXPECT_EQ(e.name.rfind("buff_", 0), 0u) << e.name;
        // Icons are named after their buff, all but one.
        if (e.name != "buff_temporary_force") {
            EXPECT_EQ(e.icon, "icon_" + e.name);
        }
        // Every text is "<title>：<what it does>".
        EXPECT_NE(e.desc.find("："), std::string::npos) << e.name;
        // The colon may not come first, so the title before it is not empty.
        EXPECT_NE(e.desc.rfind("：", 0), 0u) << e.name;
        if (!E_Type_Buff::TryGetBuffCategory(e.name)) withoutCategory.insert(e.name);
    }
    // Compares whole sets, so it fails both when a stackable name loses its category and when one
    // of the six gains one.
    EXPECT_EQ(withoutCategory, kCatalogueOnly);
}

TEST(BuffCatalog, IconPathsComeFromTheCatalogueOrFromTheName) {
    struct Case {
        const char* name;
        const char* path;
    };
    // A catalogued name uses its entry's icon, which matters for buff_temporary_force, whose file
    // is spelled differently. Another name gets "icon_" put before it as it stands, so
    // buff_godstrike keeps its small g and does not find the entry buff_Godstrike.
    const Case cases[] = {
        {"buff_temporary_force", "Art/UI/sprites/icon_buff/icon_buff_Temporaryforce"},
        {"buff_power", "Art/UI/sprites/icon_buff/icon_buff_power"},
        {"buff_Godstrike", "Art/UI/sprites/icon_buff/icon_buff_Godstrike"},
        {"buff_temporaryforce", "Art/UI/sprites/icon_buff/icon_buff_temporaryforce"},  // not in it
        {"buff_godstrike", "Art/UI/sprites/icon_buff/icon_buff_godstrike"},
        {"", "Art/UI/sprites/icon_buff/icon_"},
    };
    for (const Case& c : cases) EXPECT_EQ(BuffCatalog::GetIconResourcePath(c.name), c.path) << c.name;
}

TEST(BuffCatalog, DescriptionsAreTheDisplayTextsOrEmpty) {
    struct Case {
        const char* name;
        const char* desc;
    };
    // The n in a text is part of the stored string and comes back unfilled. Unknown names, a wrong
    // capital included, give an empty text and no exception, unlike GetBuffCategory.
    const Case cases[] = {
        {"buff_intentiontoflee", "逃跑意图：血量≤n*3且进入抽牌阶段时逃跑"},
        {"buff_slowly", "缓慢：随机增加n张牌1点能耗（可能重复增加）"},
        {"buff_fragile", "脆弱：受到伤害+50%，持续n回合"},
        {"buff_switch", "切换：回合结束切换后台boss；若无则获得伤心欲绝"},
        {"buff_vampire", ""},
        {"Buff_power", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(BuffCatalog::GetDescription(c.name), c.desc) << c.name;
}

}  // namespace
