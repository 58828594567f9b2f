// The common monsters' cards: every card's effect through its dispatch entry, the strike forms
// against the player's defences, the omens left in the player's deck, and the monster templates.
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/resources/Resources.h"
#include "game/buffs/BaseBuff.h"
#include "game/cards/CardDispatch.h"
#include "game/cards/monster/CommonMonsterGroups.h"
#include "game/cards/monster/MonsterCards_M_N_1.h"
#include "game/cards/monster/MonsterCards_M_N_3.h"
#include "game/cards/monster/MonsterCards_M_N_7.h"
#include "game/combatants/CombatFixture.h"
#include "game/combatants/Monster.h"
#include "support/AssetRoot.h"

namespace {

using Buffs = std::vector<std::pair<const char*, int>>;

// A stack as the buff row shows it: a round stack's rounds left, a level stack's level.
int Stack(const Entity* e, const std::string& name) {
    // The behaviour is asked first, so a buff that has one is read by its usefulTime even if it
    // also has a level. A stack the entity doesn't hold is expected to read 0, which lets a row
    // such as {"buff_recover", 0} state that nothing was gained.
    if (BaseBuff* b = e->FindBuffBehaviour(name)) return b->usefulTime;
    return e->BuffLevel(name);
}

// The drawn attack of the three cards that draw one; 0 for any other card.
float DrawnAtk(BaseCard* card) {
    // The three classes are tried in turn, since each is cast to for its own atk; a failed
    // dynamic_cast gives null and falls through to the next.
    if (auto* a = dynamic_cast<Card_Normal_M_N_101_001*>(card)) return a->atk;
    if (auto* b = dynamic_cast<Card_Normal_M_N_103_003*>(card)) return b->atk;
    if (auto* c = dynamic_cast<Card_Normal_M_N_107_003*>(card)) return c->atk;
    // A row marked kOwnAtk for a card outside these three would therefore expect the player unhurt
    // at 80.
    return 0;
}

// Opens the strike forms to the tests.
struct Striker : Entity {
    using Entity::MonsterReducedStrike;
    using Entity::MonsterStrikeAs;
    using Entity::MonsterStrikeForm;
};

// Stands in the hurt column of a case. The real damages there are 0 or more, so -1 can't be
// mistaken for one.
constexpr int kOwnAtk = -1;  // the card's own drawn attack

}  // namespace

// Fixture for the common monsters: Card and MonsterOf turn asset names into started objects, while
// the players, plain monsters, the world w and the floating numbers come from CombatTest. Both
// helpers can return null, so their callers assert on the result before using it.
class MonsterCards : public CombatTest {
protected:
    // A card of the common monsters, made from its template and started.
    BaseCard* Card(const std::string& cls) {
        auto tpl = engine::Resources::Load<engine::Template>("Prefabs/Card/Monster/M_N/" + cls);
        // A wrong class name ends here as null, so the caller's ASSERT_NE stops the test instead
        // of a crash further on.
        if (!tpl) return nullptr;
        engine::GameObject* obj = engine::Instantiate(tpl);
        if (obj) obj->name = tpl->name;  // as the monster's queue names its copies
        // One frame starts the card, so whatever it sets up at its start, such as a drawn attack,
        // is in place before a test reads it.
        w.Step(1);
        auto* card = obj ? obj->GetComponent<BaseCard>() : nullptr;
        if (card) card->isEnemy = true;
        return card;
    }
    // Makes a monster from its own template and steps one frame so that it has started. The
    // container is looked up by name first, so several calls in one test share a single one
    // instead of piling up duplicates. Null comes back if the template gives no object or the
    // object has no Monster.
    Monster* MonsterOf(const char* name) {
        if (!engine::GameObject::Find("EnemyReadyContainer")) engine::GameObject::Create("EnemyReadyContainer");
        engine::GameObject* obj = engine::Instantiate(engine::Resources::Load<engine::Template>(std::string("Prefabs/Monster/") + name));
        w.Step(1);
        return obj ? obj->GetComponent<Monster>() : nullptr;
    }
};

