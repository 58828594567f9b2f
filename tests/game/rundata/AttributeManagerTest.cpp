// The attribute store on its own: health and money with their bounds, and the turn and time-unit buff
// pools, keyed by buff identity and worked one application at a time.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "game/rundata/AttributeManager.h"
#include "support/HeadlessWorld.h"

namespace {

// Exercises the attribute store through its single shared instance, which is destroyed before and
// after each test so that no values or buffs carry over. A fresh store holds 100 of 100 health and
// 10 money, and the expected numbers count from there. Buffs go into one of two pools with a
// number of applications; working a pool applies each of its buffs once and uses up one
// application.
class Attributes : public ::testing::Test {
protected:
    Attributes() { AttributeManager::DestroyInstanceForTests(); }
    ~Attributes() override { AttributeManager::DestroyInstanceForTests(); }
    // Fetched anew on each call, because the table test destroys the instance between cases and a
    // kept reference would dangle.
    AttributeManager& a() { return AttributeManager::GetInstance(); }
};

TEST_F(Attributes, HealthKeepsBelowItsMaximumOnlyWhereTheTableSaysSo) {
    struct Case {
        const char* what;
        std::function<void(AttributeManager&)> op;
        int initialHp, maxHp, money;
    };
    using T = AttributeType;
    // Expected values are health, maximum, money. Only some operations tie health to the maximum:
    // a heal and a cut maximum do, while the plain setters may leave health above it.
    const Case cases[] = {
        {"a heal stops at the maximum", [](auto& m) { m.Add_Initial_Attribute(T::Hp, 50); }, 100, 100, 10},
        {"a cut has no floor", [](auto& m) { m.Reduce_Initial_Attribute(T::Hp, 150); }, -50, 100, 10},
        {"a lower maximum lowers health", [](auto& m) { m.Reduce_Max_Attribute(T::Hp, 30); }, 70, 70, 10},
        {"a higher maximum leaves health", [](auto& m) { m.Add_Max_Attribute(T::Hp, 30); }, 100, 130, 10},
        {"setting the maximum leaves health above it", [](auto& m) { m.Set_Max_AttributeValue(T::Hp, 40); }, 100, 40, 10},
        {"setting health ignores the maximum", [](auto& m) { m.Set_Initial_AttributeValue(T::Hp, 300); }, 300, 100, 10},
        {"every money form acts on money", [](auto& m) {
             // 10 + 5 + 5 - 1 - 40 = -21: money has no separate maximum, and no floor at 0 here.
             m.Add_Initial_Attribute(T::Money, 5);
             m.Add_Max_Attribute(T::Money, 5);
             m.Reduce_Max_Attribute(T::Money, 1);
             m.Reduce_Initial_Attribute(T::Money, 40);
         }, 100, 100, -21},
        {"setting money, either form", [](auto& m) { m.Set_Max_AttributeValue(T::Money, 7); }, 100, 100, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AttributeManager::DestroyInstanceForTests();
        c.op(a());
        EXPECT_EQ(a().Get_Initial_HpValue(), c.initialHp);
        EXPECT_EQ(a().Get_Max_HpValue(), c.maxHp);
        EXPECT_EQ(a().GetMoneyValue(), c.money);
    }
}

// The maximum goes 100, 95, 90 and takes health down with it. The third round finds an empty pool
// and must change nothing.
TEST_F(Attributes, AMaximumCutOfTwoApplicationsWorksTwiceThenThePoolIsEmpty) {
    auto cut = std::make_shared<Buff_Base>("衰老", -5, BuffType::Max_HpBuff);
    a().AddBuff_Turn(cut, 2);
    a().BuffWork_Turn();
    a().BuffWork_Turn();
    EXPECT_EQ(a().Get_Max_HpValue(), 90);
    EXPECT_EQ(a().Get_Initial_HpValue(), 90);
    EXPECT_TRUE(a().BuffPool_Turn.empty());
    a().BuffWork_Turn();
    EXPECT_EQ(a().Get_Max_HpValue(), 90);
}

// An application is used up even when the bound leaves it no effect.
TEST_F(Attributes, AHealAtFullHealthIsSpentAndGone) {
    a().AddBuff_UnitTime(std::make_shared<Buff_Base>("回春", 50, BuffType::Initial_HpBuff), 1);
    a().BuffWork_UnitTime();
    EXPECT_EQ(a().Get_Initial_HpValue(), 100);
    EXPECT_TRUE(a().BuffPool_UnitTime.empty());
}

TEST_F(Attributes, PoolsHoldBuffsByIdentityAndEachPoolWorksOnlyItsOwn) {
    testing_support::HeadlessWorld w;  // reads the special event's log line
    auto coins = std::make_shared<Buff_Base>("招财", 3, BuffType::MoneyBuff);
    auto twin = std::make_shared<Buff_Base>("招财", 3, BuffType::MoneyBuff);  // same name, another buff
    auto omen = std::make_shared<Buff_Special>("异象", 0, BuffType::OtherBuff);
    a().AddBuff_Turn(coins, 1);
    a().AddBuff_Turn(coins, 1);  // the same buff: one entry of two applications
    a().AddBuff_Turn(twin, 1);
    a().AddBuff_UnitTime(omen, 1);
    ASSERT_EQ(a().BuffPool_Turn.size(), 2u);
    EXPECT_EQ(a().BuffPool_Turn[0].second, 2);

    // Each buff pays once however many applications it has left: 10 + 3 + 3 = 16. The twin is then
    // used up, while coins stays with one application.
    a().BuffWork_Turn();
    EXPECT_EQ(a().GetMoneyValue(), 16);
    EXPECT_FALSE(w.Logged("特殊事件发生")) << "the time-unit pool has not worked";
    ASSERT_EQ(a().BuffPool_Turn.size(), 1u);
    EXPECT_EQ(a().BuffPool_Turn[0].first, coins);

    a().BuffWork_UnitTime();
    EXPECT_TRUE(w.Logged("特殊事件发生"));
    a().RemoveBuff_Turn(twin);  // gone already: nothing changes
    // Removal drops the entry with its remaining application, so the next round pays nothing and
    // money stays at 16.
    a().RemoveBuff_Turn(coins);
    a().BuffWork_Turn();
    EXPECT_EQ(a().GetMoneyValue(), 16);
}

}  // namespace
