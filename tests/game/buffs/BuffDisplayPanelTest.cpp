// The buff detail panel: which slots it shows for a combatant's stacks, what each slot shows, where the
// two-per-row grid puts them, and how it follows slots that come and go.
#include <functional>
#include <memory>

#include "engine/ui/RectTransform.h"
#include "game/buffs/BuffCatalog.h"
#include "game/buffs/display/BuffPanelReuser.h"
#include "game/buffs/display/BuffTwoPerRowLayout.h"
#include "game/buffs/display/BuffUI.h"
#include "game/combatants/CombatFixture.h"
#include "support/AssetRoot.h"

namespace {

// Checks the panel's two components on slots built by hand, and once on the panel a combatant
// opens from its template. BuffPanelReuser finds the combatant among its parents, gives each slot
// one buff in the order gained, writes icon, text and name into it and hides the slots left over;
// BuffTwoPerRowLayout only places the slots. Tests change stacks or slots, then let frames pass or
// call the refresh themselves, and read the slots back. The grid test at the end runs the layout
// alone in a world of its own.
engine::GameObject* MakeRect(const std::string& name, engine::Transform* parent) {
    auto* obj = engine::GameObject::Create(name, parent);
    obj->ReplaceTransform(std::make_unique<engine::RectTransform>());
    return obj;
}

// Null for an object with a plain transform; the tests use the result unchecked, so pass only
// objects made by MakeRect or taken from the template.
engine::RectTransform* RectOf(engine::GameObject* obj) { return dynamic_cast<engine::RectTransform*>(obj->transform()); }

// A slot as the panel's template makes it: a picture "BUFFIcon" and a label "Introduction" under a BuffUI.
engine::GameObject* MakeSlot(engine::Transform* panel, const std::string& name) {
    engine::GameObject* slot = MakeRect(name, panel);
    // The picture and label are handed to BuffUI directly, so the panel takes them from there and
    // need not search the children by name.
    auto* ui = slot->AddComponent<BuffUI>();
    ui->image = MakeRect("BUFFIcon", slot->transform())->AddComponent<engine::Image>();
    ui->text = MakeRect("Introduction", slot->transform())->AddComponent<engine::Text>();
    return slot;
}

// A missing image and an image without a sprite both give an empty path, so a test can expect "no
// icon" with a plain string comparison.
std::string SpritePath(const engine::Image* image) {
    return image && image->sprite ? image->sprite->path : "";
}

const std::string kIcons = "Art/UI/sprites/icon_buff/";

}  // namespace

// The panel has to hang under the combatant, because that is how it finds whose buffs to show. The
// slots are made first since both components start work when they are added: the layout places the
// children it finds and the reuser runs its first icon search.
class BuffDisplayPanel : public CombatTest {
protected:
    // A panel of `slots` slots under the combatant, components added after its slots.
    BuffPanelReuser* MakePanel(Entity* owner, int slots) {
        engine::GameObject* panel = MakeRect("BUFFPanel", owner->transform());
        for (int i = 0; i < slots; ++i) MakeSlot(panel->transform(), "Slot" + std::to_string(i));
        panel->AddComponent<BuffTwoPerRowLayout>();
        return panel->AddComponent<BuffPanelReuser>();
    }
    // Uses at(), so an index past the slots found throws instead of reading beyond the list.
    static engine::GameObject* Slot(BuffPanelReuser* panel, int i) { return panel->itemSlots.at(i)->gameObject(); }
};

