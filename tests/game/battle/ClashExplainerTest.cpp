// The line at a clash: each row of the clash table says, in its own words, which rule settled it, for
// about a second; and on the battle screen the strip of the coming round follows the queue as cards
// are tapped, ticks that the round then keeps.
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "game/battle/BattleHarness.h"
#include "game/battle/ClashExplainer.h"
#include "game/battle/RoundTimelineStrip.h"
#include "game/battle/ScreenPointer.h"
#include "game/combatants/MonsterFixture.h"
#include "support/Picture.h"

namespace {

using K = E_Type_Card;
namespace sp = screen_pointer;

class ClashLine : public MonsterTest {
protected:
    BaseCard* Bare(const std::string& name, K kind, int consume, bool isPlayer) {
        auto* card = engine::GameObject::Create(name)->AddComponent<Card_Test_Plain>();
        card->cardName = name;
        card->cardType = kind;
        card->consume = card->curHealth = consume;
        card->isPlayer = isPlayer;
        card->isEnemy = !isPlayer;
        return card;
    }
};

TEST_F(ClashLine, EachRowOfTheClashTableSaysItsRule) {
    duel = engine::GameObject::Create("HandleDuelManager")->AddComponent<HandleDuelManager>();
    auto* lineObject = engine::GameObject::Create("ClashLine");
    auto* group = lineObject->AddComponent<engine::CanvasGroup>();
    auto* text = engine::GameObject::Create("Text", lineObject->transform())->AddComponent<engine::Text>();
    auto* explainer = engine::GameObject::Create("Explainer")->AddComponent<ClashExplainer>();
    explainer->line = text;
    explainer->group = group;
    w.Step(1);

    struct Row {
        K player;
        int playerCost;
        K monster;
        int monsterCost;
        const char* line;
    };
    const Row rows[] = {
        {K::atkCard, 3, K::atkCard, 2, "费用更高，我方先手"},
        {K::atkCard, 1, K::atkCard, 2, "费用更高，怪物先手"},
        {K::atkCard, 2, K::atkCard, 2, "费用相同，不分先后"},
        {K::atkCard, 4, K::effectCard, 1, "技能克制攻击：怪物精准触发"},
        {K::effectCard, 1, K::atkCard, 4, "技能克制攻击：我方精准触发"},
        {K::effectCard, 2, K::effectCard, 1, "费用更高，我方先手"},
        {K::effectCard, 1, K::propCard, 1, "费用相同，不分先后"},
        {K::propCard, 5, K::atkCard, 1, "道具卡不争先后：各自生效"},
        {K::propCard, 1, K::effectCard, 1, "道具卡不争先后：各自生效"},
        {K::Omen, 2, K::effectCard, 1, "费用更高，我方先手"},
        {K::atkCard, 1, K::Omen, 3, "费用更高，怪物先手"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        text->text.clear();
        group->alpha = 0;
        BaseCard* p = Bare("P", row.player, row.playerCost, true);
        BaseCard* e = Bare("E", row.monster, row.monsterCost, false);
        auto& events = EventCenterMgr::GetInstance();
        events.EventTrigger<BaseCard*>("CheckSameTimeCard", p);
        events.EventTrigger<BaseCard*>("CheckSameTimeCard", e);
        events.EventTrigger("HandleAimCard");
        EXPECT_EQ(text->text, row.line);
        EXPECT_EQ(group->alpha, 1);
        w.Play(0.9);
        EXPECT_EQ(group->alpha, 1) << "still fully shown just before its second is up";
        w.Play(0.5);
        EXPECT_EQ(group->alpha, 0) << "gone after its second and the fade";
        engine::Destroy(p->gameObject());
        engine::Destroy(e->gameObject());
        w.Step(1);
    }
    // A tick with a card on one side only is no clash: nothing is said.
    text->text.clear();
    EventCenterMgr::GetInstance().EventTrigger<BaseCard*>("CheckSameTimeCard", Bare("Alone", K::atkCard, 2, true));
    EventCenterMgr::GetInstance().EventTrigger("HandleAimCard");
    EXPECT_TRUE(text->text.empty());
}

// The game's own battle screen, played by the pointer: every tap re-reads the coming round, the cells
// name the cards where they will finish, and the round then finishes them there.
TEST(RoundTimelineStripOnScreen, TheStripFollowsTheQueueAndTheRoundKeepsItsTicks) {
    game_test::ResetServices();
    engine::Random::InitState(5);
    {
        testing_support::HeadlessWorld w;
        w.LoadScene("BattleHarness");
        w.Step(1);
        engine::GameObject::Find("BattleHarness")->GetComponent<BattleHarness>()->OpenBattle(1);
        w.Play(1.5);
        TimeManager* clock = TimeManager::Instance;
        ASSERT_TRUE(clock && clock->planCard);
        auto* strip = engine::World::Current().FindObjectOfType<RoundTimelineStrip>();
        ASSERT_NE(strip, nullptr);
        EXPECT_FALSE(strip->forecast().valid) << "no picture yet, so no look ahead";
        testing_support::MakePicture();
        ASSERT_TRUE(strip->forecast().valid);
        EXPECT_FALSE(strip->forecast().cards.empty()) << "the monster's queue is there before any tap";

        auto& deck = CardManager::Instance();
        for (int taps = 0; taps < 3 && clock->curPower < clock->oneRoundLimit; ++taps) {
            const auto hand = deck.GetCards();
            ASSERT_FALSE(hand.empty());
            ASSERT_TRUE(sp::ClickOn(w, hand.front()->gameObject()));
            w.Play(0.15);  // the queue rests; the strip reads the round again at the next picture
            testing_support::MakePicture();
            const RoundForecast& f = strip->forecast();
            std::vector<std::string> queued, forecastQueue;
            for (auto& card : deck.playerSelectedCards) queued.push_back(card->cardName);
            for (const ForecastCard& card : f.cards)
                if (card.isPlayer) forecastQueue.push_back(card.cardName);
            EXPECT_EQ(forecastQueue, queued) << "after tap " << taps + 1;
            for (int tick = 1; tick <= 6; ++tick) {
                std::string player, monster;
                for (const ForecastCard* card : f.CardsAt(tick)) (card->isPlayer ? player : monster) = card->displayName;
                EXPECT_EQ(strip->cells()[static_cast<size_t>(tick - 1)].playerCard->text, player) << "tick " << tick;
                EXPECT_EQ(strip->cells()[static_cast<size_t>(tick - 1)].monsterCard->text, monster) << "tick " << tick;
            }
        }

        // By side and name, the ticks on which such cards resolved, in order (a hand may hold two alike).
        std::map<std::pair<bool, std::string>, std::vector<int>> resolvedAt;
        int owner = 0;
        EventCenterMgr::GetInstance().AddEventListener<BaseCard*>("CheckSameTimeCard", &owner, "rec", [&](BaseCard* c) {
            resolvedAt[{c->isPlayer, c->cardName}].push_back(clock->count);
        });
        const RoundForecast planned = strip->forecast();
        ASSERT_TRUE(sp::ClickOn(w, engine::GameObject::Find("btnEnsure")));
        w.Play(5.9);
        std::map<std::pair<bool, std::string>, size_t> seen;
        for (const ForecastCard& card : planned.cards) {
            SCOPED_TRACE(card.cardName);
            const auto key = std::make_pair(card.isPlayer, card.cardName);
            const std::vector<int>& ticks = resolvedAt[key];
            const size_t nth = seen[key]++;
            EXPECT_EQ(card.tick, nth < ticks.size() ? ticks[nth] : 0);
        }
        EventCenterMgr::GetInstance().RemoveEventListeners(&owner);
        EXPECT_TRUE(w.Errors().empty());
    }
    game_test::ResetServices();
}

}  // namespace
