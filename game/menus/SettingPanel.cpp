/*
 * Passes the two sliders' changes straight on to the music manager and answers the buttons of both
 * settings panels. The slider wiring and the cover refresh sit in the shared base, so the two
 * panels differ only in their clicks.
 */
#include "game/menus/SettingPanel.h"

#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Slider.h"
#include "game/framework/MusicManager.h"
#include "game/framework/UIManager.h"
#include "game/menus/GameSpeed.h"

REGISTER_COMPONENT_DERIVED(SettingsSliders, BasePanel)
REGISTER_COMPONENT_DERIVED(SettingPanel, SettingsSliders)
REGISTER_COMPONENT_DERIVED(SettingPanel_InGame, SettingsSliders)

void SettingsSliders::Start() {
    auto& music = MusicManager::GetInstance();
    if (auto* slider = GetControl<engine::Slider>("MusicSlider")) {
        // The slider takes the volume in use silently and before its listener is added, so opening
        // the panel neither logs nor sets a volume.
        slider->SetValueWithoutNotify(music.bgValue);
        slider->onValueChanged.AddListener([](float v) {
            engine::Debug::Log("音乐大小为{0}", v);
            MusicManager::GetInstance().ChangeBackgroundMusicValue(v);
        });
    }
    if (auto* slider = GetControl<engine::Slider>("SoundSlider")) {
        slider->SetValueWithoutNotify(music.soundValue);
        slider->onValueChanged.AddListener([](float v) {
            engine::Debug::Log("音效大小为{0}", v);
            MusicManager::GetInstance().ChangeSoundValue(v);
        });
    }
}

// The cover depends on whether a settings panel is open, so it is refreshed on enabling here and
// on disabling below.
void SettingsSliders::OnEnable() { GameSpeed::GetInstance().RefreshCover(); }

void SettingsSliders::OnDisable() { GameSpeed::GetInstance().RefreshCover(); }

void SettingPanel::OnClick(const std::string& btnName) {
    if (btnName == " UpdatedAnnouncementBtn") engine::Debug::Log(" UpdatedAnnouncementBtn");
    else if (btnName == "CloseBtn") UIManager::GetInstance().HidePanel("SettingPanel");
}

// Both buttons hide the panel; "ReturnBtn" asks for the start scene first.
void SettingPanel_InGame::OnClick(const std::string& btnName) {
    if (btnName == "ReturnBtn") {
        // The panel root outlives the scene: the panel goes by itself once the load is asked for.
        engine::SceneManager::LoadScene("TestStartPanel");
        UIManager::GetInstance().HidePanel("SettingPanel_InGame");
    } else if (btnName == "CloseBtn") {
        UIManager::GetInstance().HidePanel("SettingPanel_InGame");
    }
}
