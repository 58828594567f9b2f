#include "game/menus/StartPanel.h"

#include "engine/core/Input.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/framework/UIManager.h"
#include "game/menus/RunStoryPanel.h"
#include "game/rundata/GameDataMgr.h"

REGISTER_COMPONENT_DERIVED(StartPanel, BasePanel)
REGISTER_COMPONENT_DERIVED(AboutPanel, BasePanel)
REGISTER_COMPONENT(Call_Startpanel)

void StartPanel::OnClick(const std::string& btnName) {
    auto& ui = UIManager::GetInstance();
    if (btnName == "StartBtn") {
        ui.ShowPanel<BasePanel>("ChosePanel", E_UI_Layer::Mid);
    } else if (btnName == "EndBtn") {
        engine::Application::Quit();
    } else if (btnName == "AboutBtn") {
        ui.ShowPanel<AboutPanel>("AboutPanel", E_UI_Layer::Mid);
        ui.HidePanel("StartPanel");
    } else if (btnName == "SettingBtn") {
        ui.ShowPanel<BasePanel>("SettingPanel", E_UI_Layer::Mid);
    }
}

void AboutPanel::OnClick(const std::string& btnName) {
    if (btnName != "CloseBtn") return;
    auto& ui = UIManager::GetInstance();
    ui.ShowPanel<StartPanel>("StartPanel", E_UI_Layer::Mid);
    ui.HidePanel("AboutPanel");
}

void Call_Startpanel::Start() {
    // Back from a death: the run's story takes the menu's place until it is tapped away.
    RunStory& story = GameDataMgr::GetInstance().runstory;
    if (story.DeathToShow() && RunStoryPanel::Available()) {
        story.deathShown = true;
        RunStoryPanel::Show([] { UIManager::GetInstance().ShowPanel<StartPanel>("StartPanel", E_UI_Layer::Mid); });
        return;
    }
    UIManager::GetInstance().ShowPanel<StartPanel>("StartPanel", E_UI_Layer::Mid);
}
