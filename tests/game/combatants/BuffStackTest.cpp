// Adding and lowering buffs on a combatant: the rule of each kind of stack and its log lines.
#include <optional>

#include "game/buffs/BuffBehaviours.h"
#include "game/buffs/E_Type_Buff.h"
#include "game/combatants/CombatFixture.h"

namespace {

// Drives AddOrIncreaseBuff and DecreaseBuff on a plain Entity and checks what they leave in
// buffDic, in the live BaseBuff behaviour and in the log. Two kinds of stack behave differently: a
// round stack keeps its length in the behaviour's usefulTime while its buffDic entry stays 1, and
// a level stack keeps its amount in the entry and has no behaviour. Where log lines are compared,
// the log is cleared first, so the comparison covers just the operations under test. World steps
// matter because behaviours start and go with the frames.
struct Op {
    bool add;
    const char* name;
    int level;
};

}  // namespace

// The fixture is rebuilt for each test but shared by the cases looped inside one, so those loops
// clear the log or destroy their combatant themselves.
class BuffStack : public CombatTest {};

// Each case runs its operations on a fresh combatant, then reads the entry, the behaviour and the
// whole log (one frame later, when a behaviour that ran out has gone).
TEST_F(BuffStack, RulesAndMessages) {
    struct Case {
        const char* what;
        // Run in order within a single frame, so a decrease already has to find the behaviour that
        // an add just before it created.
        std::vector<Op> ops;
        const char* name;
        // 0 and none are different results: adding 2 and then -2 leaves an entry of 0, while
        // lowering a level stack to 0 removes it.
        std::optional<int> entry;       // buffDic value, none when absent
        // Levels add up here for a round stack: 3 and then 3 gives 6, with the entry still at 1.
        std::optional<int> usefulTime;  // of the live behaviour, none when there is none
        // Ordinary log lines only, in order. Refused adds belong here too, because they are logged
        // as plain lines and the error list must stay empty.
        std::vector<std::string> log;
    };
    // Levels go through with their sign, so a negative decrease lengthens: 1 lowered by -2000
    // would be 2001 and stops at 999.
    const std::vector<Case> cases = {
        {"a round stack added twice lengthens one behaviour", {{true, "buff_blood", 3}, {true, "buff_blood", 3}},
         "buff_blood", 1, 6, {"无buff_blood 添加", "有buff_blood 添加"}},
        {"a decrease past its time ends the behaviour", {{true, "buff_blood", 6}, {false, "buff_blood", 10}},
         "buff_blood", std::nullopt, std::nullopt, {"无buff_blood 添加"}},
        {"a decrease to exactly 0 ends it too", {{true, "buff_weak", 2}, {false, "buff_weak", 2}},
         "buff_weak", std::nullopt, std::nullopt, {"无buff_weak 添加"}},
        {"a partial decrease shortens it", {{true, "buff_weak", 5}, {false, "buff_weak", 2}},
         "buff_weak", 1, 3, {"无buff_weak 添加"}},
        {"a huge negative decrease caps at 999", {{true, "buff_weak", 1}, {false, "buff_weak", -2000}},
         "buff_weak", 1, 999, {"无buff_weak 添加"}},
        {"a decrease without the behaviour does nothing", {{false, "buff_strong", 1}},
         "buff_strong", std::nullopt, std::nullopt, {}},
        {"fragile lowers like every round stack", {{true, "buff_fragile", 2}, {false, "buff_fragile", 1}},
         "buff_fragile", 1, 1, {"无buff_fragile 添加"}},
        {"power: message first, braces of the decrease kept",
         {{true, "buff_power", 2}, {false, "buff_power", 2}}, "buff_power", std::nullopt, std::nullopt,
         {"添加了2力量", "添加的buffbuff_power", "减少了{level}力量", "Buff buff_power 层数归零，已移除", "移除准备buff_power"}},
        {"thorns: the same add text whatever the level", {{true, "buff_thorns_of_retaliation", 1}},
         "buff_thorns_of_retaliation", 1, std::nullopt, {"添加了反伤荆棘3层", "添加的buffbuff_thorns_of_retaliation"}},
        {"charging: change first, then the message", {{true, "buff_charging", 2}, {false, "buff_charging", 1}},
         "buff_charging", 1, std::nullopt,
         {"添加的buffbuff_charging", "添加了2蓄力", "移除准备buff_charging", "移除了1蓄力"}},
        {"life steal lowers like every level stack", {{true, "buff_sukblud", 3}, {false, "buff_sukblud", 1}},
         "buff_sukblud", 2, std::nullopt, {"添加的buffbuff_sukblud", "添加了3吸血", "移除准备buff_sukblud", "减少了1吸血"}},
        {"a negative add creates the entry", {{true, "buff_shield", -3}}, "buff_shield", -3, std::nullopt,
         {"添加了-3点护盾", "添加的buffbuff_shield"}},
        {"an add that ends at 0 keeps the entry", {{true, "buff_burning", 2}, {true, "buff_burning", -2}},
         "buff_burning", 0, std::nullopt,
         {"添加的buffbuff_burning", "添加了2燃烧", "添加的buffbuff_burning", "添加了-2燃烧"}},
        {"lowering an absent level stack", {{false, "buff_burning", 1}}, "buff_burning", std::nullopt, std::nullopt,
         {"不存在该buff：buff_burning", "移除准备buff_burning", "移除了1燃烧"}},
        {"an unknown name is not added", {{true, "buff_heartbroken", 1}}, "buff_heartbroken", std::nullopt,
         std::nullopt, {"添加失败", "当前添加buff名buff_heartbroken，层数为1"}},
        {"case matters", {{true, "buff_callingbloodlight", 1}}, "buff_callingbloodlight", std::nullopt,
         std::nullopt, {"添加失败", "当前添加buff名buff_callingbloodlight，层数为1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Entity* e = MakeMonster();
        w.ClearLog();
        for (const Op& op : c.ops) {
            if (op.add) e->AddOrIncreaseBuff(op.name, op.level);
            else e->DecreaseBuff(op.name, op.level);
        }
        // The step lets an ended behaviour go but costs no round: usefulTime counts rounds, so a 6
        // is still 6 afterwards.
        w.Step(1);
        // Find returns null for an absent name, which keeps a missing entry apart from one that
        // holds 0.
        const int* entry = e->buffDic.Find(c.name);
        EXPECT_EQ(entry ? std::optional<int>(*entry) : std::nullopt, c.entry);
        BaseBuff* b = e->FindBuffBehaviour(c.name);
        EXPECT_EQ(b ? std::optional<int>(b->usefulTime) : std::nullopt, c.usefulTime);
        EXPECT_EQ(LogLines(), c.log);
        EXPECT_TRUE(w.Errors().empty());
        engine::Destroy(e->gameObject());
        w.Step(1);
    }
}

TEST_F(BuffStack, UnknownNameLowersNothingAndReportsAnError) {
    Entity* e = MakeMonster();
    // The entry is written directly because AddOrIncreaseBuff refuses a name it doesn't know. This
    // way the decrease has something it could wrongly lower.
    e->buffDic["buff_heartbroken"] = 2;
    w.ClearLog();
    e->DecreaseBuff("buff_heartbroken", 1);
    EXPECT_EQ(e->buffDic["buff_heartbroken"], 2);
    // A refused decrease reports through the error log, unlike a refused add, whose two lines are
    // ordinary ones.
    EXPECT_EQ(w.Errors(), (std::vector<std::string>{"移除失败", "当前移除buff名buff_heartbroken，层数为1"}));
}

// Adds 4 and lowers 4 for each name, so every row passes through both messages and through the
// removal at 0.
TEST_F(BuffStack, EveryLevelStackWritesItsOwnMessages) {
    struct Messages {
        const char* name;
        const char* add;
        const char* decrease;
    };
    // The 4 in a text is the level the loop passes in. The sun, moon and thorns texts are fixed
    // and don't follow it.
    const Messages table[] = {
        {"buff_sukblud", "添加了4吸血", "减少了4吸血"},
        {"buff_shield", "添加了4点护盾", "减少了4点护盾"},
        {"buff_power", "添加了4力量", "减少了{level}力量"},
        {"buff_thorns_of_retaliation", "添加了反伤荆棘3层", "减少了反伤荆棘若干层"},
        {"buff_sun", "添加了一层阳", "减少了一层阳"},
        {"buff_moon", "添加了一层阴", "减少了一层阴"},
        {"buff_charging", "添加了4蓄力", "移除了4蓄力"},
        {"buff_prepare", "添加了4准备", "移除了4准备"},
        {"buff_burning", "添加了4燃烧", "移除了4燃烧"},
        {"buff_bothloss", "添加了4两败俱伤", "移除了4两败俱伤"},
        {"buff_bloodshield", "添加了4血盾术", "移除了4血盾术"},
        {"buff_blooddoctrine1", "添加了4血色教义", "移除了4血色教义"},
        {"buff_blooddoctrine2", "添加了4血色教条", "移除了4血色教条"},
        {"buff_blooddoctrine3", "添加了4血色教章", "移除了4血色教章"},
        {"buff_intentiontoflee", "添加了4逃跑意图", "移除了4逃跑意图"},
        {"buff_conbleeding", "添加了4化脓", "移除了4化脓"},
        {"buff_believe", "添加了4信仰", "移除了4信仰"},
        {"buff_Callingbloodlight", "添加了4血雷召唤", "移除了4血雷召唤"},
        {"buff_slowly", "添加了4缓慢", "移除了4缓慢"},
        {"buff_sporeinfection", "添加了4孢子感染", "移除了4孢子感染"},
        {"buff_petrochemical", "添加了4石化术", "移除了4石化术"},
        {"buff_hallucinogenic", "添加了4迷幻", "移除了4迷幻"},
        {"buff_collect", "添加了4金币收集", "移除了4金币收集"},
        {"buff_treasure", "添加了4宝藏", "移除了4宝藏"},
        {"buff_aging", "添加了4老化", "移除了4老化"},
        {"buff_guidance", "添加了4指导", "移除了4指导"},
    };
    // Ties the table to the game's own list: a level stack added there stops this test until it
    // gets a row here.
    ASSERT_EQ(std::size(table), E_Type_Buff::ValueLevelNames().size());
    // These names log their message before the change to the entry; the others log the change
    // first. The order is part of what is compared.
    const std::set<std::string> messageFirst = {"buff_shield", "buff_power", "buff_thorns_of_retaliation", "buff_moon", "buff_sun"};
    // One combatant serves all rows, since each row ends with its entry removed.
    Entity* e = MakeMonster();
    for (const Messages& m : table) {
        SCOPED_TRACE(m.name);
        const std::string name = m.name;
        const bool first = messageFirst.count(name) != 0;
        w.ClearLog();
        e->AddOrIncreaseBuff(name, 4);
        EXPECT_EQ(e->BuffLevel(name), 4);
        e->DecreaseBuff(name, 4);
        EXPECT_FALSE(e->HasBuff(name));
        const std::vector<std::string> added = first ? std::vector<std::string>{m.add, "添加的buff" + name}
                                                     : std::vector<std::string>{"添加的buff" + name, m.add};
        // The first line appears only when the level reaches 0. A partial decrease, such as
        // charging from 2 to 1, logs just the second one and the message.
        std::vector<std::string> lowered = {"Buff " + name + " 层数归零，已移除", "移除准备" + name};
        if (first) lowered.insert(lowered.begin(), m.decrease);
        else lowered.push_back(m.decrease);
        std::vector<std::string> expected = added;
        expected.insert(expected.end(), lowered.begin(), lowered.end());
        EXPECT_EQ(LogLines(), expected);
    }
}

TEST_F(BuffStack, EveryRoundStackHasItsBehaviour) {
    Entity* e = MakeMonster();
    for (const char* name : E_Type_Buff::TimeRountNames()) {
        SCOPED_TRACE(name);
        e->AddOrIncreaseBuff(name, 2);
        BaseBuff* b = e->FindBuffBehaviour(name);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->buffName, name);
        EXPECT_EQ(e->buffDic[name], 1);
    }
    // All the behaviours sit together on one object, one for each name, so the total also pins the
    // length of the list at 13.
    EXPECT_EQ(e->gameObject()->GetComponents<BaseBuff>().size(), 13u);
}

// A repeated add doesn't lengthen this round stack: usefulTime stays 1 and the behaviour's
// temporaryPower grows from 2 to 5. The combatant's own temporaryPower keeps the 2 handed over at
// the start.
TEST_F(BuffStack, TemporaryForceRaisedTwiceInOneRound) {
    Entity* e = MakeMonster();
    w.ClearLog();
    e->AddOrIncreaseBuff("buff_temporary_force", 2);
    w.Step(1);  // the behaviour starts and hands its power over
    e->AddOrIncreaseBuff("buff_temporary_force", 3);
    w.Step(1);
    // The cast is needed to read the behaviour's temporaryPower, and it gives null if another
    // class answers to the name.
    auto* force = dynamic_cast<Buff_Temporaryforce*>(e->FindBuffBehaviour("buff_temporary_force"));
    ASSERT_NE(force, nullptr);
    EXPECT_EQ(force->usefulTime, 1);
    EXPECT_EQ(force->temporaryPower, 5);
    EXPECT_EQ(e->temporaryPower, 2);
    EXPECT_EQ(e->buffDic["buff_temporary_force"], 1);
    EXPECT_EQ(LogLines(), (std::vector<std::string>{"无 添加", "有 添加"}));
}

// A behaviour ended by a decrease goes at the end of the frame; an add in the same frame must start
// a new one rather than lengthen the one that is going.
TEST_F(BuffStack, AddAfterADecreaseInTheSameFrameStartsAfresh) {
    Entity* e = MakeMonster();
    e->AddOrIncreaseBuff("buff_weak", 2);
    e->DecreaseBuff("buff_weak", 2);
    e->AddOrIncreaseBuff("buff_weak", 3);
    // Long enough for the ended behaviour to be gone, so what is found next can only be the new
    // one.
    w.Step(2);
    BaseBuff* b = e->FindBuffBehaviour("buff_weak");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->usefulTime, 3);
    // The old behaviour's departure must not take along the entry that now belongs to the new one.
    EXPECT_TRUE(e->HasBuff("buff_weak"));
    EXPECT_EQ(e->gameObject()->GetComponents<BaseBuff>().size(), 1u);
}

// The life-steal row only shows vampireValue: lowering the row lowers the steal by what left the row.
TEST_F(BuffStack, LoweringLifeStealLowersTheStealWithIt) {
    struct Case {
        int decrease;
        int rowAfter;  // 0: the row is gone
        int stealAfter;
    };
    // Lowering by 7 takes only the 3 that the row holds, so the steal ends at 0 and not at -4.
    for (const Case& c : {Case{1, 2, 2}, Case{3, 0, 0}, Case{7, 0, 0}}) {
        SCOPED_TRACE(c.decrease);
        Entity* e = MakeMonster();
        // Set by hand because the add raises the row alone. If it raised the steal too, lowering
        // by 1 would leave 5 instead of 2.
        e->vampireValue += 3;  // what a life-steal card does, with the row
        e->AddOrIncreaseBuff("buff_sukblud", 3);
        e->DecreaseBuff("buff_sukblud", c.decrease);
        EXPECT_EQ(e->BuffLevel("buff_sukblud"), c.rowAfter);
        EXPECT_EQ(e->vampireValue, c.stealAfter);
        engine::Destroy(e->gameObject());
        w.Step(1);
    }
}
