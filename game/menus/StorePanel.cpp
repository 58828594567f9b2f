/*
 * Opens the shop room's panels by button name, and gives the merchant's button a second listener
 * that resets the stock.
 */
#include "game/menus/StorePanel.h"

#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "game/framework/UIManager.h"
#include "game/menus/MerchantPanel.h"
#include "game/menus/RestPanel.h"
#include "game/menus/SettingPanel.h"

REGISTER_COMPONENT_DERIVED(StorePanel, PlayerStatusBar)
REGISTER_COMPONENT(StoreBtn)

void StorePanel::OnClick(const std::string& btnName) {
    if (btnName == "RestBtn")
        UIManager::GetInstance().ShowPanel<RestPanel>("RestPanel", E_UI_Layer::Mid);
    else if (btnName == "StoreBtn")
        UIManager::GetInstance().ShowPanel<MerchantPanel>("MerchantPanel", E_UI_Layer::Mid);
    else if (btnName == "SettingButton")
        UIManager::GetInstance().ShowPanel<SettingPanel_InGame>("SettingPanel_InGame", E_UI_Layer::Mid);
}

// Finds the button by its object's name, not on this component's own object. If the object or its
// Button is missing, Btn stays null and no listener is added.
void StoreBtn::Start() {
    engine::GameObject* found = engine::GameObject::Find("StoreBtn");
    Btn = found ? found->GetComponent<engine::Button>() : nullptr;
    if (Btn) Btn->onClick.AddListener([] { MerchantPanel::ResetStore(); });
}
