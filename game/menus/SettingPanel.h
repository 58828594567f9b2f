#pragma once
// The two settings panels: the start menu's and the one a run opens from the shop view. Both carry a
// music and an effects slider, which set the music's and the effects' volume and say so in the log;
// the run's one can also return to the start menu. Both carry the game's speed control too, and while
// one is open the pause cover stands aside for it. Nothing is stored: the game keeps no settings file.
#include <string>

#include "game/framework/BasePanel.h"

class SettingsSliders : public BasePanel {
protected:
    void Start() override;  // wires "MusicSlider" and "SoundSlider" and shows the volumes now in use
    void OnEnable() override;
    void OnDisable() override;
};

class SettingPanel : public SettingsSliders {
protected:
    void OnClick(const std::string& btnName) override;
};

class SettingPanel_InGame : public SettingsSliders {
protected:
    void OnClick(const std::string& btnName) override;
};
