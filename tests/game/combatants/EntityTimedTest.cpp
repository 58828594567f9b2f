// The timed attack forms (multi-hit, the burst of discarded attacks), the round-end shield of battle
// memory, the shock card on a hit, and the buff detail panel.
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"
#include "game/buffs/display/BuffPanelReuser.h"
#include "game/buffs/display/BuffTwoPerRowLayout.h"
#include "game/cards/BaseCard.h"
#include "game/cards/CardDispatch.h"
#include "game/combatants/CombatFixture.h"
#include "support/AssetRoot.h"

namespace {

// Implementing IMultiHitAttack beside BaseCard is what gives a card its hits; the coroutine takes
// the count, the damage and the name for its log lines from here.
class TestCard_Flurry : public BaseCard, public IMultiHitAttack {
public:
    int HitCount() const override { return 4; }
    int DamagePerHit() const override { return 3; }
    std::string AttackName() const override { return "连击"; }
};

}  // namespace

class EntityTimed : public CombatTest {};

// Each hit is a full final damage: the shield takes the first and part of the second.
TEST_F(EntityTimed, MultiHitStrikesFourTimesOverPointFourFiveSeconds) {
    Player* player = MakePlayer();
    Entity* monster = MakeMonster(30, 30);
    // Shield 4 against hits of 3: the first is absorbed and leaves 1, the second gets 2 through,
    // and the last two land in full. That makes 30 - 2 - 3 - 3 = 22.
    monster->def = 4;
    player->atkTarget = monster->gameObject();
    auto* obj = engine::GameObject::Create("B_007");
    obj->SetActive(false);
    auto* card = obj->AddComponent<TestCard_Flurry>();
    w.ClearLog();
    const double start = engine::Time::unscaledTimeAsDouble;
    player->StartCoroutine(player->ExecuteMultipleAttack(card, monster));
    // StartCoroutine runs up to the first wait, so the first hit has already landed here without a
    // frame passing.
    EXPECT_EQ(monster->curHealth(), 30);
    EXPECT_EQ(monster->def, 1);
    engine::Destroy(obj);  // the card may go before the last hit
    ASSERT_TRUE(w.RunUntil([&] { return w.Logged("连击第4次攻击：造成3点伤害"); }, 2));
    const double took = engine::Time::unscaledTimeAsDouble - start;
    // Four hits have three gaps between them, 0.15 s each. The small tolerance absorbs
    // floating-point error.
    EXPECT_GE(took, 0.45 - 1e-6);
    // Waits end on frame boundaries and can overshoot, hence the allowance of a few frames.
    EXPECT_LT(took, 0.45 + 4 * w.frameSeconds());
    EXPECT_EQ(monster->curHealth(), 22);
    EXPECT_EQ(Numbers(), (std::vector<std::string>{"-0", "-2", "-3", "-3"}));
    // The log line names the card's damage per hit, so it says 3 even though the shield took this
    // one whole.
    EXPECT_TRUE(w.Logged("连击第1次攻击：造成3点伤害"));
}

TEST_F(EntityTimed, MultiHitEndsAtOnceForACardWithoutHits) {
    Player* player = MakePlayer();
    Entity* monster = MakeMonster(30, 30);
    player->atkTarget = monster->gameObject();
    auto* obj = engine::GameObject::Create("X");
    obj->SetActive(false);
    player->StartCoroutine(player->ExecuteMultipleAttack(obj->AddComponent<BaseCard>(), monster));
    // Longer than a full flurry of four hits, so a late one would be noticed.
    w.Play(1);
    EXPECT_EQ(monster->curHealth(), 30);
}

// The burst replays the discarded attack cards in order, 0.1 s apart, and leaves no copy behind; a
// monster hears the event and does nothing.
TEST_F(EntityTimed, BurstReplaysDiscardedAttacks) {
    // Two copies of A_001 at 5 each take the monster from 30 to 20. B_999 is in the pile as well
    // and must end without an error.
    Player* player = MakePlayer();
    Entity* monster = MakeMonster(30, 30);
    w.ClearLog();
    EventCenterMgr::GetInstance().EventTrigger<OrderedDic<int>>(
        "执行B-039爆发卡", {{"A_001", 2}, {"A_002", 3}, {"B_999", 1}});
    ASSERT_TRUE(w.RunUntil([&] { return monster->curHealth() <= 20; }, 2));
    // Keeps playing after the expected damage is reached, so that a surplus hit would show.
    w.Play(0.5);
    EXPECT_EQ(monster->curHealth(), 20);
    EXPECT_EQ(player->def, 0);  // A_002 is no attack
    EXPECT_TRUE(w.Logged("成功加载卡牌预制体: Prefabs/Card/Normal/A_001"));
    EXPECT_TRUE(w.Logged("执行第 1 张攻击卡: A_001"));
    EXPECT_TRUE(w.Logged("执行第 2 张攻击卡: A_001"));
    // Both names are searched, inactive objects included, because a leftover copy could carry
    // either one.
    EXPECT_EQ(engine::GameObject::FindIncludingInactive("A_001(Clone)"), nullptr);
    EXPECT_EQ(engine::GameObject::FindIncludingInactive("A_001"), nullptr);
    EXPECT_TRUE(w.Errors().empty());
}