TEST_F(BuffDisplayPanel, ShowsTheFirstBuffsAndHiddenSlotsKeepTheirGridPlaces) {
    struct Case {
        int buffs;
        std::vector<std::string> shown;
    };
    // Shown in the order gained, not by name.
    const char* names[] = {"buff_power", "buff_moon", "buff_sun", "buff_thorns_of_retaliation", "buff_believe",
                           "buff_burning"};
    const Case cases[] = {
        {6, {"buff_power", "buff_moon", "buff_sun", "buff_thorns_of_retaliation"}},  // the rest find no slot
        {2, {"buff_power", "buff_moon"}},
        {0, {}},
    };
    // Columns are 800 apart and rows 200: slot 3 is in column 1 of row 1, at -1000 + 800 and 500 -
    // 200.
    const engine::Vector2 places[] = {{-1000, 500}, {-200, 500}, {-1000, 300}, {-200, 300}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.buffs) + " buffs");
        Entity* e = MakeMonster();
        for (int i = 0; i < c.buffs; ++i) e->AddOrIncreaseBuff(names[i], 1);
        // Written straight into the dictionary to leave a stack of level 0. In the case without
        // buffs it must not count either, or the panel would not show its note.
        e->buffDic["buff_charging"] = 0;  // spent stacks are not shown
        BuffPanelReuser* panel = MakePanel(e, 4);
        w.Play(0.05);
        ASSERT_EQ(panel->itemSlots.size(), 4u);
        EXPECT_EQ(panel->targetEntity, e);  // found among the panel's parents
        for (int i = 0; i < 4; ++i) {
            engine::GameObject* slot = Slot(panel, i);
            // Checked for hidden slots as well: with two buffs, slots 2 and 3 are inactive yet
            // keep their places in the second row.
            EXPECT_EQ(RectOf(slot)->anchoredPosition(), places[i]) << "slot " << i;
            const bool shown = i < static_cast<int>(c.shown.size());
            const bool note = c.buffs == 0 && i == 0;  // an empty panel says so in its first slot
            EXPECT_EQ(slot->activeSelf(), shown || note) << "slot " << i;
            const auto* ui = slot->GetComponent<BuffUI>();
            if (note) {
                EXPECT_EQ(ui->text->text, "目前没有任何状态");
                EXPECT_FALSE(ui->image->enabled()) << "no icon beside the note";
                // Gaining a buff now changes the panel in the middle of the loop, but one buff
                // needs only slot 0, so the remaining slots are still expected to be hidden.
                e->AddOrIncreaseBuff("buff_power", 1);
                w.Play(0.05);
                EXPECT_EQ(ui->text->text, BuffCatalog::GetDescription("buff_power"));
                EXPECT_TRUE(ui->image->enabled()) << "a buff gained later shows its icon";
                // No names are listed for this case, so going on to the checks below would index
                // an empty list.
                continue;
            }
            if (!shown) continue;
            EXPECT_EQ(slot->name, c.shown[i]);
            EXPECT_EQ(SpritePath(ui->image), BuffCatalog::GetIconResourcePath(c.shown[i]));
            EXPECT_EQ(ui->text->text, BuffCatalog::GetDescription(c.shown[i]));
        }
        // The panel is a child of the combatant and goes with it, so the next case starts with a
        // new pair.
        engine::Destroy(e->gameObject());
        w.Step(1);
    }
}

TEST_F(BuffDisplayPanel, OpenedFromItsTemplateBesideTheCombatant) {
    Entity* e = MakeMonster();
    // Gained before buff_power, so it must take the first slot. Its icon file does not follow from
    // its name, which shows that the template's panel goes through the catalogue too.
    e->AddOrIncreaseBuff("buff_temporary_force", 2);
    e->AddOrIncreaseBuff("buff_power", 1);
    e->ToggleBuffPanel();
    // Both asserts guard pointers that are used right after them.
    ASSERT_NE(e->buffPanelInstance, nullptr);
    auto* panel = e->buffPanelInstance->GetComponent<BuffPanelReuser>();
    ASSERT_NE(panel, nullptr);
    w.Play(0.05);
    // The template brings eight slots for two buffs; the six left over are hidden but still have
    // grid places, while the panel's height covers only the row in use.
    ASSERT_EQ(panel->itemSlots.size(), 8u);
    const std::pair<const char*, const char*> shown[] = {{"buff_temporary_force", "icon_buff_Temporaryforce"},
                                                         {"buff_power", "icon_buff_power"}};
    for (int i = 0; i < 8; ++i) {
        engine::GameObject* slot = Slot(panel, i);
        // Two to a row from the panel's top-left corner.
        EXPECT_EQ(RectOf(slot)->anchoredPosition(), engine::Vector2(40.0f + 800.0f * (i % 2), -40.0f - 200.0f * (i / 2)));
        EXPECT_EQ(slot->activeSelf(), i < 2) << "slot " << i;
    }
    // Wrapped round its one row of two slots.
    EXPECT_EQ(RectOf(e->buffPanelInstance.get())->sizeDelta(), engine::Vector2(1640, 260));
    for (int i = 0; i < 2; ++i) {
        engine::GameObject* slot = Slot(panel, i);
        EXPECT_EQ(slot->name, shown[i].first);
        EXPECT_EQ(SpritePath(slot->transform()->Find("BUFFIcon")->gameObject()->GetComponent<engine::Image>()),
                  kIcons + shown[i].second);
        EXPECT_EQ(slot->transform()->Find("Introduction")->gameObject()->GetComponent<engine::Text>()->text,
                  BuffCatalog::GetDescription(shown[i].first));
    }
    EXPECT_TRUE(w.Errors().empty());
    // An icon that cannot be found is logged as a warning, so an empty list also means that each
    // icon search succeeded.
    EXPECT_TRUE(w.Lines(engine::LogType::Warning).empty());
}

