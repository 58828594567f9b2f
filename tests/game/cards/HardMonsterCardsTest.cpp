// The hard and boss monsters' cards: every card's effect through its dispatch entry, the spore cards
// against the player's infection, the tortoise's bribe, and the hard and boss encounters of the
// groups asset as the room's spawner fills them (their templates are checked with the common ones).
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/resources/Resources.h"
#include "game/buffs/BaseBuff.h"
#include "game/cards/CardDispatch.h"
#include "game/cards/monster/CommonMonsterGroups.h"
#include "game/cards/monster/MonsterCards_M_H_2.h"
#include "game/combatants/CombatFixture.h"
#include "game/combatants/Monster.h"
#include "game/map/MapEncounterData.h"
#include "game/map/MonsterGenerateMgr.h"

namespace {

using Buffs = std::vector<std::pair<const char*, int>>;
using Names = std::vector<std::string>;

// A stack as the buff row shows it: a round stack's rounds left, a level stack's level.
int Stack(const Entity* e, const std::string& name) {
    if (BaseBuff* b = e->FindBuffBehaviour(name)) return b->usefulTime;
    return e->BuffLevel(name);
}

std::string Joined(const std::vector<std::string>& items) {
    std::string out;
    for (const auto& item : items) out += (out.empty() ? "" : " ") + item;
    return out;
}

Names DeckNames() {
    Names names;
    for (const auto& tpl : CardManager::Instance().orginalCards) names.push_back(tpl ? tpl->name : "(none)");
    return names;
}

constexpr int kOwnAtk = -1;  // the trio's plain strike: its own drawn 3 or 4

}  // namespace

class HardMonsterCards : public CombatTest {
protected:
    // Plays on, collecting every floating number shown meanwhile in the order they came (a number
    // fades before a long multi strike is over).
    std::string PlayCollectingNumbers(double seconds) {
        std::vector<std::string> texts;
        const int frames = static_cast<int>(seconds * 60);
        for (int f = 0; f <= frames; ++f) {
            for (DamageText* d : canvas->GetComponentsInChildren<DamageText>(true))
                if (d->damageText && seen_.insert(d->gameObject()->GetInstanceID()).second) texts.push_back(d->damageText->text);
            w.Step(1);
        }
        return Joined(texts);
    }
    std::set<uint64_t> seen_;

    // A card of the hard or boss monsters, made from its template and started, named as the queue names it.
    BaseCard* Card(const std::string& cls) {
        const std::string folder = cls.find("_M_B_") != std::string::npos ? "M_B/" : "M_H/";
        auto tpl = engine::Resources::Load<engine::Template>("Prefabs/Card/Monster/" + folder + cls);
        if (!tpl) return nullptr;
        engine::GameObject* obj = engine::Instantiate(tpl);
        if (obj) obj->name = tpl->name;
        w.Step(1);
        auto* card = obj ? obj->GetComponent<BaseCard>() : nullptr;
        if (card) card->isEnemy = true;
        return card;
    }
    // The hard and boss encounters as the groups asset authors them.
    MapEncounterData AuthoredEncounters() {
        MapEncounterData data;
        engine::GameObject* obj = engine::Instantiate(engine::Resources::Load<engine::Template>("Prefabs/Monster/CommonMonsterGroups"));
        if (auto* groups = obj ? obj->GetComponent<CommonMonsterGroups>() : nullptr) groups->FillEncounter(data);
        if (obj) engine::Destroy(obj);
        return data;
    }
};

