// The battle's side panels: the discard pile, the deck view, the exchange panel, the end-of-battle
// panel and the card reward, on their real templates.
#include <algorithm>
#include <regex>
#include <set>

#include "engine/core/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/BattleFixture.h"
#include "game/battle/CardClickHandler.h"
#include "game/battle/panels/AbandonPanel.h"
#include "game/battle/panels/CardGroupPanel.h"
#include "game/battle/panels/ChangeCardPostionPanel.h"
#include "game/battle/panels/ChooseCardRewardPanel.h"
#include "game/battle/panels/OneRoundOverPanel.h"

namespace {

const char* const kPanels[] = {"AbandonPanel", "CardGroupPanel", "ChangeCardPostionPanel", "OneRoundOverPanel",
                               "ChooseCardPanel"};

std::vector<std::string> ChildNames(engine::GameObject* parent) {
    std::vector<std::string> names;
    engine::Transform* t = parent->transform();
    for (int i = 0; i < t->childCount(); ++i) names.push_back(t->GetChild(i)->gameObject()->name);
    return names;
}

std::vector<std::string> Names(const std::deque<engine::Ref<BaseCard>>& queue) {
    std::vector<std::string> names;
    for (const auto& card : queue) names.push_back(card ? card->gameObject()->name : "<gone>");
    return names;
}

// A battle on a throw-away root that holds the game's own panel templates and the art they name.
class BattlePanels : public BattleTest {
protected:
    BattlePanels() {
        const std::filesystem::path real = TICKDECK_ASSET_DIR;
        const std::regex assetRef("\"@([^\"]+)\"");
        std::set<std::string> copied;
        for (const char* panel : kPanels) {
            const std::string file = std::string("UI/GameScene/") + panel + ".json";
            const std::string json = battle_test::ReadFile(real / file);
            root.Write(file, json);
            for (std::sregex_iterator it(json.begin(), json.end(), assetRef), end; it != end; ++it) {
                const std::string path = (*it)[1];
                if (!copied.insert(path).second) continue;
                for (const char* ext : {".png", ".font", ".json"})
                    if (std::filesystem::exists(real / (path + ext)))
                        root.Write(path + ext, battle_test::ReadFile(real / (path + ext)));
            }
        }
    }

    // An omen that stays in the queue while the rest is exchanged.
    void Omen(const std::string& name, int consume) {
        root.Write("Prefabs/Card/Normal/" + name + ".json",
                   R"({ "name": ")" + name + R"(", "rect": {}, "components": [ { "type": "Card_Test_Plain", "consume": )" +
                       std::to_string(consume) + R"(, "cardType": "Omen", "isBlocked": true } ] })");
        GameDataMgr::GetInstance().AddCardToPlayer(name, 1);
    }

