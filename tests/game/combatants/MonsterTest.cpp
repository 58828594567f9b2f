// The monster on its own: health, starting buffs, filling and paying its queue, the queue display,
// aging, flight, death, its two dispatchers and the click on a combatant.
#include <map>
#include <set>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "game/buffs/BaseBuff.h"
#include "game/combatants/EntityPointerClick.h"
#include "game/combatants/MonsterFixture.h"

using monster_test::MonsterSpec;

namespace {

// The card components in queue order, with a null where the object is gone, so that positions
// still match ownedCard.
std::vector<BaseCard*> Cards(const Monster* m) {
    std::vector<BaseCard*> out;
    for (const auto& obj : m->ownedCard) out.push_back(obj ? obj->GetComponent<BaseCard>() : nullptr);
    return out;
}

}  // namespace

TEST_F(MonsterTest, MaximumHealthIsDrawnFromMinInclusiveToMaxExclusiveAndFillsTheBar) {
    MonsterTemplate({.name = "Slime", .groups = {{}}, .minValue = 20, .maxValue = 25});
    std::set<int> seenHealth;
    // The loop below instantiates directly, without Spawn(), so the container is created here;
    // Spawn() later finds it and makes no second one.
    container = engine::GameObject::Create("EnemyReadyContainer");
    // Sixty draws over five values miss one of them less than once in 100,000 runs, so the
    // comparison can demand the exact set: 20 must come up and 25 must not.
    for (int i = 0; i < 60; ++i)
        seenHealth.insert(engine::Instantiate(MonsterTpl("Slime"))->GetComponent<Monster>()->maxHealth);
    EXPECT_EQ(seenHealth, (std::set<int>{20, 21, 22, 23, 24}));

    Monster* m = Spawn("Slime");
    // A new monster starts at the maximum it drew.
    EXPECT_EQ(m->curHealth(), static_cast<float>(m->maxHealth));
    ASSERT_NE(m->healthBar, nullptr);
    m->SetCurHealth(static_cast<float>(m->maxHealth) / 2);
    // The bar follows the health on the next frame, as a fraction of the maximum.
    w.Step(1);
    EXPECT_FLOAT_EQ(m->healthBar->value(), 0.5f);
}

TEST_F(MonsterTest, StartingBuffsFollowTheNameTheMonsterIsCreatedWith) {
    // OrderedDic keeps the order of insertion, so for M_H_4 the comparison also requires guidance
    // to come before fragile. M_N_1 stands for names that start without buffs.
    const std::vector<std::pair<std::string, OrderedDic<int>>> cases = {  // buffs in the order gained
        {"M_N_4", {{"buff_hallucinogenic", 1}}},
        {"M_N_5", {{"buff_collect", 1}}},
        {"M_N_6", {{"buff_petrochemical", 3}}},
        {"M_H_3", {{"buff_thorns_of_retaliation", 2}}},
        {"M_H_4", {{"buff_guidance", 1}, {"buff_fragile", 1}}},  // fragile is a round stack: 99 rounds
        {"M_N_8", {{"buff_losecoins", 1}, {"buff_treasure", 1}}},
        {"M_B_1", {{"buff_aging", 1}}},
        {"M_B_2", {{"buff_aging", 1}}},
        {"M_N_1", {}},
    };
    container = engine::GameObject::Create("EnemyReadyContainer");
    for (const auto& [name, buffs] : cases) {
        SCOPED_TRACE(name);
        MonsterTemplate({.name = name, .groups = {{}}});
        // The buffs are read straight after instantiation, with no frame in between, so they must
        // already be granted during creation.
        auto* m = engine::Instantiate(MonsterTpl(name))->GetComponent<Monster>();
        EXPECT_EQ(m->buffDic, buffs);
        if (name == "M_H_4") {
            // buffDic shows a stack of 1 for fragile; the 99 rounds are kept in the buff behaviour
            // and have to be looked up there.
            BaseBuff* fragile = m->FindBuffBehaviour("buff_fragile");
            ASSERT_NE(fragile, nullptr);
            EXPECT_EQ(fragile->usefulTime, 99);
        }
    }
}

