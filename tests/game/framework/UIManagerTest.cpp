// Panels by name: made once from "UI/<name>", hung on a layer, found again, hidden for good; their
// controls collected by object name and their clicks turned into one call with the control's name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Toggle.h"
#include "game/framework/UIManager.h"
#include "support/AssetRoot.h"
#include "tests/game/framework/CodeScenes.h"
#include "tests/game/framework/FrameworkFixture.h"

// A panel that only records what the manager and the base class do to it. Clicks and toggle
// changes share one list, so a test can check their order across both kinds; a toggle adds its
// state, as in "Sound=on".
class ProbePanel : public BasePanel {
public:
    int shown = 0, hidden = 0;
    std::vector<std::string> clicks;
    void ShowMe() override { ++shown; }
    void HideMe() override { ++hidden; }

protected:
    void OnClick(const std::string& btnName) override { clicks.push_back(btnName); }
    void OnValueChanged(const std::string& toggleName, bool value) override {
        clicks.push_back(toggleName + (value ? "=on" : "=off"));
    }
};
// The JSON template names its component by the string "ProbePanel". Registration is what lets the
// loader turn that string into this type.
REGISTER_COMPONENT_DERIVED(ProbePanel, BasePanel)

namespace {

// The templates are written in the constructor, so they exist before a test body asks for its
// first panel.
class Panels : public FrameworkTest {
protected:
    Panels() {
        // The four children are the layers that panels are hung under.
        assets.Write("UI/Canvas2.json", R"({"name": "Canvas2", "rect": {}, "components": [{"type": "Canvas"}],
            "children": [{"name": "Bot", "rect": {}}, {"name": "Mid", "rect": {}}, {"name": "Top", "rect": {}},
                         {"name": "System", "rect": {}}]})");
        assets.Write("UI/EventSystem.json", R"({"name": "EventSystem", "components": [{"type": "EventSystem"}]})");
        // The offset, size and scale are deliberately not neutral. The first test expects zero
        // offsets and a scale of one, which can only hold if showing the panel overrides what the
        // template says.
        assets.Write("UI/ProbePanel.json", R"({"name": "ProbePanel",
            "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "anchoredPosition": [30, 40], "sizeDelta": [-10, -10]},
            "transform": {"scale": 2},
            "components": [{"type": "ProbePanel"}],
            "children": [
              {"name": "CloseBtn", "rect": {}, "components": [{"type": "Image"}, {"type": "Button"}]},
              {"name": "Sound", "rect": {}, "components": [{"type": "Toggle"}]},
              {"name": "Hidden", "active": false, "rect": {}, "components": [{"type": "Button"}]}]})");
    }
    UIManager& ui() { return UIManager::GetInstance(); }
    // The manager outlives a single test unless it is dropped here, and its dictionary would then
    // carry panels into the next one. This body runs before the assets member and the base fixture
    // are torn down.
    ~Panels() override { UIManager::DestroyInstanceForTests(); }

    AssetRoot assets;
};

}  // namespace

