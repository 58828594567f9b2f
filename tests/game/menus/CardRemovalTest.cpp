// The two removal panels on their real templates: the grid of the collection, six a row, the paid
// removal that stays open and the free one that closes, driven through the cards and the buttons.
#include "engine/ui/ScrollRect.h"
#include "game/menus/DeleteCardsPanel.h"
#include "tests/game/menus/ShopFixture.h"

namespace {

// The helpers look up "DeletContent" by name on each call and keep nothing, so they follow the
// grid as cards leave it. Both panels use that name, so one set of helpers serves either; a test
// opens its panel first.
class CardRemoval : public ShopTest {
protected:
    template <class P>
    P* OpenRemoval() {
        P* panel = Open<P>(P::kPanelName);
        EXPECT_NE(panel, nullptr);
        return panel;
    }
    std::vector<BaseCard*> Grid() const { return CardsUnder(Named("DeletContent")); }
    BaseCard* InGrid(const std::string& shortName) const {
        // Several copies share one name, so this gives the first in grid order, and null once no
        // copy is left. The tests dereference the result when clicking, so they ask only for cards
        // still in the grid.
        for (BaseCard* card : Grid())
            if (card->gameObject()->name == shop_test::kNormal + shortName) return card;
        return nullptr;
    }
    static float GridHeight() {
        return static_cast<engine::RectTransform*>(Named("DeletContent")->transform())->rect().height;
    }
    template <class P>
    static bool Asking() {
        // DeletPanel is static and can be unset while no panel exists, hence the null check before
        // asking whether the question is showing.
        return P::DeletPanel && P::DeletPanel->activeInHierarchy();
    }
    int LinesLogged(const std::string& text) const {
        int n = 0;
        // The whole line must equal the text; a longer line that merely contains the name is not
        // counted.
        for (const auto& line : w.log()) n += line.text == text;
        return n;
    }
};

TEST_F(CardRemoval, TheGridShowsEveryCopyInCollectionOrderSixARow) {
    auto* panel = OpenRemoval<DeleteCardsPanel>();
    std::vector<std::string> expected;
    for (const auto& [path, count] : data().GetCardDic())
        for (int i = 0; i < count; ++i) expected.push_back(path);
    // The later figures rest on this total: 12 copies at six a row fill two rows, and 2 * 340
    // gives the height of 680.
    ASSERT_EQ(expected.size(), 12u);
    EXPECT_EQ(NamesOf(Grid()), expected);
    for (BaseCard* card : Grid()) EXPECT_TRUE(card->IsInDestroyCard);
    EXPECT_FLOAT_EQ(GridHeight(), 680);
    EXPECT_FLOAT_EQ(static_cast<engine::RectTransform*>(Named("DeletContent")->transform())->rect().width, 1384);
    EXPECT_EQ(LinesLogged(shop_test::kNormal + "A_001"), 5) << "the paid panel logs each copy it shows";

    data().AddCardToPlayer("B_012", 1);
    // The copy goes in through the data, not through a click, so the grid is rebuilt by hand. Its
    // height is already right before a frame passes, while the positions are read only after one.
    panel->GenerateCards();
    EXPECT_FLOAT_EQ(GridHeight(), 1020) << "13 cards take three rows";
    w.Step();
    // Six a row: the seventh card starts the second row under the first.
    const auto grid = Grid();
    EXPECT_NEAR(MiddleOf(grid[6]->gameObject()).x, MiddleOf(grid[0]->gameObject()).x, 0.5f);
    // y grows upwards, so the first card minus the seventh is a positive 340, one row's pitch.
    EXPECT_NEAR(MiddleOf(grid[0]->gameObject()).y - MiddleOf(grid[6]->gameObject()).y, 340, 0.5f);
    EXPECT_NEAR(MiddleOf(grid[5]->gameObject()).y, MiddleOf(grid[0]->gameObject()).y, 0.5f);
}

TEST_F(CardRemoval, APaidRemovalCostsAHundredAndThePanelStaysForTheNext) {
    OpenRemoval<DeleteCardsPanel>();
    const std::string strike = shop_test::kNormal + "A_001";
    Click(InGrid("A_001")->gameObject());
    ASSERT_TRUE(Asking<DeleteCardsPanel>());
    // The panel keeps the full prefixed name, while InGrid takes the short one and adds the prefix
    // itself.
    EXPECT_EQ(DeleteCardsPanel::Cardname, strike);
    const auto preview = CardsUnder(DeleteCardsPanel::CardPos.get());
    ASSERT_EQ(preview.size(), 1u);
    EXPECT_TRUE(preview[0]->IsInDestroyCard);
    EXPECT_EQ(Grid().size(), 11u) << "the card asked about is out of the grid while the question is open";
    Click("NotDeletBtn");
    EXPECT_FALSE(Asking<DeleteCardsPanel>());
    // Cancelling puts the card back: 11 in the grid while asked about, 12 again after.
    EXPECT_EQ(Grid().size(), 12u);

    // 100 money, exactly the price: allowed, and leaves 0.
    Click(InGrid("A_001")->gameObject());
    Click("SureDeletBtn");
    EXPECT_FALSE(Asking<DeleteCardsPanel>());
    EXPECT_EQ(data().GetMoney(), 0);
    // One of the five copies went, not the whole entry.
    EXPECT_EQ(Copies(strike), 4);
    EXPECT_EQ(Grid().size(), 11u);
    EXPECT_NE(ui().GetPanel<DeleteCardsPanel>("DeleteCardsPanel"), nullptr);

    // Out of money: the question opens, its button is greyed and nothing is removed.
    Click(InGrid("A_002")->gameObject());
    EXPECT_TRUE(Asking<DeleteCardsPanel>());
    EXPECT_FALSE(Interactable("SureDeletBtn"));
    // The greyed button is clicked on purpose: the count of 4 below shows that the click itself
    // has no effect.
    Click("SureDeletBtn");
    EXPECT_EQ(Copies(shop_test::kNormal + "A_002"), 4);
    Click("NotDeletBtn");
    Click("DeletCloseBtn");
    w.Step();
    EXPECT_EQ(ui().GetPanel<DeleteCardsPanel>("DeleteCardsPanel"), nullptr);
}

TEST_F(CardRemoval, RemovingTheLastCopyTakesTheCardOutOfTheCollectionAndTheGrid) {
    // 300 pays for the first removal and leaves 200, so the second confirmation further down is
    // not held back by lack of money.
    data().SetMoney(300);
    OpenRemoval<DeleteCardsPanel>();
    Click(InGrid("B_002")->gameObject());
    Click("SureDeletBtn");
    EXPECT_FALSE(data().GetCardDic().ContainsKey(shop_test::kNormal + "B_002"));
    EXPECT_EQ(InGrid("B_002"), nullptr);
    EXPECT_EQ(data().GetMoney(), 200);
    // A question left about a card no copy is left of removes nothing and charges nothing more than
    // the store allows: the key stays absent.
    DeleteCardsPanel::ShowDestroyPanel(shop_test::kNormal + "B_002");
    Click("SureDeletBtn");
    EXPECT_FALSE(data().GetCardDic().ContainsKey(shop_test::kNormal + "B_002"));
    EXPECT_EQ(Grid().size(), 11u);
}

TEST_F(CardRemoval, AGridTallerThanItsViewScrollsToItsLastRow) {
    // Eight more copies make 20, which is three full rows and a fourth of two cards, so the height
    // is 4 * 340 = 1360.
    for (const char* name : {"B_005", "B_006", "B_007", "B_008", "B_009", "B_010", "B_011", "B_012"})
        data().AddCardToPlayer(name, 1);
    OpenRemoval<DeleteCardsPanel>();
    ASSERT_FLOAT_EQ(GridHeight(), 4 * 340);
    auto* scroll = Named("Scroll")->GetComponent<engine::ScrollRect>();
    auto* viewport = static_cast<engine::RectTransform*>(Named("Viewport")->transform());
    BaseCard* last = Grid().back();
    // The rectangle's y is its lower edge, so a card whose centre has a smaller y lies below the
    // view.
    const float bottom = viewport->WorldRect().y;
    EXPECT_LT(MiddleOf(last->gameObject()).y, bottom) << "the last row starts below the view";
    // A finger drags the grid up until it stops.
    for (int i = 0; i < 3; ++i) {
        // Each drag starts again from the middle of the view and rises 10 * 40 = 400, so three
        // drags offer 1200 of travel. The pointer is placed a frame before the press, so the drag
        // begins inside the view.
        const engine::Vector2 from = MiddleOf(Named("Viewport"));
        engine::Input::QueuePointer(from);
        w.Step();
        engine::Input::QueueKey(engine::KeyCode::Mouse0, true);
        w.Step();
        for (int k = 1; k <= 10; ++k) PointAt({from.x, from.y + 40.f * k});
        engine::Input::QueueKey(engine::KeyCode::Mouse0, false);
        w.Step();
    }
    // Any movement left after the last release gets a second to settle before the position is
    // read.
    w.Play(1);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-3f) << "at the bottom";
    EXPECT_GT(MiddleOf(last->gameObject()).y, bottom) << "the last row is in view";
}

