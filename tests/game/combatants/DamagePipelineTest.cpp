// The damage pipeline: the raw hit against the shield, the final damage of a player's hit, the
// monster side's defences, and the reactions that follow a hit.
#include <algorithm>

#include "game/cards/CardDispatch.h"
#include "game/cards/player/NormalCards.h"
#include "game/combatants/CombatFixture.h"

namespace {

// Opens the protected hit sequences to the tests.
struct Striker : Entity {
    using Entity::MonsterStrike;
    using Entity::PlayerStrike;
};

}  // namespace

class DamagePipeline : public CombatTest {};

// A card's attack is added to the attacker's base attack and temporary power, scaled by the buffs,
// and then taken off the target's shield. What gets past the shield is rounded up: 2 + 6 + 1 = 9
// against shield 4 leaves 5, while weak makes it 4.5, leaving 0.5, which counts as 1.
TEST_F(DamagePipeline, FinalDamageOfAPlayersHit) {
    struct Case {
        const char* what;
        float baseAtk, cardAtk;
        int temporaryPower;
        float targetDef;
        bool weak, fragileBuff, isFragile, moon, wuDi;
        // The call returns the damage and also spends the shield, so each row gives both results.
        float damage, defAfter;
    };
    // Order matters in these rows. Fragile multiplies before rounding, so 10 x 1.5 x 1.5 = 22.5
    // becomes 23. Moon takes its point after the shield, so a 3 swallowed by shield 10 ends at -1
    // with 7 shield left. Invincibility acts after the shield too: the 4 points are spent although
    // no damage comes through.
    const Case cases[] = {
        {"raw 9 against shield 4", 2, 6, 1, 4, false, false, false, false, false, 5, 0},
        {"weak: 4.5 breaks shield 4, ceiling of 0.5", 2, 6, 1, 4, true, false, false, false, false, 1, 0},
        {"fragile buff", 0, 10, 0, 0, false, true, false, false, false, 15, 0},
        {"fragile twice", 0, 10, 0, 0, false, true, true, false, false, 23, 0},
        {"moon takes one", 0, 10, 0, 0, false, false, false, true, false, 9, 0},
        {"moon on a fully shielded hit gives -1", 0, 3, 0, 10, false, false, false, true, false, -1, 7},
        {"invincible: shield spent, no damage", 2, 6, 1, 4, false, false, false, false, true, 0, 0},
        {"shield exactly the hit", 0, 5, 0, 5, false, false, false, false, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The "Player" tag puts a plain entity in the player's role. A new pair per row keeps
        // buffs and spent shield from reaching the next row.
        Entity* attacker = MakeMonster(50, 50, "Player");
        Entity* target = MakeMonster();
        attacker->atkTarget = target->gameObject();
        attacker->baseAtk = c.baseAtk;
        attacker->temporaryPower = c.temporaryPower;
        target->def = c.targetDef;
        target->isFragile = c.isFragile;
        target->isWuDi = c.wuDi;
        // Weak sits on the attacker and fragile on the target; swapping them would test different
        // rules.
        if (c.weak) attacker->AddOrIncreaseBuff("buff_weak", 1);
        if (c.fragileBuff) target->AddOrIncreaseBuff("buff_fragile", 1);
        if (c.moon) target->AddOrIncreaseBuff("buff_moon", 1);
        EXPECT_EQ(attacker->ComputeFinalDamage(c.cardAtk, target), c.damage);
        EXPECT_EQ(target->def, c.defAfter);
        // The hit uses invincibility up, so the flag must be down even in the row that raised it.
        EXPECT_FALSE(target->isWuDi);
        // The fragile buff leaves its 1.5 on the attacker. The weak factor and the second fragile
        // factor must not show up here: "weak" still expects 1.0 and "fragile twice" still expects
        // 1.5.
        EXPECT_EQ(attacker->baseAtkAddPercentage, c.fragileBuff ? 1.5f : 1.0f);
    }
}

TEST_F(DamagePipeline, MonsterSideDefences) {
    struct Case {
        const char* what;
        int res;
        bool strong, wuDi;
        int expected;
    };
    // Halving is whole-number division toward zero: 7 / 2 gives 3 and -1 / 2 gives 0. Rounding
    // down instead would turn the -1 that moon can produce into another -1.
    const Case cases[] = {
        {"strong halves 7 to 3", 7, true, false, 3},
        {"strong turns -1 into 0", -1, true, false, 0},
        {"invincible beats strong", 7, true, true, 0},
        {"nothing", 7, false, false, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Entity* monster = MakeMonster();
        Entity* player = MakeMonster(50, 50, "Player");
        player->isWuDi = c.wuDi;
        if (c.strong) player->AddOrIncreaseBuff("buff_strong", 1);
        EXPECT_EQ(monster->HandleStrongBuffAndWuDiEffect(player, c.res), c.expected);
        // One call spends the invincibility, as it does on the player's side.
        EXPECT_FALSE(player->isWuDi);
    }
}

// The save draws one uniform number; replaying the same seed tells what it must have drawn.
TEST_F(DamagePipeline, FaithSavesWithItsChance) {
    struct Case {
        int levels;
        // The rows fit 5% per level with a ceiling of 0.9: 2 levels give 0.1, 18 give 0.9, and 40
        // stay at 0.9 instead of reaching 2.0.
        float chance;
        // About 20 or 180 saves are expected from 200 seeds; the bounds leave room for chance but
        // would catch a save that happens far too often or too rarely.
        int minSaves, maxSaves;  // of 200 seeds
    };
    const Case cases[] = {{2, 0.1f, 8, 40}, {18, 0.9f, 160, 195}, {40, 0.9f, 160, 195}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.levels);
        int saves = 0;
        for (int seed = 1; seed <= 200; ++seed) {
            Entity* monster = MakeMonster();
            // With 5 health a hit of 10 is lethal. A save lowers it to 4, which leaves 1 health.
            Entity* player = MakeMonster(5, 80, "Player");
            player->AddOrIncreaseBuff("buff_believe", c.levels);
            engine::Random::InitState(seed);
            const bool expectSave = engine::Random::value() < c.chance;
            // Seeding again rewinds the generator, so the call draws the same number that was just
            // read. The buff is added before the first seeding, so nothing in the set-up can shift
            // the sequence.
            engine::Random::InitState(seed);
            w.ClearLog();
            const float res = monster->TryFaithSurvive(player, 10);
            EXPECT_EQ(res, expectSave ? 4.0f : 10.0f);
            // A save consumes the whole buff, whatever its level; a failed draw leaves it in
            // place.
            EXPECT_EQ(player->HasBuff("buff_believe"), !expectSave);
            EXPECT_EQ(w.Logged("触发名刀"), expectSave);
            saves += expectSave;
            engine::Destroy(monster->gameObject());
            engine::Destroy(player->gameObject());
            // A frame lets the destroyed pair go before the next seed builds another.
            w.Step(1);
        }
        EXPECT_GE(saves, c.minSaves);
        EXPECT_LE(saves, c.maxSaves);
    }
}

TEST_F(DamagePipeline, FaithLeavesSurvivableAndEmptyHitsAlone) {
    Entity* monster = MakeMonster();
    Entity* player = MakeMonster(5, 80, "Player");
    player->AddOrIncreaseBuff("buff_believe", 18);
    EXPECT_EQ(monster->TryFaithSurvive(player, 4), 4);   // leaves 1 health
    EXPECT_EQ(monster->TryFaithSurvive(player, 0), 0);
    EXPECT_EQ(monster->TryFaithSurvive(nullptr, 99), 99);
    // None of the three calls may use the buff up. At 18 levels a wrongly attempted save would
    // succeed nine times in ten, so a mistake would very likely show here.
    EXPECT_EQ(player->BuffLevel("buff_believe"), 18);
    // A save from below 1 health keeps 0, never a negative amount.
    player->SetCurHealth(0.5f);
    float res = 1;
    // A single draw can fail, so seeds are tried until the buff is gone, which marks the save.
    for (int seed = 1; seed < 50 && player->HasBuff("buff_believe"); ++seed) {
        engine::Random::InitState(seed);
        res = monster->TryFaithSurvive(player, 1);
    }
    // Tells a real save from a loop that merely ran out of seeds, in which case res would still
    // hold the unsaved hit.
    EXPECT_FALSE(player->HasBuff("buff_believe"));
    EXPECT_EQ(res, 0);
}

TEST_F(DamagePipeline, StarterAttackDealsFiveWithItsFollowUps) {
    Player* player = MakePlayer();
    Entity* monster = MakeMonster(30, 30);
    player->atkTarget = monster->gameObject();
    const CardDispatch::Entry* a001 = CardDispatch::Find("Card_Normal_Atk_A_001");
    // Stops the test before a missing entry is dereferenced.
    ASSERT_NE(a001, nullptr);
    EXPECT_TRUE(a001->isAttack);
    EXPECT_FALSE(a001->takesAimed());
    // Without a card the routine falls back to an attack of 5, so 30 becomes 25.
    a001->Run(*player, nullptr, false);
    EXPECT_EQ(monster->curHealth(), 25);
    // The routine reads the attack off the card it resolves.
    auto* obj = engine::GameObject::Create("A_001");
    obj->SetActive(false);
    auto* card = obj->AddComponent<Card_Normal_Atk_A_001>();
    // A value other than the default 5 proves that the card is read: 25 - 7 = 18.
    card->atk = 7;
    a001->Run(*player, card, false);
    EXPECT_EQ(monster->curHealth(), 18);
    EXPECT_EQ(Numbers(), (std::vector<std::string>{"-5", "-7"}));
}

TEST_F(DamagePipeline, StarterGuardGivesThreeOrSixWithTheShieldBuff) {
    Player* player = MakePlayer();
    const CardDispatch::Entry* a002 = CardDispatch::Find("Card_Normal_Skill_A_002");
    ASSERT_NE(a002, nullptr);
    EXPECT_FALSE(a002->isAttack);
    EXPECT_TRUE(a002->takesAimed());
    a002->Run(*player, nullptr, false);
    EXPECT_EQ(player->def, 3);
    // The last argument selects the aimed form, which gives 6 instead of 3. Shield adds up across
    // the calls, so 3 becomes 9.
    a002->Run(*player, nullptr, true);
    EXPECT_EQ(player->def, 9);
    player->AddOrIncreaseBuff("buff_shield", 2);
    // Two levels of the shield buff add 2 to the plain 3, so 9 + 5 = 14.
    a002->Run(*player, nullptr, false);
    EXPECT_EQ(player->def, 14);
    EXPECT_EQ(Numbers(), (std::vector<std::string>{"+3", "+6", "+5"}));
}

// What follows a player's hit, case by case, on the attacker (the player, health 40 of 80) and the
// monster (30 of 30), for a strike of 5.
TEST_F(DamagePipeline, ReactionsAfterAPlayersHit) {
    struct Case {
        const char* what;
        const char* targetBuff;
        int targetLevel;
        int vampire;
        // Scales the life steal: 3 x 1.5 = 4.5, which heals 5.
        float resumePercent;
        float playerStart;
        float monsterDef;
        float playerAfter, monsterAfter;
        // Stays at 100 in each row: none of these reactions may touch the run's money.
        int moneyAfter;  // from 100
        float playerDefAfter;
    };
    const Case cases[] = {
        {"plain", nullptr, 0, 0, 1, 40, 0, 40, 25, 100, 0},
        {"thorns 2 cost the attacker 2", "buff_thorns_of_retaliation", 2, 0, 1, 40, 0, 38, 25, 100, 0},
        {"thorns cost 2 even for a hit the shield took", "buff_thorns_of_retaliation", 2, 0, 1, 40, 9, 38, 30, 100, 0},
        {"both lose", "buff_bothloss", 1, 0, 1, 40, 0, 35, 25, 100, 0},
        {"life steal 3 at 1.5 heals 5", nullptr, 0, 3, 1.5f, 40, 0, 45, 25, 100, 0},
        {"life steal heals after a hit the shield took", nullptr, 0, 2, 1, 40, 9, 42, 30, 100, 0},
        {"life steal to full health adds 1 shield", nullptr, 0, 2, 1, 79, 0, 80, 25, 100, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* obj = engine::GameObject::Create("P");
        obj->SetTag("Player");
        // PlayerStrike is protected, so the player is built by hand from Striker instead of coming
        // from a fixture helper.
        auto* player = obj->AddComponent<Striker>();
        // The maximum must be set first, because SetCurHealth cuts the value down to it.
        player->maxHealth = 80;
        player->SetCurHealth(c.playerStart);
        Entity* monster = MakeMonster(30, 30);
        monster->def = c.monsterDef;
        if (c.targetBuff) monster->AddOrIncreaseBuff(c.targetBuff, c.targetLevel);
        player->vampireValue = c.vampire;
        player->resumeHealthPercent = c.resumePercent;
        player->atkTarget = monster->gameObject();
        // The money belongs to a singleton that outlives the row, so it is set afresh each time.
        GameDataMgr::GetInstance().SetMoney(100);
        player->PlayerStrike(5);
        EXPECT_EQ(player->curHealth(), c.playerAfter);
        EXPECT_EQ(monster->curHealth(), c.monsterAfter);
        EXPECT_EQ(GameDataMgr::GetInstance().GetMoney(), c.moneyAfter);
        EXPECT_EQ(player->def, c.playerDefAfter);
        engine::Destroy(obj);
        engine::Destroy(monster->gameObject());
        w.Step(1);
    }
}

TEST_F(DamagePipeline, CoinsChangeHandsOnEitherSide) {
    // The player hits a coin monster: the run gains 10..15.
    Entity* player = MakeMonster(40, 80, "Player");
    Entity* monster = MakeMonster(30, 30);
    monster->AddOrIncreaseBuff("buff_losecoins", 1);
    player->atkTarget = monster->gameObject();
    player->HandleLoseCoins();
    // Relies on the run starting with 100 coins, which this test does not set itself.
    const int gained = GameDataMgr::GetInstance().GetMoney() - 100;
    EXPECT_GE(gained, 10);
    EXPECT_LE(gained, 15);
    // The player's gain goes to the run's purse, not to the entity's own count.
    EXPECT_EQ(player->collectedMoney, 0);

    // A monster hits a coin-losing player: the run pays, the monster keeps the full amount even
    // when the purse runs dry.
    Player* real = MakePlayer();
    real->AddOrIncreaseBuff("buff_losecoins", 1);
    monster->atkTarget = real->gameObject();
    // 5 is below the smallest loss of 10, so the purse runs dry whatever amount is drawn.
    GameDataMgr::GetInstance().SetMoney(5);
    monster->HandleLoseCoins();
    EXPECT_EQ(GameDataMgr::GetInstance().GetMoney(), 0);
    EXPECT_GE(monster->collectedMoney, 10);
    EXPECT_LE(monster->collectedMoney, 15);
    EXPECT_EQ(Numbers().size(), 2u);
}

TEST_F(DamagePipeline, MonsterHitIsHalvedByStrongAndCountedByPatience) {
    Player* player = MakePlayer();
    auto* obj = engine::GameObject::Create("M");
    obj->SetTag("Enemy");
    auto* monster = obj->AddComponent<Striker>();
    monster->maxHealth = 30;
    monster->SetCurHealth(30);
    monster->atkTarget = player->gameObject();
    player->AddOrIncreaseBuff("buff_strong", 1);
    player->AddOrIncreaseBuff("buff_patience", 1);
    monster->MonsterStrike(7);
    // Strong cuts 7 to 3, and 80 - 3 = 77.
    EXPECT_EQ(player->curHealth(), 77);
    EXPECT_EQ(player->tempTemporaryPower, 1);
    // The order is checked too: patience shows its +1 before the damage number appears.
    EXPECT_EQ(Numbers(), (std::vector<std::string>{"+1", "-3"}));
}

TEST_F(DamagePipeline, MonsterHitAnnouncesTheCounterCardForADepressivePlayer) {
    Player* player = MakePlayer();
    auto* obj = engine::GameObject::Create("M");
    obj->SetTag("Enemy");
    auto* monster = obj->AddComponent<Striker>();
    monster->atkTarget = player->gameObject();
    int* counters = Count("添加一张反击卡到手牌区域");
    monster->MonsterStrike(1);
    EXPECT_EQ(*counters, 0);
    player->AddOrIncreaseBuff("buff_depressive", 2);
    monster->MonsterStrike(1);
    // One hit announces one card although the buff has 2 levels.
    EXPECT_EQ(*counters, 1);
}

TEST_F(DamagePipeline, HealthStaysWithinItsBound) {
    Entity* monster = MakeMonster(10, 30);
    monster->SetCurHealth(45);
    EXPECT_EQ(monster->curHealth(), 30);
    monster->SetCurHealth(-3);
    EXPECT_EQ(monster->curHealth(), 0);
    // Clamping must not round: a fraction inside the range is kept as it is.
    monster->SetCurHealth(12.5f);
    EXPECT_EQ(monster->curHealth(), 12.5f);
}