TEST_F(Panels, AShownPanelFillsItsLayerAndShowingItAgainMakesNothingNew) {
    std::vector<ProbePanel*> got;
    ui().ShowPanel<ProbePanel>("ProbePanel", E_UI_Layer::Top, [&](ProbePanel* p) { got.push_back(p); });
    // The request returns before the panel exists. Callers have to use the callback, not a lookup
    // straight after the call.
    EXPECT_EQ(ui().GetPanel<ProbePanel>("ProbePanel"), nullptr) << "not shown until its template arrives";
    w.Step(3);
    ASSERT_EQ(got.size(), 1u);
    ProbePanel* panel = got[0];
    EXPECT_EQ(ui().GetPanel<ProbePanel>("ProbePanel"), panel);
    EXPECT_EQ(panel->transform()->parent(), ui().GetLayerFather(E_UI_Layer::Top));
    auto* rect = dynamic_cast<engine::RectTransform*>(panel->transform());
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->offsetMin(), (engine::Vector2{0, 0}));
    EXPECT_EQ(rect->offsetMax(), (engine::Vector2{0, 0}));
    EXPECT_EQ(panel->transform()->localScale(), engine::Vector3::one());
    EXPECT_EQ(panel->shown, 1);

    // This time the callback runs inside the call, so the size is asserted before any step. ShowMe
    // runs again on the same object, which takes shown from 1 to 2.
    ui().ShowPanel<ProbePanel>("ProbePanel", E_UI_Layer::Top, [&](ProbePanel* p) { got.push_back(p); });
    ASSERT_EQ(got.size(), 2u) << "an already shown panel calls back at once";
    EXPECT_EQ(got[1], panel);
    EXPECT_EQ(panel->shown, 2);
    // Stepping again gives a wrongly started second load time to finish, so the single dictionary
    // entry below means something.
    w.Step(3);
    EXPECT_EQ(engine::GameObject::Find("ProbePanel(Clone)"), panel->gameObject());
    EXPECT_EQ(ui().panelDic.size(), 1u);
}

TEST_F(Panels, AskingAgainWhileTheTemplateLoadsMakesOnePanelForBothCallers) {
    std::vector<ProbePanel*> got;
    ui().ShowPanel<ProbePanel>("ProbePanel", E_UI_Layer::Mid, [&](ProbePanel* p) { got.push_back(p); });
    // This second request arrives while the first is still loading. Both callbacks are kept and
    // receive the same panel, but ShowMe runs once for the pair, unlike a repeat request for a
    // panel that is already up.
    ui().ShowPanel<ProbePanel>("ProbePanel", E_UI_Layer::Mid, [&](ProbePanel* p) { got.push_back(p); });
    w.Step(5);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0], got[1]);
    // Counting the layer's children catches a second copy that the dictionary, holding one entry
    // per name, could not reveal.
    EXPECT_EQ(ui().GetLayerFather(E_UI_Layer::Mid)->childCount(), 1);
    EXPECT_EQ(got[0]->shown, 1);
}

TEST_F(Panels, HidingDestroysAndShowingAgainMakesAFreshPanel) {
    ProbePanel* first = nullptr;
    ui().ShowPanel<ProbePanel>("ProbePanel", E_UI_Layer::Mid, [&](ProbePanel* p) { first = p; });
    w.Step(3);
    ASSERT_NE(first, nullptr);
    // Taken while the panel is alive, so its end can be observed later without touching a dangling
    // pointer.
    engine::Ref<ProbePanel> old(first);
    ui().HidePanel("ProbePanel");
    // Reading through the raw pointer is still valid because the object lasts until the next step.
    // The manager's entry, in contrast, is gone as soon as HidePanel returns.
    EXPECT_EQ(first->hidden, 1);
    EXPECT_EQ(ui().GetPanel<ProbePanel>("ProbePanel"), nullptr);
    ui().HidePanel("ProbePanel");  // not shown: nothing
    w.Step();
    EXPECT_FALSE(old);

    ProbePanel* second = nullptr;
    ui().ShowPanel<ProbePanel>("ProbePanel", E_UI_Layer::Mid, [&](ProbePanel* p) { second = p; });
    w.Step(3);
    ASSERT_NE(second, nullptr);
    // The new panel has to build its own control dictionary; entries from the destroyed one would
    // point at dead buttons.
    EXPECT_NE(second->GetControl<engine::Button>("CloseBtn"), nullptr) << "controls collected again";
}

