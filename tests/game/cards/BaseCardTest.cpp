// The card object: its power picture, its one resolution when the countdown is paid, the events it
// raises on the way and its flight to the target.
#include "engine/resources/Resources.h"
#include "game/battle/BattleFixture.h"
#include "game/cards/player/NormalCards.h"

namespace {

// Each test gets a fresh battle scene from the constructor, makes cards with Make, lowers their
// countdown with Pay or by setting curHealth, then steps the world so the cards can act on it.
// Events are checked by naming them to Record and comparing the entries in seen, which read like
// "PlayerUseCard:P3@0".
class CardObject : public BattleTest {
protected:
    CardObject() { BuildScene(); }

    // A card made from its test template, started.
    BaseCard* Make(const battle_test::CardSpec& want, bool isEnemy = false) {
        // Has to come before the load, which looks for the template under this spec's folder and
        // name.
        Card(want, 0);
        const std::string path = std::string(want.folder) + want.name;
        auto tpl = engine::Resources::Load<engine::Template>(path);
        engine::GameObject* obj = engine::Instantiate(tpl, canvas->transform());
        obj->name = want.name;
        auto* card = obj->GetComponent<BaseCard>();
        // The side is set before the first step, so the card's start already runs with it.
        card->isPlayer = !isEnemy;
        card->isEnemy = isEnemy;
        // The start step sets curHealth from consume, so a cost changed after Make no longer moves
        // the countdown.
        w.Step(1);
        return card;
    }
    // A missing image and an image without a sprite both give an empty string, so a comparison
    // fails instead of dereferencing null.
    static std::string Shown(BaseCard* c) { return c->curPowerUI && c->curPowerUI->sprite ? c->curPowerUI->sprite->name : ""; }
    // Lowers the countdown and redraws it without stepping the world, so a card paid down to zero
    // resolves only at the next Step or Play. Nothing here stops the count at zero: a fourth
    // payment on a cost of 3 leaves curHealth at -1.
    static void Pay(BaseCard* c) {
        c->curHealth -= 1;
        c->UpdatePowerShow();
    }
};

TEST_F(CardObject, InitialPowerPictureShowsTheCost) {
    struct Case {
        int cost;
        const char* picture;
    };
    // A card that starts at 10 shows the zero picture with an empty label, unlike one counted down
    // from 12, which passes 10 with the nine picture and "10" written out.
    for (const Case& c : {Case{0, "Beginner_Card_value_0"}, Case{1, "Beginner_Card_value_1"},
                          Case{3, "Beginner_Card_value_3"}, Case{9, "Beginner_Card_value_9"},
                          Case{10, "Beginner_Card_value_0"}}) {
        SCOPED_TRACE(c.cost);
        BaseCard* card = Make({"P" + std::to_string(c.cost), c.cost});
        EXPECT_EQ(Shown(card), c.picture);
        EXPECT_EQ(card->curHealth, c.cost);
        EXPECT_EQ(card->powerOverflowText->text, "");
    }
    BaseCard* any = Make({"M3", 3});
    // Every sheet holds 1..9 then 0.
    for (auto [pictures, values] : {std::pair{&any->canUseNormalPowerUI, &any->powerNormalUIDic},
                                    std::pair{&any->canUseMiddlePowerUI, &any->powerMiddleUIDic},
                                    std::pair{&any->canUseAdvancedPowerUI, &any->powerAdvancedUIDic}}) {
        ASSERT_EQ(pictures->size(), 10u);
        ASSERT_NE(*values, nullptr);
        // The map goes from picture to number, so the first picture of a sheet must give 1 and the
        // tenth 0.
        EXPECT_EQ((*values)->at((*pictures)[0]), 1);
        EXPECT_EQ((*values)->at((*pictures)[9]), 0);
    }
}

TEST_F(CardObject, CardsStartedBeforeAndAfterTheStoreReloadsItsPicturesEachCountDownTheirOwn) {
    BaseCard* before = Make({"P3", 3});
    BaseCard* alike = Make({"P4", 4});
    // Compares the pointers, not the contents: equal pictures must share one map object.
    EXPECT_EQ(before->powerNormalUIDic, alike->powerNormalUIDic) << "one map for the same pictures";
    engine::Resources::ClearCache();
    BaseCard* after = Make({"P5", 5});
    ASSERT_NE(after->canUseNormalPowerUI[0], before->canUseNormalPowerUI[0]) << "the store made its pictures again";
    // The maps are keyed by picture object, and the reload made new objects, so each card has to
    // look its number up in a map built from its own pictures. One payment takes 3 to 2 and 5 to
    // 4.
    for (BaseCard* card : {before, after}) Pay(card);
    EXPECT_EQ(Shown(before), "Beginner_Card_value_2");
    EXPECT_EQ(Shown(after), "Beginner_Card_value_4");
}

TEST_F(CardObject, PowerPictureCountsDownAndStopsAtZero) {
    BaseCard* card = Make({"P3", 3});
    std::vector<std::string> shown;
    // Four payments on a cost of 3 take the count through 2, 1, 0 and -1; the last must keep the
    // zero picture. No step runs in the loop, so the card doesn't resolve meanwhile.
    for (int i = 0; i < 4; ++i) {
        Pay(card);
        shown.push_back(Shown(card));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Beginner_Card_value_2", "Beginner_Card_value_1", "Beginner_Card_value_0",
                                               "Beginner_Card_value_0"}));
}