TEST_F(MonsterTest, GroupsTakenInTurnCycleAndEachFillDiscardsTheLeftovers) {
    for (const char* card : {"G0", "G1a", "G1b", "G2"}) MonsterAtk(card, 2);
    MonsterTemplate({.name = "Turns", .groups = {{"G0"}, {"G1a", "G1b"}, {"G2"}}});
    Monster* m = Spawn("Turns");
    // The fourth fill wraps round to the first group: with three groups the index runs 0, 1, 2, 0.
    const std::vector<std::vector<std::string>> fills = {{"G0"}, {"G1a", "G1b"}, {"G2"}, {"G0"}};
    // A Ref compares equal to null once its object is destroyed, which a raw pointer could not
    // show.
    std::vector<engine::Ref<engine::GameObject>> previous;
    for (size_t i = 0; i < fills.size(); ++i) {
        SCOPED_TRACE(i);
        EventCenterMgr::GetInstance().EventTrigger("怪物填充卡组");
        // Destroyed leftovers are gone after this frame, and the check on the previous fill
        // depends on that.
        w.Step(1);
        EXPECT_EQ(QueueNames(m), fills[i]);
        for (auto& old : previous) EXPECT_EQ(old, nullptr);  // destroyed by this fill
        for (BaseCard* card : Cards(m)) {
            // These flags tell a monster's card from one of the player's.
            EXPECT_TRUE(card->isEnemy);
            EXPECT_FALSE(card->isPlayer);
            EXPECT_EQ(card->transform()->parent(), container->transform());
        }
        previous.assign(m->ownedCard.begin(), m->ownedCard.end());
    }
}

TEST_F(MonsterTest, RandomGroupsAreWholeGroupsAndAllComeUp) {
    for (const char* card : {"R0", "R1a", "R1b"}) MonsterAtk(card, 1);
    MonsterTemplate({.name = "Dice", .groups = {{"R0"}, {"R1a", "R1b"}}, .isRandom = true});
    Monster* m = Spawn("Dice");
    std::set<std::vector<std::string>> seenFills;
    // With two groups, thirty fills leave one out about twice in a billion runs.
    for (int i = 0; i < 30; ++i) {
        m->FillOwnedCards();
        seenFills.insert(QueueNames(m));
    }
    // A mixture of groups, or leftovers from an earlier fill, would add a third entry to the set.
    // The names are read without a frame in between, so the old cards must leave the list during
    // the fill itself.
    EXPECT_EQ(seenFills, (std::set<std::vector<std::string>>{{"R0"}, {"R1a", "R1b"}}));
    // Random choice leaves the turn counter where it was.
    EXPECT_EQ(m->cardGroupIndex, 0);
}

TEST_F(MonsterTest, WithoutTheQueueContainerCardsAreStillQueuedAndEachIsReported) {
    MonsterAtk("Q1", 1);
    MonsterAtk("Q2", 1);
    MonsterTemplate({.name = "Lost", .groups = {{"Q1", "Q2"}}});
    // Instantiated directly because Spawn() would create the missing container.
    auto* m = engine::Instantiate(MonsterTpl("Lost"))->GetComponent<Monster>();
    w.ClearLog();
    m->FillOwnedCards();
    EXPECT_EQ(QueueNames(m), (std::vector<std::string>{"Q1", "Q2"}));
    int reports = 0;
    // The comparison adds 1 for each matching line. Two queued cards must give two reports.
    for (const auto& line : w.Lines(engine::LogType::Log)) reports += line == "为空";
    EXPECT_EQ(reports, 2);
}

