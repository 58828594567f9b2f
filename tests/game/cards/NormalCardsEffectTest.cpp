// The normal tier's player cards taking effect: each made from its real template and sent through the
// player's dispatchers against an opponent tagged "Enemy".
#include <map>
#include <string>
#include <vector>

#include "engine/resources/Resources.h"
#include "game/battle/TimeManager.h"
#include "game/buffs/BaseBuff.h"
#include "game/cards/BaseCard.h"
#include "game/cards/CardDispatch.h"
#include "game/cards/PlayerCardFixture.h"
#include "game/combatants/Monster.h"

namespace {

using Buffs = OrderedDic<int>;  // in the order the stacks were gained

}  // namespace

// Plays cards built from their templates through the ordinary or the priority dispatch and checks
// what they leave on the player, the opponent, the clock and the deck. The table test covers
// single effects. The tests after it follow cases that need a special setup: a wounded opponent, a
// lethal strike, a chain of cards through the hand, a monster with its own queue, and a monster as
// the attacker. The table loop shares the clock, the CardManager singleton and the floating
// numbers between its rows, so each pass has to clear them before the next one begins.
class NormalCardEffects : public PlayerCardTest {};

TEST_F(NormalCardEffects, EachCardAgainstAPlainOpponent) {
    // One row is a start state, a dispatch and the full state expected after it. A starting
    // "buff_shield" has to be repeated in playerBuffs, since the whole dictionary is compared. For
    // example, B_017 against a shield of 3 strikes for 4: the shield takes 3, health goes from 50
    // to 49, and the numbers read "+3 -1", so the strike's number is what reached the health.
    struct Case {
        const char* id;
        bool aimed;
        int shieldBuff;     // the player's "buff_shield" before the card
        float monsterDef0;  // the opponent's shield before the card
        float monsterHealth, monsterDef, playerHealth, playerDef, baseAtk;
        int vampire, zeroCards, moreCards;
        bool wuDi;
        Buffs playerBuffs, monsterBuffs;
        const char* numbers;  // floating numbers right after the dispatch; null: not checked
    };
    // The player starts at 60 of 80, the opponent at 50 of 50.
    const Case cases[] = {
        {"B_001", false, 0, 0, 50, 0, 60, 0, 1, 1, 0, 0, false, {{"buff_power", 1}, {"buff_sukblud", 1}}, {}, ""},
        {"B_001", true, 0, 0, 50, 0, 60, 0, 2, 2, 0, 0, false, {{"buff_power", 2}, {"buff_sukblud", 2}}, {}, ""},
        {"B_005", false, 0, 0, 50, 0, 57, 0, 0, 0, 1, 0, false, {{"buff_charging", 1}}, {}, ""},
        {"B_006", false, 0, 0, 38, 0, 60, 0, 0, 0, 0, 0, false, {}, {{"buff_blood", 1}}, "-12"},
        {"B_007", false, 0, 0, 35, 0, 58, 0, 0, 0, 0, 0, false, {}, {}, nullptr},
        {"B_008", false, 0, 0, 50, 0, 60, 0, 0, 2, 0, 0, false, {{"buff_sukblud", 2}}, {}, ""},
        {"B_009", false, 0, 0, 50, 0, 60, 15, 0, 0, 0, 0, false, {}, {}, "+15"},
        {"B_009", true, 0, 0, 50, 0, 60, 10, 1, 0, 0, 0, false, {{"buff_power", 1}}, {}, "+10"},
        {"B_009", true, 2, 0, 50, 0, 60, 12, 1, 0, 0, 0, false, {{"buff_shield", 2}, {"buff_power", 1}}, {}, "+12"},
        {"B_010", false, 0, 0, 50, 0, 57, 10, 0, 0, 0, 0, false, {}, {}, "-3 +10"},
        {"B_010", true, 0, 0, 50, 0, 57, 15, 0, 0, 0, 0, false, {}, {}, "-3 +15"},
        {"B_011", false, 0, 0, 38, 0, 65, 0, 0, 0, 0, 0, false, {}, {}, nullptr},
        {"B_012", false, 0, 0, 44, 0, 60, 0, 0, 0, 0, 0, false, {}, {}, "-6"},
        {"B_013", false, 0, 0, 50, 0, 60, 0, 0, 0, 0, 0, false, {}, {}, ""},
        {"B_013", true, 0, 0, 50, 0, 60, 0, 0, 0, 0, 0, true, {}, {}, ""},
        {"B_014", false, 0, 0, 50, 0, 60, 0, 0, 0, 0, 2, false, {{"buff_prepare", 2}}, {}, ""},
        {"B_014", true, 0, 0, 50, 0, 60, 0, 0, 0, 0, 3, false, {{"buff_prepare", 3}}, {}, ""},
        // No strike: the shield goes, the health stays.
        {"B_015", false, 0, 7, 50, 0, 60, 0, 0, 0, 0, 0, false, {}, {}, ""},
        // The strike is 6, whatever the text says.
        {"B_016", false, 0, 0, 44, 0, 60, 0, 0, 0, 0, 0, false, {}, {{"buff_fragile", 1}}, "-6"},
        {"B_017", false, 0, 0, 46, 0, 60, 3, 0, 0, 0, 0, false, {}, {}, "+3 -4"},
        {"B_017", false, 2, 0, 46, 0, 60, 5, 0, 0, 0, 0, false, {{"buff_shield", 2}}, {}, "+5 -4"},
        // A shield on the opponent takes the strike first.
        {"B_017", false, 0, 3, 49, 0, 60, 3, 0, 0, 0, 0, false, {}, {}, "+3 -1"},
        {"B_018", false, 0, 0, 50, 0, 60, 30, 0, 0, 0, 0, false, {}, {}, "+30"},
        {"B_018", true, 0, 0, 50, 0, 60, 45, 0, 0, 0, 0, false, {{"buff_recover", 1}}, {}, "+45"},
        {"B_019", false, 0, 0, 50, 0, 60, 0, 0, 0, 0, 0, false, {{"buff_patience", 1}}, {}, ""},
        {"B_019", true, 0, 0, 50, 0, 60, 0, 0, 0, 0, 0, false, {{"buff_patience", 1}}, {}, ""},
        {"B_020", false, 0, 0, 50, 0, 60, 0, 0, 0, 0, 0, false, {{"buff_strong", 1}}, {}, ""},
        {"B_020", true, 0, 0, 50, 0, 60, 0, 0, 0, 0, 0, false, {{"buff_strong", 1}}, {}, ""},
        {"B_021", false, 0, 0, 50, 0, 60, 0, 0, 0, 1, 0, false, {{"buff_charging", 1}}, {}, ""},
        {"B_021", true, 0, 0, 50, 0, 60, 0, 0, 0, 2, 0, false, {{"buff_charging", 2}}, {}, ""},
        {"B_029_1", false, 0, 0, 48, 0, 60, 0, 0, 0, 0, 0, false, {}, {}, nullptr},
        {"U_003", false, 0, 0, 50, 0, 60, 0, 0, 0, 0, 0, false, {}, {}, ""},
        {"U_007", false, 0, 0, 50, 0, 60, 0, 0, 0, 0, 0, false, {}, {}, ""},
        {"U_008", false, 0, 0, 50, 0, 58, 0, 0, 0, 0, 0, false, {}, {}, "-2"},
        {"U_008", true, 0, 0, 50, 0, 58, 0, 0, 0, 0, 0, false, {}, {}, "-2"},
        {"U_009", false, 0, 0, 50, 0, 60, 0, 0, 0, 0, 0, false, {}, {}, "+2"},  // a full monster stays full
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + (c.aimed ? " aimed" : " ordinary"));
        Player* player = MakePlayer();
        // Starting below the maximum leaves room for a heal to show, as in B_011, which ends at
        // 65.
        player->SetCurHealth(60);
        // Rows with 0 skip the call, so their expected dictionary names only what the card itself
        // gives.
        if (c.shieldBuff) player->AddOrIncreaseBuff("buff_shield", c.shieldBuff);
        Entity* monster = MakeMonster(50, 50);
        monster->def = c.monsterDef0;
        BaseCard* card = Card(c.id);
        // A fatal assertion leaves the whole test, so the rows after a card that can't be made are
        // not run.
        ASSERT_NE(card, nullptr);
        // Clears what making the card logged, so the log and error checks below see only the
        // dispatch and the time played after it.
        w.ClearLog();

        Dispatch(card, c.aimed);
        // Read before any time passes, because strikes that land later would add their own
        // numbers. Rows for the multi-strike cards hold null here and are judged by the final
        // health alone, such as 50 - 5 * 3 = 35 for B_007.
        if (c.numbers) {
            EXPECT_EQ(ShownNumbers(), c.numbers);
        }
        w.Play(1);  // the multi-strike cards hit 0.15 s apart

        EXPECT_EQ(monster->curHealth(), c.monsterHealth);
        EXPECT_EQ(monster->def, c.monsterDef);
        EXPECT_EQ(player->curHealth(), c.playerHealth);
        EXPECT_EQ(player->def, c.playerDef);
        EXPECT_EQ(player->baseAtk, c.baseAtk);
        EXPECT_EQ(player->vampireValue, c.vampire);
        // This count lives in the CardManager singleton, not on the player, so destroying the
        // player would not bring it back to 0.
        EXPECT_EQ(CardManager::Instance().zeroCardNum, c.zeroCards);
        EXPECT_EQ(clock->moreCards, c.moreCards);
        EXPECT_EQ(player->isWuDi, c.wuDi);
        EXPECT_EQ(player->buffDic, c.playerBuffs);
        EXPECT_EQ(monster->buffDic, c.monsterBuffs);
        const bool hasEntry = CardDispatch::Find(card) != nullptr;
        // Checked in both directions: a card without a dispatch entry must log that it was not
        // executed, and a card with one must not.
        EXPECT_EQ(w.Logged(std::string(c.id) + "未执行"), !hasEntry);
        EXPECT_TRUE(w.Errors().empty());

        // The pair is destroyed and the step below lets it leave the scene, so that the next row's
        // card meets only its own player and opponent. The clock belongs to the fixture and
        // outlives the row, which is why moreCards is put back by hand; without that, the 2 left
        // by B_014 would still be there for the next row.
        for (auto* obj : {player->gameObject(), monster->gameObject(), card->gameObject()}) engine::Destroy(obj);
        ClearNumbers();
        clock->moreCards = 0;
        CardManager::ResetInstance();
        w.Step(1);
    }
}

