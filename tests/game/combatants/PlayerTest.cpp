// The player: health from the run store, the two dispatchers, the death event and the spore check.
#include "engine/render/Animator.h"
#include "engine/render/ParticleEffect.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/cards/BaseCard.h"
#include "game/cards/CardDispatch.h"
#include "game/cards/player/NormalCards.h"
#include "game/cards/player/NormalPropCards.h"
#include "game/combatants/CombatFixture.h"
#include "support/AssetRoot.h"

namespace {

// A card class without an effect entry, like the omen cards that do nothing.
class TestCard_Nothing : public BaseCard {};

}  // namespace

// Fixture for tests that drive the player mostly through events raised by name and then read
// shield, health, card flags and log lines. MakePlayer, MakeMonster, Count and the stepping object
// w come from CombatTest. A test has to build its combatants before it raises a card event,
// because a dispatcher that finds no opponent does nothing.
class PlayerCombatant : public CombatTest {
protected:
    // A card object kept inactive, so only the dispatchers touch it.
    template <class T>
    T* MakeCard(const char* name, E_Type_Card type, bool aimedTrigger = false) {
        auto* obj = engine::GameObject::Create(name);
        // Deactivated before the component is added, so the card is never attached to an active
        // object.
        obj->SetActive(false);
        auto* card = obj->AddComponent<T>();
        card->cardName = name;
        card->cardType = type;
        card->aimedTrigger = aimedTrigger;
        return card;
    }
};