TEST_F(MonsterTest, QueueOfTwoThreeFourPaysOnePointPerTickAndDropsAPaidCardAtTheNextTick) {
    MonsterSkill("C2", 2);
    MonsterSkill("C3", 3);
    MonsterSkill("C4", 4);
    MonsterTemplate({.name = "Payer", .groups = {{"C2", "C3", "C4"}}});
    Monster* m = Spawn("Payer");
    m->FillOwnedCards();
    // Without this frame the countdown would not yet hold the cost when the first tick comes.
    w.Step(1);  // the cards start: their countdown is their cost
    struct Tick {
        const char* front;
        int remaining;
        bool frontResolved;  // the front card started resolving in the frames after the tick
    };
    // C2 pays 2, 1, 0 and resolves on the second tick. The third tick first drops the paid C2 and
    // then charges C3, which goes from 3 to 2. So 2 + 3 ticks clear two cards, and the sixth
    // brings C4 from 4 to 3.
    const std::vector<Tick> ticks = {{"C2", 1, false}, {"C2", 0, true}, {"C3", 2, false},
                                     {"C3", 1, false}, {"C3", 0, true}, {"C4", 3, false}};
    for (size_t i = 0; i < ticks.size(); ++i) {
        SCOPED_TRACE("tick " + std::to_string(i + 1));
        BaseCard* front = Cards(m).front();
        EventCenterMgr::GetInstance().EventTrigger("HandleEnemyCardConsume");
        // Read again after the event, because a tick may drop the paid card and move another to
        // the front.
        front = Cards(m).front();
        ASSERT_NE(front, nullptr);
        EXPECT_EQ(front->cardName, ticks[i].front);
        EXPECT_EQ(front->curHealth, ticks[i].remaining);
        // Resolving starts in the frames after the tick, not inside the event.
        w.Step(2);
        EXPECT_EQ(front->isDead, ticks[i].frontResolved);
        // Gives a paid card time to finish its resolution before the next tick arrives.
        w.Play(1.0);
    }
    // C4 still owes 3 points here. A new fill destroys it all the same, so an unpaid card does not
    // carry over.
    engine::Ref<engine::GameObject> last = m->ownedCard.front();
    m->FillOwnedCards();
    w.Step(1);
    EXPECT_EQ(last, nullptr);
}

TEST_F(MonsterTest, QueueDisplayStacksTheCardsWithTheFrontOnTop) {
    for (const char* card : {"D1", "D2", "D3", "Pushed"}) MonsterAtk(card, 1);
    // Alpha and scale apply to the cards behind the front one; the front is shown at full size and
    // opacity.
    MonsterTemplate({.name = "Stack", .groups = {{"D1", "D2", "D3"}}, .cardAlpha = 0.5f, .cardScale = 0.8f});
    Monster* m = Spawn("Stack");
    EventCenterMgr::GetInstance().EventTrigger("怪物填充卡组");  // fills, then lays the queue out
    w.Play(0.5);  // the scale tweens run out

    // Checks the queue from front to back. Slot i sits at height 70 x i, so a third card is at
    // 140. Children are drawn in order, hence the reversed index: of three cards the front one is
    // child 2 and the last one is child 0.
    auto check = [&](const std::vector<std::string>& order) {
        ASSERT_EQ(m->cardQueue.size(), order.size());
        for (size_t i = 0; i < order.size(); ++i) {
            SCOPED_TRACE(order[i]);
            engine::GameObject* obj = m->cardQueue[i].get();
            ASSERT_NE(obj, nullptr);
            EXPECT_EQ(obj->name, order[i]);
            EXPECT_FLOAT_EQ(obj->transform()->localPosition().y, 70.0f * static_cast<float>(i));
            EXPECT_FLOAT_EQ(obj->GetComponent<engine::CanvasGroup>()->alpha, i == 0 ? 1.0f : 0.5f);
            // The scale comes from a tween, so a small tolerance is allowed.
            EXPECT_NEAR(obj->transform()->localScale().x, i == 0 ? 1.0f : 0.8f, 1e-4);
            // Drawn back to front: the front card is the container's last child.
            EXPECT_EQ(container->transform()->GetChild(static_cast<int>(order.size() - 1 - i)), obj->transform());
        }
    };
    check({"D1", "D2", "D3"});

    engine::GameObject* pushed = engine::Instantiate(engine::Resources::Load<engine::Template>("Prefabs/Card/Monster/Pushed"));
    // The check compares object names, so the copy gets the plain name.
    pushed->name = "Pushed";
    m->AddOneCardToQueueHead(pushed);
    // This event lays the queue out again after the push.
    EventCenterMgr::GetInstance().EventTrigger("怪物卡牌消耗");
    w.Play(0.5);
    // D1 has lost the front place, so it must have moved up to 70 and taken on the reduced alpha
    // and scale.
    check({"Pushed", "D1", "D2", "D3"});
}

