// The shop room's panels and the adventure events as a player sees them, drawn into PNGs in the
// temporary folder ("tickdeck-shop-*.png", "tickdeck-adventure-*.png") to be looked at after a change.
// Each picture is taken after the panel was reached by clicks; the test fails on any error logged.
#include "game/map/MapAdventureData.h"
#include "game/menus/DeleteCardsPanel.h"
#include "game/menus/RestPanel.h"
#include "tests/game/menus/ShopFixture.h"

namespace {

class ShopTour : public ShopTest {
protected:
    ~ShopTour() override {
        for (const auto& e : w.Errors()) ADD_FAILURE() << e;
        for (const auto& e : w.Lines(engine::LogType::Warning)) ADD_FAILURE() << "warning: " << e;
    }
};

TEST_F(ShopTour, MerchantRestAndRemoval) {
    data().SetMoney(160);
    data().SetInitialHp(47);
    auto* merchant = Open<MerchantPanel>("MerchantPanel");
    ASSERT_NE(merchant, nullptr);
    Picture("shop-merchant");
    PointAt(MiddleOf(CardsUnder(merchant->CardContent.get())[6]->gameObject()));
    w.Play(0.4);
    Picture("shop-merchant-hover");
    Click(CardsUnder(merchant->CardContent.get())[6]->gameObject());
    w.Step();
    Picture("shop-merchant-ask");
    Click("QuitBtn");
    Click("DeleteBtn");
    w.RunUntil([&] { return ui().GetPanel<DeleteCardsPanel>("DeleteCardsPanel") != nullptr; }, 2);
    w.Step(2);
    Picture("shop-removal");
    Click(CardsUnder(Named("DeletContent"))[9]->gameObject());
    w.Step();
    Picture("shop-removal-ask");
    Click("NotDeletBtn");
    Click("DeletCloseBtn");
    Click("CloseBtn");
    w.Step();
    Open<RestPanel>("RestPanel");
    Picture("shop-rest");
}

TEST_F(ShopTour, TheShopRoomAndEveryAdventureEvent) {
    data().SetInitialHp(52);
    data().SetMoney(140);
    w.LoadScene("RoomHarness");
    Picture("shop-harness");
    Click("ShoreRoomBtn");
    w.Step();
    Picture("shop-view");
    Click("ExitBtn");

    MapAdventureData& run = *MapAdventureData::Current;
    run.adventureIds = {"009", "008", "007", "006", "005", "004", "003", "002", "001"};  // 001 first
    run.CurrentAdventureIndex = -1;
    for (int event = 1; event <= 9; ++event) {
        Click("AdventureRoomBtn");
        w.Step();
        Picture("adventure-" + std::to_string(event));
        if (event == 2) {
            Click("btnOption2");  // the small stake: the options are spent, the way out stays
            w.Step();
            Picture("adventure-2-chosen");
        }
        if (event == 4) {
            Click("btnOption1");  // the shrine's free removal over the event
            w.RunUntil([&] { return ui().GetPanel<DeleteCardsPanelOther>("DeleteCardsPanelOther") != nullptr; }, 2);
            w.Step(2);
            Picture("adventure-4-shrine");
            Click("DeletCloseBtn");
        }
        Click("ExitBtn");
    }
}

}  // namespace