TEST_F(HardMonsterCards, EveryCardsEffect) {
    struct Case {
        const char* cls;
        bool aimed = false;
        int hurt = 0;          // health the player loses
        int shield = 0;        // shield the monster gains
        float strength = 0;    // strength the monster gains
        float playerStrength = 0;
        Buffs onPlayer = {}, onMonster = {};
        const char* numbers = nullptr;  // floating numbers, oldest first; null: not checked
        Names deck = {};                // templates added to the player's battle deck
    };
    const Case cases[] = {
        {.cls = "Card_Middle_M_H_101_001", .hurt = 20, .numbers = "-20"},
        {.cls = "Card_Middle_M_H_101_002", .shield = 10, .strength = 5, .onMonster = {{"buff_power", 5}}, .numbers = "+10"},
        {.cls = "Card_Middle_M_H_101_002", .aimed = true, .shield = 20, .strength = 5, .numbers = "+20"},
        {.cls = "Card_Normal_M_H_M1_102_001", .hurt = kOwnAtk},
        {.cls = "Card_Middle_M_H_M1_102_002", .hurt = 12, .onPlayer = {{"buff_confreezing", 1}}, .numbers = "-12"},
        {.cls = "Card_Middle_M_H_M1_102_003", .hurt = 1, .numbers = "-1", .deck = {"U_007"}},
        {.cls = "Card_Normal_M_H_M2_102_001", .hurt = kOwnAtk},
        {.cls = "Card_Middle_M_H_M2_102_002", .hurt = 12, .onPlayer = {{"buff_poisoning", 2}}, .numbers = "-12"},
        {.cls = "Card_Middle_M_H_M2_102_003", .hurt = 1, .onPlayer = {{"buff_conbleeding", 3}}, .numbers = "-1"},
        {.cls = "Card_Middle_M_H_M3_102_001", .hurt = 5, .numbers = "-5", .deck = {"U_003"}},
        {.cls = "Card_Middle_M_H_M3_102_002", .hurt = 10, .onPlayer = {{"buff_slowly", 1}}, .numbers = "-10"},
        {.cls = "Card_Middle_M_H_103_001", .shield = 30, .onMonster = {{"buff_strong", 1}}, .numbers = "+30"},
        {.cls = "Card_Middle_M_H_103_001", .aimed = true, .shield = 30, .onMonster = {{"buff_strong", 2}}},
        {.cls = "Card_Normal_M_H_103_002", .numbers = ""},
        {.cls = "Card_Middle_M_H_103_003", .shield = 10, .playerStrength = 1, .onPlayer = {{"buff_power", 1}}, .numbers = "+1 +10"},
        {.cls = "Card_Middle_M_H_103_003", .aimed = true, .shield = 20, .playerStrength = 1, .numbers = "+1 +20"},
        {.cls = "Card_Middle_M_H_103_004", .hurt = 9, .onMonster = {{"buff_thorns_of_retaliation", 1}},
         .numbers = "-1 -1 -1 -1 -1 -1 -1 -1 -1"},
        {.cls = "Card_Middle_M_H_103_005", .onMonster = {{"buff_recover", 1}}},
        {.cls = "Card_Middle_M_H_103_005", .aimed = true, .onMonster = {{"buff_recover", 2}}},
        {.cls = "Card_Middle_M_H_104_001", .hurt = 8, .numbers = "-2 -2 -2 -2"},
        // The parry does nothing unless it won the aim rule against an attack.
        {.cls = "Card_Middle_M_H_104_002", .numbers = ""},
        {.cls = "Card_Middle_M_H_104_002", .aimed = true, .hurt = 8, .shield = 10, .numbers = "+10 -8"},
        {.cls = "Card_Middle_M_H_104_003", .hurt = 12, .numbers = "-12"},
        {.cls = "Card_Middle_M_H_104_004", .shield = 1, .onMonster = {{"buff_power", 0}}, .numbers = "+1"},
        // Aimed, only the strength row grows: the strength stays.
        {.cls = "Card_Middle_M_H_104_004", .aimed = true, .shield = 1, .onMonster = {{"buff_power", 1}}, .numbers = "+1"},
        {.cls = "Card_Middle_M_B_101_001", .hurt = 6, .numbers = "-1 -1 -1 -1 -1 -1"},
        {.cls = "Card_Middle_M_B_101_002", .hurt = 25, .numbers = "-25"},
        {.cls = "Card_Middle_M_B_101_003", .hurt = 15, .numbers = "-15"},
        {.cls = "Card_Middle_M_B_101_004", .onMonster = {{"buff_electricleakage", 2}}},
        {.cls = "Card_Middle_M_B_101_004", .aimed = true, .onMonster = {{"buff_electricleakage", 2}}},
        {.cls = "Card_Middle_M_B_101_005", .onMonster = {{"buff_recover", 1}}},
        {.cls = "Card_Middle_M_B_101_005", .aimed = true, .onMonster = {{"buff_recover", 1}}},
        {.cls = "Card_Middle_M_B_102_001", .hurt = 4, .onPlayer = {{"buff_sporeinfection", 2}}, .numbers = "-2 -2"},
        {.cls = "Card_Middle_M_B_102_002", .onPlayer = {{"buff_poisoning", 0}}, .numbers = ""},
        {.cls = "Card_Middle_M_B_102_002", .aimed = true, .onPlayer = {{"buff_poisoning", 1}}},
        {.cls = "Card_Middle_M_B_102_003", .shield = 15, .onMonster = {{"buff_petrochemical", 1}}, .numbers = "+15"},
        {.cls = "Card_Middle_M_B_102_003", .aimed = true, .shield = 20, .onMonster = {{"buff_petrochemical", 1}}, .numbers = "+20"},
        {.cls = "Card_Middle_M_B_102_004", .numbers = "", .deck = {"U_005", "U_005"}},
    };
    const std::set<std::string> aimedRoutines = {
        "Card_Middle_M_H_101_002", "Card_Middle_M_H_103_001", "Card_Middle_M_H_103_003", "Card_Middle_M_H_103_005",
        "Card_Middle_M_H_104_002", "Card_Middle_M_H_104_004", "Card_Middle_M_B_101_004", "Card_Middle_M_B_101_005",
        "Card_Middle_M_B_102_002", "Card_Middle_M_B_102_003"};
    std::set<std::string> covered;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cls) + (c.aimed ? " aimed" : " ordinary"));
        covered.insert(c.cls);
        Player* player = MakePlayer();
        Entity* monster = MakeMonster();
        // A monster's shield is exactly its card's: a "buff_shield" of its own adds nothing.
        monster->AddOrIncreaseBuff("buff_shield", 5);
        monster->atkTarget = player->gameObject();
        BaseCard* card = Card(c.cls);
        ASSERT_NE(card, nullptr);
        const CardDispatch::Entry* entry = CardDispatch::Find(card);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->isAttack, card->cardType == E_Type_Card::atkCard);
        EXPECT_EQ(entry->takesAimed(), aimedRoutines.count(c.cls) == 1);
        EXPECT_EQ(card->cardName, c.cls);
        CardManager::Instance().orginalCards.clear();
        ClearNumbers();
        w.Step(1);

        entry->Run(*monster, card, c.aimed);
        const std::string numbers = PlayCollectingNumbers(1.5);  // the later hits of a multi strike too
        if (c.numbers) {
            EXPECT_EQ(numbers, c.numbers);
        }

        float hurt = static_cast<float>(c.hurt);
        if (c.hurt == kOwnAtk) {
            hurt = static_cast<TrioPlainStrike*>(card)->atk;
            EXPECT_TRUE(hurt == 3 || hurt == 4) << hurt;
        }
        EXPECT_EQ(player->curHealth(), 80 - hurt);
        EXPECT_EQ(monster->def, static_cast<float>(c.shield));
        EXPECT_EQ(monster->baseAtk, c.strength);
        EXPECT_EQ(player->baseAtk, c.playerStrength);
        for (const auto& [name, level] : c.onPlayer) {
            EXPECT_EQ(Stack(player, name), level) << name;
        }
        for (const auto& [name, level] : c.onMonster) {
            EXPECT_EQ(Stack(monster, name), level) << name;
        }
        EXPECT_EQ(DeckNames(), c.deck);
        engine::Destroy(player->gameObject());
        engine::Destroy(monster->gameObject());
        engine::Destroy(card->gameObject());
        ClearNumbers();
        w.Step(1);
    }
    EXPECT_EQ(covered.size(), 28u) << "every class of the hard and boss monsters";
    EXPECT_TRUE(w.Logged("胆怯：发出怪叫，无实质性作用"));
    EXPECT_TRUE(w.Errors().empty());
}

