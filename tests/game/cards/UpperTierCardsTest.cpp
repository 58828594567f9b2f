// The player's cards of the middle and advanced tiers: each made from its real template, checked as
// its class, and sent through the player's dispatchers against an opponent tagged "Enemy"; the battle
// memory's and the blood doctrine's round-end listeners, within a battle and across two; the burst.
#include <map>
#include <string>
#include <vector>

#include "engine/resources/Resources.h"
#include "game/battle/TimeManager.h"
#include "game/battle/panels/AbandonPanel.h"
#include "game/buffs/BaseBuff.h"
#include "game/cards/BaseCard.h"
#include "game/cards/CardDispatch.h"
#include "game/combatants/CombatFixture.h"

namespace {

using Buffs = OrderedDic<int>;  // in the order the stacks were gained

std::string Joined(const std::vector<std::string>& items) {
    std::string out;
    for (const auto& item : items) out += (out.empty() ? "" : " ") + item;
    return out;
}

}  // namespace

class UpperTierCards : public CombatTest {
protected:
    UpperTierCards() {
        clock = engine::GameObject::Create("Clock")->AddComponent<TimeManager>();
        engine::GameObject::Create("CardContainer");
    }
    ~UpperTierCards() override {
        if (TimeManager::Instance == clock) TimeManager::Instance = nullptr;
    }

    // A player's card object from the card's own template, started.
    BaseCard* Card(const std::string& id) {
        auto tpl = engine::Resources::Load<engine::Template>("Prefabs/Card/Normal/" + id);
        if (!tpl) return nullptr;
        engine::GameObject* obj = engine::Instantiate(tpl, canvas->transform());
        obj->name = id;
        auto* card = obj->GetComponent<BaseCard>();
        card->isPlayer = true;
        w.Step(1);
        return card;
    }
    // Through the ordinary dispatch, or the priority dispatch as the winner of the aim rule.
    static void Dispatch(BaseCard* card, bool aimed) {
        card->aimedTrigger = aimed;
        EventCenterMgr::GetInstance().EventTrigger<BaseCard*>(aimed ? "PlayerAimTrigger" : "PlayerUseCard", card);
    }
    // The next round's end as the round clock raises it.
    static void RoundEnds() { EventCenterMgr::GetInstance().EventTrigger("回合加一"); }

    TimeManager* clock = nullptr;
};