TEST_F(CardObject, CostsThePicturesCannotShowAreWrittenInTheLabel) {
    BaseCard* big = Make({"P12", 12});
    std::vector<std::pair<std::string, std::string>> seenFaces;  // (label, picture)
    for (int i = 0; i < 5; ++i) {
        // Read before paying, so the five faces belong to 12, 11, 10, 9 and 8. The label empties
        // at 9, where the picture can carry the number alone.
        seenFaces.emplace_back(big->powerOverflowText->text, Shown(big));
        Pay(big);
    }
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"12", "Beginner_Card_value_9"}, {"11", "Beginner_Card_value_9"}, {"10", "Beginner_Card_value_9"},
        {"", "Beginner_Card_value_9"}, {"", "Beginner_Card_value_8"}};
    EXPECT_EQ(seenFaces, expected);

    BaseCard* negative = Make({"PN", -2});
    EXPECT_EQ(negative->powerOverflowText->text, "-2");
}

TEST_F(CardObject, ACardWithoutAPowerImageStillStartsAndResolves) {
    // This template has no image for the power, and its cost of 12 is one that pictures can't
    // show.
    root.Write("Prefabs/Card/Normal/Bare.json",
               R"({ "name": "Bare", "rect": {}, "components": [ { "type": "Card_Test_Plain", "consume": 12 } ] })");
    auto* obj = engine::Instantiate(engine::Resources::Load<engine::Template>("Prefabs/Card/Normal/Bare"), canvas->transform());
    obj->name = "Bare";
    auto* card = obj->GetComponent<BaseCard>();
    card->isPlayer = true;
    w.Step(1);
    EXPECT_EQ(card->curPowerUI, nullptr);
    card->UpdatePowerShow();
    Record({"PlayerUseCard"});
    // Setting the count directly is enough to resolve the card; UpdatePowerShow only draws.
    card->curHealth = 0;
    w.Play(0.2);
    EXPECT_EQ(seen, std::vector<std::string>{"PlayerUseCard:Bare@0"});
}

TEST_F(CardObject, APaidCardResolvesOnceCountedBeforeItsEffect) {
    BaseCard* card = Make({"P3", 3});
    // The card is destroyed during this test, so its end is checked through the Ref, which turns
    // null, and not through the raw pointer.
    engine::Ref<BaseCard> ref = card;
    Record({"卡牌进入弃牌堆", "CheckSameTimeCard", "HandleAimCard", "PlayerUseCard"});
    // Starts at -1 to tell an event that never came from one raised while the count was still 0.
    int usedAtEffect = -1;
    EventCenterMgr::GetInstance().AddEventListener<BaseCard*>("PlayerUseCard", &usedAtEffect, "probe", [&](BaseCard*) {
        usedAtEffect = deck().playerUsedCards["P3"];
    });
    for (int i = 0; i < 3; ++i) Pay(card);
    w.Step(1);
    EXPECT_TRUE(card->isDead);
    // HandleAimCard is recorded too but must not appear, as no monster card resolves here.
    EXPECT_EQ(seen, (std::vector<std::string>{"卡牌进入弃牌堆:P3", "CheckSameTimeCard:P3@0"}));
    w.Play(0.3);
    EXPECT_EQ(seen.back(), "PlayerUseCard:P3@0");
    EXPECT_EQ(usedAtEffect, 1);
    // Together with the step and the 0.3 seconds before, this passes the half second after which
    // the card is destroyed.
    w.Play(0.3);
    EXPECT_EQ(ref, nullptr) << "destroyed half a second after resolving";
    EXPECT_EQ(seen.size(), 3u) << "resolved exactly once";
    EXPECT_EQ(deck().playerUsedCards["P3"], 1);
}

// Its countdown starts at zero, so standing at zero must not count as having been paid.
TEST_F(CardObject, ACostZeroCardNeverResolvesByCountdown) {
    BaseCard* card = Make({"P0", 0});
    Record({"CheckSameTimeCard"});
    w.Play(1.0);
    EXPECT_FALSE(card->isDead);
    EXPECT_TRUE(seen.empty());
}