// The trio's plain strike draws 3 or 4 once per card, though the venom slime's text says 1-3.
TEST_F(HardMonsterCards, TheTriosPlainStrikeIsThreeOrFourDrawnOncePerCard) {
    for (const char* cls : {"Card_Normal_M_H_M1_102_001", "Card_Normal_M_H_M2_102_001"}) {
        SCOPED_TRACE(cls);
        std::set<float> seen;
        for (int i = 0; i < 30; ++i) {
            auto* card = static_cast<TrioPlainStrike*>(Card(cls));
            ASSERT_NE(card, nullptr);
            const float atk = card->atk;
            w.Step(2);
            EXPECT_EQ(card->atk, atk);
            seen.insert(atk);
            engine::Destroy(card->gameObject());
        }
        EXPECT_EQ(seen, (std::set<float>{3, 4}));
    }
}

// The spore queen's two spore cards: the strike infects only through hits that land; the poisoning
// turns the whole infection into poison.
TEST_F(HardMonsterCards, SporeStrikesInfectOnlyThroughHitsThatLandAndThePoisoningRipensThem) {
    struct Case {
        const char* what;
        const char* cls;
        bool aimed;
        float playerShield;  // before the card
        int spores;          // the player's infection before the card
        int sporesAfter;
        int poisonAfter;     // rounds of poison after the card
        float health;        // the player's, after
    };
    const Case cases[] = {
        {"both hits land", "Card_Middle_M_B_102_001", false, 0, 0, 2, 0, 76},
        {"the first hit is blocked, the second lands", "Card_Middle_M_B_102_001", false, 2, 0, 1, 0, 78},
        {"a strike that deals 0 infects nothing", "Card_Middle_M_B_102_001", false, 10, 0, 0, 0, 80},
        {"aimed against infection 3: no spores left, poison raised by 4", "Card_Middle_M_B_102_002", true, 0, 3, 0, 4, 80},
        {"ordinary against infection 2: poison 2", "Card_Middle_M_B_102_002", false, 0, 2, 0, 2, 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Player* player = MakePlayer();
        player->def = c.playerShield;
        Entity* monster = MakeMonster();
        monster->atkTarget = player->gameObject();
        BaseCard* card = Card(c.cls);
        ASSERT_NE(card, nullptr);
        // Set after the last frame, before a fixed step could turn three spores into a parasite.
        if (c.spores) player->buffDic["buff_sporeinfection"] = c.spores;
        CardDispatch::Find(card)->Run(*monster, card, c.aimed);
        w.Play(0.5);  // the multi strike's second hit
        EXPECT_EQ(player->BuffLevel("buff_sporeinfection"), c.sporesAfter);
        EXPECT_EQ(Stack(player, "buff_poisoning"), c.poisonAfter);
        EXPECT_EQ(player->curHealth(), c.health);
        engine::Destroy(player->gameObject());
        engine::Destroy(monster->gameObject());
        engine::Destroy(card->gameObject());
        w.Step(1);
    }
}

// The tortoise bribes the player: every play makes the player 1 stronger for good.
TEST_F(HardMonsterCards, TheTortoisesBribeMakesThePlayerStrongerEachTime) {
    Player* player = MakePlayer();
    Entity* monster = MakeMonster();
    monster->atkTarget = player->gameObject();
    for (int i = 1; i <= 3; ++i) {
        BaseCard* card = Card("Card_Middle_M_H_103_003");
        ASSERT_NE(card, nullptr);
        CardDispatch::Find(card)->Run(*monster, card, false);
        EXPECT_EQ(player->baseAtk, static_cast<float>(i));
        EXPECT_EQ(player->BuffLevel("buff_power"), i);
        EXPECT_EQ(monster->def, 10.0f * static_cast<float>(i));
        engine::Destroy(card->gameObject());
    }
    // The strength counts in the player's next strike.
    monster->def = 0;
    player->atkTarget = monster->gameObject();
    player->PlayerStrike(5);
    EXPECT_EQ(monster->curHealth(), 50 - 8);
}

// The groups asset lists the hard and boss encounters the map's rooms read, and the room's spawner
// fills them: each of the four hard encounters once per cycle of four rooms, the trio in its order,
// and either boss.
TEST_F(HardMonsterCards, TheSpawnerFillsTheAuthoredHardAndBossEncounters) {
    MapEncounterData data = AuthoredEncounters();
    auto names = [](const std::vector<std::shared_ptr<engine::Template>>& tpls) {
        Names out;
        for (const auto& t : tpls) out.push_back(t ? t->name : "null");
        return out;
    };
    ASSERT_EQ(names(data.hardEnemies), (Names{"M_H_1", "M_H_3", "M_H_4", "M_H_M1", "M_H_M2", "M_H_M3"}));
    ASSERT_EQ(names(data.bossEnemies), (Names{"M_B_1", "M_B_2"}));
    MapEncounterData::Current = &data;
    engine::GameObject::Create("EnemyReadyContainer");

    auto fill = [&] {
        auto* spawner = engine::GameObject::Create("Spawner")->AddComponent<MonsterGenerateMgr>();
        Names got = names(spawner->monsterPrefabs);
        for (auto& m : spawner->activeMonsters)
            if (m) engine::Destroy(m->gameObject());
        engine::Destroy(spawner->gameObject());
        w.Step(1);
        return got;
    };
    data.isCommonOrHard = 1;
    for (int cycle = 0; cycle < 3; ++cycle) {
        std::set<Names> rooms;
        for (int room = 0; room < 4; ++room) rooms.insert(fill());
        EXPECT_EQ(rooms, (std::set<Names>{{"M_H_1"}, {"M_H_3"}, {"M_H_4"}, {"M_H_M1", "M_H_M2", "M_H_M3"}}));
    }
    data.isCommonOrHard = 2;
    std::map<Names, int> bosses;
    for (int i = 0; i < 30; ++i) ++bosses[fill()];
    EXPECT_EQ(bosses.size(), 2u);
    EXPECT_GT(bosses[Names{"M_B_1"}], 0);
    EXPECT_GT(bosses[Names{"M_B_2"}], 0);
    MapEncounterData::Current = nullptr;
    EXPECT_TRUE(w.Errors().empty());
}
