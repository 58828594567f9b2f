#pragma once
// The shop room's view ("ShoreInBack"): the run's maximum health, health, money and level, kept up to
// date every frame, and the buttons to the rest site ("RestBtn"), the merchant ("StoreBtn") and the
// run's settings ("SettingButton").
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/menus/PlayerStatusBar.h"

namespace engine {
class Button;
}

// Its four labels are the status bar's: MaxHpTxt, HpTxt, MoneyTxt, LevelTxt, refreshed every frame.
class StorePanel : public PlayerStatusBar {
protected:
    void OnClick(const std::string& btnName) override;
};

// The store button's second action: every click forgets the merchant's stock right after the panel is
// asked for, so each click shows a newly drawn stock (the panel draws it when it starts).
class StoreBtn : public engine::Behaviour {
public:
    engine::Ref<engine::Button> Btn;  // the button named "StoreBtn"

protected:
    void Start() override;
};