// The burst plays the pile in the order the cards reached it, not by name.
TEST_F(EntityTimed, BurstFollowsTheDiscardOrder) {
    MakePlayer();
    MakeMonster(60, 60);
    w.ClearLog();
    // B_015 comes before A_001, the reverse of name order, so a container that sorts its keys
    // would fail here.
    EventCenterMgr::GetInstance().EventTrigger<OrderedDic<int>>("执行B-039爆发卡", {{"B_015", 1}, {"A_001", 1}});
    w.Play(0.5);
    std::vector<std::string> played;
    // Searching backwards from position 0 can match just at the start, which makes this a prefix
    // test. It keeps the numbered play lines, and their order gives the order of play.
    for (const auto& line : w.log())
        if (line.text.rfind("执行第 ", 0) == 0) played.push_back(line.text);
    EXPECT_EQ(played, (std::vector<std::string>{"执行第 1 张攻击卡: B_015", "执行第 2 张攻击卡: A_001"}));
}

TEST_F(EntityTimed, MissingCardTemplateIsReportedAndSkipped) {
    Player* player = MakePlayer();
    player->atkCardsSet.insert("B_999");
    w.ClearLog();
    EXPECT_EQ(player->LoadCardPrefab("B_999"), nullptr);
    // Comparing the whole list also proves that the warning is given exactly once.
    EXPECT_EQ(w.Lines(engine::LogType::Warning), std::vector<std::string>{"无法找到卡牌预制体: B_999"});
}

TEST_F(EntityTimed, BattleMemoryTurnsMissingHealthIntoShieldOnce) {
    struct Case {
        bool aimed;
        // The aimed row drops the half before multiplying: 30.5 x 1.5 would be 45.75, not 45.
        float def;
    };
    // 80 - 51.5 = 28.5 missing, plus 2 shield levels: 30.5, or 30 x 1.5 when aimed.
    for (const Case c : {Case{false, 30.5f}, Case{true, 45}}) {
        SCOPED_TRACE(c.aimed);
        Player* player = MakePlayer();
        player->SetCurHealth(51.5f);
        player->AddOrIncreaseBuff("buff_shield", 2);
        auto& center = EventCenterMgr::GetInstance();
        center.EventTrigger("回合加一");  // not pending yet: the listener waits
        if (c.aimed) center.AddEventListener("回合加一", player, &Entity::AddDefWhenRoundOverAimed);
        else center.AddEventListener("回合加一", player, &Entity::AddDefWhenRoundOver);
        // With the flag down the listener gives nothing but stays registered, since the next round
        // still has to pay out.
        center.EventTrigger("回合加一");
        EXPECT_EQ(player->def, 0);
        player->isZhanDouJiYi = true;
        center.EventTrigger("回合加一");
        EXPECT_EQ(player->def, c.def);
        // Paying out clears the flag as well as removing the listener.
        EXPECT_FALSE(player->isZhanDouJiYi);
        // The flag is raised again so that a missing second payout can be explained by the removed
        // listener alone.
        player->isZhanDouJiYi = true;
        center.EventTrigger("回合加一");
        EXPECT_EQ(player->def, c.def);  // the listener is gone
        engine::Destroy(player->gameObject());
        w.Step(1);
    }
}