// The parasite heals the monster it is played against, through either dispatch.
TEST_F(NormalCardEffects, TheParasiteHealsTheMonster) {
    for (bool aimed : {false, true}) {
        SCOPED_TRACE(aimed);
        Player* player = MakePlayer();
        // At 40 of 50 the heal of 2 has room to show; the table's U_009 row starts at full health
        // and can only check that it stays at 50.
        Entity* monster = MakeMonster(40, 50);
        BaseCard* parasite = Card("U_009");
        ASSERT_NE(parasite, nullptr);
        Dispatch(parasite, aimed);
        EXPECT_EQ(monster->curHealth(), 42);
        EXPECT_EQ(player->curHealth(), 80);
        for (auto* obj : {player->gameObject(), monster->gameObject(), parasite->gameObject()}) engine::Destroy(obj);
        ClearNumbers();
        w.Step(1);
    }
}

// The strike is 6 and the heal 10, given only if the opponent's health reaches 0. With 7 health, 1
// is left and the player stays at 60. With 6 health and a shield of 1, only 5 gets through, so
// again 1 is left and nothing is healed. From 75 the heal would reach 85 but stops at 80.
TEST_F(NormalCardEffects, KillingStrikeHealsOnlyWhenTheOpponentEndsAtZero) {
    struct Case {
        const char* what;
        float monsterHealth0, monsterDef0, playerHealth0;
        float monsterHealth, playerHealth;
    };
    const Case cases[] = {
        {"exactly lethal", 6, 0, 60, 0, 70},
        {"overkill", 2, 0, 60, 0, 70},
        {"one short", 7, 0, 60, 1, 60},
        {"lethal without the shield", 6, 1, 60, 1, 60},
        {"the heal stops at the battle's starting health", 3, 0, 75, 0, 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Player* player = MakePlayer();
        player->SetCurHealth(c.playerHealth0);
        Entity* monster = MakeMonster(c.monsterHealth0, 50);
        monster->def = c.monsterDef0;
        BaseCard* card = Card("B_012");
        // No time is played before the checks, so both the strike and the heal must be complete
        // when the dispatch returns.
        Dispatch(card, false);
        EXPECT_EQ(monster->curHealth(), c.monsterHealth);
        EXPECT_EQ(player->curHealth(), c.playerHealth);
        for (auto* obj : {player->gameObject(), monster->gameObject(), card->gameObject()}) engine::Destroy(obj);
        w.Step(1);
    }
}

// Follows the two fang cards as each puts the other into the hand, and checks that each stance
// replaces the one before it instead of adding to it. The 3 thorns given at the start make the
// change visible: they are absent after B_003 and present after B_004.
TEST_F(NormalCardEffects, FangStancesAlternateThroughTheHand) {
    Player* player = MakePlayer();
    player->AddOrIncreaseBuff("buff_thorns_of_retaliation", 3);
    MakeMonster();
    auto& deck = CardManager::Instance();

    // Plays the newest card of the hand, which must be `id`, and returns the card it put into the hand.
    auto playNewest = [&](const char* id) -> BaseCard* {
        // Only the first call makes a card; later calls take the one that the previous play added
        // at the back of the hand.
        BaseCard* card = deck.playerOwnedCards.empty() ? Card(id) : deck.playerOwnedCards.back().get();
        EXPECT_NE(card, nullptr);
        // Google Test's fatal assertions can't be used in a lambda that returns a value, so a null
        // card is reported above and handed back here.
        if (!card) return nullptr;
        EXPECT_EQ(card->gameObject()->name, id);
        const size_t before = deck.playerOwnedCards.size();
        Dispatch(card, false);
        w.Step(1);  // the new card starts
        // The played card is not taken out of the hand by the dispatch, so the size grows by one
        // each time: 0 to 1, 1 to 2, 2 to 3.
        EXPECT_EQ(deck.playerOwnedCards.size(), before + 1);
        return deck.playerOwnedCards.back().get();
    };

    BaseCard* moon = playNewest("B_003");
    EXPECT_EQ(player->baseAtk, 1);
    EXPECT_EQ(player->buffDic, (Buffs{{"buff_power", 1}, {"buff_blood", 1}, {"buff_sun", 1}}));
    ASSERT_NE(player->FindBuffBehaviour("buff_blood"), nullptr);
    // The duration is held by the behaviour and is separate from the stack count, which is 1 in
    // the dictionary above.
    EXPECT_EQ(player->FindBuffBehaviour("buff_blood")->usefulTime, 99);
    EXPECT_FLOAT_EQ(player->resumeHealthPercent, 1.5f);
    EXPECT_TRUE(w.Logged("恭喜你获得了一张新卡 \"兽之獠牙（阴）\""));
    ASSERT_NE(moon, nullptr);
    EXPECT_EQ(moon->cardName, "B_004");
    EXPECT_TRUE(moon->isPlayer);
    EXPECT_EQ(moon->transform()->parent(), hand->transform());

    BaseCard* sun = playNewest("B_004");
    w.Step(1);  // the bleed's behaviour goes at the end of the frame
    EXPECT_EQ(player->baseAtk, 0);
    EXPECT_EQ(player->buffDic, (Buffs{{"buff_thorns_of_retaliation", 3}, {"buff_moon", 1}}));
    EXPECT_EQ(player->FindBuffBehaviour("buff_blood"), nullptr);
    EXPECT_FLOAT_EQ(player->resumeHealthPercent, 1.0f);
    EXPECT_TRUE(w.Logged("恭喜你获得了一张新卡 \"兽之獠牙（阳）\""));
    ASSERT_NE(sun, nullptr);
    EXPECT_EQ(sun->cardName, "B_003");

    // Coming back to the first stance must give the same stacks as the first time; a leftover from
    // the earlier round would show as a power of 2.
    playNewest("B_003");
    EXPECT_EQ(player->buffDic, (Buffs{{"buff_power", 1}, {"buff_blood", 1}, {"buff_sun", 1}}));
    EXPECT_FLOAT_EQ(player->resumeHealthPercent, 1.5f);
    EXPECT_TRUE(w.Errors().empty());
}

// Uses a real Monster, since the card queue is a member of that class. The queue starts with one
// card, which must end up behind the two stuns.
TEST_F(NormalCardEffects, HeavyStrikePushesTwoStunsToTheHeadOfTheMonsterQueue) {
    Player* player = MakePlayer();
    auto* obj = engine::GameObject::Create("M_N_1");
    obj->SetTag("Enemy");
    auto* monster = obj->AddComponent<Monster>();
    // Current health is never set here; the 42 expected below is this maximum less the strike of
    // 8.
    monster->maxHealth = 50;
    auto* queued = engine::GameObject::Create("M_N_101_001");
    monster->ownedCard.emplace_back(queued);
    w.Step(1);
    int* queueShown = Count("怪物卡牌消耗");
    w.ClearLog();

    Dispatch(Card("B_002"), false);

    EXPECT_EQ(monster->curHealth(), 42);
    EXPECT_TRUE(w.Logged("M_N_1遭受重击"));
    EXPECT_TRUE(w.Logged("玩家使用002卡"));
    // Fatal, because the lines below index the queue up to position 2.
    ASSERT_EQ(monster->ownedCard.size(), 3u);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        engine::GameObject* stun = monster->ownedCard[static_cast<size_t>(i)].get();
        ASSERT_NE(stun, nullptr);
        EXPECT_EQ(stun->name, "U_003");
        auto* card = stun->GetComponent<BaseCard>();
        ASSERT_NE(card, nullptr);
        EXPECT_TRUE(card->isEnemy);
        EXPECT_FALSE(card->isPlayer);
    }
    EXPECT_EQ(monster->ownedCard[2].get(), queued);
    // One count for each stun pushed.
    EXPECT_EQ(*queueShown, 2);

    // The stuns take the monster's next ticks and do nothing when paid.
    w.Step(1);
    const float healthBefore = player->curHealth();
    auto* first = monster->ownedCard[0]->GetComponent<BaseCard>();
    // A card's curHealth is what is left of its cost, so 0 means paid.
    first->curHealth = 0;
    w.Play(0.2);
    EXPECT_EQ(player->curHealth(), healthBefore);
    EXPECT_TRUE(w.Logged("U_003未处理"));
    EXPECT_TRUE(w.Errors().empty());
}

