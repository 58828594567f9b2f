/*
 * Finds its four labels once, when it wakes, and then copies the run's values into them by
 * polling, so nothing has to announce a change.
 */
#include "game/menus/PlayerStatusBar.h"

#include <string>

#include "engine/resources/ComponentRegistry.h"
#include "game/rundata/GameDataMgr.h"

REGISTER_COMPONENT_DERIVED(PlayerStatusBar, BasePanel)

void PlayerStatusBar::Awake() {
    BasePanel::Awake();
    MaxHpTxt = GetControl<engine::Text>("MaxHpTxt");
    HpTxt = GetControl<engine::Text>("HpTxt");
    MoneyTxt = GetControl<engine::Text>("MoneyTxt");
    LevelTxt = GetControl<engine::Text>("LevelTxt");
}

void PlayerStatusBar::Refresh() {
    const auto& data = GameDataMgr::GetInstance();
    // A label the panel lacks is skipped and the others still show.
    auto show = [](engine::Text* label, int value) {
        if (label) label->text = std::to_string(value);
    };
    show(MaxHpTxt.get(), data.GetMaxHp());
    show(HpTxt.get(), data.GetInitialHp());
    show(MoneyTxt.get(), data.GetMoney());
    show(LevelTxt.get(), data.GetLevel());
}