    template <class P>
    P* Panel(const char* objectName) {
        engine::GameObject* found = engine::GameObject::Find(objectName);
        return found ? found->GetComponent<P>() : nullptr;
    }
};

// ------------------------------------------------------------------------------------ discard pile

TEST_F(BattlePanels, DiscardPileShowsOneObjectPerCopyAndForgetsAtTheRebuild) {
    Card({"A", 1}, 3);
    Card({"B", 2}, 3);
    BuildScene();
    OpenBattle();
    w.Step(1);
    // Made hidden when the battle screen starts, so it hears the discards of the whole battle.
    engine::GameObject* pileObject = main->gamePanel->abondonPanel.get();
    ASSERT_NE(pileObject, nullptr);
    EXPECT_EQ(pileObject->name, "AbandonPanel(Clone)");
    EXPECT_FALSE(pileObject->activeSelf());
    auto* pile = pileObject->GetComponent<AbandonPanel>();

    // The six cards of the collection are the whole hand; the draw pile is empty.
    std::vector<BaseCard*> used;
    int a = 0, b = 0;
    for (auto& card : deck().GetCards()) {
        if (card->cardName == "A" && a++ < 2) used.push_back(card.get());
        if (card->cardName == "B" && b++ < 1) used.push_back(card.get());
    }
    ASSERT_EQ(used.size(), 3u);
    for (BaseCard* card : used) card->Used();
    EXPECT_TRUE(w.Logged("卡牌 A 进入弃牌堆，当前数量: 2"));
    EventCenterMgr::GetInstance().EventTrigger<std::string>("卡牌进入弃牌堆", "Ghost");  // no such template

    main->gamePanel->ShowAbondonPanel();
    w.Step(1);
    EXPECT_TRUE(pileObject->activeSelf());
    EXPECT_EQ(ChildNames(pile->father), (std::vector<std::string>{"A_0", "A_1", "B_0"}));
    for (auto& shown : pile->cards) EXPECT_TRUE(shown->GetComponent<BaseCard>()->isAbandoned);
    EXPECT_TRUE(w.Logged("无法找到卡牌预制体: Ghost"));

    // The burst of B_039 replays what the pile counted.
    OrderedDic<int> burst;
    int owner = 0;
    EventCenterMgr::GetInstance().AddEventListener<OrderedDic<int>>(
        "执行B-039爆发卡", &owner, "rec", [&](const OrderedDic<int>& counts) { burst = counts; });
    EventCenterMgr::GetInstance().EventTrigger("触发B-039爆发");
    EXPECT_EQ(burst, (OrderedDic<int>{{"A", 2}, {"B", 1}, {"Ghost", 1}}));  // in the order they reached the pile

    // The next deal finds the draw pile short and rebuilds it: the pile starts over.
    deck().GenerateCards(6);
    EXPECT_TRUE(pile->abandonedCardsData.empty());
    main->gamePanel->ShowAbondonPanel();
    w.Step(1);
    EXPECT_TRUE(ChildNames(pile->father).empty());

    engine::Ref<engine::GameObject> alive = pileObject;
    EventCenterMgr::GetInstance().EventTrigger("关闭弃牌堆面板");  // the battle closes
    w.Step(1);
    EXPECT_EQ(alive, nullptr);
}

TEST_F(BattlePanels, DeckViewShowsTheDrawPileInOrderAndGrowsToItsRows) {
    for (int i = 1; i <= 6; ++i) Card({"X" + std::to_string(i), 1}, 3);  // 18 cards, 12 left after the deal
    BuildScene();
    OpenBattle();
    w.Step(1);
    main->gamePanel->ShowCardGroupPanel();
    w.Step(1);
    auto* view = Panel<CardGroupPanel>("CardGroupPanel(Clone)");
    ASSERT_NE(view, nullptr);
    std::vector<std::string> pile;
    for (auto& tpl : deck().secondCards) pile.push_back(tpl->name);
    ASSERT_EQ(pile.size(), 12u);
    EXPECT_EQ(ChildNames(view->father), pile);
    for (auto& shown : view->cards) EXPECT_TRUE(shown->GetComponent<BaseCard>()->isCardGroup);
    // Five to a row: three rows, so the scroll view reaches the last one.
    auto* content = static_cast<engine::RectTransform*>(view->father->transform());
    EXPECT_FLOAT_EQ(content->rect().height, 10 + 10 + 3 * 360 + 2 * 28);

    engine::Ref<engine::GameObject> viewObject = view->gameObject(), shownCard = view->cards.front();
    EventCenterMgr::GetInstance().EventTrigger("退出关闭卡组面板");
    w.Step(1);
    EXPECT_EQ(viewObject, nullptr);
    EXPECT_EQ(shownCard, nullptr);
}

// ------------------------------------------------------------------------------- exchange panel

class ExchangePanel : public BattlePanels {
protected:
    // A queue of the omen U_003 (cost 1, queued by itself), X (2) and Y (3); Z (1) stays in the hand.
    void SetUp() override {
        Omen("U_003", 1);
        Card({"X", 2});
        Card({"Y", 3});
        Card({"Z", 1});
        BuildScene();
        OpenBattle();
        w.Step(1);
        x = InHand("X");
        y = InHand("Y");
        z = InHand("Z");
        ASSERT_TRUE(x && y && z);
        ASSERT_TRUE(Queue(x));
        ASSERT_TRUE(Queue(y));
        ASSERT_EQ(Names(deck().playerSelectedCards), (std::vector<std::string>{"U_003", "X", "Y"}));
        ASSERT_EQ(clock->curPower, 6);

        // What the battle screen does when the ready area is clicked.
        engine::GameObject* made = ResourceManager::GetInstance().Load<engine::GameObject>("UI/GameScene/ChangeCardPostionPanel");
        ASSERT_NE(made, nullptr);
        made->name = "ChangeCardPostionPanel";
        made->transform()->SetParent(canvas->transform(), false);
        clock->isChangeCard = true;
        panel = made->GetComponent<ChangeCardPostionPanel>();
        panel->OpenPanel();
        w.Step(1);
    }

