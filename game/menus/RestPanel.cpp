/*
 * Sells two heals and keeps the labels and buttons in step with what the run can pay. A click goes
 * through OnClick to Heal, which tests CanHeal again, changes health and money in the run store
 * and then calls Refresh, so the buttons are judged anew on the values just written.
 */
#include "game/menus/RestPanel.h"

#include <string>

#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "game/framework/UIManager.h"
#include "game/menus/RunValueText.h"
#include "game/rundata/GameDataMgr.h"

REGISTER_COMPONENT_DERIVED(RestPanel, BasePanel, FIELD(EconomicImpactCoefficient), FIELD(SomeHpPrice),
                           FIELD(MaxHpPrice), FIELD(HpImpactCoefficient))

void RestPanel::Awake() {
    BasePanel::Awake();
    // Whole-number division drops the remainder: a maximum of 80 gives 26.
    SomeHp = GameDataMgr::GetInstance().GetMaxHp() / 3;
}

void RestPanel::Refresh() {
    auto show = [this](const char* label, const std::string& text) {
        if (auto* t = GetControl<engine::Text>(label)) t->text = text;
    };
    show("MaxHpTxt", RunValueString(RunValue::MaxHp));
    show("HpTxt", RunValueString(RunValue::Hp));
    show("MoneyTxt", RunValueString(RunValue::Money));
    show("LevelTxt", RunValueString(RunValue::Level));
    show("SomeHpPriceTxt", std::to_string(EconomicImpactCoefficient * SomeHpPrice));
    show("MaxHpPriceTxt", std::to_string(MaxHpPrice * EconomicImpactCoefficient));
    show("SomeHpTxt", "恢复" + std::to_string(HpImpactCoefficient * SomeHp) + "点生命");
    if (auto* b = GetControl<engine::Button>("SomeHpBtn")) b->interactable = CanHeal(SomeHpPrice);
    if (auto* b = GetControl<engine::Button>("MaxHpBtn")) b->interactable = CanHeal(MaxHpPrice);
}

bool RestPanel::CanHeal(int price) const {
    const auto& data = GameDataMgr::GetInstance();
    // With price 30 and a multiplier of 1, 30 money is refused and 31 is enough.
    return price * HpImpactCoefficient < data.GetMoney() && data.GetInitialHp() != data.GetMaxHp();
}

void RestPanel::Heal(int amount, int price) {
    if (CanHeal(price)) {
        auto& data = GameDataMgr::GetInstance();
        data.AddInitialHp(amount);
        data.ReduceMoney(EconomicImpactCoefficient * price);
    }
    Refresh();
}

void RestPanel::OnClick(const std::string& btnName) {
    // The partial heal uses the amount worked out in Awake, while the full heal passes the whole
    // current maximum, not just the missing health.
    if (btnName == "SomeHpBtn")
        Heal(HpImpactCoefficient * SomeHp, SomeHpPrice);
    else if (btnName == "MaxHpBtn")
        Heal(GameDataMgr::GetInstance().GetMaxHp(), MaxHpPrice);
    else if (btnName == "ReturnBtn")
        UIManager::GetInstance().HidePanel("RestPanel");
}
