// The shop room's view in the room harness scene: its status labels follow the run, its buttons open
// the rest site and the merchant, and each press of the store button shows a newly drawn stock.
#include "game/menus/RestPanel.h"
#include "game/menus/SettingPanel.h"
#include "tests/game/menus/ShopFixture.h"

namespace {

class ShopView : public ShopTest {
protected:
    ShopView() {
        w.LoadScene("RoomHarness");
        Click("ShoreRoomBtn");
    }
    static std::string Label(const std::string& name) {
        engine::GameObject* go = Named("ShoreInBack")->transform()->Find("Status/" + name)->gameObject();
        return go->GetComponent<engine::Text>()->text;
    }
    std::vector<StoreCardInfo> Stock() { return MerchantPanel::storeCards; }
    MerchantPanel* Merchant() { return ui().GetPanel<MerchantPanel>("MerchantPanel"); }
    void OpenMerchantByItsButton() {
        Click("StoreBtn");
        ASSERT_TRUE(w.RunUntil([&] { return Merchant() != nullptr; }, 2));
        w.Step(2);
    }
};

TEST_F(ShopView, TheStatusFollowsTheRunWithinAFrame) {
    EXPECT_EQ(Label("HpTxt"), "80");
    EXPECT_EQ(Label("MaxHpTxt"), "80");
    EXPECT_EQ(Label("MoneyTxt"), "100");
    EXPECT_EQ(Label("LevelTxt"), "1");
    data().ReduceInitialHp(17);
    data().AddMoney(5);
    data().AddLevel();
    w.Step();
    EXPECT_EQ(Label("HpTxt"), "63");
    EXPECT_EQ(Label("MoneyTxt"), "105");
    EXPECT_EQ(Label("LevelTxt"), "2");
}

TEST_F(ShopView, TheRestAndSettingsButtonsOpenTheirPanels) {
    Click("RestBtn");
    EXPECT_TRUE(w.RunUntil([&] { return ui().GetPanel<RestPanel>("RestPanel") != nullptr; }, 2));
    ui().HidePanel("RestPanel");
    w.Step();
    Click("SettingButton");
    EXPECT_TRUE(w.RunUntil([&] { return ui().GetPanel<SettingPanel_InGame>("SettingPanel_InGame") != nullptr; }, 2));
}

TEST_F(ShopView, EveryPressOfTheStoreButtonShowsANewStockAndReopeningOtherwiseTheSame) {
    OpenMerchantByItsButton();
    const auto first = Stock();
    ASSERT_EQ(first.size(), 10u);
    EXPECT_EQ(CardsUnder(Merchant()->CardContent.get()).size(), 10u);
    Click("CloseBtn");
    w.Step();

    OpenMerchantByItsButton();  // the same visit, the button again
    const auto second = Stock();
    ASSERT_EQ(second.size(), 10u);
    bool differs = false;
    for (size_t i = 0; i < 10; ++i) differs |= first[i].cardName != second[i].cardName || first[i].price != second[i].price;
    EXPECT_TRUE(differs) << "a new stock";
    EXPECT_EQ(NamesOf(CardsUnder(Merchant()->CardContent.get())).front(), second.front().cardName);

    // Shown again without the button (a panel closed over it and reopened): the same stock.
    Click("CloseBtn");
    w.Step();
    ui().ShowPanel<MerchantPanel>("MerchantPanel");
    ASSERT_TRUE(w.RunUntil([&] { return Merchant() != nullptr; }, 2));
    w.Step(2);
    EXPECT_EQ(Stock().front().cardName, second.front().cardName);
    EXPECT_EQ(Stock().back().price, second.back().price);
}

TEST_F(ShopView, TheExitButtonLeavesTheView) {
    Click("ExitBtn");
    EXPECT_FALSE(engine::GameObject::FindIncludingInactive("ShoreInBack")->activeSelf());
    EXPECT_TRUE(Named("ShoreRoomBtn") != nullptr);
}

}  // namespace