TEST_F(EntityTimed, ShockCardJoinsTheDrawSourceOnEachHit) {
    // Replaces the asset root, so the templates the test can load are those written here.
    AssetRoot root;
    root.Write("Prefabs/Card/Normal/U_008.json", R"({ "name": "U_008" })");
    Player* player = MakePlayer();
    Entity* monster = MakeMonster(30, 30);
    player->atkTarget = monster->gameObject();
    auto& cards = CardManager::Instance().orginalCards;
    // The deck belongs to a singleton and may already hold cards, so growth is measured instead of
    // size.
    const size_t before = cards.size();
    player->HandleLouDianBUFF();
    // Without the buff on the target no card is added.
    EXPECT_EQ(cards.size(), before);
    monster->AddOrIncreaseBuff("buff_electricleakage", 1);
    player->HandleLouDianBUFF();
    player->HandleLouDianBUFF();
    // Two calls add two cards at buff level 1, so the first call does not use the buff up.
    ASSERT_EQ(cards.size(), before + 2);
    EXPECT_EQ(cards.back()->name, "U_008");

    // This asset root has no number template: a strike still lands, silently, and still shocks.
    ASSERT_EQ(player->damageTextPrefab, nullptr);
    CardDispatch::Find("Card_Normal_Atk_A_001")->Run(*player, nullptr, false);
    EXPECT_EQ(monster->curHealth(), 25);
    // The third card comes from the strike itself, which shows that the hit routine calls the
    // shock handling.
    EXPECT_EQ(cards.size(), before + 3);
    EXPECT_TRUE(Numbers().empty());
    EXPECT_TRUE(w.Errors().empty());
}

TEST_F(EntityTimed, BuffPanelOpensBesideItsCombatantAndToggles) {
    AssetRoot root;
    root.Write("UI/GameScene/BUFFPanel.json", R"({ "name": "BUFFPanel", "rect": { "sizeDelta": [300, 200] } })");
    Player* player = MakePlayer();
    Entity* monster = MakeMonster();
    // The cast gives both list elements the same type; a Player* beside an Entity* would not
    // deduce.
    for (Entity* e : {static_cast<Entity*>(player), monster}) {
        SCOPED_TRACE(e->IsPlayer());
        e->ToggleBuffPanel();
        engine::GameObject* panel = e->buffPanelInstance.get();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->name, "BUFFPanel");
        EXPECT_EQ(panel->transform()->parent(), e->transform());
        EXPECT_EQ(panel->transform()->localScale().x, 0.7f);
        // The pivot and the anchored position belong to RectTransform, which the template's "rect"
        // entry provides.
        auto* rect = dynamic_cast<engine::RectTransform*>(panel->transform());
        ASSERT_NE(rect, nullptr);
        // A pivot of (0, 1) is the top left corner, so the offsets below place that corner.
        EXPECT_EQ(rect->pivot().x, 0);
        EXPECT_EQ(rect->pivot().y, 1);
        // The offset depends on the side: the player's panel opens to the right, the monster's to
        // the left.
        const engine::Vector2 expected = e->IsPlayer() ? engine::Vector2{220, 100} : engine::Vector2{-300, 150};
        EXPECT_EQ(rect->anchoredPosition().x, expected.x);
        EXPECT_EQ(rect->anchoredPosition().y, expected.y);
        // A bare template still gets its filler, bound to this side, and the two-per-row layout.
        auto* reuser = panel->GetComponent<BuffPanelReuser>();
        ASSERT_NE(reuser, nullptr);
        EXPECT_EQ(reuser->targetEntity.get(), e);
        auto* layout = panel->GetComponent<BuffTwoPerRowLayout>();
        ASSERT_NE(layout, nullptr);
        EXPECT_EQ(layout->rowMaxNum, 2);
        e->TrySpawnBuffPanel();  // one panel at a time
        EXPECT_EQ(e->buffPanelInstance, panel);
        e->ToggleBuffPanel();
        // Destruction needs a frame. After it no panel may be left, or the search by name in the
        // next pass could find the old one.
        w.Step(1);
        EXPECT_EQ(e->buffPanelInstance, nullptr);
        EXPECT_EQ(engine::GameObject::Find("BUFFPanel"), nullptr);
    }
}

TEST_F(EntityTimed, MissingBuffPanelTemplateIsAnError) {
    // An empty root, so the panel template cannot be found.
    AssetRoot root;
    Player* player = MakePlayer();
    engine::Input::QueueKey(engine::KeyCode::H, true);
    w.Step(1);
    EXPECT_EQ(player->buffPanelInstance, nullptr);
    EXPECT_EQ(w.Errors(), std::vector<std::string>{"找不到 BUFFPanel 预制体：UI/GameScene/BUFFPanel"});
    // Releases the key so that its pressed state does not carry over into a later test.
    engine::Input::QueueKey(engine::KeyCode::H, false);
    w.Step(1);
}