TEST_F(MonsterTest, AgingCostsASixtiethOfTheMissingHealthAtLeastOne) {
    struct Case {
        bool aging;
        float health;
        float after;
    };
    // The maximum is pinned at 150. Full health misses nothing but still costs the minimum of 1.
    // At 90 the loss is 60 / 60 = 1, at 30 it is 120 / 60 = 2. At 0.5 the loss exceeds what is
    // left, and health stops at 0.
    const std::vector<Case> cases = {{true, 150, 149}, {true, 90, 89}, {true, 30, 28}, {true, 0.5f, 0}, {false, 30, 30}};
    MonsterTemplate({.name = "Old", .groups = {{}}, .minValue = 150, .maxValue = 151});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.health);
        Monster* m = Spawn("Old");
        // The handler is called in both kinds of row; without the buff it must change nothing.
        if (c.aging) m->AddOrIncreaseBuff("buff_aging", 1);
        m->SetCurHealth(c.health);
        m->HandleAging();
        EXPECT_FLOAT_EQ(m->curHealth(), c.after);
        engine::Destroy(m->gameObject());
    }
}

TEST_F(MonsterTest, AuthoringCheckKeepsCardNumGroups) {
    MonsterAtk("V", 1);
    // Three authored groups, of which the first has a card, so it can be told apart from the empty
    // ones.
    MonsterTemplate({.name = "Authored", .groups = {{"V"}, {}, {}}});
    struct Case {
        int cardNum;
        int clamped;
    };
    // The count is held between 0 and 20, and the group list is resized to match: 2 cuts a group
    // off the back, 5 adds two empty ones.
    for (const Case& c : std::vector<Case>{{25, 20}, {-3, 0}, {2, 2}, {5, 5}}) {
        SCOPED_TRACE(c.cardNum);
        auto* m = engine::Instantiate(MonsterTpl("Authored"))->GetComponent<Monster>();
        m->cardNum = c.cardNum;
        m->OnValidate();
        EXPECT_EQ(m->cardNum, c.clamped);
        ASSERT_EQ(m->cardGroups.size(), static_cast<size_t>(c.clamped));
        // With a count of 0 there is no first group to look at.
        if (c.clamped > 0) {
            EXPECT_EQ(m->cardGroups[0].cards.size(), 1u);  // kept from the front
        }
        // Above three the last group is padding added by the check and not an authored one, so it
        // must be empty.
        if (c.clamped > 3) {
            EXPECT_TRUE(m->cardGroups.back().cards.empty());
        }
    }
}

TEST_F(MonsterTest, FleesDuringPlanningOnlyWhenHealthIsBelowThreeTimesItsIntention) {
    struct Case {
        bool planning;
        int intention;
        float health;
        bool flees;
    };
    // The comparison is strict: at intention 5 the limit is 15, so 15 stays and 14 flees. The same
    // 14 stays outside planning, and without the buff even 1 health is no reason to leave.
    const std::vector<Case> cases = {
        {true, 5, 15, false}, {true, 5, 14, true}, {false, 5, 14, false}, {true, 0, 1, false}, {true, 100, 299, true}};
    // A maximum of 300 leaves room for the row with 299, which would otherwise be cut down.
    MonsterTemplate({.name = "Coward", .groups = {{}}, .minValue = 300, .maxValue = 301});
    clock = engine::GameObject::Create("TimeManager")->AddComponent<TimeManager>();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.planning << " " << c.intention << " " << c.health);
        Monster* m = Spawn("Coward");
        if (c.intention > 0) m->AddOrIncreaseBuff("buff_intentiontoflee", c.intention);
        m->SetCurHealth(c.health);
        int fled = 0;
        int gone = 0;
        auto& events = EventCenterMgr::GetInstance();
        // The two events mark the start and the end of the flight; counting them shows repeats as
        // well as omissions.
        events.AddEventListener("逃跑了", m, "rec", [&fled] { ++fled; });
        events.AddEventListener("怪物消失完毕", m, "rec", [&gone] { ++gone; });
        clock->planCard = c.planning;  // planning lasts the whole flight: the monster still flees once
        w.Step(1);
        EXPECT_EQ(fled, c.flees ? 1 : 0);
        // The clock times of a flight: "Quit" is still down after 0.9 s and up after 1.1 s, and
        // the vanishing is reported between 3.8 s and 4.1 s.
        w.Play(0.9);
        EXPECT_FALSE(m->animator->GetBool("Quit"));
        w.Play(0.2);
        EXPECT_EQ(m->animator->GetBool("Quit"), c.flees);
        w.Play(2.7);
        EXPECT_EQ(gone, 0);
        w.Play(0.3);
        EXPECT_EQ(gone, c.flees ? 1 : 0);
        // Two more seconds with planning still on: neither event may come again.
        w.Play(2);
        EXPECT_EQ(fled, c.flees ? 1 : 0);
        EXPECT_EQ(gone, c.flees ? 1 : 0);
        // Planning ends before the next monster spawns, because Spawn() runs a frame before the
        // row has set its health.
        clock->planCard = false;
        engine::Destroy(m->gameObject());
        w.Step(1);
    }
}