// Runs each row's card straight through its dispatch entry, without the queue or the aim rule: the
// row itself says whether the card counts as aimed. Every row gets a fresh player at 80 health and
// a fresh monster, so no stack, shield or strength carries over from the row before.
TEST_F(MonsterCards, EveryCardsEffect) {
    // Rows are filled by position, so the order of these fields must match the table. The buff
    // lists name only the stacks to check; a buff that isn't listed goes unnoticed.
    struct Case {
        const char* cls;
        bool aimed;
        int hurt;        // health the player loses
        int shield;      // shield the monster gains
        float strength;  // strength the monster gains
        Buffs onPlayer, onMonster;
        std::vector<std::string> numbers;  // floating numbers, oldest first (empty: not checked)
    };
    // A card with an aimed routine has an ordinary and an aimed row. For example, 102_004 hits for
    // 7 and then shields 6: health 80 - 7 = 73, def 6, numbers "-7" then "+6". A multi strike
    // states its total in hurt and its single hits in numbers, as 105_002 does with 6 and three
    // times "-2". Rows with a drawn attack leave the numbers empty, because the value differs from
    // run to run.
    const Case cases[] = {
        {"Card_Normal_M_N_101_001", false, kOwnAtk, 0, 0, {}, {}, {}},
        {"Card_Normal_M_N_101_002", false, 10, 0, 0, {}, {}, {"-10"}},
        {"Card_Normal_M_N_101_003", false, 0, 0, 0, {{"buff_fragile", 2}}, {}, {}},
        {"Card_Normal_M_N_102_001", false, 3, 0, 0, {}, {}, {"-3"}},
        {"Card_Normal_M_N_102_002", false, 2, 0, 0, {}, {}, {"-1", "-1"}},
        {"Card_Normal_M_N_102_003", false, 0, 4, 0, {}, {}, {"+4"}},
        {"Card_Normal_M_N_102_003", true, 0, 8, 0, {}, {}, {"+8"}},
        {"Card_Normal_M_N_102_004", false, 7, 6, 0, {}, {}, {"-7", "+6"}},
        {"Card_Normal_M_N_103_001", false, 0, 0, 3, {}, {{"buff_power", 3}}, {}},
        {"Card_Normal_M_N_103_001", true, 0, 0, 3, {}, {{"buff_power", 3}}, {}},
        {"Card_Normal_M_N_103_002", false, 0, 3, 0, {}, {{"buff_recover", 0}}, {"+3"}},
        {"Card_Normal_M_N_103_002", true, 0, 6, 0, {}, {{"buff_recover", 1}}, {"+6"}},
        {"Card_Normal_M_N_103_003", false, kOwnAtk, 0, 0, {}, {}, {}},
        {"Card_Normal_M_N_104_001", false, 0, 0, 0, {}, {{"buff_recover", 3}}, {}},
        {"Card_Normal_M_N_104_001", true, 0, 2, 0, {}, {{"buff_recover", 3}}, {"+2"}},
        {"Card_Normal_M_N_104_002", false, 0, 3, 0, {}, {}, {"+3"}},
        {"Card_Normal_M_N_104_002", true, 0, 6, 0, {}, {}, {"+6"}},
        {"Card_Normal_M_N_104_003", false, 0, 0, 0, {{"buff_poisoning", 2}}, {}, {}},
        {"Card_Normal_M_N_104_003", true, 0, 3, 0, {{"buff_poisoning", 2}}, {}, {}},
        {"Card_Normal_M_N_105_002", false, 6, 0, 0, {}, {}, {"-2", "-2", "-2"}},
        {"Card_Normal_M_N_105_003", false, 3, 0, 0, {{"buff_weak", 1}}, {}, {"-3"}},
        {"Card_Normal_M_N_105_004", false, 0, 3, 0, {}, {{"buff_intentiontoflee", 1}}, {"+3"}},
        {"Card_Normal_M_N_105_004", true, 0, 9, 0, {}, {{"buff_intentiontoflee", 1}}, {"+9"}},
        {"Card_Normal_M_N_106_001", false, 15, 0, 0, {}, {}, {"-15"}},
        {"Card_Normal_M_N_106_002", false, 0, 15, 0, {}, {}, {"+15"}},
        {"Card_Normal_M_N_106_002", true, 0, 30, 0, {}, {}, {"+30"}},
        {"Card_Normal_M_N_107_001", false, 8, 0, 0, {{"buff_weak", 2}}, {}, {"-8"}},
        {"Card_Normal_M_N_107_002", false, 5, 0, 0, {}, {}, {"-1", "-1", "-1", "-1", "-1"}},
        {"Card_Normal_M_N_107_003", false, kOwnAtk, 0, 0, {}, {}, {}},
        {"Card_Normal_M_N_107_004", false, 0, 0, 0, {}, {}, {}},
        {"Card_Normal_M_N_107_004", true, 3, 0, 0, {}, {}, {"-3"}},
        {"Card_Normal_M_N_108_001", false, 0, 0, 0, {}, {}, {}},
        {"Card_Normal_M_N_108_002", false, 0, 5, 0, {}, {}, {"+5"}},
        {"Card_Normal_M_N_108_002", true, 0, 10, 0, {}, {}, {"+10"}},
        {"Card_Normal_M_N_108_003", false, 0, 0, 0, {}, {{"buff_intentiontoflee", 100}}, {}},
    };
    // The cards that must have a separate aimed routine, by the end of their class name. Each has
    // an aimed row above; a new aimed routine needs both an entry here and a row there.
    const std::set<std::string> aimedRoutines = {"102_003", "103_001", "103_002", "104_001", "104_002",
                                                 "104_003", "105_004", "106_002", "107_004", "108_002"};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cls) + (c.aimed ? " aimed" : " ordinary"));
        Player* player = MakePlayer();
        Entity* monster = MakeMonster();
        // A monster's shield is exactly its card's: a "buff_shield" of its own adds nothing.
        monster->AddOrIncreaseBuff("buff_shield", 5);
        // Run is given only the monster, the card and the aimed flag, so the player is reached
        // through the monster's target, which must be set before the card runs.
        monster->atkTarget = player->gameObject();
        BaseCard* card = Card(c.cls);
        ASSERT_NE(card, nullptr);
        const CardDispatch::Entry* entry = CardDispatch::Find(card);
        ASSERT_NE(entry, nullptr);
        // The table of entries and the card's template each say whether the card is an attack; the
        // two must agree.
        EXPECT_EQ(entry->isAttack, card->cardType == E_Type_Card::atkCard);
        // The prefix "Card_Normal_M_N_" is 16 characters long, so "Card_Normal_M_N_102_003" is
        // looked up as "102_003".
        EXPECT_EQ(entry->takesAimed(), aimedRoutines.count(std::string(c.cls).substr(16)) == 1);
        EXPECT_EQ(card->cardName, c.cls);
        // Numbers left from the setup are removed and a frame passes before the card runs, so that
        // the list compared below holds this card's numbers alone.
        ClearNumbers();
        w.Step(1);

        entry->Run(*monster, card, c.aimed);
        w.Play(1.0);  // the later hits of a multi strike

        // The drawn attack is read from the very card that struck: if it drew 2, the player must
        // stand at 78. This relies on the card keeping its draw, which
        // RandomAttackIsDrawnOncePerCardWithinItsRange checks.
        const float hurt = c.hurt == kOwnAtk ? DrawnAtk(card) : static_cast<float>(c.hurt);
        EXPECT_EQ(player->curHealth(), 80 - hurt);
        EXPECT_EQ(monster->def, static_cast<float>(c.shield));
        EXPECT_EQ(monster->baseAtk, c.strength);
        for (const auto& [name, level] : c.onPlayer) {
            EXPECT_EQ(Stack(player, name), level) << name;
        }
        for (const auto& [name, level] : c.onMonster) {
            EXPECT_EQ(Stack(monster, name), level) << name;
        }
        // An empty list means "not checked", not "no numbers", so a row can't use it to demand
        // silence.
        if (!c.numbers.empty()) {
            EXPECT_EQ(Numbers(), c.numbers);
        }
        // This card's row expects no change to health, shield or strength, so the log line is what
        // shows that its routine ran.
        if (std::string(c.cls) == "Card_Normal_M_N_108_001") {
            EXPECT_TRUE(w.Logged("跳舞！"));
        }
        // All three objects go, and a frame passes, before the next row builds its own.
        engine::Destroy(player->gameObject());
        engine::Destroy(monster->gameObject());
        engine::Destroy(card->gameObject());
        ClearNumbers();
        w.Step(1);
    }
}

