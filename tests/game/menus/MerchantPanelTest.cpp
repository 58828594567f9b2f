// The merchant on its real template: the stock drawn from the ring of offered cards, purchases through
// the offers and the confirmation's buttons, the stock kept between openings, and the hover.
#include <algorithm>

#include "engine/ui/CanvasGroup.h"
#include "game/battle/CardManager.h"
#include "game/menus/DeleteCardsPanel.h"
#include "tests/game/menus/ShopFixture.h"

namespace {

// Drives the merchant through clicks and pointer moves, then checks the shelf, the player's money
// and copies, and the panel's static stock against each other. OpenMerchant stores the panel that
// Offers and Offer read, so it has to run before either of them. Offers reads the cards under the
// panel's content, while the stock itself sits in static members of MerchantPanel, which is why a
// test can write it before opening or compare it across two openings.
class Merchant : public ShopTest {
protected:
    MerchantPanel* OpenMerchant() {
        panel = Open<MerchantPanel>("MerchantPanel");
        return panel;
    }
    std::vector<BaseCard*> Offers() const { return CardsUnder(panel->CardContent.get()); }
    // Matches on name and price together, since one stock can hold the same card at several
    // prices. Among equal offers the first on the shelf is returned, and null means that none is
    // left.
    BaseCard* Offer(const std::string& path, int price) const {
        for (BaseCard* card : Offers())
            if (card->gameObject()->name == path && card->price == price) return card;
        return nullptr;
    }
    // A missing node or text component yields a marker string, so the comparison fails with a
    // readable message instead of dereferencing null.
    static std::string PriceTag(BaseCard* card) {
        engine::Transform* t = card->transform()->Find("PriceBackground/PriceText");
        auto* text = t ? t->gameObject()->GetComponent<engine::Text>() : nullptr;
        return text ? text->text : "<no tag>";
    }
    bool Asking() const { return MerchantPanel::BuyPanel && MerchantPanel::BuyPanel->activeInHierarchy(); }