TEST_F(MonsterTest, DeathEmptiesTheQueueHaltsTheClockAndHallucinogenicLeavesOneCardPerQueuedCard) {
    // The card that hallucinogenic leaves behind is loaded from the player's card folder, so its
    // template must exist there.
    CardOfClass("U_005", "Card_Test_Plain", 1, "Prefabs/Card/Normal/");
    for (const char* card : {"H1", "H2", "H3"}) MonsterAtk(card, 2);
    struct Case {
        const char* monster;  // M_N_4 starts hallucinogenic
        bool filled;
        size_t u005;
    };
    clock = engine::GameObject::Create("TimeManager")->AddComponent<TimeManager>();
    // Three queued cards leave three U_005. With an empty queue the same buff leaves none, and a
    // monster without it leaves none even with a full queue.
    for (const Case& c : std::vector<Case>{{"M_N_4", true, 3}, {"M_N_4", false, 0}, {"M_N_2", true, 0}}) {
        SCOPED_TRACE(testing::Message() << c.monster << " " << c.filled);
        MonsterTemplate({.name = c.monster, .groups = {{"H1", "H2", "H3"}}});
        Monster* m = Spawn(c.monster);
        if (c.filled) m->FillOwnedCards();
        // Copied before the death, which empties ownedCard; the copies then tell whether the
        // objects were destroyed as well.
        std::vector<engine::Ref<engine::GameObject>> queued(m->ownedCard.begin(), m->ownedCard.end());
        // The deck is cleared so that its size afterwards is exactly what the death added.
        CardManager::Instance().orginalCards.clear();
        // The clock has to be running, or its being stopped would prove nothing.
        clock->executeTimeCount = true;
        m->SetCurHealth(0);
        w.Step(2);
        EXPECT_TRUE(w.Logged("怪物死啦"));
        EXPECT_TRUE(m->ownedCard.empty());
        for (auto& card : queued) EXPECT_EQ(card, nullptr);
        EXPECT_FALSE(clock->executeTimeCount);
        const auto& deck = CardManager::Instance().orginalCards;
        EXPECT_EQ(deck.size(), c.u005);
        for (const auto& tpl : deck) EXPECT_EQ(tpl->name, "U_005");
        engine::Destroy(m->gameObject());
        w.Step(1);
        // Otherwise this row's death line would satisfy the check in the next one.
        w.ClearLog();
    }
}

TEST_F(MonsterTest, OnlyTheCoinCollectorGivesItsCoinsBackWhenItDies) {
    for (const char* name : {"M_N_5", "M_N_7"}) MonsterTemplate({.name = name, .groups = {{}}});
    BuildMonsterBattle();
    for (const char* name : {"M_N_5", "M_N_7"}) {
        SCOPED_TRACE(name);
        // CommonRoom() appends to the enemy list, so the old room is emptied first. Assigning in
        // place keeps the address that MapEncounterData::Current points to.
        encounter = {};
        CommonRoom({name}, {1});
        Open();
        Monster* m = Active();
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->gameObject()->name, name);
        // Coins as if taken from the player earlier in the battle.
        m->collectedMoney = 13;
        const int before = GameDataMgr::GetInstance().GetMoney();
        m->SetCurHealth(0);
        w.Step(3);  // the spawner takes the dead monster away: it dies once
        // M_N_5 returns its 13 coins to the run; M_N_7 dies with the same amount and returns none.
        EXPECT_EQ(GameDataMgr::GetInstance().GetMoney(), before + (std::string(name) == "M_N_5" ? 13 : 0));
        // Leaves the battle so that the second row can open one of its own.
        EventCenterMgr::GetInstance().EventTrigger("退出战斗");
        w.Step(1);
    }
}