TEST_F(BuffDisplayPanel, SlotFindsItsPictureAndLabelInOrderOfPreference) {
    struct Parts {
        engine::Image* image;
        engine::Text* text;
    };
    using Build = std::function<Parts(engine::GameObject& slot)>;
    // Each builder makes the pair the panel should choose, and the first two add decoys from lower
    // steps of the search. It returns the expected pair so that the check can tell the two apart.
    struct Case {
        const char* label;
        Build build;
    };
    const Case cases[] = {
        {"its BuffUI first",
         [](engine::GameObject& slot) {
             // BuffUI points at oddly named children while children with the standard names exist
             // too; the references must win.
             auto* ui = slot.AddComponent<BuffUI>();
             ui->image = MakeRect("Pic", slot.transform())->AddComponent<engine::Image>();
             ui->text = MakeRect("Label", slot.transform())->AddComponent<engine::Text>();
             MakeRect("BUFFIcon", slot.transform())->AddComponent<engine::Image>();
             MakeRect("Introduction", slot.transform())->AddComponent<engine::Text>();
             return Parts{ui->image, ui->text};
         }},
        {"then the named children",
         [](engine::GameObject& slot) {
             // The slot's own picture and a label with another name are the decoys here; the
             // children named BUFFIcon and Introduction must win over both.
             slot.AddComponent<engine::Image>();
             MakeRect("Other", slot.transform())->AddComponent<engine::Text>();
             auto* image = MakeRect("BUFFIcon", slot.transform())->AddComponent<engine::Image>();
             auto* text = MakeRect("Introduction", slot.transform())->AddComponent<engine::Text>();
             return Parts{image, text};
         }},
        {"then its own picture and any label below, hidden too",
         [](engine::GameObject& slot) {
             // With no named children left, the picture on the slot itself is taken, and the label
             // is found two levels down inside an inactive box.
             auto* image = slot.AddComponent<engine::Image>();
             engine::GameObject* box = MakeRect("Box", slot.transform());
             box->SetActive(false);
             auto* text = MakeRect("Deep", box->transform())->AddComponent<engine::Text>();
             return Parts{image, text};
         }},
        {"then any picture below, hidden too",
         [](engine::GameObject& slot) {
             // The slot has no picture of its own, so the search has to go down into the inactive
             // box for one.
             engine::GameObject* box = MakeRect("Box", slot.transform());
             box->SetActive(false);
             auto* image = MakeRect("Deep", box->transform())->AddComponent<engine::Image>();
             auto* text = MakeRect("Label", slot.transform())->AddComponent<engine::Text>();
             return Parts{image, text};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Entity* e = MakeMonster();
        e->AddOrIncreaseBuff("buff_sun", 1);
        engine::GameObject* panelObj = MakeRect("BUFFPanel", e->transform());
        engine::GameObject* slot = MakeRect("Slot", panelObj->transform());
        // The slot is built before the reuser is added, so its parts are in place when it first
        // looks for them.
        const Parts expected = c.build(*slot);
        panelObj->AddComponent<BuffPanelReuser>()->Refresh();
        // Walks hidden parts as well and checks each one: the chosen part holds the buff's icon or
        // text, and a decoy must have stayed empty.
        for (auto* image : slot->GetComponentsInChildren<engine::Image>(true))
            EXPECT_EQ(SpritePath(image), image == expected.image ? kIcons + "icon_buff_sun" : "");
        for (auto* text : slot->GetComponentsInChildren<engine::Text>(true))
            EXPECT_EQ(text->text, text == expected.text ? BuffCatalog::GetDescription("buff_sun") : "");
        engine::Destroy(e->gameObject());
        w.Step(1);
    }
}

TEST_F(BuffDisplayPanel, IconSearchTriesFourPathsInOrder) {
    struct Case {
        const char* name;
        const char* pattern;
        std::vector<std::string> files;  // sprites present, under the asset root
        std::string found;               // empty: none loads
    };
    // The order is the catalogue path, the panel's pattern, "icon_" plus the name, then the bare
    // name. Each of the first four cases supplies a file for one step, and the first two add one
    // for a later step that must lose. buff_temporary_force can tell the first step from the third
    // because its catalogue icon is spelled differently; for buff_zzz the two are the same path,
    // which is why the warning lists it twice. The last case shows that each {0} in a pattern is
    // replaced.
    const Case cases[] = {
        {"buff_power", "Art/Alt/{0}", {"Art/UI/sprites/icon_buff/icon_buff_power", "Art/Alt/buff_power"},
         "Art/UI/sprites/icon_buff/icon_buff_power"},
        {"buff_temporary_force", "Art/Alt/{0}",
         {"Art/Alt/buff_temporary_force", "Art/UI/sprites/icon_buff/icon_buff_temporary_force"},
         "Art/Alt/buff_temporary_force"},
        {"buff_temporary_force", "Art/Alt/{0}", {"Art/UI/sprites/icon_buff/icon_buff_temporary_force"},
         "Art/UI/sprites/icon_buff/icon_buff_temporary_force"},
        {"buff_zzz", "Art/Alt/{0}", {"Art/UI/sprites/icon_buff/buff_zzz"}, "Art/UI/sprites/icon_buff/buff_zzz"},
        {"buff_zzz", "Art/Alt/{0}/{0}", {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " -> " + (c.found.empty() ? "none" : c.found));
        // A separate asset root for each case, so a file written for one cannot satisfy the search
        // of another.
        AssetRoot root;
        for (const std::string& file : c.files) root.WritePng(file + ".png", 4, 4);
        Entity* e = MakeMonster();
        // Put straight into the dictionary, as buff_zzz is in neither name table.
        e->buffDic[c.name] = 1;
        BuffPanelReuser* panel = MakePanel(e, 1);  // already searched once with the default pattern
        // The first search, with the default pattern, may already have logged a warning; clearing
        // comes after MakePanel so that only the searches below are counted.
        w.ClearLog();
        panel->iconPathPattern = c.pattern;  // a new pattern means a new search
        auto* ui = Slot(panel, 0)->GetComponent<BuffUI>();
        // A marker that shows whether the refresh wrote to the label.
        ui->text->text = "old";
        // Refreshed twice on purpose: the result has to hold, and a failed search may warn only
        // once.
        panel->Refresh();
        panel->Refresh();
        EXPECT_EQ(SpritePath(ui->image), c.found);
        const std::vector<std::string> warnings = w.Lines(engine::LogType::Warning);
        if (c.found.empty()) {
            // Searched once per panel, so the warning is not repeated on every refresh.
            EXPECT_EQ(warnings, std::vector<std::string>{
                                    "BuffPanelReuser: 未找到图标 -> buff_zzz. 尝试路径: Art/UI/sprites/icon_buff/icon_buff_zzz | "
                                    "Art/Alt/buff_zzz/buff_zzz | Art/UI/sprites/icon_buff/icon_buff_zzz | "
                                    "Art/UI/sprites/icon_buff/buff_zzz"});
        } else {
            EXPECT_TRUE(warnings.empty());
        }
        // A name outside the catalogue has no description and leaves the label alone.
        EXPECT_EQ(ui->text->text, BuffCatalog::GetDescription(c.name).empty() ? "old" : BuffCatalog::GetDescription(c.name));
        engine::Destroy(e->gameObject());
        w.Step(1);
    }
}

TEST_F(BuffDisplayPanel, FollowsSlotsThatComeAndGo) {
    Entity* e = MakeMonster();
    // Six buffs for four slots, so the last two wait until slots are added.
    for (const char* name : {"buff_power", "buff_moon", "buff_sun", "buff_believe", "buff_burning", "buff_prepare"})
        e->AddOrIncreaseBuff(name, 1);
    BuffPanelReuser* panel = MakePanel(e, 4);
    w.Step(1);
    ASSERT_EQ(panel->itemSlots.size(), 4u);

    // Added to a running panel; the next frame must pick them up without a call to Refresh.
    engine::GameObject* added[] = {MakeSlot(panel->transform(), "Slot4"), MakeSlot(panel->transform(), "Slot5")};
    w.Step(1);
    ASSERT_EQ(panel->itemSlots.size(), 6u);
    // Slots 4 and 5 form row 2, at 500 - 2 x 200 = 100.
    EXPECT_EQ(RectOf(added[0])->anchoredPosition(), engine::Vector2(-1000, 100));
    EXPECT_EQ(RectOf(added[1])->anchoredPosition(), engine::Vector2(-200, 100));
    EXPECT_EQ(added[1]->name, "buff_prepare");  // the sixth gained
    EXPECT_TRUE(added[1]->activeSelf());

    // The first slot goes: the others move up a place and take the names in turn.
    engine::Destroy(Slot(panel, 0));
    w.Play(0.1);
    ASSERT_EQ(panel->itemSlots.size(), 5u);
    EXPECT_EQ(Slot(panel, 0)->name, "buff_power");
    EXPECT_EQ(RectOf(added[1])->anchoredPosition(), engine::Vector2(-1000, 100));
    EXPECT_EQ(added[1]->name, "buff_burning");
}

TEST(BuffDisplayGrid, PlacesRectChildrenRowByRow) {
    struct Case {
        int rowMaxNum;
        bool includeInactive;
        std::vector<engine::Vector2> placed;  // the shown, the hidden and the last rectangle child
    };
    // A position that is no grid place, so a child still there afterwards was not touched by the
    // layout.
    const engine::Vector2 untouched{7, 7};
    // With hidden children left out, the last one moves up into the second place and the hidden
    // one keeps its position. A row of three reaches -1000 + 2 x 800 = 600. A row length of 0
    // gives the same single column as 1.
    const Case cases[] = {
        {2, true, {{-1000, 500}, {-200, 500}, {-1000, 300}}},
        {2, false, {{-1000, 500}, untouched, {-200, 500}}},
        {3, true, {{-1000, 500}, {-200, 500}, {600, 500}}},
        {1, true, {{-1000, 500}, {-1000, 300}, {-1000, 100}}},
        {0, true, {{-1000, 500}, {-1000, 300}, {-1000, 100}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("rowMaxNum " + std::to_string(c.rowMaxNum) + (c.includeInactive ? " with hidden" : ""));
        testing_support::HeadlessWorld w;
        engine::GameObject* panel = MakeRect("Panel", nullptr);
        engine::RectTransform* kids[] = {RectOf(MakeRect("Shown", panel->transform())),
                                         RectOf(MakeRect("Hidden", panel->transform())), nullptr};
        // Stands between the hidden and the last child but has no rectangle, so it must neither
        // move nor use up a grid place: the last child is placed third, not fourth.
        engine::GameObject* plain = engine::GameObject::Create("Plain", panel->transform());
        plain->transform()->SetLocalPosition({7, 7, 7});
        kids[2] = RectOf(MakeRect("Last", panel->transform()));
        kids[1]->gameObject()->SetActive(false);
        auto* layout = panel->AddComponent<BuffTwoPerRowLayout>();  // lays out once with its defaults
        layout->rowMaxNum = c.rowMaxNum;
        layout->includeInactive = c.includeInactive;
        // Undoes the layout that ran when the component was added, so the results can come only
        // from the refresh with this case's settings.
        for (auto* kid : kids) {
            kid->SetAnchoredPosition(untouched);
            kid->SetLocalScale({2, 2, 2});
        }
        layout->RefreshLayout();
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(kids[i]->anchoredPosition(), c.placed[i]) << "child " << i;
            // Placing a child also sets its scale back to one; a child the layout skips keeps the
            // 2 given above.
            EXPECT_EQ(kids[i]->localScale(), c.placed[i] == untouched ? engine::Vector3(2, 2, 2) : engine::Vector3::one());
        }
        EXPECT_EQ(plain->transform()->localPosition(), engine::Vector3(7, 7, 7));
    }
}
