// Round stacks over rounds: the per-tick work on "结算buff", the countdown on "回合加一", and what the
// behaviours do when they start and end.
#include "game/buffs/BuffBehaviours.h"
#include "game/combatants/CombatFixture.h"

// Drives the buffs of real combatants by firing the two events a battle round is made of, then
// reads what they left behind: health, floating numbers, temporary power and listener counts. The
// events go through the shared EventCenterMgr, so one trigger reaches the buffs of each combatant
// alive, the player's and the monsters' alike. Behaviours also need frames: a test steps the world
// where a fresh stack has to start or a destroyed combatant has to go.
class BuffBehaviour : public CombatTest {
protected:
    // One battle round as the clock plays it: six ticks, then the round end, then a frame.
    void PlayRound() {
        // The ticks come before the round end, so a stack of level 1 still acts six times before
        // the countdown removes it. The closing frame lets what the round end set going settle
        // before a test looks.
        auto& center = EventCenterMgr::GetInstance();
        for (int tick = 0; tick < 6; ++tick) center.EventTrigger("结算buff");
        center.EventTrigger("回合加一");
        w.Step(1);
    }
};

TEST_F(BuffBehaviour, DamageOverTimeRoundByRound) {
    struct Case {
        const char* name;
        int level;
        std::vector<float> lossPerRound;  // the last round is the one after which the stack is gone
        const char* number;               // the first tick's floating number
    };
    // Poison deals its current level on each tick, so level 3 costs 6 x 3, then 6 x 2, then 6 x 1
    // as the level drops by one a round. Bleeding deals 1 a tick whatever its level: level 2 costs
    // 6 in each of two rounds, and the level only sets how long it lasts.
    const Case cases[] = {
        {"buff_poisoning", 3, {18, 12, 6}, "-3"},
        {"buff_blood", 2, {6, 6}, "-1"},
        {"buff_poisoning", 1, {6}, "-1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.level));
        Entity* e = MakeMonster(100, 100);
        e->AddOrIncreaseBuff(c.name, c.level);
        w.Step(1);
        float total = 0;
        for (size_t round = 0; round < c.lossPerRound.size(); ++round) {
            EXPECT_TRUE(e->HasBuff(c.name));
            const float before = e->curHealth();
            PlayRound();
            EXPECT_EQ(before - e->curHealth(), c.lossPerRound[round]) << "round " << round + 1;
            total += c.lossPerRound[round];
            // Only the first round is checked, because the front of the list stays the very first
            // tick's number in later rounds.
            if (round == 0) {
                ASSERT_FALSE(Numbers().empty());
                EXPECT_EQ(Numbers().front(), c.number);
            }
        }
        EXPECT_FALSE(e->HasBuff(c.name));
        EXPECT_EQ(e->FindBuffBehaviour(c.name), nullptr);
        // One more round after the stack is gone must cost nothing, which shows that the behaviour
        // stopped acting and not just that the name left the list.
        PlayRound();
        EXPECT_EQ(e->curHealth(), 100 - total);
        // The numbers are cleared as well, or the next case would find this one's first number at
        // the front.
        engine::Destroy(e->gameObject());
        ClearNumbers();
        w.Step(1);
    }
}

TEST_F(BuffBehaviour, PoisonOfThreeCostsThirtySixWithItsOwnColour) {
    Entity* e = MakeMonster(100, 100);
    e->AddOrIncreaseBuff("buff_poisoning", 3);
    w.Step(1);
    // Six ticks each at 3, 2 and 1 make 18 + 12 + 6 = 36, so 100 falls to 64.
    for (int round = 0; round < 3; ++round) PlayRound();
    EXPECT_EQ(e->curHealth(), 64);
    const std::vector<DamageText*> numbers = canvas->GetComponentsInChildren<DamageText>(true);
    ASSERT_FALSE(numbers.empty());
    DamageText::Look poison{};
    ASSERT_TRUE(DamageText::LookOf(E_Type_NumColor::poisoning, poison));
    EXPECT_EQ(numbers.back()->damageText->color, poison.color);
}

TEST_F(BuffBehaviour, RegenerationAtTheCapStillShowsAndCallsTheThunder) {
    // Set before MakePlayer, since the new player takes its health from the run data.
    GameDataMgr::GetInstance().SetInitialHp(55);
    Player* player = MakePlayer();
    Entity* monster = MakeMonster(30, 30);
    player->atkTarget = monster->gameObject();
    ASSERT_EQ(player->curHealth(), 55);
    player->AddOrIncreaseBuff("buff_recover", 1);
    player->AddOrIncreaseBuff("buff_Callingbloodlight", 2);
    w.Step(1);
    EventCenterMgr::GetInstance().EventTrigger("结算buff");
    EXPECT_EQ(player->curHealth(), 55);
    EXPECT_EQ(monster->curHealth(), 28);
    // The heal shows "+1" although health stays at 55, and it still sets off the thunder, which
    // takes 2 from the monster: 30 to 28.
    EXPECT_EQ(Numbers(), (std::vector<std::string>{"+1", "-2"}));

    // Below the cap it heals; a monster's regeneration calls no thunder.
    player->SetCurHealth(50);
    // The monster gets a thunder of 5 aimed at the player, so a wrong trigger would show: the
    // player would end at 46 and not at 50 + 1 = 51.
    monster->AddOrIncreaseBuff("buff_recover", 1);
    monster->AddOrIncreaseBuff("buff_Callingbloodlight", 5);
    monster->atkTarget = player->gameObject();
    w.Step(1);
    EventCenterMgr::GetInstance().EventTrigger("结算buff");
    EXPECT_EQ(player->curHealth(), 51);
    EXPECT_EQ(monster->curHealth(), 27);  // the player's thunder of 2, its own +1 without a thunder
}

TEST_F(BuffBehaviour, PatienceTurnsHitsTakenIntoTemporaryForceForOneRound) {
    Player* player = MakePlayer();
    Entity* monster = MakeMonster(100, 100);
    monster->atkTarget = player->gameObject();
    player->atkTarget = monster->gameObject();
    player->AddOrIncreaseBuff("buff_patience", 1);
    w.Step(1);
    // Hits taken are only counted, in tempTemporaryPower; temporaryPower, which adds to damage,
    // stays 0 until patience has ended and the force has started.
    for (int hit = 0; hit < 3; ++hit) monster->HandlePlayerEffectCard();
    EXPECT_EQ(player->tempTemporaryPower, 3);
    EXPECT_EQ(player->temporaryPower, 0);

    PlayRound();  // patience ends and hands over its count
    EXPECT_FALSE(player->HasBuff("buff_patience"));
    EXPECT_TRUE(player->HasBuff("buff_temporary_force"));
    w.Step(1);  // the force starts
    EXPECT_EQ(player->temporaryPower, 3);
    // The three counted hits raise a base of 5 to 8.
    EXPECT_EQ(player->ComputeFinalDamage(5, monster), 8);

    // The force lasts this one round; both counters must return to 0, or the next patience would
    // start from an old count.
    PlayRound();
    EXPECT_FALSE(player->HasBuff("buff_temporary_force"));
    EXPECT_EQ(player->temporaryPower, 0);
    EXPECT_EQ(player->tempTemporaryPower, 0);
    EXPECT_EQ(player->ComputeFinalDamage(5, monster), 5);
}

TEST_F(BuffBehaviour, PatienceThatCountedNothingLeavesAForceOfZero) {
    Entity* e = MakeMonster();
    e->AddOrIncreaseBuff("buff_patience", 1);
    // Unlike in the other tests, no frame passes between gaining the stack and the round's events,
    // and patience must still end and hand over its count of 0.
    PlayRound();
    auto* force = dynamic_cast<Buff_Temporaryforce*>(e->FindBuffBehaviour("buff_temporary_force"));
    ASSERT_NE(force, nullptr);
    EXPECT_EQ(force->temporaryPower, 0);
    EXPECT_EQ(force->usefulTime, 1);
}

TEST_F(BuffBehaviour, BehavioursGoWithTheirCombatant) {
    Entity* e = MakeMonster();
    e->AddOrIncreaseBuff("buff_blood", 3);
    e->AddOrIncreaseBuff("buff_patience", 2);
    w.Step(1);
    engine::Destroy(e->gameObject());
    w.Step(1);
    // Both stacks have rounds left, so only the combatant's destruction can have removed their
    // listeners. One left behind would be called on the next tick for a combatant that no longer
    // exists.
    EXPECT_EQ(EventCenterMgr::GetInstance().ListenerCount("结算buff"), 0u);
    EventCenterMgr::GetInstance().EventTrigger("结算buff");  // nothing left to act
    EXPECT_TRUE(w.Errors().empty());
}
