#pragma once
// The run's values on the map: maximum health, health, money and level, each in its own label, read
// from the run store when the bar starts and every frame after.
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "game/framework/BasePanel.h"

class PlayerStatusBar : public BasePanel {
public:
    engine::Ref<engine::Text> MaxHpTxt, HpTxt, MoneyTxt, LevelTxt;

protected:
    void Awake() override;
    void Start() override { Refresh(); }
    void Update() override { Refresh(); }

private:
    void Refresh();
};
