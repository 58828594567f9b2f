// Same-tick clashes: the aim and priority rules judged on their own, and clashes played in real
// rounds between the player and a monster.
#include "engine/core/Time.h"
#include "game/combatants/MonsterFixture.h"

namespace {

using K = E_Type_Card;

// The fixture drives the duel manager only through the event centre: cards go in by events, and
// the verdict is read back from the aim events it raises. The duel pointer and the world w come
// from the base fixture.
class HandleDuelTest : public MonsterTest {
protected:
    // Who got a priority event, as "player", "monster" or "" (none), and with which form.
    struct Outcome {
        std::string side;
        bool aimed = false;
        bool operator==(const Outcome&) const = default;
    };

    // Both handlers append to one list, so winners keeps the order of the events as well as their
    // content. An aimed trigger gets the suffix ":aimed"; a win on cost alone has none, which lets
    // one string comparison tell the two rules apart.
    void ListenForWinners() {
        auto& events = EventCenterMgr::GetInstance();
        events.AddEventListener<BaseCard*>("PlayerAimTrigger", &owner_, "rec", [this](BaseCard* c) {
            winners.push_back("PlayerAimTrigger:" + c->cardName + (c->aimedTrigger ? ":aimed" : ""));
        });
        events.AddEventListener<BaseCard*>("EnemyAimTrigger", &owner_, "rec", [this](BaseCard* c) {
            winners.push_back("EnemyAimTrigger:" + c->cardName + (c->aimedTrigger ? ":aimed" : ""));
        });
    }
    // A bare card of a side; it never resolves by itself, since its countdown is never paid.
    BaseCard* Bare(const std::string& name, K kind, int consume, bool isPlayer, bool isEnemy = false) {
        auto* obj = engine::GameObject::Create(name);
        auto* card = obj->AddComponent<Card_Test_Plain>();
        card->cardName = name;
        card->cardType = kind;
        // Cost and remaining payment start equal, as on a card on which nothing has been paid yet.
        card->consume = card->curHealth = consume;
        card->isPlayer = isPlayer;
        card->isEnemy = isEnemy;
        return card;
    }
    // Plays one tick's clash by hand: the player's card is announced first, then the monster's,
    // and only then is the judgement requested. A null side is not announced, which makes the
    // clash one-sided.
    void Clash(BaseCard* p, BaseCard* e) {
        auto& events = EventCenterMgr::GetInstance();
        if (p) events.EventTrigger<BaseCard*>("CheckSameTimeCard", p);
        if (e) events.EventTrigger<BaseCard*>("CheckSameTimeCard", e);
        events.EventTrigger("HandleAimCard");
    }