    std::vector<BaseCard*> Area() const {
        std::vector<BaseCard*> cards;
        for (auto& card : panel->changePositionAreaCards) cards.push_back(card.get());
        return cards;
    }

    BaseCard *x = nullptr, *y = nullptr, *z = nullptr;
    ChangeCardPostionPanel* panel = nullptr;
};

TEST_F(ExchangePanel, OpeningLeavesTheOmenQueuedAndKeepsTheBudget) {
    EXPECT_EQ(Names(deck().playerSelectedCards), (std::vector<std::string>{"U_003"}));
    EXPECT_EQ(Area(), (std::vector<BaseCard*>{x, y}));
    for (BaseCard* card : {x, y}) {
        EXPECT_TRUE(card->isChangePositon);
        EXPECT_FALSE(card->isReady);
        EXPECT_TRUE(card->isSelected);
        EXPECT_EQ(card->transform()->parent(), panel->changeArea->transform());
    }
    EXPECT_TRUE(clock->changeCard);
    EXPECT_EQ(clock->curPower, 6);
    // The budget is full: a hand card is refused and nothing changes.
    panel->AddOneCardToChangeArea(z);
    EXPECT_TRUE(w.Logged("不能添加超过上限的卡"));
    EXPECT_FALSE(z->isSelected);
    EXPECT_EQ(clock->curPower, 6);
    EXPECT_EQ(Area().size(), 2u);
}

TEST_F(ExchangePanel, ReturningACardAndAddingItAgainMovesItToTheBack) {
    ASSERT_EQ(panel->RemoveOneCardOutChangeArea(x), x);
    EXPECT_EQ(clock->curPower, 4);
    EXPECT_FALSE(x->isSelected || x->isChangePositon || x->isReady);
    EXPECT_EQ(panel->RemoveOneCardOutChangeArea(x), nullptr);
    EXPECT_TRUE(w.Logged("未找到目标移除卡"));
    EXPECT_EQ(clock->curPower, 4);

    panel->AddOneCardToChangeArea(x);
    EXPECT_EQ(clock->curPower, 6);
    EXPECT_EQ(Area(), (std::vector<BaseCard*>{y, x}));
    panel->ClosePanel();
    EXPECT_EQ(Names(deck().playerSelectedCards), (std::vector<std::string>{"U_003", "Y", "X"}));
}

// A round halted after the clock paid a point on X (a monster died mid-round): X goes back to the
// hand whole, and the budget gives back only the point still owed on it.
TEST_F(ExchangePanel, APartlyPaidCardGoesBackWholeAndGivesBackOnlyWhatIsOwed) {
    x->curHealth -= 1;  // what one tick of the clock does to the front card
    clock->curPower -= 1;
    ASSERT_EQ(clock->curPower, 5);
    ASSERT_EQ(panel->RemoveOneCardOutChangeArea(x), x);
    EXPECT_EQ(clock->curPower, 4) << "U_003 and Y still owe 1 + 3";
    EXPECT_EQ(x->curHealth, 2);
    panel->AddOneCardToChangeArea(x);
    panel->ClosePanel();
    EXPECT_EQ(clock->curPower, 6);
}

// The area takes hand cards only: not what stays queued (the omen), and not a cost-0 card, which
// would take no tick in the queue and be dropped unplayed.
TEST_F(ExchangePanel, TheAreaRefusesQueuedAndCostZeroCards) {
    ASSERT_EQ(panel->RemoveOneCardOutChangeArea(y), y);
    ASSERT_EQ(clock->curPower, 3);
    BaseCard* omen = deck().playerSelectedCards.front().get();
    ASSERT_EQ(omen->cardName, "U_003");
    struct Case {
        BaseCard* card;
        const char* line;
    };
    z->consume = 0;
    for (const Case& c : {Case{omen, "已在出牌队列中的卡不能再加入交换区"}, Case{z, "0费卡不能加入交换区，请在手牌中直接打出"}}) {
        SCOPED_TRACE(c.card->cardName);
        w.ClearLog();
        panel->AddOneCardToChangeArea(c.card);
        EXPECT_TRUE(w.Logged(c.line));
        EXPECT_EQ(clock->curPower, 3);
        EXPECT_EQ(Area(), (std::vector<BaseCard*>{x}));
        EXPECT_FALSE(c.card->isChangePositon);
    }
    panel->ClosePanel();
    EXPECT_EQ(Names(deck().playerSelectedCards), (std::vector<std::string>{"U_003", "X"}));
}

// The round trip: X goes back to the hand, U_003 never left, the queue is U_003, Y, and curPower has
// given X's cost back. The close button and the battle's closing rebuild the queue alike.
class ExchangeRoundTrip : public ExchangePanel, public ::testing::WithParamInterface<bool> {};

TEST_P(ExchangeRoundTrip, RebuildsTheQueueBehindTheOmen) {
    const bool byButton = GetParam();
    ASSERT_EQ(panel->RemoveOneCardOutChangeArea(x), x);
    Record({"玩家卡牌消耗", "关闭面板时显示角色怪物"});
    if (byButton)
        panel->btnQuit->onClick.Invoke();
    else
        EventCenterMgr::GetInstance().EventTrigger("关闭交换卡面板");

    // Read before the frame ends: at the battle's closing the cards go with the panel and the screen.
    EXPECT_EQ(Names(deck().playerSelectedCards), (std::vector<std::string>{"U_003", "Y"}));
    EXPECT_EQ(clock->curPower, 6 - x->consume);
    EXPECT_TRUE(y->isReady && y->isSelected && !y->isChangePositon);
    EXPECT_FALSE(x->isSelected);
    EXPECT_FALSE(clock->changeCard || clock->isChangeCard);
    engine::Ref<engine::GameObject> panelObject = panel->gameObject();
    w.Step(1);
    if (byButton) {
        EXPECT_EQ(seen, (std::vector<std::string>{"玩家卡牌消耗", "关闭面板时显示角色怪物"}));
        EXPECT_FALSE(panel->gameObject()->activeSelf());  // kept for the next exchange
        EXPECT_TRUE(panel->changePositionAreaCards.empty());
    } else {
        EXPECT_EQ(panelObject, nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(CloseButtonOrBattleClosing, ExchangeRoundTrip, ::testing::Bool());

// -------------------------------------------------------------------------------- card reward

class RewardPanels : public BattlePanels {
protected:
    void SetUp() override {
        for (const char* name : {"R1", "R2", "R3", "R4"}) Card({name, 1}, 0);
        BuildScene();
        // What the battle screen does when the last monster is gone.
        engine::GameObject* made = ResourceManager::GetInstance().Load<engine::GameObject>("UI/GameScene/OneRoundOverPanel");
        ASSERT_NE(made, nullptr);
        made->transform()->SetParent(canvas->transform(), false);
        w.Step(1);
        over = made->GetComponent<OneRoundOverPanel>();
    }
    void Offer(const std::vector<std::string>& paths) {
        for (const auto& p : paths) GameDataMgr::GetInstance().AddCardByNum(p);
    }
    ChooseCardRewardPanel* PressChooseCard() {
        over->btnEventChooseCard->onClick.Invoke();
        return over->chooseCardPanel.get();
    }
    static std::vector<std::string> Shown(ChooseCardRewardPanel* reward) {
        std::vector<std::string> names;
        for (auto& card : reward->cards) {
            EXPECT_TRUE(card->GetComponent<BaseCard>()->isReward);
            names.push_back(card->name);
        }
        return names;
    }
    OneRoundOverPanel* over = nullptr;
};

TEST_F(RewardPanels, TheRingRunsOnAcrossTwoPanelsAndATakenCardClosesBoth) {
    Offer({"Prefabs/Card/Normal/R1", "Prefabs/Card/Normal/R2", "Prefabs/Card/Normal/R3(Clone)", "R4"});
    ChooseCardRewardPanel* first = PressChooseCard();
    ChooseCardRewardPanel* second = PressChooseCard();
    ASSERT_TRUE(first && second && first != second);
    EXPECT_EQ(Shown(first), (std::vector<std::string>{"R1", "R2", "R3"}));
    EXPECT_EQ(Shown(second), (std::vector<std::string>{"R4", "R1", "R2"}));
    EXPECT_EQ(ChildNames(second->father), Shown(second));
    engine::Ref<engine::GameObject> firstObject = first->gameObject(), secondObject = second->gameObject();
    engine::Ref<engine::GameObject> shownCard = first->cards[0];

    EventCenterMgr::GetInstance().EventTrigger("选择卡完毕");  // a card was taken from either
    w.Step(1);
    EXPECT_EQ(firstObject, nullptr);
    EXPECT_EQ(secondObject, nullptr);
    EXPECT_EQ(shownCard, nullptr);
    EXPECT_FALSE(over->btnEventChooseCard->gameObject()->activeSelf());
    EXPECT_TRUE(over->btnContinue->gameObject()->activeSelf());
}

TEST_F(RewardPanels, SkippingKeepsTheOfferAndAMissingTemplateIsLeftOut) {
    Offer({"R1", "Ghost(Clone)", "R2", "R3"});
    ChooseCardRewardPanel* first = PressChooseCard();
    EXPECT_EQ(Shown(first), (std::vector<std::string>{"R1", "R2"}));
    EXPECT_TRUE(w.Logged("无法加载卡牌: Ghost"));
    engine::Ref<engine::GameObject> firstObject = first->gameObject();

    w.Step(1);  // the skip button is wired when the panel starts
    first->btnContinue->onClick.Invoke();
    w.Step(1);
    EXPECT_EQ(firstObject, nullptr);
    EXPECT_TRUE(over->btnEventChooseCard->gameObject()->activeSelf());
    EXPECT_EQ(Shown(PressChooseCard()), (std::vector<std::string>{"R3", "R1"}));
}

// Reward cards are only taken, and only once the fight is over; then nothing else is taken. Before
// the end a click on a reward card neither queues it nor spends budget.
TEST_F(RewardPanels, OnlyARewardCardIsTakenAndOnlyOnceTheFightIsOver) {
    Offer({"R1", "R2", "R3"});
    ChooseCardRewardPanel* reward = PressChooseCard();
    ASSERT_EQ(reward->cards.size(), 3u);
    Card({"H", 1});
    OpenBattle();  // a hand of H, in planning
    BaseCard* hand = InHand("H");
    ASSERT_NE(hand, nullptr);
    auto click = [](BaseCard* card) {
        auto* handler = card->GetComponent<CardClickHandler>();
        if (!handler) handler = card->gameObject()->AddComponent<CardClickHandler>();
        engine::PointerEventData data;
        handler->OnPointerClick(data);
    };
    auto collected = [](const std::string& name) {
        auto& data = GameDataMgr::GetInstance();
        const int* n = data.GetCardDic().Find(data.prefix + name);
        return n ? *n : 0;
    };
    BaseCard* r1 = reward->cards[0]->GetComponent<BaseCard>();
    ASSERT_TRUE(clock->planCard && !clock->isOver);
    click(r1);
    EXPECT_EQ(clock->curPower, 0);
    EXPECT_TRUE(deck().playerSelectedCards.empty());
    EXPECT_EQ(collected("R1"), 0);
    EXPECT_NE(reward->cards[0], nullptr);

    clock->isOver = true;
    click(hand);
    EXPECT_EQ(collected("H"), 1) << "the one copy the collection already held";
    EXPECT_EQ(clock->curPower, 0);
    click(r1);
    EXPECT_EQ(collected("R1"), 1);
    w.Step(1);
    EXPECT_EQ(over->btnEventChooseCard->gameObject()->activeSelf(), false);
}

TEST(RewardOffer, OfferedPathsNameTheirTemplate) {
    struct Case {
        const char* path;
        const char* name;
    };
    for (const Case c : {Case{"Prefabs/Card/Normal/B_012", "B_012"}, Case{"B_012", "B_012"},
                         Case{"Prefabs/Card/Middle/B_029_1(Clone)", "B_029_1"}, Case{"(Clone)", ""},
                         Case{"a/b(Clone)/C", "C"}, Case{"X(Clone)(Clone)", "X(Clone)"}, Case{"", ""}})
        EXPECT_EQ(ChooseCardRewardPanel::OfferedCardName(c.path), c.name) << c.path;
}

// ----------------------------------------------- the end-of-battle panel on the game's own assets

// The real panel under a real canvas, pressed through the event system at its buttons' centres.
class EndOfBattle : public ::testing::Test {
protected:
    EndOfBattle() {
        game_test::ResetServices();
        engine::Random::InitState(99);
        GameDataMgr::GetInstance().SetMoney(100);
        canvas = engine::GameObject::Create("Canvas");
        canvas->ReplaceTransform(std::make_unique<engine::RectTransform>());
        canvas->AddComponent<engine::Canvas>();
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        engine::GameObject* made = ResourceManager::GetInstance().Load<engine::GameObject>("UI/GameScene/OneRoundOverPanel");
        made->transform()->SetParent(canvas->transform(), false);
        panel = made->GetComponent<OneRoundOverPanel>();
        w.Step(2);  // started, and the button grid laid out
    }
    ~EndOfBattle() override { game_test::ResetServices(); }

    static engine::Vector2 Centre(engine::GameObject* obj) {
        const engine::Rect r = static_cast<engine::RectTransform*>(obj->transform())->WorldRect();
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    void ClickAt(engine::Vector2 at) {
        engine::Input::QueuePointer(at);
        engine::Input::QueueKey(engine::KeyCode::Mouse0, true);
        w.Step(1);
        engine::Input::QueueKey(engine::KeyCode::Mouse0, false);
        w.Step(1);
    }

    testing_support::HeadlessWorld w;
    engine::GameObject* canvas = nullptr;
    OneRoundOverPanel* panel = nullptr;
};

TEST_F(EndOfBattle, TheMoneyButtonPaysOnceAndGoes) {
    ASSERT_TRUE(panel->btnEventMoney);
    const engine::Vector2 money = Centre(panel->btnEventMoney->gameObject());
    ClickAt(money);
    const int paid = GameDataMgr::GetInstance().GetMoney() - 100;
    EXPECT_GE(paid, 10);
    EXPECT_LE(paid, 14);
    EXPECT_TRUE(w.Logged("加了几个金币"));
    EXPECT_FALSE(panel->btnEventMoney);
    ClickAt(money);        // where the button was
    panel->HandleMoney();  // and a call past the button
    EXPECT_EQ(GameDataMgr::GetInstance().GetMoney(), 100 + paid);
}

TEST_F(EndOfBattle, ButtonsKeepTheirPlacesWhenTheOthersGo) {
    engine::Transform* found = panel->transform()->Find("Window/Buttons");
    ASSERT_NE(found, nullptr);
    engine::GameObject* slots = found->gameObject();
    auto places = [&] {
        std::vector<engine::Vector2> at;
        for (int i = 0; i < slots->transform()->childCount(); ++i)
            at.push_back(Centre(slots->transform()->GetChild(i)->gameObject()));
        return at;
    };
    const std::vector<engine::Vector2> before = places();
    ASSERT_EQ(before.size(), 3u);
    EXPECT_GT(before[0].y, before[1].y);  // money over the reward over continue
    EXPECT_GT(before[1].y, before[2].y);
    const engine::Vector2 continueAt = Centre(panel->btnContinue->gameObject());

    panel->HandleMoney();
    EventCenterMgr::GetInstance().EventTrigger("选择卡完毕");
    w.Step(2);
    EXPECT_FALSE(panel->btnEventMoney);
    EXPECT_FALSE(panel->btnEventChooseCard->gameObject()->activeSelf());
    EXPECT_EQ(places(), before);

    // Continue is still where it was, and a press there leaves the room.
    int left = 0;
    EventCenterMgr::GetInstance().AddEventListener("退出房间", &left, "rec", [&left] { ++left; });
    engine::Ref<engine::GameObject> panelObject = panel->gameObject();
    ClickAt(continueAt);
    EXPECT_EQ(left, 1);
    EXPECT_EQ(panelObject, nullptr);
}

}  // namespace
