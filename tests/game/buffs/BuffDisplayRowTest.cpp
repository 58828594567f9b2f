// The buff row beside a combatant: where its icons go, what numbers they show, and how the row follows
// the combatant's stacks as they come, change and go.
#include <functional>
#include <memory>

#include "engine/ui/RectTransform.h"
#include "game/buffs/BuffBehaviours.h"
#include "game/buffs/display/BuffLayOut.h"
#include "game/buffs/display/BuffUI.h"
#include "game/combatants/CombatFixture.h"
#include "support/AssetRoot.h"

namespace {

struct Icon {
    std::string name;
    engine::Vector2 pos;
    std::string text;
    std::string sprite;  // the sprite's resource path, empty without one
};

std::vector<Icon> Icons(const BuffLayOut& row) {
    std::vector<Icon> out;
    for (const auto& ref : row.buffes) {
        engine::RectTransform* rect = ref.get();
        if (!rect) continue;
        Icon icon{rect->gameObject()->name, rect->anchoredPosition(), "", ""};
        if (auto* ui = rect->gameObject()->GetComponent<BuffUI>()) {
            if (ui->text) icon.text = ui->text->text;
            if (ui->image && ui->image->sprite) icon.sprite = ui->image->sprite->path;
        }
        out.push_back(icon);
    }
    return out;
}

int Occurrences(const std::vector<std::string>& lines, const std::string& line) {
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

}  // namespace

class BuffDisplayRow : public CombatTest {
protected:
    BuffLayOut* MakeRow(Entity* e) {
        auto* obj = engine::GameObject::Create("BuffRow");
        obj->ReplaceTransform(std::make_unique<engine::RectTransform>());
        auto* row = obj->AddComponent<BuffLayOut>();
        row->entity = e;
        w.Step(1);  // started: listening
        return row;
    }
    static void Refresh() { EventCenterMgr::GetInstance().EventTrigger("更新BUFFUI"); }
};

TEST_F(BuffDisplayRow, IconsFillRowsOfRowMaxNumAndWrapDownwards) {
    struct Case {
        int rowMaxNum;
        float colSpace, rowSpace;
        engine::Vector2 startPos;
        int buffs;
        std::vector<engine::Vector2> positions;
    };
    const Case cases[] = {
        {5, 200, 100, {0, 0}, 6, {{0, 0}, {200, 0}, {400, 0}, {600, 0}, {800, 0}, {0, -100}}},
        {2, 50, 30, {10, 20}, 5, {{10, 20}, {60, 20}, {10, -10}, {60, -10}, {10, -40}}},
        {0, 200, 100, {0, 0}, 3, {{0, 0}, {0, -100}, {0, -200}}},  // below 1 counts as one per row
    };
    // Alphabetical, the order in which the combatant holds them and the row first sees them.
    const char* names[] = {"buff_believe", "buff_burning", "buff_charging", "buff_moon", "buff_power", "buff_shield"};
    for (const Case& c : cases) {
        SCOPED_TRACE("rowMaxNum " + std::to_string(c.rowMaxNum));
        Entity* e = MakeMonster();
        for (int i = 0; i < c.buffs; ++i) e->AddOrIncreaseBuff(names[i], 1);
        BuffLayOut* row = MakeRow(e);
        row->rowMaxNum = c.rowMaxNum;
        row->colSpace = c.colSpace;
        row->rowSpace = c.rowSpace;
        row->startPos = c.startPos;
        Refresh();
        ASSERT_EQ(row->buffes.size(), c.positions.size());
        // A refresh puts back what something else moved, scaled or lifted.
        engine::RectTransform* first = row->buffes[0].get();
        first->SetAnchoredPosition({999, 999});
        first->SetLocalScale({3, 3, 3});
        first->SetLocalZ(5);
        Refresh();
        const std::vector<Icon> icons = Icons(*row);
        ASSERT_EQ(icons.size(), c.positions.size());
        for (size_t i = 0; i < icons.size(); ++i) {
            EXPECT_EQ(icons[i].name, names[i]);
            EXPECT_EQ(icons[i].pos, c.positions[i]) << "icon " << i;
        }
        EXPECT_EQ(first->localScale(), engine::Vector3::one());
        EXPECT_EQ(first->localZ(), 0);
        EXPECT_EQ(first->parent(), row->transform());
        engine::Destroy(row->gameObject());
        engine::Destroy(e->gameObject());
        w.Step(1);
    }
}

TEST_F(BuffDisplayRow, NumberIsLevelRoundsLeftOrTemporaryBonus) {
    using Setup = std::function<void(Entity&)>;
    struct Case {
        const char* label;
        const char* name;
        Setup first, then;  // then runs after a refresh, before the one that is read
        const char* text;
        const char* sprite;
    };
    const std::string icons = "Art/UI/sprites/icon_buff/";
    const Case cases[] = {
        {"level", "buff_power", [](Entity& e) { e.AddOrIncreaseBuff("buff_power", 3); }, nullptr, "x3",
         "icon_buff_power"},
        {"level raised", "buff_power", [](Entity& e) { e.AddOrIncreaseBuff("buff_power", 3); },
         [](Entity& e) { e.AddOrIncreaseBuff("buff_power", 2); }, "x5", "icon_buff_power"},
        {"rounds left", "buff_poisoning", [](Entity& e) { e.AddOrIncreaseBuff("buff_poisoning", 2); }, nullptr, "x2",
         "icon_buff_poisoning"},
        {"after a round end", "buff_poisoning", [](Entity& e) { e.AddOrIncreaseBuff("buff_poisoning", 2); },
         [](Entity&) { EventCenterMgr::GetInstance().EventTrigger("回合加一"); }, "x1", "icon_buff_poisoning"},
        // The bonus, not its single round; the icon keeps its template's picture, whose file name differs.
        {"temporary force", "buff_temporary_force",
         [](Entity& e) { e.AddOrIncreaseBuff("buff_temporary_force", 4); }, nullptr, "x4", "icon_buff_Temporaryforce"},
        {"temporary force raised", "buff_temporary_force",
         [](Entity& e) { e.AddOrIncreaseBuff("buff_temporary_force", 4); },
         [](Entity& e) { e.AddOrIncreaseBuff("buff_temporary_force", 3); }, "x7", "icon_buff_Temporaryforce"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Entity* e = MakeMonster();
        BuffLayOut* row = MakeRow(e);
        c.first(*e);
        Refresh();
        if (c.then) {
            c.then(*e);
            Refresh();
        }
        const std::vector<Icon> shown = Icons(*row);
        ASSERT_EQ(shown.size(), 1u);  // a changed number never makes a second icon
        EXPECT_EQ(shown[0].name, c.name);
        EXPECT_EQ(shown[0].text, c.text);
        EXPECT_EQ(shown[0].sprite, icons + c.sprite);
        EXPECT_EQ(row->transform()->childCount(), 1);
        engine::Destroy(row->gameObject());
        engine::Destroy(e->gameObject());
        w.Step(1);
    }
}

TEST_F(BuffDisplayRow, SpentAndVanishedStacksLeaveTheRow) {
    Entity* e = MakeMonster();
    e->AddOrIncreaseBuff("buff_power", 2);
    e->AddOrIncreaseBuff("buff_shield", -3);
    e->AddOrIncreaseBuff("buff_moon", 1);
    e->buffDic["buff_charging"] = 0;
    e->buffDic["buff_weak"] = 1;  // a round stack without its behaviour has nothing to show
    BuffLayOut* row = MakeRow(e);
    Refresh();

    EXPECT_FALSE(e->HasBuff("buff_shield"));
    EXPECT_FALSE(e->HasBuff("buff_charging"));
    EXPECT_TRUE(e->HasBuff("buff_weak"));
    EXPECT_TRUE(w.Logged("清理了值为0的buff: buff_shield"));
    EXPECT_TRUE(w.Logged("清理了值为0的buff: buff_charging"));
    std::vector<Icon> icons = Icons(*row);
    ASSERT_EQ(icons.size(), 2u);
    EXPECT_EQ(icons[0].name, "buff_power");  // in the order gained
    EXPECT_EQ(icons[1].name, "buff_moon");

    // A decrease that empties a stack takes its icon; the rest close up.
    engine::Ref<engine::GameObject> moonIcon = row->buffes[1]->gameObject();
    e->DecreaseBuff("buff_moon", 1);
    Refresh();
    icons = Icons(*row);
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_EQ(icons[0].name, "buff_power");
    EXPECT_EQ(icons[0].pos, engine::Vector2(0, 0));
    w.Step(1);
    EXPECT_EQ(moonIcon, nullptr);

    // A round stack whose time ran out goes the same way; its arrival was announced once.
    e->AddOrIncreaseBuff("buff_poisoning", 1);
    Refresh();
    Refresh();
    EXPECT_EQ(Occurrences(LogLines(), "获得了buff_poisoningBUFF,这里应该更新buff_poisoningUI"), 1);
    ASSERT_EQ(Icons(*row).size(), 2u);
    EventCenterMgr::GetInstance().EventTrigger("回合加一");
    w.Step(1);  // the behaviour sees its time is up and removes its entry
    Refresh();
    icons = Icons(*row);
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_EQ(icons[0].name, "buff_power");
    EXPECT_EQ(row->buffDic.count("buff_poisoning"), 0u);

    // A stack the row has shown and that is spent later goes from the combatant and the row too.
    e->buffDic["buff_power"] = 0;
    Refresh();
    EXPECT_FALSE(e->HasBuff("buff_power"));
    EXPECT_TRUE(w.Logged("清理了值为0的buff: buff_power"));
    EXPECT_TRUE(Icons(*row).empty());
}

TEST_F(BuffDisplayRow, EachRowShowsItsOwnCombatantAndRefreshesOnFixedSteps) {
    Player* player = MakePlayer();
    Entity* monster = MakeMonster();
    BuffLayOut* playerRow = MakeRow(player);
    BuffLayOut* monsterRow = MakeRow(monster);
    EXPECT_EQ(EventCenterMgr::GetInstance().ListenerCount("更新BUFFUI"), 2u);
    player->AddOrIncreaseBuff("buff_sun", 1);
    monster->AddOrIncreaseBuff("buff_burning", 2);
    w.Play(0.1);  // no one raises the event but the rows themselves
    ASSERT_EQ(Icons(*playerRow).size(), 1u);
    EXPECT_EQ(Icons(*playerRow)[0].name, "buff_sun");
    ASSERT_EQ(Icons(*monsterRow).size(), 1u);
    EXPECT_EQ(Icons(*monsterRow)[0].text, "x2");

    // A row whose combatant is gone keeps still; a destroyed row stops listening.
    engine::Destroy(monster->gameObject());
    engine::Destroy(playerRow->gameObject());
    w.Step(1);
    EXPECT_EQ(EventCenterMgr::GetInstance().ListenerCount("更新BUFFUI"), 1u);
    Refresh();
    EXPECT_EQ(Icons(*monsterRow).size(), 1u);
}

TEST_F(BuffDisplayRow, CountingByOneOnTheRowAlone) {
    BuffLayOut* row = MakeRow(nullptr);
    row->AddBuff("buff_power");
    row->AddBuff("buff_power");
    row->AddBuff("buff_moon");
    std::vector<Icon> icons = Icons(*row);
    ASSERT_EQ(icons.size(), 2u);
    EXPECT_EQ(icons[0].text, "x2");
    EXPECT_EQ(icons[1].pos, engine::Vector2(200, 0));
    EXPECT_EQ(icons[0].sprite, "Art/UI/sprites/icon_buff/icon_buff_power");  // the old folder holds none

    row->RemoveBuff("buff_power");
    EXPECT_EQ(Icons(*row)[0].text, "x1");
    row->RemoveBuff("buff_power");
    row->RemoveBuff("buff_absent");
    icons = Icons(*row);
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_EQ(icons[0].name, "buff_moon");
    EXPECT_EQ(icons[0].pos, engine::Vector2(0, 0));
    EXPECT_EQ(row->buffDic, (std::map<std::string, int>{{"buff_moon", 1}}));
}

TEST_F(BuffDisplayRow, MissingIconTemplateIsReportedOnceAndTheRestShow) {
    AssetRoot root;
    root.Write("Prefabs/Buff/buff_power.json", R"({ "rect": { "sizeDelta": [10, 10] } })");
    Entity* e = MakeMonster();
    e->AddOrIncreaseBuff("buff_power", 1);
    e->AddOrIncreaseBuff("buff_shield", 1);
    BuffLayOut* row = MakeRow(e);
    Refresh();
    Refresh();
    const std::vector<Icon> icons = Icons(*row);
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_EQ(icons[0].name, "buff_power");
    const std::vector<std::string> warnings = w.Lines(engine::LogType::Warning);
    EXPECT_EQ(Occurrences(warnings, "BuffLayOut: 找不到BUFF图标预制体 -> Prefabs/Buff/buff_shield"), 1);
}

// Most refreshes find the combatant's stacks as the last one left them and only lay the row out; these
// changes leave its list of stacks as it was and must still reach the row.
TEST_F(BuffDisplayRow, ChangesBehindAnUnchangedListOfStacksStillReachTheRow) {
    Entity* e = MakeMonster();
    e->AddOrIncreaseBuff("buff_poisoning", 2);
    e->AddOrIncreaseBuff("buff_temporary_force", 3);
    e->buffDic["buff_weak"] = 1;  // no behaviour yet: nothing to show
    BuffLayOut* row = MakeRow(e);
    auto shown = [&] {
        std::vector<std::string> out;
        for (const Icon& icon : Icons(*row)) out.push_back(icon.name + " " + icon.text);
        return out;
    };
    Refresh();
    EXPECT_EQ(shown(), (std::vector<std::string>{"buff_poisoning x2", "buff_temporary_force x3"}));

    e->AddOrIncreaseBuff("buff_poisoning", 3);  // more rounds
    Refresh();
    EXPECT_EQ(shown(), (std::vector<std::string>{"buff_poisoning x5", "buff_temporary_force x3"}));
    e->AddOrIncreaseBuff("buff_temporary_force", 1);  // a bigger bonus
    Refresh();
    EXPECT_EQ(shown(), (std::vector<std::string>{"buff_poisoning x5", "buff_temporary_force x4"}));
    AttachBuffBehaviour(e->gameObject(), "buff_weak")->usefulTime = 4;
    Refresh();
    EXPECT_EQ(shown(), (std::vector<std::string>{"buff_poisoning x5", "buff_temporary_force x4", "buff_weak x4"}));

    // A level changed in place, by each way the combatant's table hands one out, or copied over whole.
    e->AddOrIncreaseBuff("buff_power", 2);
    Refresh();
    e->buffDic["buff_power"] += 1;
    Refresh();
    EXPECT_EQ(shown().back(), "buff_power x3");
    *e->buffDic.Find("buff_power") = 7;
    Refresh();
    EXPECT_EQ(shown().back(), "buff_power x7");
    OrderedDic<int> copy = e->buffDic;
    copy["buff_power"] = 9;
    e->buffDic = copy;
    Refresh();
    EXPECT_EQ(shown().back(), "buff_power x9");
    e->buffDic.Remove("buff_power");
    Refresh();
    EXPECT_EQ(shown(), (std::vector<std::string>{"buff_poisoning x5", "buff_temporary_force x4", "buff_weak x4"}));

    // A name counted on the row by hand goes again at the next refresh, the combatant not holding it.
    row->AddBuff("buff_moon");
    EXPECT_EQ(shown().size(), 4u);
    Refresh();
    EXPECT_EQ(shown(), (std::vector<std::string>{"buff_poisoning x5", "buff_temporary_force x4", "buff_weak x4"}));
}

// A row handed another combatant with the same list of stacks shows that one's numbers.
TEST_F(BuffDisplayRow, ARowHandedAnotherCombatantShowsItsNumbers) {
    Entity* first = MakeMonster();
    Entity* second = MakeMonster();
    first->AddOrIncreaseBuff("buff_poisoning", 2);
    second->AddOrIncreaseBuff("buff_poisoning", 5);
    BuffLayOut* row = MakeRow(first);
    Refresh();
    ASSERT_EQ(Icons(*row).size(), 1u);
    EXPECT_EQ(Icons(*row)[0].text, "x2");
    row->entity = second;
    Refresh();
    ASSERT_EQ(Icons(*row).size(), 1u);
    EXPECT_EQ(Icons(*row)[0].text, "x5");
}

// An icon destroyed by someone else leaves the row: the icons after it close up, and every label,
// those before the gap too, reads its count again.
TEST_F(BuffDisplayRow, AnIconDestroyedElsewhereLeavesAGaplessRow) {
    Entity* e = MakeMonster();
    e->AddOrIncreaseBuff("buff_moon", 2);
    e->AddOrIncreaseBuff("buff_power", 3);
    e->AddOrIncreaseBuff("buff_shield", 4);
    BuffLayOut* row = MakeRow(e);
    Refresh();
    ASSERT_EQ(Icons(*row).size(), 3u);
    row->buffes[0]->gameObject()->GetComponent<BuffUI>()->text->text = "?";
    engine::Destroy(row->buffes[1]->gameObject());
    w.Step(1);
    Refresh();
    const std::vector<Icon> icons = Icons(*row);
    ASSERT_EQ(row->buffes.size(), 2u);
    ASSERT_EQ(icons.size(), 2u);
    EXPECT_EQ(icons[0].name, "buff_moon");
    EXPECT_EQ(icons[0].pos, engine::Vector2(0, 0));
    EXPECT_EQ(icons[0].text, "x2");
    EXPECT_EQ(icons[1].name, "buff_shield");
    EXPECT_EQ(icons[1].pos, engine::Vector2(200, 0));
    EXPECT_EQ(icons[1].text, "x4");
}