TEST_F(CardRemoval, TheFreeRemovalTakesOneCardAndCloses) {
    OpenRemoval<DeleteCardsPanelOther>();
    ASSERT_EQ(Grid().size(), 12u);
    // The free panel marks its cards with IsInDeletCard, where the paid one uses IsInDestroyCard.
    for (BaseCard* card : Grid()) EXPECT_TRUE(card->IsInDeletCard);
    EXPECT_EQ(LinesLogged(shop_test::kNormal + "A_001"), 0) << "the free panel does not log its cards";

    Click(InGrid("B_003")->gameObject());
    ASSERT_TRUE(Asking<DeleteCardsPanelOther>());
    EXPECT_TRUE(CardsUnder(DeleteCardsPanelOther::CardPos.get()).front()->IsInDeletCard);
    EXPECT_TRUE(Interactable("SureDeletBtn"));
    Click("NotDeletBtn");
    EXPECT_FALSE(Asking<DeleteCardsPanelOther>()) << "cancel closes the question here too";
    EXPECT_EQ(Grid().size(), 12u);

    Click(InGrid("B_003")->gameObject());
    Click("SureDeletBtn");
    w.Step();
    // B_003 had a single copy, so removing it takes the key out too.
    EXPECT_FALSE(data().GetCardDic().ContainsKey(shop_test::kNormal + "B_003"));
    EXPECT_EQ(data().GetMoney(), 100) << "free";
    EXPECT_EQ(ui().GetPanel<DeleteCardsPanelOther>("DeleteCardsPanelOther"), nullptr);
    // The paid panel's question is its own: untouched.
    EXPECT_TRUE(DeleteCardsPanel::Cardname.empty());
}

// No panel is opened here, so the call has nowhere to put the preview. The card's name is still
// recorded in Cardname, even though only the warning comes of it.
TEST_F(CardRemoval, AQuestionWithoutAPanelWarnsAndShowsNothing) {
    DeleteCardsPanel::ShowDestroyPanel(shop_test::kNormal + "A_001");
    EXPECT_TRUE(w.Logged("Pos==null"));
    EXPECT_EQ(DeleteCardsPanel::Cardname, shop_test::kNormal + "A_001");
}

}  // namespace
