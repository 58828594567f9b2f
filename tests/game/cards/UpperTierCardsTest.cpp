// The player's cards of the middle and advanced tiers taking effect: each made from its real template
// and sent through the player's dispatchers against an opponent tagged "Enemy"; the battle memory's
// and the blood doctrine's round-end listeners, within a battle and across two; the burst. Their
// templates are checked with the normal tier's (PlayerCardTemplatesTest).
#include <map>
#include <string>
#include <vector>

#include "engine/resources/Resources.h"
#include "game/battle/TimeManager.h"
#include "game/battle/panels/AbandonPanel.h"
#include "game/buffs/BaseBuff.h"
#include "game/cards/BaseCard.h"
#include "game/cards/CardDispatch.h"
#include "game/cards/PlayerCardFixture.h"

namespace {

using Buffs = OrderedDic<int>;  // in the order the stacks were gained

}  // namespace

class UpperTierCards : public PlayerCardTest {
protected:
    // The next round's end as the round clock raises it.
    static void RoundEnds() { EventCenterMgr::GetInstance().EventTrigger("回合加一"); }
};

TEST_F(UpperTierCards, EachCardAgainstAPlainOpponent) {
    struct Case {
        const char* id;
        bool aimed = false;
        float playerHealth0 = 60;  // of 80; the opponent has 50 of 50
        float monsterDef0 = 0;
        float baseAtk0 = 0;
        Buffs playerBuffs0 = {};
        float monsterHealth = 50, monsterDef = 0, playerHealth = 60, playerDef = 0, baseAtk = 0;
        Buffs playerBuffs = {}, monsterBuffs = {};
        const char* numbers = nullptr;  // floating numbers right after the dispatch; null: not checked
        std::vector<std::string> roomRecords = {};
    };
    const Case cases[] = {
        {.id = "B_022", .playerBuffs = {{"buff_shield", 2}}, .numbers = ""},
        // The player's 10 health go before the hurt numbers, which show the wound first.
        {.id = "B_023", .monsterHealth = 20, .playerHealth = 50, .numbers = "-10 -30"},
        // 20 missing: a third is 6.67, struck for 7; the heal of 5 follows.
        {.id = "B_024", .monsterHealth = 43, .playerHealth = 65, .numbers = "+5 -7"},
        {.id = "B_024", .baseAtk0 = 2, .monsterHealth = 41, .playerHealth = 65, .baseAtk = 2, .numbers = "+5 -9"},
        // At full health and without strength the strike is 0: no heal, no numbers.
        {.id = "B_024", .playerHealth0 = 80, .playerHealth = 80, .numbers = ""},
        {.id = "B_025", .baseAtk = 3, .playerBuffs = {{"buff_burning", 1}, {"buff_power", 3}}, .numbers = ""},
        {.id = "B_026", .numbers = "", .roomRecords = {"B_026"}},
        {.id = "B_027", .numbers = ""},  // nothing to rest from
        {.id = "B_027", .aimed = true, .numbers = ""},
        {.id = "B_028", .playerBuffs = {{"buff_bothloss", 1}}},
        {.id = "B_029", .playerBuffs = {{"buff_depressive", 1}}},
        {.id = "B_029", .aimed = true, .playerBuffs = {{"buff_depressive", 1}}},
        // Strength 4 and toughness 2: toughness 4, the strength row down 4 and up 2, strength still 4.
        {.id = "B_030", .baseAtk0 = 4, .playerBuffs0 = {{"buff_power", 4}, {"buff_shield", 2}}, .monsterHealth = 41,
         .baseAtk = 4, .playerBuffs = {{"buff_shield", 4}, {"buff_power", 2}}, .numbers = "-9"},
        // Nothing to exchange: no empty rows.
        {.id = "B_030", .monsterHealth = 45, .numbers = "-5"},
        {.id = "B_032", .playerBuffs = {{"buff_bloodshield", 1}}, .numbers = ""},
        {.id = "B_032", .aimed = true, .playerHealth = 65, .playerBuffs = {{"buff_bloodshield", 1}}, .numbers = ""},
        {.id = "B_033", .monsterHealth = 42, .monsterBuffs = {{"buff_fragile", 1}}, .numbers = "-8"},
        {.id = "B_034", .playerBuffs = {{"buff_blooddoctrine1", 1}}},
        {.id = "B_035", .playerBuffs = {{"buff_blooddoctrine2", 1}}},
        {.id = "B_036", .playerBuffs = {{"buff_blooddoctrine3", 1}}},
        // What gets past the shield heals.
        {.id = "B_037", .monsterHealth = 35, .playerHealth = 75, .numbers = "-15 +15"},
        {.id = "B_037", .monsterDef0 = 10, .monsterHealth = 45, .playerHealth = 65, .numbers = "-5 +5"},
        // Fully blocked: no damage, no heal, no numbers.
        {.id = "B_037", .monsterDef0 = 20, .monsterDef = 5, .numbers = ""},
        {.id = "B_038", .monsterHealth = 38},
        // No discard pile answers: only the weakness.
        {.id = "B_039", .playerBuffs = {{"buff_weak", 1}}, .numbers = ""},
        {.id = "B_040", .playerBuffs = {{"buff_believe", 1}}},
        {.id = "B_040", .aimed = true, .playerBuffs = {{"buff_believe", 3}}},
        {.id = "B_041", .playerBuffs = {{"buff_consolidate", 1}}},
        {.id = "B_041", .aimed = true, .playerBuffs = {{"buff_consolidate", 1}}},
        {.id = "B_042", .playerBuffs = {{"buff_Callingbloodlight", 1}}},
        {.id = "B_042", .aimed = true, .playerBuffs = {{"buff_believe", 1}, {"buff_Callingbloodlight", 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + (c.aimed ? " aimed" : " ordinary"));
        Player* player = MakePlayer();
        player->SetCurHealth(c.playerHealth0);
        player->baseAtk = c.baseAtk0;
        for (const auto& [name, level] : c.playerBuffs0) player->AddOrIncreaseBuff(name, level);
        Entity* monster = MakeMonster(50, 50);
        monster->def = c.monsterDef0;
        BaseCard* card = Card(c.id);
        ASSERT_NE(card, nullptr);
        w.ClearLog();

        Dispatch(card, c.aimed);
        if (c.numbers) {
            EXPECT_EQ(ShownNumbers(), c.numbers);
        }
        w.Play(1.2);  // the multi strike's six hits

        EXPECT_EQ(monster->curHealth(), c.monsterHealth);
        EXPECT_EQ(monster->def, c.monsterDef);
        EXPECT_EQ(player->curHealth(), c.playerHealth);
        EXPECT_EQ(player->def, c.playerDef);
        EXPECT_EQ(player->baseAtk, c.baseAtk);
        EXPECT_EQ(player->buffDic, c.playerBuffs);
        EXPECT_EQ(monster->buffDic, c.monsterBuffs);
        EXPECT_EQ(player->changeRoomEffectCard, c.roomRecords);
        EXPECT_TRUE(w.Errors().empty());

        for (auto* obj : {player->gameObject(), monster->gameObject(), card->gameObject()}) engine::Destroy(obj);
        ClearNumbers();
        w.Step(1);
    }
}

// The rest picks uniformly from the shared random source among all the player's stacks, good and bad,
// and stops once none is left.
TEST_F(UpperTierCards, TheRestWearsAwayOneLevelOfABuffPickedAtRandom) {
    std::map<std::string, int> picked;
    for (int i = 0; i < 40; ++i) {
        Player* player = MakePlayer();
        player->AddOrIncreaseBuff("buff_power", 1);
        player->AddOrIncreaseBuff("buff_weak", 2);  // a round stack: two rounds
        MakeMonster();
        BaseCard* card = Card("B_027");
        Dispatch(card, false);
        w.Step(1);
        const bool powerLeft = player->HasBuff("buff_power");
        BaseBuff* weak = player->FindBuffBehaviour("buff_weak");
        ASSERT_NE(weak, nullptr);
        EXPECT_NE(powerLeft, weak->usefulTime == 2) << "exactly one level goes";
        ++picked[powerLeft ? "buff_weak" : "buff_power"];
        for (auto* obj : {player->gameObject(), card->gameObject(), engine::GameObject::FindWithTag("Enemy")}) engine::Destroy(obj);
        w.Step(1);
    }
    EXPECT_GT(picked["buff_power"], 5);
    EXPECT_GT(picked["buff_weak"], 5);

    // Aimed it takes two levels, here all there is.
    Player* player = MakePlayer();
    player->AddOrIncreaseBuff("buff_power", 1);
    player->AddOrIncreaseBuff("buff_sun", 1);
    MakeMonster();
    Dispatch(Card("B_027"), true);
    EXPECT_TRUE(player->buffDic.empty());
    EXPECT_TRUE(w.Errors().empty());
}

// Battle memory: at the next round's end the whole missing health (with the toughness) becomes shield,
// half as much again when aimed, then the listener is gone.
TEST_F(UpperTierCards, BattleMemoryTurnsTheMissingHealthIntoShieldAtTheRoundsEnd) {
    struct Case {
        const char* what;
        bool aimed;
        float health;  // of 80 at the round's end
        int toughness;
        float shield;
        const char* number;
    };
    const Case cases[] = {
        {"ordinary, 7 missing", false, 73, 0, 7, "+7"},
        {"aimed, 7 missing", true, 73, 0, 10.5f, "+10"},
        {"aimed, 7 missing and toughness 2", true, 73, 2, 13.5f, "+13"},
        {"aimed, 7.5 missing: the missing health is cut to 7 first", true, 72.5f, 0, 10.5f, "+10"},
        {"ordinary, 7.5 missing: kept whole", false, 72.5f, 0, 7.5f, "+7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Player* player = MakePlayer();
        if (c.toughness) player->AddOrIncreaseBuff("buff_shield", c.toughness);
        MakeMonster();
        const size_t listeners = EventCenterMgr::GetInstance().ListenerCount("回合加一");
        BaseCard* card = Card("B_031");
        Dispatch(card, c.aimed);
        EXPECT_TRUE(player->isZhanDouJiYi);
        EXPECT_EQ(player->def, 0);
        player->SetCurHealth(c.health);  // what the round's strikes left
        ClearNumbers();
        w.Step(1);
        RoundEnds();
        EXPECT_FLOAT_EQ(player->def, c.shield);
        EXPECT_EQ(ShownNumbers(), c.number);
        EXPECT_FALSE(player->isZhanDouJiYi);
        EXPECT_EQ(EventCenterMgr::GetInstance().ListenerCount("回合加一"), listeners) << "the listener went";
        RoundEnds();
        EXPECT_FLOAT_EQ(player->def, c.shield) << "paid once";
        for (auto* obj : {player->gameObject(), card->gameObject(), engine::GameObject::FindWithTag("Enemy")}) engine::Destroy(obj);
        ClearNumbers();
        w.Step(1);
    }
}

// The blood doctrine charges the player for every monster strike, and every round's end turns the
// charge into cost-0 cards of the next draw. A second copy listens too, and must not wipe the charge.
TEST_F(UpperTierCards, TheBloodDoctrineChargesOncePerStrikeWhateverTheCopies) {
    Player* player = MakePlayer();
    Entity* monster = MakeMonster();
    monster->atkTarget = player->gameObject();
    Dispatch(Card("B_035"), false);
    Dispatch(Card("B_035"), false);
    EXPECT_EQ(player->BuffLevel("buff_blooddoctrine2"), 2);
    monster->MonsterStrike(3);
    monster->MonsterStrike(3);
    EXPECT_EQ(player->chargingValue, 2);
    RoundEnds();
    EXPECT_EQ(CardManager::Instance().zeroCardNum, 2);
    EXPECT_EQ(player->BuffLevel("buff_charging"), 2);
    EXPECT_EQ(player->chargingValue, 0);
    // A round without strikes changes nothing.
    CardManager::Instance().zeroCardNum = 0;
    RoundEnds();
    EXPECT_EQ(CardManager::Instance().zeroCardNum, 0);
    EXPECT_EQ(player->BuffLevel("buff_charging"), 2);
    EXPECT_TRUE(w.Errors().empty());
}

// The round-end listeners of B_031 and B_035 belong to the battle they were played in. A player kept
// for the next battle (the harness keeps its player) starts it clean, whether the last one was closed
// or a new one opened over it; a destroyed player takes them along.
TEST_F(UpperTierCards, RoundEndListenersEndWithTheirBattle) {
    for (const char* battleEnd : {"退出战斗", "进入战斗"}) {
        SCOPED_TRACE(battleEnd);
        Player* player = MakePlayer();
        Entity* monster = MakeMonster();
        monster->atkTarget = player->gameObject();
        const size_t listeners = EventCenterMgr::GetInstance().ListenerCount("回合加一");
        Dispatch(Card("B_031"), false);
        Dispatch(Card("B_035"), false);
        monster->MonsterStrike(10);
        ASSERT_EQ(player->chargingValue, 1);
        ASSERT_EQ(player->curHealth(), 70);

        EventCenterMgr::GetInstance().EventTrigger(battleEnd);
        EXPECT_FALSE(player->isZhanDouJiYi);
        EXPECT_EQ(player->chargingValue, 0);
        EXPECT_EQ(EventCenterMgr::GetInstance().ListenerCount("回合加一"), listeners);

        // The next battle's first round end: no memory, no charge from the last battle.
        player->def = 0;
        RoundEnds();
        EXPECT_EQ(player->def, 0);
        EXPECT_EQ(CardManager::Instance().zeroCardNum, 0);
        // A memory played in the new battle works as ever.
        Dispatch(Card("B_031"), false);
        RoundEnds();
        EXPECT_EQ(player->def, 10);
        for (auto* obj : {player->gameObject(), monster->gameObject()}) engine::Destroy(obj);
        w.Step(1);
    }

    Player* player = MakePlayer();
    MakeMonster();
    const size_t listeners = EventCenterMgr::GetInstance().ListenerCount("回合加一");
    Dispatch(Card("B_031"), false);
    Dispatch(Card("B_035"), false);
    engine::Destroy(player->gameObject());
    w.Step(1);
    EXPECT_LE(EventCenterMgr::GetInstance().ListenerCount("回合加一"), listeners);
    RoundEnds();
    EXPECT_TRUE(w.Errors().empty());
}

// The burst replays every attack card of the discard pile in the pile's order, B_039 itself and
// the skills left out; the player is weakened first, so each replay strikes at half.
TEST_F(UpperTierCards, TheBurstReplaysThePilesAttackCardsInItsOrder) {
    Player* player = MakePlayer();
    Entity* monster = MakeMonster(100, 100);
    auto* pile = engine::GameObject::Create("AbandonPanel")->AddComponent<AbandonPanel>();
    w.Step(1);
    for (const char* used : {"B_017", "A_002", "A_001", "B_039", "A_001"})
        EventCenterMgr::GetInstance().EventTrigger<std::string>("卡牌进入弃牌堆", used);
    ASSERT_EQ(pile->abandonedCardsData.size(), 4u);
    w.ClearLog();

    Dispatch(Card("B_039"), false);
    w.Play(1.0);

    std::vector<std::string> played;
    for (const auto& line : w.log())
        if (line.text.rfind("执行第 ", 0) == 0) played.push_back(line.text);
    EXPECT_EQ(played, (std::vector<std::string>{"执行第 1 张攻击卡: B_017", "执行第 2 张攻击卡: A_001", "执行第 3 张攻击卡: A_001"}));
    // Weak halves each strike: B_017's 4 to 2, each A_001's 5 to 3 (2.5 rounded up); B_017 also shields 3.
    EXPECT_EQ(monster->curHealth(), 100 - 2 - 3 - 3);
    EXPECT_EQ(player->def, 3);
    EXPECT_EQ(player->HasBuff("buff_weak"), true);
    EXPECT_TRUE(w.Errors().empty());
}
