// The rest site on its real template, through its buttons: a third of the maximum health for 30, all
// of it for 100, both refused at full health and unless the money is more than the price.
#include <functional>

#include "game/menus/DeleteCardsPanel.h"
#include "game/menus/RestPanel.h"
#include "tests/game/menus/ShopFixture.h"

namespace {

// Sets health and money, opens the rest panel, presses its heal buttons and reads the outcome from
// both the run's data and the panel's labels. The values are set before opening because the size
// of the partial heal is fixed at that moment. A later change of the multipliers takes effect
// through Refresh.
class Rest : public ShopTest {
protected:
    RestPanel* OpenRest() { return Open<RestPanel>("RestPanel"); }
    static std::string Label(const std::string& name) {
        engine::GameObject* go = Named(name);
        auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
        return text ? text->text : "<none>";
    }
};

TEST_F(Rest, HealsForTheirPriceOnlyWhenTheMoneyIsMoreAndHealthIsShort) {
    struct Case {
        const char* what;
        int health, money;
        const char* button;
        int healthAfter, moneyAfter;
    };
    // With a maximum of 80 the partial heal is 80 / 3 = 26 in whole numbers: 40 becomes 66, while
    // 70 + 26 = 96 is cut to 80. The pairs 31 and 30, and 101 and 100, lie on either side of the
    // rule that money must exceed the price.
    const Case cases[] = {
        {"a third of 80 is 26", 40, 100, "SomeHpBtn", 66, 70},
        {"from 70 it stops at 80", 70, 100, "SomeHpBtn", 80, 70},
        {"31 pays for 30", 40, 31, "SomeHpBtn", 66, 1},
        {"30 does not", 40, 30, "SomeHpBtn", 40, 30},
        {"full health is not healed", 80, 100, "SomeHpBtn", 80, 100},
        {"all of it", 12, 101, "MaxHpBtn", 80, 1},
        {"100 does not pay for the full heal", 12, 100, "MaxHpBtn", 12, 100},
        {"nor at full health", 80, 500, "MaxHpBtn", 80, 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        data().SetInitialHp(c.health);
        data().SetMoney(c.money);
        OpenRest();
        // Unchanged health can stand for a refusal because each accepted row raises it.
        const bool refused = c.healthAfter == c.health;
        EXPECT_EQ(Interactable(c.button), !refused);
        Click(c.button);
        EXPECT_EQ(data().GetInitialHp(), c.healthAfter);
        EXPECT_EQ(data().GetMoney(), c.moneyAfter);
        EXPECT_EQ(Label("HpTxt"), std::to_string(c.healthAfter));
        EXPECT_EQ(Label("MoneyTxt"), std::to_string(c.moneyAfter));
        Click("ReturnBtn");
        w.Step();
        EXPECT_EQ(ui().GetPanel<RestPanel>("RestPanel"), nullptr);
    }
}

TEST_F(Rest, ShowsTheRunAndThePricesAndKeepsItsHealFromWhenItOpened) {
    data().SetInitialHp(20);
    data().AddLevel();
    RestPanel* rest = OpenRest();
    EXPECT_EQ(Label("MaxHpTxt"), "80");
    EXPECT_EQ(Label("HpTxt"), "20");
    EXPECT_EQ(Label("MoneyTxt"), "100");
    EXPECT_EQ(Label("LevelTxt"), "2");
    EXPECT_EQ(Label("SomeHpPriceTxt"), "30");
    EXPECT_EQ(Label("MaxHpPriceTxt"), "100");
    EXPECT_EQ(Label("SomeHpTxt"), "恢复26点生命");

    data().AddMaxHp(10);  // 90 now; the open panel still heals 26
    Click("SomeHpBtn");
    // Raising the maximum by 10 also lifted current health from 20 to 30. A heal worked out anew
    // from 90 would be 30 and end at 60, not 56.
    EXPECT_EQ(data().GetInitialHp(), 30 + 26);

    // Both multipliers at 2: a heal of 52 that must be dearer than 60 and costs 60.
    rest->HpImpactCoefficient = 2;
    rest->EconomicImpactCoefficient = 2;
    data().SetInitialHp(10);
    data().SetMoney(61);
    // The multipliers were written straight to the fields, so the labels need this call to show
    // the new prices.
    rest->Refresh();
    EXPECT_EQ(Label("SomeHpPriceTxt"), "60");
    EXPECT_EQ(Label("MaxHpPriceTxt"), "200");
    Click("SomeHpBtn");
    // 10 + 2 * 26 = 62: the doubled heal still builds on the 26 from opening, not on a third of
    // 90.
    EXPECT_EQ(data().GetInitialHp(), 62);
    EXPECT_EQ(data().GetMoney(), 1);
}

TEST_F(Rest, AtAHundredTheFullHealIsRefusedAndARemovalAllowed) {
    // Health is short of the maximum, so only the money can be the reason for the refusal.
    data().SetInitialHp(50);
    OpenRest();
    Click("MaxHpBtn");
    EXPECT_EQ(data().GetMoney(), 100);
    Click("ReturnBtn");
    Open<DeleteCardsPanel>("DeleteCardsPanel");
    Click(CardsUnder(Named("DeletContent")).front()->gameObject());
    Click("SureDeletBtn");
    // The removal takes all of the 100 that did not suffice for the full heal, so its price may
    // equal the money held.
    EXPECT_EQ(data().GetMoney(), 0);
}

}  // namespace