TEST_F(MonsterCards, RandomAttackIsDrawnOncePerCardWithinItsRange) {
    struct Case {
        const char* cls;
        int lo, hi;
    };
    // Both bounds are included: {1, 2} means that 1 and 2 must both turn up.
    const Case cases[] = {{"Card_Normal_M_N_101_001", 1, 2}, {"Card_Normal_M_N_103_003", 2, 3}, {"Card_Normal_M_N_107_003", 1, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cls);
        std::set<int> seen;
        // Enough cards to see every value: with three equally likely values, the chance that 40
        // draws miss one of them is below one in a million.
        for (int i = 0; i < 40; ++i) {
            BaseCard* card = Card(c.cls);
            ASSERT_NE(card, nullptr);
            const float atk = DrawnAtk(card);
            // Further frames would reveal a card that draws again on each update.
            w.Step(2);
            EXPECT_EQ(DrawnAtk(card), atk);  // later frames keep the drawn value
            seen.insert(static_cast<int>(atk));
            engine::Destroy(card->gameObject());
        }
        // A std::set is sorted, so its first and last elements are the smallest and largest draw.
        // The size check then rules out gaps: for 1 to 3 it must be 3 - 1 + 1 = 3.
        EXPECT_EQ(*seen.begin(), c.lo);
        EXPECT_EQ(*seen.rbegin(), c.hi);
        EXPECT_EQ(static_cast<int>(seen.size()), c.hi - c.lo + 1);
    }
}