// Here the monster plays the card, so the stuns go behind what the draw pile already holds instead
// of to the head of a queue. The one card put in first explains the sizes in the log, 1 before and
// 3 after.
TEST_F(NormalCardEffects, HeavyStrikeAgainstThePlayerStuffsTheDrawPile) {
    Player* player = MakePlayer();
    Entity* monster = MakeMonster();
    auto& deck = CardManager::Instance();
    deck.secondCards.push_back(engine::Resources::Load<engine::Template>("Prefabs/Card/Normal/A_001"));
    BaseCard* card = Card("B_002");
    monster->atkTarget = player->gameObject();

    // Runs the entry directly with the monster as the user. This goes around the player's
    // dispatcher, so the player's own log line must be missing at the end.
    CardDispatch::Find("Card_Normal_Atk_B_002")->Run(*monster, card, false);

    EXPECT_EQ(player->curHealth(), 72);
    ASSERT_EQ(deck.secondCards.size(), 3u);
    // The draw pile holds templates, not card objects, so the name compared here is the
    // template's.
    EXPECT_EQ(deck.secondCards[1]->name, "U_003");
    EXPECT_EQ(deck.secondCards[2]->name, "U_003");
    EXPECT_TRUE(w.Logged("直接给玩家的备用卡组中塞了两张，被赛前：1"));
    EXPECT_TRUE(w.Logged("直接给玩家的备用卡组中塞了两张，被赛后：3"));
    EXPECT_FALSE(w.Logged("玩家使用002卡"));
}
