/*
 * Runs the start menu and decides whether a run can begin in the present world or needs a fresh
 * start. A share code is decoded and handed to RunTaping as a request. A seed name and the plain
 * start button both go through BeginRun, which opens the character choice or, after an earlier
 * run, makes a request too. When the scene starts, Call_Startpanel shows the menu, or the story of
 * a death before it.
 */
#include "game/menus/StartPanel.h"

#include <fmt/format.h>

#include "engine/core/Input.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/InputField.h"
#include "game/framework/UIManager.h"
#include "game/map/MapManager.h"
#include "game/menus/RunStoryPanel.h"
#include "game/replay/RunTaping.h"
#include "game/replay/ShareCode.h"
#include "game/rundata/GameDataMgr.h"

REGISTER_COMPONENT_DERIVED(StartPanel, BasePanel)
REGISTER_COMPONENT_DERIVED(AboutPanel, BasePanel)
REGISTER_COMPONENT(Call_Startpanel)

void StartPanel::OnClick(const std::string& btnName) {
    auto& ui = UIManager::GetInstance();
    if (btnName == "StartBtn") {
        BeginRun(MapManager::runSeedName);
    } else if (btnName == "EndBtn") {
        engine::Application::Quit();
    } else if (btnName == "AboutBtn") {
        ui.ShowPanel<AboutPanel>("AboutPanel", E_UI_Layer::Mid);
        ui.HidePanel("StartPanel");
    } else if (btnName == "SettingBtn") {
        ui.ShowPanel<BasePanel>("SettingPanel", E_UI_Layer::Mid);
    } else if (btnName == "CodeBtn") {
        UseCodeField();
    }
}

namespace {
// Strips white space at both ends and keeps it inside: "  my seed \n" becomes "my seed". Text of
// white space alone becomes empty.
std::string Trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

// Counts UTF-8 characters by skipping continuation bytes, whose top two bits are 10: "种子" is six
// bytes but counts as 2.
size_t Characters(const std::string& s) {
    size_t n = 0;
    for (char c : s) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}
}  // namespace

void StartPanel::Say(const std::string& message) {
    if (auto* label = GetControl<engine::Text>("Message")) label->text = message;
}

void StartPanel::UseCodeField() {
    auto* field = GetControl<engine::InputField>("CodeField");
    if (!field) return;
    const std::string text = Trimmed(field->text());
    if (text.empty()) {
        Say("请先输入分享码或种子名");
        return;
    }
    // Tested before the length, since the limit holds for seed names only. Text that looks like a
    // code but cannot be decoded ends with its error and is not tried as a seed name.
    if (LooksLikeShareCode(text)) {
        ShareCodeRead read = DecodeShareCode(text);
        if (!read.tape) {
            Say(read.error);
            return;
        }
        Say("正在重看这一局……");
        // The tape brings its own random seed and seed name, so the request's name stays empty and
        // it needs no tap.
        RunTaping::RequestFreshStart({std::move(read.tape), {}, std::nullopt});
        return;
    }
    if (Characters(text) > kLongestSeedName) {
        Say(fmt::format("种子名最多 {} 个字；分享码以 TD 开头", kLongestSeedName));
        return;
    }
    Say("种子：" + text);
    BeginRun(text);
}

void StartPanel::BeginRun(const std::string& seedName) {
    // A run after one already played here starts from a fresh start, so its share code replays it;
    // the fresh start menu gets the start button's tap again.
    if (RunTaping::RunPlayedInThisWorld())
        if (auto* start = GetControl<engine::Button>("StartBtn")) {
            const engine::Rect r = static_cast<engine::RectTransform*>(start->transform())->WorldRect();
            // The tap goes to the button's centre: a rect at (300, 100) sized 200 by 50 gives
            // (400, 125).
            RunTaping::RequestFreshStart({std::nullopt, seedName, engine::Vector2{r.x + r.width / 2, r.y + r.height / 2}});
            return;
        }
    // Set before the character choice opens, so the name is in place by the time the map loads.
    MapManager::runSeedName = seedName;
    UIManager::GetInstance().ShowPanel<BasePanel>("ChosePanel", E_UI_Layer::Mid);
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
        // The death is marked as shown before the panel opens. The menu is then opened only by the
        // callback, so it does not appear beside the story.
        story.deathShown = true;
        RunStoryPanel::Show([] { UIManager::GetInstance().ShowPanel<StartPanel>("StartPanel", E_UI_Layer::Mid); });
        return;
    }
    UIManager::GetInstance().ShowPanel<StartPanel>("StartPanel", E_UI_Layer::Mid);
}