// Each row raises one event once against a fresh player and a monster with 30 health. In these
// rows isExecuted ends up true just where PlayerAimTrigger meets an opponent; PlayerUseCard leaves
// it false even when the effect runs.
TEST_F(PlayerCombatant, DispatchPaths) {
    struct Case {
        const char* what;
        const char* event;
        int card;  // 0 strike, 1 guard, 2 no entry, 3 a prop card (an entry in the ordinary dispatch only)
        bool aimedTrigger;
        // False tags the monster "Untagged", which leaves the player without an opponent although
        // a monster exists.
        bool enemy;
        // The strike takes 5, so 30 becomes 25. The guard gives 3 shield, or 6 when raised through
        // PlayerAimTrigger with aimedTrigger set.
        float enemyHealth, playerDef;
        bool executed, atkAnimation;
        // A card without an effect entry still refreshes the buff display once; a missing opponent
        // stops the dispatcher before that, so the count stays 0.
        int buffUiRaises;
        const char* logLine;
        // Null means that no warning at all may appear, not that warnings go unchecked.
        const char* warning;
    };
    const Case cases[] = {
        {"ordinary attack", "PlayerUseCard", 0, false, true, 25, 0, false, true, 1, "玩家使用的A_001生效", nullptr},
        {"priority attack", "PlayerAimTrigger", 0, false, true, 25, 0, true, true, 1, nullptr, nullptr},
        {"ordinary skill", "PlayerUseCard", 1, false, true, 30, 3, false, false, 1, "玩家的A_002生效", nullptr},
        {"aimed skill", "PlayerAimTrigger", 1, true, true, 30, 6, true, false, 1, "玩家触发精准效果生效", nullptr},
        {"priority skill by cost", "PlayerAimTrigger", 1, false, true, 30, 3, true, false, 1, "触发优先级操作", nullptr},
        {"ordinary without an entry", "PlayerUseCard", 2, false, true, 30, 0, false, false, 1, nullptr, "U_003未执行"},
        {"priority without an entry", "PlayerAimTrigger", 2, false, true, 30, 0, true, false, 1, nullptr, "U_003未生效"},
        {"priority prop card", "PlayerAimTrigger", 3, false, true, 30, 0, true, false, 1, nullptr, "B_003未生效"},
        {"ordinary without an opponent", "PlayerUseCard", 0, false, false, 30, 0, false, false, 0, nullptr, nullptr},
        {"priority without an opponent", "PlayerAimTrigger", 1, true, false, 30, 0, false, false, 0, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Player* player = MakePlayer();
        auto* animator = player->gameObject()->AddComponent<engine::Animator>();
        player->animator = animator;
        Entity* monster = MakeMonster(30, 30, c.enemy ? "Enemy" : "Untagged");
        BaseCard* card = nullptr;
        if (c.card == 0) card = MakeCard<Card_Normal_Atk_A_001>("A_001", E_Type_Card::atkCard);
        else if (c.card == 1) card = MakeCard<Card_Normal_Skill_A_002>("A_002", E_Type_Card::effectCard, c.aimedTrigger);
        else if (c.card == 2) card = MakeCard<TestCard_Nothing>("U_003", E_Type_Card::Omen);
        else card = MakeCard<Card_Normal_Prop_B_003>("B_003", E_Type_Card::propCard);
        // The counter is fetched and the log cleared after the setup, so that what the row checks
        // comes from the single raise below.
        int* buffUi = Count("更新BUFFUI");
        w.ClearLog();
        EventCenterMgr::GetInstance().EventTrigger<BaseCard*>(c.event, card);
        EXPECT_EQ(monster->curHealth(), c.enemyHealth);
        EXPECT_EQ(player->def, c.playerDef);
        EXPECT_EQ(card->isExecuted, c.executed);
        EXPECT_EQ(animator->GetBool("Atk"), c.atkAnimation);
        EXPECT_EQ(*buffUi, c.buffUiRaises);
        if (c.logLine) {
            EXPECT_TRUE(w.Logged(c.logLine));
        }
        const auto warnings = w.Lines(engine::LogType::Warning);
        // Compares the whole list, so a second or unexpected warning fails the row as well as a
        // missing one.
        EXPECT_EQ(warnings, c.warning ? std::vector<std::string>{c.warning} : std::vector<std::string>{});
        EXPECT_TRUE(w.Errors().empty());
        engine::Destroy(player->gameObject());
        engine::Destroy(monster->gameObject());
        engine::Destroy(card->gameObject());
        // Destroy takes effect at the end of the frame. Without this step the next row would start
        // with the old player still listening and the old monster still present.
        w.Step(1);
    }
}

// The card that won the aim rule reaches both dispatchers: it takes effect and pays burning once.
TEST_F(PlayerCombatant, AimedCardTakesEffectOnceAndPaysBurningOnce) {
    Player* player = MakePlayer();
    MakeMonster(30, 30);
    player->AddOrIncreaseBuff("buff_burning", 3);
    // The last argument sets aimedTrigger, so this guard is worth 6 shield instead of 3.
    auto* guard = MakeCard<Card_Normal_Skill_A_002>("A_002", E_Type_Card::effectCard, true);
    auto& center = EventCenterMgr::GetInstance();
    center.EventTrigger<BaseCard*>("PlayerAimTrigger", guard);
    // The same card object goes through the second dispatcher. A repeated effect would lift the
    // shield above 6, and a second burning payment would leave health below 79.
    center.EventTrigger<BaseCard*>("PlayerUseCard", guard);
    EXPECT_EQ(player->def, 6);
    EXPECT_EQ(player->curHealth(), 79);
    // A card without an effect still pays burning.
    center.EventTrigger<BaseCard*>("PlayerUseCard", MakeCard<TestCard_Nothing>("U_005", E_Type_Card::Omen));
    // One more card takes 79 to 78: a payment costs one point of health here, not the three of the
    // buff level.
    EXPECT_EQ(player->curHealth(), 78);
}

TEST_F(PlayerCombatant, CloseAnimClearsTheAttackFlag) {
    Player* player = MakePlayer();
    auto* animator = player->gameObject()->AddComponent<engine::Animator>();
    player->animator = animator;
    // An opponent is needed, since without one the attack never sets "Atk".
    MakeMonster();
    EventCenterMgr::GetInstance().EventTrigger<BaseCard*>("PlayerUseCard", MakeCard<Card_Normal_Atk_A_001>("A_001", E_Type_Card::atkCard));
    // Asserted first, because the check after CloseAnim would pass without proof if the flag had
    // never been set.
    ASSERT_TRUE(animator->GetBool("Atk"));
    player->CloseAnim();
    EXPECT_FALSE(animator->GetBool("Atk"));
}

// Two different limits are in play: the maximum of 80 and the 55 the run starts with. Healing has
// to stop at the 55.
TEST_F(PlayerCombatant, HealthComesFromTheRunStoreAndHealingStopsThere) {
    // Both values go into the store before the Player exists, so they are in place whenever it
    // reads them during its first step.
    GameDataMgr::GetInstance().SetMaxHp(80);
    GameDataMgr::GetInstance().SetInitialHp(55);
    auto* obj = engine::GameObject::Create("Player");
    obj->SetTag("Player");
    auto* barObj = engine::GameObject::Create("HealthBar", obj->transform());
    auto* bar = barObj->AddComponent<engine::Slider>();
    auto* player = obj->AddComponent<Player>();
    player->healthBar = bar;
    w.Step(1);
    EXPECT_EQ(player->maxHealth, 80);
    EXPECT_EQ(player->curHealth(), 55);
    // The bar is read after a further frame; it shows current over maximum health, 55 / 80 =
    // 0.6875.
    w.Step(1);
    EXPECT_FLOAT_EQ(bar->value(), 55.0f / 80.0f);
    player->SetCurHealth(40);
    // Adding the full 30 to 40 would give 70, under the maximum, so a result of 55 can only come
    // from the lower limit.
    player->vampireValue = 30;
    player->HandleVampire();
    EXPECT_EQ(player->curHealth(), 55);
    EXPECT_EQ(player->def, 0);  // 55 is not the maximum, so no shield for a full heal
}

// The death event repeats for as long as health stays at or below zero, so its listeners must cope
// with hearing it more than once.
TEST_F(PlayerCombatant, DeathIsAnnouncedEveryFrameAtZero) {
    Player* player = MakePlayer();
    int* deaths = Count("人物死了");
    w.Step(2);
    EXPECT_EQ(*deaths, 0);
    // A value below zero is kept as dead too; three frames then give three raises.
    player->SetCurHealth(-4);
    w.Step(3);
    EXPECT_EQ(*deaths, 3);
    EXPECT_EQ(w.Lines(engine::LogType::Log).back(), "已死亡");
}

TEST_F(PlayerCombatant, SporesBecomeParasiteCardsThreeLevelsAtATime) {
    AssetRoot root;
    // The card prefab must exist under the temporary root before the spores reach three levels,
    // since the new card is named after it.
    root.Write("Prefabs/Card/Normal/U_009.json", R"({ "name": "U_009" })");
    Player* player = MakePlayer();
    // Held by reference, so the size checks below see cards the player adds later. The test
    // compares against the starting size and not against zero.
    auto& cards = CardManager::Instance().orginalCards;
    const size_t before = cards.size();
    player->AddOrIncreaseBuff("buff_sporeinfection", 2);
    // Two levels are below the price of a card, so nothing is added and both levels stay.
    w.Play(0.1);
    EXPECT_EQ(cards.size(), before);
    EXPECT_EQ(player->debuffLevel, 2);

    player->AddOrIncreaseBuff("buff_sporeinfection", 5);  // 7: two cards over two fixed steps
    int steps = 0;
    // Cards come on fixed steps, which need not match frames one to one, so the test waits for
    // them. The limit of 10 turns a missing card into a failure instead of an endless loop.
    while (cards.size() < before + 2 && steps < 10) {
        w.Step(1);
        ++steps;
    }
    ASSERT_EQ(cards.size(), before + 2);
    EXPECT_EQ(cards.back()->name, "U_009");
    // 7 - 3 - 3 leaves 1.
    EXPECT_EQ(player->BuffLevel("buff_sporeinfection"), 1);
    // Further time must not make a third card out of the single level left.
    w.Play(0.2);
    EXPECT_EQ(cards.size(), before + 2);
    EXPECT_EQ(player->debuffLevel, 1);
}

TEST_F(PlayerCombatant, ShieldBarAndLabel) {
    Player* player = MakePlayer();
    auto* barObj = engine::GameObject::Create("DefBar", player->transform());
    auto* bar = barObj->AddComponent<engine::Slider>();
    // The label sits under the bar, so hiding the bar hides the text with it.
    auto* labelObj = engine::GameObject::Create("DefValue", barObj->transform());
    auto* label = labelObj->AddComponent<engine::Text>();
    player->defBar = bar;
    player->defValue = label;
    struct Case {
        float def;
        bool shown;
        const char* text;
        float value;
    };
    // A shield of 30 shows where the two displays part: the label gives the real amount, while the
    // bar stops at its maximum of 20. Zero and negative shields hide the bar.
    const Case cases[] = {{7.5f, true, "x7.5", 7.5f}, {30, true, "x30", 20}, {0, false, nullptr, 0}, {-1, false, nullptr, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.def);
        player->def = c.def;
        w.Step(1);
        EXPECT_EQ(barObj->activeSelf(), c.shown);
        // Text and value of a hidden bar are not part of the rule, so they go unchecked.
        if (!c.shown) continue;
        EXPECT_EQ(label->text, c.text);
        EXPECT_EQ(bar->maxValue, 20);
        EXPECT_EQ(bar->value(), c.value);
    }
}

// The player's template in a battle corner with the two emitters: bars bound, the attack clip
// clearing "Atk", a hit on the player splashing blood, a hit on a monster flashing the blade.
TEST_F(PlayerCombatant, TemplateInABattleCorner) {
    auto effects = engine::Resources::Load<engine::Template>("Prefabs/BattleEffects");
    auto playerTpl = engine::Resources::Load<engine::Template>("Prefabs/Player");
    ASSERT_TRUE(effects && playerTpl);
    // The emitters enter the scene before the player, whose PHB and EHN must be bound to them
    // after the first step.
    engine::Instantiate(effects);
    engine::GameObject* obj = engine::Instantiate(playerTpl, canvas->transform());
    ASSERT_NE(obj, nullptr);
    EXPECT_EQ(obj->tag(), "Player");
    auto* player = obj->GetComponent<Player>();
    ASSERT_NE(player, nullptr);
    Entity* monster = MakeMonster(30, 30);
    w.Step(1);
    EXPECT_TRUE(w.Errors().empty()) << w.Errors().front();
    ASSERT_TRUE(player->healthBar && player->defBar && player->defValue && player->barRectTransform && player->animator);
    ASSERT_TRUE(player->PHB && player->EHN);
    // Lookup by tag must give this very instance, as combat code can find the player that way.
    EXPECT_EQ(engine::GameObject::FindWithTag("Player"), obj);

    player->def = 5;
    w.Step(1);
    EXPECT_EQ(player->defValue->text, "x5");
    EXPECT_FLOAT_EQ(player->barRectTransform->sizeDelta().x, 50);  // a quarter of the full 200 at 20

    EventCenterMgr::GetInstance().EventTrigger<BaseCard*>("PlayerUseCard", MakeCard<Card_Normal_Atk_A_001>("A_001", E_Type_Card::atkCard));
    // An attack by the player plays the emitter for the monster's hit and leaves the player's own
    // one still.
    EXPECT_TRUE(player->EHN->isPlaying());
    EXPECT_FALSE(player->PHB->isPlaying());
    EXPECT_TRUE(player->animator->GetBool("Atk"));
    // Long enough for the attack clip to reach the point where it clears "Atk"; nothing here calls
    // CloseAnim directly.
    w.Play(0.6);
    EXPECT_FALSE(player->animator->GetBool("Atk"));

    monster->atkTarget = obj;
    // Called on the monster with the player as the target: showing the hurt number is enough to
    // start the blood, without a card or an event.
    monster->HurtUITextShow(4, obj, E_Type_NumColor::hurt);
    EXPECT_TRUE(player->PHB->isPlaying());
}