TEST_F(UpperTierCards, EveryCardStartsAsItsClassWithItsTextsAndFlags) {
    enum Entry { Plain, Aimed, OrdinaryOnly };
    struct Case {
        const char* id;
        const char* className;
        E_Type_Card kind;
        E_Type_PowerUI tier;
        Entry entry;
        bool consumable;
        const char* name;
        const char* introduction;
    };
    using K = E_Type_Card;
    constexpr auto M = E_Type_PowerUI::middle, A = E_Type_PowerUI::advanced;
    const Case cases[] = {
        {"B_022", "Card_Middle_Prop_B_022", K::propCard, M, OrdinaryOnly, true, "战士护腕", "获得皮实2，消耗"},
        {"B_023", "Card_Middle_Atk_B_023", K::atkCard, M, Plain, false, "蹂躏", "失去10点生命，造成30点伤害"},
        {"B_024", "Card_Middle_Atk_B_024", K::atkCard, M, Plain, false, "血之礼赞", "造成当前失去生命值1/3的伤害，并回复5点生命"},
        {"B_025", "Card_Middle_Prop_B_025", K::propCard, M, OrdinaryOnly, true, "燃烧之手", "获得力量3，获得燃烧1，消耗"},
        {"B_026", "Card_Middle_Prop_B_026", K::propCard, M, OrdinaryOnly, true, "狩猎笔记",
         "房间战斗结束后，若剩余血量大于最大生命1/2，最大生命上限+3，消耗"},
        {"B_027", "Card_Middle_Skill_B_027", K::effectCard, M, Aimed, true, "休养", "休养：随机清除一层buff，消耗"},
        {"B_028", "Card_Middle_Prop_B_028", K::propCard, M, OrdinaryOnly, true, "苦痛面具", "获得两败俱伤1"},
        {"B_029", "Card_Middle_Skill_B_029", K::effectCard, M, Aimed, false, "愠怒的反击", "获得压抑1"},
        {"B_030", "Card_Middle_Atk_B_030", K::atkCard, M, Plain, false, "攻守易型", "造成5点伤害，力量值和皮实值进行交换"},
        {"B_031", "Card_Middle_Skill_B_031", K::effectCard, M, Aimed, false, nullptr, "在回合结束获得当前回合损失生命值的护盾值"},
        {"B_032", "Card_Middle_Skill_B_032", K::effectCard, M, Aimed, false, nullptr, "获得血盾转化1"},
        {"B_033", "Card_Middle_Atk_B_033", K::atkCard, M, Plain, false, "践踏", "对目标造成8点伤害，并给与脆弱2"},
        {"B_034", "Card_Advanced_Prop_B_034", K::propCard, A, OrdinaryOnly, true, "血色圣经·上", "获得血色教义1，消耗"},
        {"B_035", "Card_Advanced_Prop_B_035", K::propCard, A, OrdinaryOnly, true, "血色圣经·中", "获得血色教条1，消耗"},
        {"B_036", "Card_Advanced_Prop_B_036", K::propCard, A, OrdinaryOnly, true, "血色圣经·下", "获得血色教章1，消耗"},
        {"B_037", "Card_Advanced_Atk_B_037", K::atkCard, A, Plain, true, "饕餮蚕食", "造成15点伤害，未被格挡部分转换为生命值"},
        {"B_038", "Card_Advanced_Atk_B_038", K::atkCard, A, Plain, true, "清洗", "造成2点伤害6次"},
        {"B_039", "Card_Advanced_Atk_B_039", K::atkCard, A, Plain, true, "爆发", "将弃牌堆里的所有攻击牌打出，获得一蹶不振1，消耗"},
        {"B_040", "Card_Advanced_Skill_B_040", K::effectCard, A, Aimed, true, "不灭", "获得信仰1"},
        {"B_041", "Card_Advanced_Skill_B_041", K::effectCard, A, Aimed, true, "圣骑士教诲", "获得巩固2"},
        {"B_042", "Card_Advanced_Skill_B_042", K::effectCard, A, Aimed, true, "血雷术", "获得血雷召唤1，消耗"},
    };
    MakePlayer();
    MakeMonster();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // The deck reads the flags off the template before any card exists.
        const BaseCard* proto = CardManager::Instance().CardOf(engine::Resources::Load<engine::Template>("Prefabs/Card/Normal/" + std::string(c.id)));
        ASSERT_NE(proto, nullptr);
        EXPECT_EQ(proto->isConsumables, c.consumable);
        EXPECT_FALSE(proto->isInherent);

        BaseCard* card = Card(c.id);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(CardDispatch::ClassNameOf(card), c.className);
        EXPECT_EQ(card->cardName, c.id);
        EXPECT_EQ(card->cardType, c.kind);
        EXPECT_EQ(card->cardUIType, c.tier);
        EXPECT_EQ(card->isConsumables, c.consumable);
        EXPECT_FALSE(card->isBlocked);
        EXPECT_GE(card->consume, 1);
        EXPECT_LE(card->consume, 6);  // a whole round's budget
        ASSERT_NE(card->textName, nullptr);
        if (c.name) {
            EXPECT_EQ(card->textName->text, c.name);
        } else {
            EXPECT_FALSE(card->textName->text.empty());
        }
        EXPECT_EQ(card->textCategory->text, BaseCard::CategoryText(c.kind));
        EXPECT_EQ(card->Introduction->text, c.introduction);
        ASSERT_NE(card->curPowerUI, nullptr);
        EXPECT_NE(card->curPowerUI->sprite, nullptr);

        const CardDispatch::Entry* entry = CardDispatch::Find(card);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->takesAimed(), c.entry == Aimed);
        EXPECT_EQ(entry->isAttack, c.kind == K::atkCard);
        if (c.entry == OrdinaryOnly) {
            // A prop takes part in no clash: the priority dispatch knows no effect for it.
            w.ClearLog();
            Dispatch(card, true);
            EXPECT_TRUE(w.Logged(std::string(c.id) + "未生效"));
        }
    }
    EXPECT_TRUE(w.Errors().empty());
}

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
            EXPECT_EQ(Joined(Numbers()), c.numbers);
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
        EXPECT_EQ(Joined(Numbers()), c.number);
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
