// The deck: filling from the run's collection, the template lookup, the deal with its modifiers and
// the round-end clearing.
#include <algorithm>
#include <map>

#include "BattleFixture.h"

namespace {

using battle_test::CardSpec;
// The colours the tests expect on a dealt card: blue for the frame of a frozen one, red for the
// number of a raised cost.
constexpr engine::Color kBlue{0, 0, 1, 1};
constexpr engine::Color kRed{1, 0, 0, 1};

// Drives the deck without a battle screen. A test registers cards, calls Fill to turn the
// collection into templates, sets up buffs or recorded uses, and then deals. Three lists matter
// throughout: orginalCards is the whole deck, secondCards the pile still to be drawn from, and
// playerOwnedCards the hand.
class Deck : public BattleTest {
protected:
    // A player and an opponent, no battle screen: the deck is driven directly.
    void Fill() {
        BuildScene();
        // The reset comes before the filling, so templates and counts from an earlier battle do
        // not mix with this one.
        deck().ResetManager();
        deck().FillOriginalCrads();
    }
    // Returns the live cards of the whole hand, not just those added by this call. The size can
    // differ from n: it is 5 when the deck runs short and 7 when seven inherent cards meet a deal
    // of six.
    std::vector<BaseCard*> Deal(int n) {
        deck().GenerateCards(n);
        w.Step(1);  // the cards start: countdown and pictures from the dealt cost
        std::vector<BaseCard*> out;
        for (auto& c : deck().playerOwnedCards)
            if (c) out.push_back(c.get());
        return out;
    }
    // Counts in the whole deck, so cards drawn from the pile do not change the result.
    int Copies(const std::string& name) {
        return static_cast<int>(std::count_if(deck().orginalCards.begin(), deck().orginalCards.end(),
                                              [&](auto& t) { return t->name == name; }));
    }
    // The path must lead to a child with an Image, since neither lookup is checked for null.
    engine::Color ImageColor(BaseCard* c, const char* child) {
        return c->transform()->Find(child)->gameObject()->GetComponent<engine::Image>()->color;
    }
};

TEST_F(Deck, FillsOneTemplatePerCopyAndLogsMissingOnes) {
    Card({"X1", 1}, 2);
    Card({"X2", 2}, 1);
    // This name is in the collection but has no prefab, so it is logged and skipped, and 2 + 1 = 3
    // templates remain.
    GameDataMgr::GetInstance().AddCardToPlayer("Z_404", 1);
    Fill();
    EXPECT_EQ(deck().orginalCards.size(), 3u);
    EXPECT_EQ(deck().secondCards, deck().orginalCards);
    EXPECT_TRUE(w.Logged("无法加载卡牌预制体: Prefabs/Card/Normal/Z_404"));
    EXPECT_TRUE(w.Logged("无法找到卡牌预制体: Z_404"));
    EXPECT_EQ(deck().everyOneRoundPlayerCanUseCards.size(), 3u);
}

TEST_F(Deck, TemplateLookupTriesTheFoldersInOrder) {
    struct Case {
        std::vector<const char*> folders;
        const char* found;
    };
    // Each case puts the same name in several folders and tells which one wins: Advanced over
    // Middle, and both Middle and Normal over the plain Card folder, which is the last resort.
    const std::vector<Case> cases = {
        {{"Prefabs/Card/Middle/", "Prefabs/Card/Advanced/"}, "Prefabs/Card/Advanced/"},
        {{"Prefabs/Card/", "Prefabs/Card/Middle/"}, "Prefabs/Card/Middle/"},
        {{"Prefabs/Card/", "Prefabs/Card/Normal/"}, "Prefabs/Card/Normal/"},
        {{"Prefabs/Card/"}, "Prefabs/Card/"},
    };
    int i = 0;
    for (const Case& c : cases) {
        // A fresh name per case keeps the files of earlier cases from being found. Zero copies
        // writes the prefab without adding the card to the collection.
        const std::string name = "L_" + std::to_string(i++);
        SCOPED_TRACE(name);
        for (const char* folder : c.folders) Card({name, 1, "atkCard", false, false, folder}, 0);
        auto tpl = deck().LoadCardTemplate(name);
        ASSERT_NE(tpl, nullptr);
        EXPECT_EQ(tpl->path, std::string(c.found) + name);
        EXPECT_TRUE(w.Logged("成功加载卡牌预制体: " + std::string(c.found) + name));
    }
}

TEST_F(Deck, FiveCardsForADealOfSixRebuildsThePileAndDealsFive) {
    for (int i = 0; i < 5; ++i) Card({"C" + std::to_string(i), 1});
    Fill();
    // Recording starts after Fill, so seen holds just the events of the deal, and the comparison
    // below also proves that the pile was rebuilt once.
    Record({"清空弃牌堆数据"});
    EXPECT_EQ(Deal(6).size(), 5u);
    EXPECT_TRUE(deck().secondCards.empty());
    EXPECT_EQ(seen, std::vector<std::string>{"清空弃牌堆数据"});
}

TEST_F(Deck, InherentCardsAreDealtFirstAndCountAgainstTheDeal) {
    Card({"I0", 1, "atkCard", true});
    Card({"I1", 1, "atkCard", true});
    for (int i = 0; i < 8; ++i) Card({"C" + std::to_string(i), 1});
    Fill();
    // Two inherent cards take two of the six places, four more are drawn, and 10 - 6 = 4 templates
    // stay in the pile.
    auto hand = Deal(6);
    ASSERT_EQ(hand.size(), 6u);
    EXPECT_EQ(hand[0]->cardName, "I0");
    EXPECT_EQ(hand[1]->cardName, "I1");
    for (auto& tpl : deck().secondCards) EXPECT_NE(tpl->name[0], 'I') << "an inherent card left in the pile";
    EXPECT_EQ(deck().secondCards.size(), 4u);
}

TEST_F(Deck, SevenInherentCardsLeaveNoRoomForADraw) {
    for (int i = 0; i < 7; ++i) Card({"I" + std::to_string(i), 1, "atkCard", true});
    Card({"C0", 1});
    Fill();
    // Inherent cards are not cut to the size of the deal: all seven come, the remaining draw of 6
    // - 7 is below zero, and C0 stays in the pile.
    auto hand = Deal(6);
    EXPECT_EQ(hand.size(), 7u);
    EXPECT_EQ(deck().secondCards.size(), 1u);
}

TEST_F(Deck, EachRecordedUseOfAConsumableTakesOneCopyOut) {
    Card({"K", 1, "effectCard", false, true}, 3);
    Card({"N", 1}, 3);
    Fill();
    // Two recorded uses take K from 3 copies to 1 and use up its entry. The entry of N stays
    // because the pile is not rebuilt, as a rebuild would empty the record.
    deck().playerUsedCards = {{"K", 2}, {"N", 2}};
    Deal(2);  // the pile (6) is not rebuilt
    EXPECT_EQ(Copies("K"), 1);
    EXPECT_EQ(Copies("N"), 3) << "only consumables leave the deck";
    EXPECT_EQ(deck().playerUsedCards, (std::map<std::string, int>{{"N", 2}}));
}

TEST_F(Deck, ChargingMakesTheFirstDrawnCardsFreeAndRunsBelowZero) {
    for (int i = 0; i < 8; ++i) Card({"C" + std::to_string(i), 2});
    Fill();
    player->AddOrIncreaseBuff("buff_charging", 3);
    deck().ModifyOneCardConsumeToZero(2);
    auto hand = Deal(6);
    ASSERT_EQ(hand.size(), 6u);
    for (size_t i = 0; i < hand.size(); ++i) EXPECT_EQ(hand[i]->consume, i < 2 ? 0 : 2) << i;
    EXPECT_EQ(hand[0]->curHealth, 0);
    // The counter drops by one for each drawn card, free or not: 2 - 6 = -4. The buff pays only
    // for the two free cards: 3 - 2 = 1.
    EXPECT_EQ(deck().zeroCardNum, -4);
    EXPECT_EQ(player->BuffLevel("buff_charging"), 1);
}

TEST_F(Deck, FrozenCardsAreTheFirstDrawnNeverTheInherentOnes) {
    Card({"I0", 1, "atkCard", true});
    for (int i = 0; i < 8; ++i) Card({"C" + std::to_string(i), 1});
    Fill();
    player->buffDic["buff_confreezing"] = 2;  // the stacks a monster's freezing card left
    auto hand = Deal(6);
    ASSERT_EQ(hand.size(), 6u);
    // The inherent card comes first and stays unfrozen, so the two stacks fall on the second and
    // third cards of the hand.
    const std::vector<bool> frozen = {false, true, true, false, false, false};
    for (size_t i = 0; i < hand.size(); ++i) {
        EXPECT_EQ(hand[i]->isFrozen, frozen[i]) << i;
        EXPECT_EQ(ImageColor(hand[i], "image/CardFrame"), frozen[i] ? kBlue : engine::Color::white());
    }
}

TEST_F(Deck, SlowingAndTheU006OmenRaiseCosts) {
    Card({"U_006", 1, "Omen"});
    for (int i = 0; i < 8; ++i) Card({"C" + std::to_string(i), 2});
    Fill();
    player->AddOrIncreaseBuff("buff_slowly", 1);
    auto hand = Deal(3);
    ASSERT_EQ(hand.size(), 3u);
    // Every drawn card, the omen itself included, pays for U_006; the first also for slowing.
    EXPECT_EQ(hand[0]->consume, (hand[0]->cardName == "U_006" ? 1 : 2) + 2);
    for (size_t i = 1; i < hand.size(); ++i) EXPECT_EQ(hand[i]->consume, (hand[i]->cardName == "U_006" ? 1 : 2) + 1);
    for (BaseCard* c : hand) EXPECT_EQ(ImageColor(c, "image/PowerValue"), kRed);
    EXPECT_TRUE(w.Logged(hand[0]->cardName + "消耗++"));
}

TEST_F(Deck, U005GivesEveryDrawnCardARandomCostOverCharging) {
    Card({"U_005", 3, "Omen"});
    // A printed cost of 9 lies outside 1 to 5, so a card that kept it would show. The lower bound
    // of 1 likewise shows that the three free cards of charging give way to the random cost.
    for (int i = 0; i < 30; ++i) Card({"C" + std::to_string(i), 9});
    Fill();
    deck().ModifyOneCardConsumeToZero(3);
    auto hand = Deal(31);
    ASSERT_EQ(hand.size(), 31u);
    std::map<int, int> costs;
    for (BaseCard* c : hand) {
        EXPECT_GE(c->consume, 1);
        EXPECT_LE(c->consume, 5);
        EXPECT_EQ(c->curHealth, c->consume) << "the countdown starts from the dealt cost";
        ++costs[c->consume];
    }
    // If the costs are drawn evenly, a given one is missing from 31 draws with a chance of 0.8 to
    // the power 31, about one in a thousand. A smaller deal would make a gap likelier.
    EXPECT_EQ(costs.size(), 5u) << "31 draws should see every cost from 1 to 5";
}

TEST_F(Deck, UsedCounterattackCardsReturnToTheRebuiltPile) {
    Card({"B_029_1", 1, "atkCard", false, false, "Prefabs/Card/"}, 0);
    Card({"X1", 1}, 2);
    Fill();
    deck().playerUsedCards = {{"B_029_1", 3}, {"X1", 1}};
    // An empty pile is too small for a deal of one and forces the rebuild: 2 copies of X1 and 3
    // counterattack cards make 5.
    deck().secondCards.clear();
    auto hand = Deal(1);
    // The whole deck again, and one counterattack card per use; one of the five was drawn.
    ASSERT_EQ(hand.size(), 1u);
    EXPECT_EQ(deck().secondCards.size(), 4u);
    const auto counters = std::count_if(deck().secondCards.begin(), deck().secondCards.end(),
                                        [](auto& t) { return t->name == "B_029_1"; });
    // The drawn card may itself be a counterattack card, so it is added back before comparing with
    // the three uses.
    EXPECT_EQ(counters + (hand[0]->cardName == "B_029_1"), 3);
    EXPECT_TRUE(deck().playerUsedCards.empty());
    EXPECT_TRUE(w.Logged("这张卡的名字是：B_029_1有3张"));
}

TEST_F(Deck, WithoutAPlayerOnlyInherentCardsAreDealt) {
    Card({"I0", 1, "atkCard", true});
    for (int i = 0; i < 8; ++i) Card({"C" + std::to_string(i), 1});
    Fill();
    engine::Destroy(player->gameObject());
    // The step lets the destruction take effect, so the deal finds no player.
    w.Step(1);
    auto hand = Deal(6);
    ASSERT_EQ(hand.size(), 1u);
    EXPECT_EQ(hand[0]->cardName, "I0");
}

TEST_F(Deck, RoundEndClearingKeepsQueuedAndSwapCardsAndCountsTheRest) {
    Card({"B_003", 1, "propCard", false, true});
    Card({"K", 1, "effectCard", false, true});
    Card({"N", 1});
    Card({"Q", 1});
    Fill();
    auto hand = Deal(6);  // the rebuilt pile leaves B_003 out, so the first pile (a copy) is dealt
    ASSERT_EQ(hand.size(), 3u);
    // The pair's copies only come from the first pile of a battle: put one in the hand by hand.
    auto swapTpl = deck().LoadCardTemplate("B_003");
    engine::GameObject* swapObj = engine::Instantiate(swapTpl);
    swapObj->name = "B_003";
    deck().playerOwnedCards.push_back(swapObj->GetComponent<BaseCard>());
    w.Step(1);
    BaseCard* queued = nullptr;
    for (BaseCard* c : hand)
        if (c->cardName == "Q") queued = c, c->isSelected = true;
    ASSERT_NE(queued, nullptr);
    Record({"卡牌进入弃牌堆"});
    deck().ClearUnusedCards();
    // The cleared cards are gone after this step and read as null in the hand list, which the loop
    // below skips.
    w.Step(1);

    EXPECT_EQ(deck().playerUsedCards, (std::map<std::string, int>{{"N", 1}})) << "consumables are not counted";
    EXPECT_EQ(seen, std::vector<std::string>{"卡牌进入弃牌堆:N"});
    EXPECT_TRUE(w.Logged("清理手牌区域未被使用的卡的名字是：N"));
    std::vector<std::string> left;
    for (auto& c : deck().playerOwnedCards)
        if (c) left.push_back(c->cardName);
    // K is gone too, though it left neither a count nor a discard event. B_003 stands last because
    // it was appended by hand.
    EXPECT_EQ(left, (std::vector<std::string>{"Q", "B_003"}));
}

}  // namespace