    MerchantPanel* panel = nullptr;
};

TEST_F(Merchant, ANewStockIsTheRingsNextTenCardsAtPricesFromTenToAHundred) {
    // This uses up entry 0, so the stock is expected to be entries 1 to 10 and the next reward
    // entry 11.
    data().GetCard();  // a card reward took the first entry of the ring
    ASSERT_NE(OpenMerchant(), nullptr);
    ASSERT_EQ(MerchantPanel::storeCards.size(), 10u);
    std::vector<std::string> shelf;
    for (BaseCard* card : Offers()) {
        shelf.push_back(card->gameObject()->name);
        EXPECT_TRUE(card->IsInMerchant);
        EXPECT_GE(card->price, 10);
        EXPECT_LE(card->price, 100);
        EXPECT_EQ(PriceTag(card), std::to_string(card->price));
    }
    EXPECT_EQ(shelf, std::vector<std::string>(stream.begin() + 1, stream.begin() + 11));
    EXPECT_EQ(data().GetCard(), stream[11]) << "the reward after the visit takes the entry after the stock";
    EXPECT_EQ(MerchantPanel::GetAvailableCardCount(), 10);
    for (const auto& e : w.Errors()) ADD_FAILURE() << e;

    // Prices over many stocks: every one in 10..100, both ends reached.
    int low = 1000, high = 0;
    // Without ResetStore a reopened merchant would show its kept offers again, and all 60 rounds
    // would read the same ten prices instead of 600 drawn ones.
    for (int i = 0; i < 60; ++i) {
        MerchantPanel::ResetStore();
        ui().HidePanel("MerchantPanel");
        w.Step();
        OpenMerchant();
        for (const StoreCardInfo& offer : MerchantPanel::storeCards) {
            low = std::min(low, offer.price);
            high = std::max(high, offer.price);
        }
    }
    EXPECT_EQ(low, 10);
    EXPECT_EQ(high, 100);
}

TEST_F(Merchant, MoneyEqualToThePriceBuysTheCardAndOneLessIsRefused) {
    OpenMerchant();
    BaseCard* first = Offers().front();
    // Name and price are copied so that the offer can be looked up afresh later, after the shelf
    // has changed, without using the old card pointer.
    const std::string path = first->gameObject()->name;
    const int price = first->price;
    const int owned = Copies(path);
    // One below the price is the largest sum that must still be refused; the exact price is tried
    // further down.
    data().SetMoney(price - 1);

    Click(first->gameObject());
    ASSERT_TRUE(Asking());
    EXPECT_EQ(MerchantPanel::BuyCardTxt->text, "确定要花" + std::to_string(price) + "元购买这张卡吗？");
    std::vector<BaseCard*> preview = CardsUnder(MerchantPanel::BuyCardPos.get());
    ASSERT_EQ(preview.size(), 1u);
    EXPECT_EQ(preview[0]->gameObject()->name, path);
    EXPECT_TRUE(preview[0]->IsBuy);
    EXPECT_EQ(Offers().size(), 9u) << "the asked-about card is off the shelf while the question is open";
    EXPECT_FALSE(Interactable("BuyBtn"));
    // The click is sent although the button is not interactable, to show that money, deck and
    // question all stay as they were.
    Click("BuyBtn");
    EXPECT_TRUE(Asking()) << "refused: the question stays";
    EXPECT_EQ(data().GetMoney(), price - 1);
    EXPECT_EQ(Copies(path), owned);

    Click(preview[0]->gameObject());  // the preview is only looked at
    EXPECT_EQ(CardsUnder(MerchantPanel::BuyCardPos.get()).size(), 1u);
    Click("QuitBtn");
    EXPECT_FALSE(Asking());
    EXPECT_EQ(Offers().size(), 10u);

    data().SetMoney(price);
    Click(Offer(path, price)->gameObject());
    ASSERT_TRUE(Interactable("BuyBtn"));
    Click("BuyBtn");
    EXPECT_FALSE(Asking());
    EXPECT_EQ(data().GetMoney(), 0);
    EXPECT_EQ(Copies(path), owned + 1);
    EXPECT_EQ(Offers().size(), 9u);
    EXPECT_EQ(Offer(path, price), nullptr);
    EXPECT_EQ(MerchantPanel::GetAvailableCardCount(), 9);
    EXPECT_EQ(MerchantPanel::currentCardCount, 9);
}

TEST_F(Merchant, APurchaseSellsTheFirstUnsoldOfferOfThatCardAtThatPrice) {
    const std::string x = shop_test::kNormal + "B_005", y = shop_test::kNormal + "B_006";
    MerchantPanel::storeCards = {{x, 50}, {y, 20}, {x, 50}, {x, 70}};
    // Marking the store as initialized before opening makes the panel show these four offers
    // instead of drawing ten new ones.
    MerchantPanel::isStoreInitialized = true;
    MerchantPanel::currentCardCount = 4;
    data().SetMoney(200);
    OpenMerchant();
    ASSERT_EQ(Offers().size(), 4u);

    // The clicked card stands at index 2, yet index 0 is the one marked sold: a sale is matched by
    // name and price, not by place on the shelf.
    Click(Offers()[2]->gameObject());  // the second card at 50
    Click("BuyBtn");
    EXPECT_TRUE(MerchantPanel::storeCards[0].isSold) << "the first unsold one of the pair";
    EXPECT_FALSE(MerchantPanel::storeCards[2].isSold);

    // The unsold offers of x are now index 2 at 50 and index 3 at 70. Matching by name alone would
    // sell index 2, so this purchase shows that the price counts too.
    Click(Offer(x, 70)->gameObject());
    Click("BuyBtn");
    EXPECT_TRUE(MerchantPanel::storeCards[3].isSold) << "at another price, the one whose price was confirmed";
    EXPECT_FALSE(MerchantPanel::storeCards[2].isSold);
    EXPECT_EQ(data().GetMoney(), 200 - 50 - 70);
    EXPECT_EQ(NamesOf(Offers()), (std::vector<std::string>{y, x}));
    EXPECT_EQ(Offers()[1]->price, 50);

    // Card y is still on sale at 20, so only the price fails to match, and the count must stay at
    // 2.
    MerchantPanel::MarkCardAsSold(y, 99);  // no such offer
    EXPECT_EQ(MerchantPanel::GetAvailableCardCount(), 2);
}

TEST_F(Merchant, ClosingAndReopeningShowsTheSameOffersAndTheDeleteButtonOpensTheRemoval) {
    OpenMerchant();
    // A copy, not a reference: the static stock would otherwise be compared with itself after the
    // reopening.
    const auto before = MerchantPanel::storeCards;
    Click("CloseBtn");
    w.Step();
    EXPECT_EQ(ui().GetPanel<MerchantPanel>("MerchantPanel"), nullptr);
    OpenMerchant();
    ASSERT_EQ(MerchantPanel::storeCards.size(), before.size());
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(MerchantPanel::storeCards[i].cardName, before[i].cardName);
        EXPECT_EQ(MerchantPanel::storeCards[i].price, before[i].price);
        EXPECT_EQ(Offers()[i]->price, before[i].price);
    }
    Click("DeleteBtn");
    EXPECT_TRUE(w.RunUntil([&] { return ui().GetPanel<DeleteCardsPanel>("DeleteCardsPanel") != nullptr; }, 2));
}

TEST_F(Merchant, HoveringAnOfferEnlargesItAndLeavesTheHandAlone) {
    OpenMerchant();
    // A hand card left over from a battle, as the click handler sees the hand.
    BaseCard* handCard = Offers().back();
    // The last offer doubles as the hand card. Dimming it would need a CanvasGroup, so finding
    // none on it afterwards shows that the hover left the hand untouched.
    CardManager::Instance().playerOwnedCards.emplace_back(handCard);
    BaseCard* offer = Offers().front();
    PointAt(MiddleOf(offer->gameObject()));
    w.Play(0.4);
    EXPECT_NEAR(offer->transform()->localScale().x, 1.5f, 1e-3f);
    EXPECT_EQ(handCard->GetComponent<engine::CanvasGroup>(), nullptr) << "nothing was dimmed";
    // Moves the pointer off the card, so that the scale has to return from 1.5 to 1.
    PointAt({5, 5});
    w.Play(0.4);
    EXPECT_NEAR(offer->transform()->localScale().x, 1.0f, 1e-3f);
}

}  // namespace