// A death the spawner refuses (no spawner here) leaves the monster where it is: it still dies only
// once, and the robber's coins come back once.
TEST_F(MonsterTest, AMonsterWhoseDeathIsRefusedDiesOnceAndRefundsOnce) {
    MonsterTemplate({.name = "M_N_5", .groups = {{}}});
    clock = engine::GameObject::Create("TimeManager")->AddComponent<TimeManager>();
    Monster* m = Spawn("M_N_5");
    m->collectedMoney = 13;
    const int before = GameDataMgr::GetInstance().GetMoney();
    w.ClearLog();
    m->SetCurHealth(0);
    // Health stays at 0 for many frames here, so a death that is checked anew each frame would
    // repeat and refund 13 more each time.
    w.Play(1);
    EXPECT_EQ(GameDataMgr::GetInstance().GetMoney(), before + 13);
    int deaths = 0;
    for (const auto& line : w.log()) deaths += line.text == "怪物死啦";
    EXPECT_EQ(deaths, 1);
}

// ------------------------------------------------------------------ the dispatchers

TEST_F(MonsterTest, DispatchersApplyACardOnceWithItsFormAndPayAgingPerCard) {
    MonsterAtk("MA", 1);
    MonsterSkill("MS", 1);
    // A class that neither dispatcher handles: each path then writes its own "not handled" line
    // but still counts the card as played.
    CardOfClass("MX", "Card_Test_Plain", 1);
    // At full health of 120 aging costs its minimum of 1, so one payment shows as 119.
    MonsterTemplate({.name = "Caster", .groups = {{}}, .minValue = 120, .maxValue = 121});
    canvas = engine::GameObject::Create("Canvas");
    auto* playerObject = engine::GameObject::Create("Player", canvas->transform());
    playerObject->SetTag("Player");
    player = playerObject->AddComponent<Player>();

    enum Path { Ordinary, Priority };
    struct Case {
        const char* card;
        Path path;
        bool aimed;
        bool executed;
        float monsterShield;
        float playerHealth;
        const char* line;  // a log or warning line the path writes, "" for none
        bool buffUi;
        bool aged;
    };
    // MS shields the monster for 3, or 6 when aimed, and MA takes 5 off the player's 80. In the
    // second row the ordinary path meets a card that is already executed and must do nothing at
    // all: no shield, no refresh, no aging.
    const std::vector<Case> cases = {
        {"MS", Ordinary, false, false, 3, 80, "怪物使用的MS生效", true, true},
        {"MS", Ordinary, false, true, 0, 80, "", false, false},  // the priority path already applied it
        {"MS", Priority, true, false, 6, 80, "怪物触发精准效果生效", true, true},
        {"MS", Priority, false, false, 3, 80, "触发优先级操作", true, true},
        {"MA", Ordinary, false, false, 0, 75, "怪物使用的MA生效", true, true},
        {"MA", Priority, false, false, 0, 75, "怪物使用的MA生效", true, true},
        {"MX", Ordinary, false, false, 0, 80, "MX未处理", true, true},
        {"MX", Priority, false, false, 0, 80, "MX未执行", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.card << (c.path == Ordinary ? " ordinary" : " priority") << " aimed "
                                        << c.aimed << " executed " << c.executed);
        Monster* m = Spawn("Caster");
        m->AddOrIncreaseBuff("buff_aging", 1);
        // The player is shared between the rows, so health and shield are reset; the monster is a
        // new one each time.
        player->SetCurHealth(80);
        player->def = 0;
        engine::GameObject* obj = engine::Instantiate(engine::Resources::Load<engine::Template>("Prefabs/Card/Monster/" + std::string(c.card)));
        // The log lines contain the card's name, so the copy must carry the plain one.
        obj->name = c.card;
        auto* card = obj->GetComponent<BaseCard>();
        card->isEnemy = true;
        w.Step(1);  // the card starts
        // Set once the card has started, so that these values are the ones the dispatcher reads.
        card->aimedTrigger = c.aimed;
        card->isExecuted = c.executed;
        int buffUi = 0;
        EventCenterMgr::GetInstance().AddEventListener("更新BUFFUI", m, "rec", [&buffUi] { ++buffUi; });
        w.ClearLog();
        if (c.path == Ordinary) m->HandleCardEffect(card);
        else m->HandleAimEffecr(card);
        EXPECT_FLOAT_EQ(m->def, c.monsterShield);
        EXPECT_FLOAT_EQ(player->curHealth(), c.playerHealth);
        if (*c.line) {
            EXPECT_TRUE(w.Logged(c.line));
        }
        // Exactly one refresh per applied card; a second would mean that the card went through
        // twice.
        EXPECT_EQ(buffUi, c.buffUi ? 1 : 0);
        EXPECT_FLOAT_EQ(m->curHealth(), c.aged ? 119.0f : 120.0f);
        // The mark made here is what keeps the ordinary path from applying the same card again, as
        // the second row shows.
        if (c.path == Priority) {
            EXPECT_TRUE(card->isExecuted);
        }
        engine::Destroy(m->gameObject());
        engine::Destroy(obj);
        w.Step(1);
    }
}