// A lethal 9 against a player at 5 health: where the faith save stands decides what is left.
TEST_F(MonsterCards, StrikeFormsAgainstStrongFaithAndInvincibility) {
    // Picks the call in the switch below. The first three are forms passed to MonsterStrikeAs;
    // Reduced is a method of its own, MonsterReducedStrike.
    enum Form { Standard, FaithFirst, NoFaith, Reduced };
    // Health alone can't tell a halved hit from a saved one, as both may leave 1. The saved column
    // settles it by whether "buff_believe" is still there afterwards.
    struct Case {
        const char* what;
        Form form;
        bool strong, wuDi, purse;
        int believe;
        float health;  // the player's, after
        bool saved;    // the faith save spent the "buff_believe" levels
        bool coins;    // the strike took coins
    };
    // Halving rounds down, 9 to 4, and the faith save cuts a lethal hit to one that leaves 1
    // health. Halving first gives 5 - 4 = 1, and the save isn't needed. Saving first cuts 9 to 4,
    // then halving gives 2, so 5 - 2 = 3 is left and the faith is spent.
    const Case cases[] = {
        {"standard: halved to 4 first, no save needed", Standard, true, false, false, 18, 1, false, false},
        {"faith first: saved at 4, then halved to 2", FaithFirst, true, false, false, 18, 3, true, false},
        {"faith first without strong: saved at 4", FaithFirst, false, false, false, 18, 1, true, false},
        {"no faith: halved to 4, no save", NoFaith, true, false, false, 18, 1, false, false},
        {"no faith without strong: lethal", NoFaith, false, false, false, 18, 0, false, false},
        {"reduced: halved inline to 4", Reduced, true, false, false, 18, 1, false, false},
        {"reduced without strong: saved at 4", Reduced, false, false, false, 18, 1, true, false},
        {"reduced: invincible takes nothing", Reduced, false, true, false, 0, 5, false, false},
        {"standard: invincible takes nothing", Standard, false, true, false, 0, 5, false, false},
        {"standard takes coins", Standard, true, false, true, 0, 1, false, true},
        {"reduced leaves the purse alone", Reduced, true, false, true, 0, 1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Seeded anew for each row, so a row's outcome doesn't depend on how many random numbers
        // the rows before it used.
        engine::Random::InitState(7);
        Player* player = MakePlayer();
        player->SetCurHealth(5);
        player->isWuDi = c.wuDi;
        if (c.strong) player->AddOrIncreaseBuff("buff_strong", 2);
        if (c.believe) player->AddOrIncreaseBuff("buff_believe", c.believe);
        if (c.purse) player->AddOrIncreaseBuff("buff_losecoins", 99);
        Entity* monster = MakeMonster();  // reached through Striker's member pointers, never cast to it
        monster->atkTarget = player->gameObject();
        // The purse belongs to a shared instance, so it is refilled for each row; otherwise coins
        // taken in one row would count against the next.
        GameDataMgr::GetInstance().SetMoney(100);

        // The using declarations in Striker make the protected methods nameable here, yet the
        // pointers still have Entity's type, so they work on a plain Entity. The parentheses are
        // needed because a call binds tighter than ->*.
        switch (c.form) {
            case Standard: (monster->*&Striker::MonsterStrikeAs)(9, Striker::MonsterStrikeForm::Standard); break;
            case FaithFirst: (monster->*&Striker::MonsterStrikeAs)(9, Striker::MonsterStrikeForm::FaithFirst); break;
            case NoFaith: (monster->*&Striker::MonsterStrikeAs)(9, Striker::MonsterStrikeForm::NoFaith); break;
            case Reduced: (monster->*&Striker::MonsterReducedStrike)(9); break;
        }
        EXPECT_EQ(player->curHealth(), c.health);
        // The save uses up the whole stack, so after a saved strike none of the 18 levels may
        // remain. Rows without faith expect the buff to be absent either way.
        EXPECT_EQ(player->HasBuff("buff_believe"), c.believe > 0 && !c.saved);
        // Invincibility is spent by the strike it stops: the rows that set it must find it
        // cleared, and the others had it off from the start.
        EXPECT_FALSE(player->isWuDi);
        // Only whether coins were taken is compared, not how many.
        EXPECT_EQ(GameDataMgr::GetInstance().GetMoney() < 100, c.coins);
        engine::Destroy(player->gameObject());
        engine::Destroy(monster->gameObject());
        w.Step(1);
    }
}

// The stun of the boar's charge and the wail of the fox stay in the player's battle deck; the wail
// strikes only when it wins the aim rule.
TEST_F(MonsterCards, OmensGoIntoThePlayersBattleDeck) {
    AssetRoot root;
    // The deck is compared by template name, so a template holding nothing but its name is enough.
    root.Write("Prefabs/Card/Normal/U_003.json", R"({ "name": "U_003" })");
    root.Write("Prefabs/Card/Normal/U_006.json", R"({ "name": "U_006" })");
    Player* player = MakePlayer();
    Entity* monster = MakeMonster();
    monster->atkTarget = player->gameObject();
    // Built directly instead of through Card, so the test needs no card template besides the two
    // written above.
    auto* stun = engine::GameObject::Create("Card_Normal_M_N_101_002")->AddComponent<Card_Normal_M_N_101_002>();
    auto* wail = engine::GameObject::Create("Card_Normal_M_N_107_004")->AddComponent<Card_Normal_M_N_107_004>();
    w.Step(1);

    auto deck = [] {
        std::vector<std::string> names;
        for (const auto& tpl : CardManager::Instance().orginalCards) names.push_back(tpl ? tpl->name : "(none)");
        return names;
    };
    // The stun strikes for 10, 80 to 70, and adds U_003. The ordinary wail leaves the health at 70
    // but still adds a U_006; the aimed one strikes for 3, down to 67, and adds another. The deck
    // must list them in that order.
    CardDispatch::Find(stun)->Run(*monster, stun, false);
    EXPECT_EQ(player->curHealth(), 70);
    CardDispatch::Find(wail)->Run(*monster, wail, false);
    EXPECT_EQ(player->curHealth(), 70);
    CardDispatch::Find(wail)->Run(*monster, wail, true);
    EXPECT_EQ(player->curHealth(), 67);
    EXPECT_EQ(deck(), (std::vector<std::string>{"U_003", "U_006", "U_006"}));
}

// The robber's purse-opener takes coins on its own strike; the robber gives them back when it dies.
TEST_F(MonsterCards, RobberReturnsTheCoinsItTookWhenItDies) {
    Player* player = MakePlayer();
    Monster* robber = MonsterOf("M_N_5");
    ASSERT_NE(robber, nullptr);
    EXPECT_EQ(robber->BuffLevel("buff_collect"), 1);
    robber->atkTarget = player->gameObject();
    BaseCard* opener = Card("Card_Normal_M_N_105_001");
    ASSERT_NE(opener, nullptr);

    CardDispatch::Find(opener)->Run(*robber, opener, false);
    // Counts on the player starting with 100 coins. The amount is random, so it is checked by its
    // range and then against what the robber remembers.
    const int taken = 100 - GameDataMgr::GetInstance().GetMoney();
    EXPECT_GE(taken, 10);
    EXPECT_LE(taken, 15);
    EXPECT_EQ(robber->collectedMoney, taken);
    // The opener also hurts: 80 - 2.
    EXPECT_EQ(player->curHealth(), 78);
    EXPECT_EQ(Stack(player, "buff_losecoins"), 99);

    // Dropping the health to 0 marks the death, and the frame after it gives the robber time to
    // pay back. Had it taken 12, the purse would go from 88 to 100 again.
    robber->SetCurHealth(0);
    w.Step(1);
    EXPECT_TRUE(w.Logged("把钱还回去了"));
    EXPECT_EQ(GameDataMgr::GetInstance().GetMoney(), 100);
}

// The toadstool's unplayed cards come back as hallucinations in the player's deck.
TEST_F(MonsterCards, ToadstoolLeavesAHallucinationPerUnplayedCard) {
    Monster* toad = MonsterOf("M_N_4");
    ASSERT_NE(toad, nullptr);
    ASSERT_TRUE(toad->HasBuff("buff_hallucinogenic"));
    // Fill until a group of two or more is drawn, so that "one per card" is seen.
    for (int i = 0; i < 50 && toad->ownedCard.size() < 2; ++i) toad->FillOwnedCards();
    // Counted before the death, because the toadstool's cards are gone afterwards, as the last
    // checks show.
    const size_t left = toad->ownedCard.size();
    ASSERT_GE(left, 2u);
    toad->SetCurHealth(0);
    w.Step(1);
    const auto& deck = CardManager::Instance().orginalCards;
    ASSERT_EQ(deck.size(), left);
    // Each unplayed card leaves the same hallucination, whatever the card was.
    for (const auto& tpl : deck) EXPECT_EQ(tpl->name, "U_005");
    EXPECT_TRUE(toad->ownedCard.empty());
    EXPECT_TRUE(w.Errors().empty());
}

// Every monster of the game, common, hard and boss: health, pick, its own cards in groups that fit a
// round, and the buffs its name gives it.
TEST_F(MonsterCards, EveryMonsterTemplateLoadsAndBuildsItsGroups) {
    // The starting buffs default to none, so a row may end after the family. Only listed buffs are
    // checked.
    struct Case {
        const char* name;
        int minValue, maxValue;
        bool isRandom;
        const char* family;  // every card of its groups holds this in its class name
        Buffs starting = {};
    };
    const Case cases[] = {
        {"M_N_1", 36, 42, true, "_M_N_101_"}, {"M_N_2", 30, 36, true, "_M_N_102_"}, {"M_N_3", 32, 37, false, "_M_N_103_"},
        {"M_N_4", 24, 29, true, "_M_N_104_", {{"buff_hallucinogenic", 1}}},
        {"M_N_5", 34, 40, true, "_M_N_105_", {{"buff_collect", 1}}},
        {"M_N_6", 26, 30, true, "_M_N_106_", {{"buff_petrochemical", 3}}},
        {"M_N_7", 38, 43, true, "_M_N_107_"},
        {"M_N_8", 30, 36, false, "_M_N_108_", {{"buff_losecoins", 99}, {"buff_treasure", 1}}},
        {"M_H_1", 68, 74, false, "_M_H_101_"},
        {"M_H_M1", 26, 30, true, "_M_H_M1_102_"},
        {"M_H_M2", 26, 30, true, "_M_H_M2_102_"},
        {"M_H_M3", 28, 32, true, "_M_H_M3_102_"},
        {"M_H_3", 52, 58, true, "_M_H_103_", {{"buff_thorns_of_retaliation", 2}}},
        {"M_H_4", 104, 112, true, "_M_H_104_", {{"buff_guidance", 1}, {"buff_fragile", 99}}},
        {"M_B_1", 195, 205, false, "_M_B_101_", {{"buff_aging", 1}}},
        {"M_B_2", 160, 170, true, "_M_B_102_", {{"buff_aging", 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Monster* m = MonsterOf(c.name);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->minValue, c.minValue);
        EXPECT_EQ(m->maxValue, c.maxValue);
        // The upper bound is excluded: M_N_1 with 36 and 42 may have 36 to 41 health. It also
        // starts unhurt, at its maximum.
        EXPECT_GE(m->maxHealth, c.minValue);
        EXPECT_LT(m->maxHealth, c.maxValue);
        EXPECT_EQ(m->curHealth(), static_cast<float>(m->maxHealth));
        EXPECT_EQ(m->isRandom, c.isRandom);
        EXPECT_EQ(static_cast<int>(m->cardGroups.size()), m->cardNum);
        EXPECT_NE(m->healthBar, nullptr);
        EXPECT_EQ(m->gameObject()->tag(), "Enemy");
        for (const auto& [buff, level] : c.starting) EXPECT_EQ(Stack(m, buff), level) << buff;
        // Every group holds the family's own cards and fits one round of six ticks.
        for (const CardGroup& group : m->cardGroups) {
            int cost = 0;
            ASSERT_FALSE(group.cards.empty());
            for (const auto& card : group.cards) {
                ASSERT_NE(card, nullptr);
                // The number in the family keeps relatives apart: a card of "_M_H_M2_102_" in a
                // group of M_H_M1 fails here.
                EXPECT_NE(card->name.find(c.family), std::string::npos) << card->name;
                // The cost is read from the manager's card for the template, so no copy has to be
                // made for each card of each group.
                const BaseCard* proto = CardManager::Instance().CardOf(card);
                ASSERT_NE(proto, nullptr);
                cost += proto->consume;
            }
            EXPECT_LE(cost, 6);
        }
        engine::Destroy(m->gameObject());
        w.Step(1);
    }
    EXPECT_TRUE(w.Errors().empty());
}

// Checks the groups asset as a whole: as many groups as there are monster ids to pick from, eight
// templates in name order, and each monster placed in exactly one group.
TEST_F(MonsterCards, CommonGroupsListEveryMonsterOnce) {
    auto tpl = engine::Resources::Load<engine::Template>("Prefabs/Monster/CommonMonsterGroups");
    ASSERT_NE(tpl, nullptr);
    engine::GameObject* obj = engine::Instantiate(tpl);
    auto* groups = obj->GetComponent<CommonMonsterGroups>();
    ASSERT_NE(groups, nullptr);
    MapEncounterData data;
    groups->FillEncounter(data);
    ASSERT_EQ(data.commonData.size(), static_cast<size_t>(MapEncounterData::maxMonsterId));
    ASSERT_EQ(data.enemies.size(), 8u);
    // A multiset keeps duplicates, so a monster listed twice fails the comparison just as one left
    // out does; a plain set would hide the repeat.
    std::multiset<int> fought;
    for (const CommonData& group : data.commonData)
        for (int v : group.enemyIndex) fought.insert(v);
    EXPECT_EQ(fought, (std::multiset<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    // The list counts from 0 and the names from 1, so enemies[0] must be M_N_1 and enemies[7]
    // M_N_8.
    for (size_t i = 0; i < data.enemies.size(); ++i) {
        ASSERT_NE(data.enemies[i], nullptr);
        EXPECT_EQ(data.enemies[i]->name, "M_N_" + std::to_string(i + 1));
    }
    // The toad always flees, and a flight ends the room, so it fights last in its group.
    for (const CommonData& group : data.commonData)
        for (size_t p = 0; p + 1 < group.enemyIndex.size(); ++p) EXPECT_NE(group.enemyIndex[p], 8);
    EXPECT_TRUE(w.Errors().empty());
}
