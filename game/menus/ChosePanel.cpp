/*
 * Turns the choice of a character into a started run: the click sets up the run data first, then a
 * routine shows the loading panel, counts frame times up to the delay, loads the map and puts the
 * menu panels away.
 */
#include "game/menus/ChosePanel.h"

#include <algorithm>

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/framework/UIManager.h"
#include "game/menus/LoadingBall.h"
#include "game/rundata/NewRun.h"

REGISTER_COMPONENT_DERIVED(ChosePanel, BasePanel)

void ChosePanel::OnClick(const std::string& btnName) {
    if (btnName == "CloseBtn") {
        UIManager::GetInstance().HidePanel("ChosePanel");
    } else if (btnName == "Character1" && !starting_) {
        starting_ = true;
        BeginNewRun();
        StartCoroutine(LoadMap());
    }
}

engine::Routine ChosePanel::LoadMap() {
    auto& ui = UIManager::GetInstance();
    ui.ShowPanel<BasePanel>("LoadingPanel", E_UI_Layer::System);
    for (float waited = 0; waited < kLoadDelay;) {
        engine::NextFrame frame;
        co_await frame;
        waited += engine::Time::deltaTime;
        // Panel and ball are looked up anew each frame, and a frame without them just counts on.
        // At 0.25 s the ball stands at 0.5; the last frame may overshoot the delay, hence the cap
        // at 1.
        if (auto* loading = ui.GetPanel<BasePanel>("LoadingPanel"))
            if (auto* ball = loading->GetComponentInChildren<LoadingBall>()) ball->progress = std::min(waited / kLoadDelay, 1.0f);
    }
    engine::SceneManager::LoadScene("Map");
    ui.HidePanel("ChosePanel");
    ui.HidePanel("StartPanel");
    ui.HidePanel("LoadingPanel");
}