TEST_F(Panels, ControlsAreFoundByObjectNameAndKindAndClicksArriveByName) {
    ProbePanel* panel = nullptr;
    ui().ShowPanel<ProbePanel>("ProbePanel", E_UI_Layer::Mid, [&](ProbePanel* p) { panel = p; });
    w.Step(3);
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->controllerDic.count("CloseBtn"), 1u);
    // One object name maps to a list of controls, since several components can sit on one object.
    // GetControl then picks from that list by type.
    EXPECT_EQ(panel->controllerDic["CloseBtn"].size(), 2u) << "the button and its image";
    auto* button = panel->GetControl<engine::Button>("CloseBtn");
    auto* image = panel->GetControl<engine::Image>("CloseBtn");
    ASSERT_NE(button, nullptr);
    ASSERT_NE(image, nullptr);
    // Clearing first leaves exactly the two warnings from the failed lookups in the log.
    w.ClearLog();
    // Here the name exists but holds no control of that kind, while on the next line the name
    // itself is unknown. Both return null and give the same warning.
    EXPECT_EQ(panel->GetControl<engine::Text>("CloseBtn"), nullptr);
    EXPECT_EQ(panel->GetControl<engine::Button>("Nope"), nullptr);
    // A lookup that finds nothing says which panel missed which name.
    EXPECT_EQ(w.Lines(engine::LogType::Warning),
              (std::vector<std::string>{"面板 " + panel->gameObject()->name + " 找不到控件 CloseBtn",
                                        "面板 " + panel->gameObject()->name + " 找不到控件 Nope"}));
    EXPECT_EQ(panel->controllerDic.count("Hidden"), 0u) << "inactive objects are not collected";

    // The event is raised directly, with no pointer input, so this checks the link from the
    // control's event to OnClick and the name passed along.
    button->onClick.Invoke();
    auto* toggle = panel->GetControl<engine::Toggle>("Sound");
    ASSERT_NE(toggle, nullptr);
    toggle->onValueChanged.Invoke(true);
    EXPECT_EQ(panel->clicks, (std::vector<std::string>{"CloseBtn", "Sound=on"}));

    w.ClearLog();
    panel->PrintControlsDic();
    EXPECT_TRUE(w.Logged("这是CloseBtn的组件们"));
}

TEST_F(Panels, ALayerOutsideTheFourHangsUnderBot) {
    ProbePanel* panel = nullptr;
    // The value 7 matches none of the four layers. Only ShowPanel falls back to Bot;
    // GetLayerFather answers null for the same value.
    ui().ShowPanel<ProbePanel>("ProbePanel", static_cast<E_UI_Layer>(7), [&](ProbePanel* p) { panel = p; });
    w.Step(3);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->transform()->parent(), ui().GetLayerFather(E_UI_Layer::Bot));
    EXPECT_EQ(ui().GetLayerFather(static_cast<E_UI_Layer>(7)), nullptr);
}

TEST_F(Panels, AMissingTemplateIsAnErrorNamingThePanelAndShowsNothing) {
    bool called = false;
    ui().ShowPanel<ProbePanel>("NoSuchPanel", E_UI_Layer::Mid, [&](ProbePanel*) { called = true; });
    w.Step(3);
    // A failed load never calls back, so a caller cannot count on the callback to learn of the
    // failure.
    EXPECT_FALSE(called);
    EXPECT_TRUE(ui().panelDic.empty());
    ASSERT_EQ(w.Errors().size(), 1u);
    EXPECT_NE(w.Errors()[0].find("NoSuchPanel"), std::string::npos);
}

TEST_F(Panels, ThePanelRootAndEventSystemSurviveSceneLoads) {
    ProbePanel* panel = nullptr;
    ui().ShowPanel<ProbePanel>("ProbePanel", E_UI_Layer::Mid, [&](ProbePanel* p) { panel = p; });
    w.Step(3);
    // The panel is already up when the scene changes, so the same pointer coming back afterwards
    // shows it was kept and not made again.
    CodeScenes scenes;
    w.LoadScene("Elsewhere");
    w.Step();
    EXPECT_EQ(ui().GetPanel<ProbePanel>("ProbePanel"), panel);
    EXPECT_NE(engine::GameObject::Find("EventSystem(Clone)"), nullptr);
}