    std::vector<std::string> winners;

private:
    // Only the address matters, as the key under which the listeners are registered; the value is
    // never read.
    int owner_ = 0;
};

TEST_F(HandleDuelTest, ClashTableOfKindAgainstKindAndCostAgainstCost) {
    duel = engine::GameObject::Create("HandleDuelManager")->AddComponent<HandleDuelManager>();
    ListenForWinners();
    // Rows: the player's kind; columns: the monster's kind. P priority, M monster aims, A player aims, - nothing.
    const K kinds[] = {K::atkCard, K::effectCard, K::propCard, K::Omen};
    // Indexed as table[player][monster]. Row 0, column 1 is 'M': the player's attack meets the
    // monster's effect card, so the monster aims. The table is not symmetric: a prop of the player
    // silences the whole row, while a prop of the monster is still judged on cost against the
    // other three kinds.
    const char* table[4] = {"PMPP", "APPP", "----", "PPPP"};
    struct Costs {
        int player, monster;
    };
    // Sixteen pairings with three cost relations each give 48 clashes, all judged by the same
    // manager, so anything one clash leaves behind would spoil the next.
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            for (Costs costs : {Costs{1, 2}, Costs{3, 2}, Costs{2, 2}}) {
                SCOPED_TRACE(testing::Message() << "player kind " << row << " cost " << costs.player << ", monster kind " << col
                                                << " cost " << costs.monster);
                winners.clear();
                BaseCard* p = Bare("P", kinds[row], costs.player, true);
                BaseCard* e = Bare("E", kinds[col], costs.monster, false, true);
                Clash(p, e);
                // Stays empty for '-' and for equal costs, where no event may be raised.
                std::vector<std::string> expected;
                switch (table[row][col]) {
                    // Aiming ignores the costs, so the same winner is expected for 1 against 2, 3
                    // against 2 and 2 against 2.
                    case 'M': expected = {"EnemyAimTrigger:E:aimed"}; break;
                    case 'A': expected = {"PlayerAimTrigger:P:aimed"}; break;
                    case 'P':
                        // 3 against 2 goes to the player and 1 against 2 to the monster; 2 against
                        // 2 passes both conditions by and nobody is expected.
                        if (costs.player > costs.monster) expected = {"PlayerAimTrigger:P"};
                        if (costs.player < costs.monster) expected = {"EnemyAimTrigger:E"};
                        break;
                    default: break;
                }
                EXPECT_EQ(winners, expected);
                EXPECT_TRUE(duel->playerCard.empty());
                EXPECT_TRUE(duel->enemyCard.empty());
                engine::Destroy(p->gameObject());
                engine::Destroy(e->gameObject());
                // The step lets the destruction of both cards finish before the next pairing is
                // built.
                w.Step(1);
            }
}

TEST_F(HandleDuelTest, OneSidedCardsOutsidersPropsAndVanishedCardsRaiseNothingAndLeaveNothingBehind) {
    duel = engine::GameObject::Create("HandleDuelManager")->AddComponent<HandleDuelManager>();
    ListenForWinners();
    BaseCard* lonePlayer = Bare("P", K::atkCard, 3, true);
    Clash(lonePlayer, nullptr);
    // The judgement empties the list even though there was no opponent. That nothing was raised is
    // proved further down, since winners is not cleared before its first comparison.
    EXPECT_TRUE(duel->playerCard.empty());

    // With neither side flag set the card must not be collected at all. No judgement is requested
    // here, so the empty lists cannot be the result of one clearing them.
    BaseCard* outsider = Bare("O", K::atkCard, 5, false, false);
    EventCenterMgr::GetInstance().EventTrigger<BaseCard*>("CheckSameTimeCard", outsider);
    EXPECT_TRUE(duel->playerCard.empty());
    EXPECT_TRUE(duel->enemyCard.empty());

    // The prop costs 5 against 1, so it would win if cost were compared.
    BaseCard* prop = Bare("Prop", K::propCard, 5, true);
    BaseCard* skill = Bare("E", K::effectCard, 1, false, true);
    w.ClearLog();
    Clash(prop, skill);
    EXPECT_TRUE(w.Logged("道具卡不触发优先级操作"));
    EXPECT_FALSE(skill->aimedTrigger);
    // The prop left nothing behind: the next clash is judged on its own cards.
    Clash(lonePlayer, Bare("E2", K::effectCard, 1, false, true));
    // The exact list also covers the lone card, the outsider and the prop above: an event from any
    // of them would be an extra entry.
    EXPECT_EQ(winners, (std::vector<std::string>{"EnemyAimTrigger:E2:aimed"}));

    winners.clear();
    BaseCard* gone = Bare("Gone", K::atkCard, 9, true);
    EventCenterMgr::GetInstance().EventTrigger<BaseCard*>("CheckSameTimeCard", gone);
    // The card is destroyed between being collected and being judged. At cost 9 it would beat E3's
    // 1 if it still counted; instead E3 has to be treated as having no opponent.
    engine::Destroy(gone->gameObject());
    w.Step(1);
    Clash(nullptr, Bare("E3", K::atkCard, 1, false, true));
    EXPECT_TRUE(winners.empty());
    EXPECT_TRUE(duel->playerCard.empty());
    EXPECT_TRUE(duel->enemyCard.empty());
}

// ------------------------------------------------------------------ in real rounds

struct QueuedCard {
    std::string name;
    const char* type;  // "Atk" strikes for 5, "Skill" shields 3 (6 aimed); anything else is the card's class
    int consume;
};

const char* ClassOf(const QueuedCard& q) {
    // Wrapping the literal in a std::string compares the text; two const char pointers would
    // compare addresses.
    if (q.type == std::string("Atk")) return "Card_Normal_Atk_A_001";
    if (q.type == std::string("Skill")) return "Card_Normal_Skill_A_002";
    return q.type;
}
struct RoundCase {
    const char* title;
    std::vector<QueuedCard> playerQueue;
    std::vector<QueuedCard> monsterGroup;
    std::vector<std::string> winners;
    // Expected state once the round has played out, listed in this order in each case. The player
    // starts from 80 health, the monster from 30.
    float playerHealth, playerShield, monsterHealth, monsterShield;
};

// GoogleTest finds this by overload and prints the title for a failing case instead of the raw
// bytes of the struct.
void PrintTo(const RoundCase& c, std::ostream* os) { *os << c.title; }

class HandleDuelBattle : public HandleDuelTest {
protected:
    // Builds the cards, opens a battle against one monster of 30 health, queues the player's cards
    // in order and confirms.
    void Begin(const RoundCase& c) {
        // The first kind fills up the hand: one kind gets 7 - 1 = 6 copies, two kinds get 5 and 1.
        const int kinds = static_cast<int>(c.playerQueue.size());
        for (int i = 0; i < kinds; ++i) {
            const QueuedCard& q = c.playerQueue[static_cast<size_t>(i)];
            // Six cards in all, so the whole deck is the hand.
            PlayerCard(q.name, ClassOf(q), q.consume, i == 0 ? 7 - kinds : 1);
        }
        std::vector<std::string> group;
        for (const QueuedCard& q : c.monsterGroup) {
            CardOfClass(q.name, ClassOf(q), q.consume);
            // The group keeps the order of the case, which is the order in which the monster plays
            // its cards.
            group.push_back(q.name);
        }
        MonsterTemplate({.name = "Duelist", .groups = {group}});
        BuildMonsterBattle();
        CommonRoom({"Duelist"}, {1});
        Open();
        ListenForWinners();
        // A card that cannot be queued ends Begin here, before the round is confirmed.
        for (const QueuedCard& q : c.playerQueue) ASSERT_TRUE(Queue(InHand(q.name)));
        Confirm();
    }
};

// The parameter is mixed in here and not in the base, so that HandleDuelBattle can also serve
// plain TEST_F tests.
class HandleDuelRound : public HandleDuelBattle, public testing::WithParamInterface<RoundCase> {};

TEST_P(HandleDuelRound, SameTickClashInARealRound) {
    const RoundCase& c = GetParam();
    Begin(c);
    // Long enough for the longest queues, four points on a side, to be paid out.
    w.Play(5.0);
    Monster* m = Active();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(winners, c.winners);
    EXPECT_FLOAT_EQ(player->curHealth(), c.playerHealth);
    // Shields show the order of effects. In the second case the aimed skill gives 6 before the
    // attack of 5 lands, leaving 1 shield and 80 health; had the attack come first, health would
    // have dropped.
    EXPECT_FLOAT_EQ(player->def, c.playerShield);
    EXPECT_FLOAT_EQ(m->curHealth(), c.monsterHealth);
    EXPECT_FLOAT_EQ(m->def, c.monsterShield);
    EXPECT_TRUE(w.Errors().empty());
}

// Totals follow from attacks of 5. In the first case MA1 and MA2 both land, 80 - 10 = 70, so
// losing priority delays a card but does not cancel it. In the parry case the block leaves 10 - 5
// = 5 and the counter takes 80 - 8 = 72.
INSTANTIATE_TEST_SUITE_P(
    Clashes, HandleDuelRound,
    testing::Values(
        RoundCase{"higher cost wins: the player's 3 over the monster's 2, both paid out on tick 3",
                  {{"PA3", "Atk", 3}}, {{"MA1", "Atk", 1}, {"MA2", "Atk", 2}}, {"PlayerAimTrigger:PA3"}, 70, 0, 25, 0},
        RoundCase{"a skill aims against an attack despite its lower cost; the attack paid out a tick earlier is left "
                  "behind by the next tick",
                  {{"PA3", "Atk", 3}, {"PS1", "Skill", 1}}, {{"MA4", "Atk", 4}}, {"PlayerAimTrigger:PS1:aimed"}, 80, 1, 25, 0},
        RoundCase{"the monster's skill aims against the player's attack",
                  {{"PA2", "Atk", 2}}, {{"MS2", "Skill", 2}}, {"EnemyAimTrigger:MS2:aimed"}, 80, 0, 30, 1},
        RoundCase{"equal costs: nobody goes first, both take effect",
                  {{"PA2", "Atk", 2}}, {{"MA2", "Atk", 2}}, {}, 75, 0, 25, 0},
        // The fencing master's parry answers only an attack finished on the same tick: a block of 10 and
        // a counter of 8 before the attack lands. Against a skill, or an attack a tick later, nothing.
        RoundCase{"the parry against an attack on the same tick", {{"PA2", "Atk", 2}},
                  {{"Parry", "Card_Middle_M_H_104_002", 2}}, {"EnemyAimTrigger:Parry:aimed"}, 72, 0, 30, 5},
        RoundCase{"the parry against a skill on the same tick", {{"PS2", "Skill", 2}},
                  {{"Parry", "Card_Middle_M_H_104_002", 2}}, {}, 80, 3, 30, 0},
        RoundCase{"the parry against an attack a tick later", {{"PA3", "Atk", 3}},
                  {{"Parry", "Card_Middle_M_H_104_002", 2}}, {}, 80, 0, 25, 0}));

TEST_F(HandleDuelBattle, ThePlayersCardIsCollectedBeforeTheMonsterCardJudgesTheClash) {
    // Begin reads only the two queues, so the title and the expected values can stay blank.
    Begin({"", {{"PA3", "Atk", 3}}, {{"MA1", "Atk", 1}, {"MA2", "Atk", 2}}, {}, 0, 0, 0, 0});
    std::vector<std::string> order;
    std::vector<int64_t> frames;
    auto& events = EventCenterMgr::GetInstance();
    int owner = 0;
    // Adds to both lists at once, so order[i] happened in frames[i].
    auto note = [&](const std::string& what) {
        order.push_back(what);
        frames.push_back(engine::Time::frameCount);
    };
    events.AddEventListener<BaseCard*>("CheckSameTimeCard", &owner, "rec", [&](BaseCard* c) { note("collect " + c->cardName); });
    events.AddEventListener<BaseCard*>("PlayerAimTrigger", &owner, "rec", [&](BaseCard* c) { note("first " + c->cardName); });
    events.AddEventListener<BaseCard*>("MonsterUseCard", &owner, "rec", [&](BaseCard* c) { note("then " + c->cardName); });
    w.Play(3.5);
    // MA1 is paid on tick 1 with no opponent and raises no priority event. MA2 follows at 1 + 2 =
    // 3, the same tick as PA3. Both are collected before the verdict, and the monster's card is
    // used after it.
    EXPECT_EQ(order, (std::vector<std::string>{"collect MA1", "then MA1", "collect PA3", "collect MA2", "first PA3", "then MA2"}));
    // Stops the test before the indexing below if an event is missing.
    ASSERT_EQ(frames.size(), 6u);
    EXPECT_EQ(frames[2], frames[3]);  // both resolve in one frame, and the judgement comes inside it
    EXPECT_EQ(frames[3], frames[4]);
    // The handlers capture locals of this test by reference, so they must be gone before those
    // locals are.
    events.RemoveEventListeners(&owner);
}


}  // namespace
