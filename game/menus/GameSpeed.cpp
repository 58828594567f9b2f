/*
 * Keeps one speed and one pause flag and turns them into the engine's time scale. SetSpeed and
 * SetPaused store their value and hand over to Apply, which sets the scale, tells the registered
 * controls to show the new state and then settles the cover. A pause leaves the speed untouched,
 * so ending it with SetPaused(false) resumes at the former x2 or x4.
 */
#include "game/menus/GameSpeed.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/ResourceManager.h"
#include "game/framework/UIManager.h"
#include "game/menus/SettingPanel.h"
#include "game/menus/SpeedControl.h"

namespace {
constexpr const char* kCover = "UI/PauseCover";
}

GameSpeed::~GameSpeed() { engine::Time::timeScale = 1; }

void GameSpeed::SetSpeed(int speed) {
    if (std::find(kSpeeds.begin(), kSpeeds.end(), speed) == kSpeeds.end()) {
        engine::Debug::LogWarning("没有x{0}这一档速度", speed);
        return;
    }
    speed_ = speed;
    paused_ = false;
    Apply();
}

void GameSpeed::SetPaused(bool paused) {
    paused_ = paused;
    Apply();
}

void GameSpeed::Add(SpeedControl* control) {
    DropGoneControls();
    controls_.emplace_back(control);
}

void GameSpeed::DropGoneControls() {
    std::erase_if(controls_, [](const engine::Ref<SpeedControl>& c) { return c == nullptr; });
}

void GameSpeed::Apply() {
    engine::Time::timeScale = TimeScale();
    // Gone controls must go first, because the loop calls each one without a null test.
    DropGoneControls();
    for (auto& control : controls_) control->Show();
    RefreshCover();
}

void GameSpeed::RefreshCover() {
    engine::World* world = engine::World::TryCurrent();
    // With no world there is nothing to search or cover, and unpaused with no cover up there is
    // nothing to take down, so the search for a settings panel is spared.
    if (!world || (!paused_ && !cover_)) return;
    // A settings panel being closed is already on its way out and no longer found here.
    const bool settingsOpen = world->FindObjectOfType<SettingsSliders>() != nullptr;
    const bool wanted = paused_ && !settingsOpen;
    if (!wanted) {
        if (cover_) engine::Destroy(cover_.get());
        cover_ = nullptr;
        return;
    }
    if (cover_) return;
    // Made at once rather than as a panel arriving on a later frame, so not one tap slips past it.
    engine::GameObject* cover = ResourceManager::GetInstance().Load<engine::GameObject>(kCover);
    if (!cover) {
        engine::Debug::LogError("没有暂停遮罩模板\"{0}\"", kCover);
        return;
    }
    if (engine::Transform* layer = UIManager::GetInstance().GetLayerFather(E_UI_Layer::System))
        cover->transform()->SetParent(layer, false);
    if (auto* rect = engine::AsRect(cover->transform())) {
        rect->SetOffsetMin({0, 0});
        rect->SetOffsetMax({0, 0});
    }
    cover_ = cover;
}