TEST_F(MonsterTest, DispatchersDoNothingWithoutThePlayer) {
    MonsterSkill("MS", 1);
    MonsterTemplate({.name = "Alone", .groups = {{}}});
    // No player object exists in this test.
    Monster* m = Spawn("Alone");
    engine::GameObject* obj = engine::Instantiate(engine::Resources::Load<engine::Template>("Prefabs/Card/Monster/MS"));
    auto* card = obj->GetComponent<BaseCard>();
    card->isEnemy = true;
    w.Step(1);
    int buffUi = 0;
    EventCenterMgr::GetInstance().AddEventListener("更新BUFFUI", m, "rec", [&buffUi] { ++buffUi; });
    m->HandleAimEffecr(card);
    m->HandleCardEffect(card);
    // The card would shield the monster itself, yet without a player even that is left out.
    EXPECT_FLOAT_EQ(m->def, 0);
    EXPECT_FALSE(card->isExecuted);  // the priority path stops before marking it
    EXPECT_EQ(buffUi, 0);
}

TEST_F(MonsterTest, ClickingACombatantTogglesItsBuffPanel) {
    root.Write("UI/GameScene/BUFFPanel.json", R"({ "name": "BUFFPanel", "rect": {} })");
    canvas = engine::GameObject::Create("Canvas");
    struct Case {
        const char* name;
        const char* tag;
        bool hasEntity;
        bool toggles;
    };
    // Two things are needed: an Entity, and a sign that it is a combatant. The tag is enough
    // (Slime, Hero), and so is a telling name without one (SomeMonster, MyPlayer). Rock has an
    // Entity but neither sign; Banner has the tag but no Entity.
    const std::vector<Case> cases = {{"Slime", "Enemy", true, true},   {"SomeMonster", "Untagged", true, true},
                                     {"Hero", "Player", true, true},   {"MyPlayer", "Untagged", true, true},
                                     {"Rock", "Untagged", true, false}, {"Banner", "Enemy", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* obj = engine::GameObject::Create(c.name, canvas->transform());
        obj->SetTag(c.tag);
        Entity* entity = c.hasEntity ? obj->AddComponent<Entity>() : nullptr;
        // The click lands on a child object, so the handler has to find the combatant on the
        // parent.
        auto* area = engine::GameObject::Create("ClickArea", obj->transform());
        auto* click = area->AddComponent<EntityPointerClick>();
        engine::PointerEventData e;
        e.pointerCurrentRaycast.gameObject = area;
        click->OnPointerClick(e);
        if (entity) {
            EXPECT_EQ(entity->buffPanelInstance != nullptr, c.toggles);
        }
        if (c.toggles) {
            click->OnPointerClick(e);  // the second click closes it
            EXPECT_EQ(entity->buffPanelInstance, nullptr);
        }
        if (!entity) {
            // Without an Entity there is no panel reference to ask, so the object's children are
            // searched instead.
            EXPECT_EQ(obj->transform()->Find("BUFFPanel"), nullptr);
        }
    }
}
