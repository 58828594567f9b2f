#include "game/menus/StorePanel.h"

#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "game/framework/UIManager.h"
#include "game/menus/MerchantPanel.h"
#include "game/menus/RestPanel.h"
#include "game/menus/RunValueText.h"
#include "game/menus/SettingPanel.h"

REGISTER_COMPONENT_DERIVED(StorePanel, BasePanel)
REGISTER_COMPONENT(StoreBtn)

void StorePanel::Awake() {
    BasePanel::Awake();
    MaxHpTxt = GetControl<engine::Text>("MaxHpTxt");
    HpTxt = GetControl<engine::Text>("HpTxt");
    MoneyTxt = GetControl<engine::Text>("MoneyTxt");
    LevelTxt = GetControl<engine::Text>("LevelTxt");
}

void StorePanel::Update() {
    const std::pair<engine::Text*, RunValue> labels[] = {
        {MaxHpTxt.get(), RunValue::MaxHp}, {HpTxt.get(), RunValue::Hp}, {MoneyTxt.get(), RunValue::Money}, {LevelTxt.get(), RunValue::Level}};
    for (auto [label, value] : labels) {
        if (!label) continue;
        std::string shown = RunValueString(value);
        if (label->text != shown) label->text = std::move(shown);
    }
}

void StorePanel::OnClick(const std::string& btnName) {
    if (btnName == "RestBtn")
        UIManager::GetInstance().ShowPanel<RestPanel>("RestPanel", E_UI_Layer::Mid);
    else if (btnName == "StoreBtn")
        UIManager::GetInstance().ShowPanel<MerchantPanel>("MerchantPanel", E_UI_Layer::Mid);
    else if (btnName == "SettingButton")
        UIManager::GetInstance().ShowPanel<SettingPanel_InGame>("SettingPanel_InGame", E_UI_Layer::Mid);
}

void StoreBtn::Start() {
    engine::GameObject* found = engine::GameObject::Find("StoreBtn");
    Btn = found ? found->GetComponent<engine::Button>() : nullptr;
    if (Btn) Btn->onClick.AddListener([] { MerchantPanel::ResetStore(); });
}