TEST_F(CardObject, AMonsterCardAsksForTheClashJudgementOnTheSameFrame) {
    BaseCard* playerCard = Make({"PA", 1});
    BaseCard* monsterCard = Make({"MA", 1}, true);
    Record({"CheckSameTimeCard", "HandleAimCard", "PlayerUseCard", "MonsterUseCard"});
    // Both counts reach zero before the same step, so the two cards resolve in one frame.
    playerCard->curHealth = 0;
    monsterCard->curHealth = 0;
    w.Step(1);
    // Created first, the player's card is collected before the monster's card asks for judgement.
    EXPECT_EQ(seen, (std::vector<std::string>{"CheckSameTimeCard:PA@0", "CheckSameTimeCard:MA@0", "HandleAimCard"}));
    w.Play(0.2);
    EXPECT_EQ(CountSeen("PlayerUseCard:PA"), 1);
    EXPECT_EQ(CountSeen("MonsterUseCard:MA"), 1);
    EXPECT_EQ(CountSeen("HandleAimCard"), 1);
    EXPECT_FALSE(deck().playerUsedCards.count("MA")) << "monster cards are not discarded";
}

TEST_F(CardObject, WithoutAnEnemyNoUseIsAnnounced) {
    engine::Destroy(enemy->gameObject());
    BaseCard* card = Make({"PA", 1});
    Record({"PlayerUseCard"});
    card->curHealth = 0;
    w.Play(0.2);
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(w.Logged("当前场景怪物为空"));
    // The card still counts as used, though its use was not announced.
    EXPECT_EQ(deck().playerUsedCards["PA"], 1);
}

TEST_F(CardObject, AnAttackCardFliesIntoItsTarget) {
    BaseCard* card = Make({"PA", 1});
    card->curHealth = 0;
    // Kept well under half a second, so the card still exists when its parent and targets are
    // read.
    w.Play(0.1);
    EXPECT_EQ(card->atkTarget, enemy->gameObject());
    EXPECT_EQ(card->transform()->parent(), enemy->transform());
    EXPECT_EQ(card->buffEffectTarget, player->gameObject());
}

TEST(CardTexts, CategoryOfEachKind) {
    EXPECT_STREQ(BaseCard::CategoryText(E_Type_Card::atkCard), "攻击卡");
    EXPECT_STREQ(BaseCard::CategoryText(E_Type_Card::effectCard), "技能卡");
    EXPECT_STREQ(BaseCard::CategoryText(E_Type_Card::propCard), "道具卡");
    EXPECT_STREQ(BaseCard::CategoryText(E_Type_Card::Omen), "噩兆卡");
}

// Runs in its own world without the battle fixture, on the templates CardManager finds. The
// services are process-wide, so they are reset at both ends to keep state from leaking between
// tests.
TEST(StarterCards, TemplatesMakeTheirClassesWithTextsAndCosts) {
    game_test::ResetServices();
    testing_support::HeadlessWorld w;
    struct Case {
        const char* name;
        int cost;
        E_Type_Card kind;
        const char* title;
        const char* category;
        const char* introduction;
    };
    for (const Case& c : {Case{"A_001", 2, E_Type_Card::atkCard, "普通攻击", "攻击卡", "对选中单位造成5点伤害"},
                          Case{"A_002", 1, E_Type_Card::effectCard, "普通防御", "技能卡", "普通防御：自身增加3点护盾"}}) {
        SCOPED_TRACE(c.name);
        auto tpl = CardManager::Instance().LoadCardTemplate(c.name);
        ASSERT_NE(tpl, nullptr);
        engine::GameObject* obj = engine::Instantiate(tpl);
        obj->name = c.name;
        w.Step(1);
        auto* card = obj->GetComponent<BaseCard>();
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->cardName, c.name);
        EXPECT_EQ(card->consume, c.cost);
        EXPECT_EQ(card->cardType, c.kind);
        EXPECT_EQ(card->textName->text, c.title);
        EXPECT_EQ(card->textCategory->text, c.category);
        EXPECT_EQ(card->Introduction->text, c.introduction);
        EXPECT_EQ(card->curPowerUI->sprite->name, "Beginner_Card_value_" + std::to_string(c.cost));
        EXPECT_EQ(card->textName->font, card->newFont);
    }
    // Reads the attack value from the template's own card; the cast gives null if the template
    // made another class.
    const auto* a001 = dynamic_cast<const Card_Normal_Atk_A_001*>(CardManager::Instance().CardOf(CardManager::Instance().LoadCardTemplate("A_001")));
    ASSERT_NE(a001, nullptr);
    EXPECT_EQ(a001->atk, 5);
    for (const auto& e : w.Errors()) ADD_FAILURE() << e;
    game_test::ResetServices();
}

}  // namespace

TEST_F(CardObject, ACardIsUnpaidFromTheMomentItIsMade) {
    // A monster's fill and a confirm in the next frame may pay a card before its start step runs.
    Card({"T_UNPAID", 3}, 0);
    auto tpl = engine::Resources::Load<engine::Template>("Prefabs/Card/Normal/T_UNPAID");
    // Make isn't used here because it steps the world, which would run the start before the first
    // check.
    engine::GameObject* obj = engine::Instantiate(tpl, canvas->transform());
    auto* card = obj->GetComponent<BaseCard>();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->curHealth, 3) << "not read as paid out before its first frame";
    card->consume = 0;  // the deal may change the cost before the card starts
    w.Step(1);
    EXPECT_EQ(card->curHealth, 0) << "the start step counts down from the cost as dealt";
}
