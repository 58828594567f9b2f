// The battle screen as a player reads it, played through the pointer on the game's own assets: the hand
// arch's fixed values, the hovered card in front and whole on the screen, every floating number over
// the combatant it belongs to and inside the frame, no card ever mirrored, and the buff panel opaque,
// above the battle and on the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/render/RenderList.h"
#include "engine/render/RenderListBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Graphic.h"
#include "game/battle/AdaptiveCardBridgeLayout.h"
#include "game/battle/CardClickHandler.h"
#include "game/battle/DamageText.h"
#include "game/battle/ScreenPointer.h"
#include "game/battle/ScriptedPlayer.h"
#include "game/buffs/BuffCatalog.h"
#include "game/combatants/Entity.h"

namespace {

using engine::Vector2;
using engine::Vector3;
namespace sp = screen_pointer;

constexpr float kScreenW = 1920, kScreenH = 1080;

// The upright box around the four corners, which for a tilted card is larger than the card: a 100
// by 100 square turned by 30 degrees gives a box about 136.6 wide and high. The object must have a
// RectTransform, as the cast is not checked.
engine::Rect ScreenRectOf(engine::GameObject* go) {
    auto* rect = dynamic_cast<engine::RectTransform*>(go->transform());
    Vector3 c[4];
    rect->GetWorldCorners(c);
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vector3& p : c) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

bool OnScreen(const engine::Rect& r) {
    return r.x >= -0.5f && r.y >= -0.5f && r.x + r.width <= kScreenW + 0.5f && r.y + r.height <= kScreenH + 0.5f;
}

// The interface's paint order, as the graphics' objects.
std::vector<engine::GameObject*> PaintOrder() {
    // Index 0 is painted first, so the last entry is what lies on top.
    std::vector<engine::UiDrawItem> items;
    engine::CollectUiDrawOrder(items);
    std::vector<engine::GameObject*> out;
    for (const auto& item : items) out.push_back(item.graphic->gameObject());
    return out;
}

bool Under(engine::GameObject* go, engine::GameObject* root) { return go->transform()->IsChildOf(root->transform()); }

// Every graphic of root is painted after every graphic of `behind` (that is not part of root).
bool PaintedAbove(engine::GameObject* root, engine::GameObject* behind) {
    const auto order = PaintOrder();
    // order.size() stands for "root draws nothing" and makes the result false. lastBehind needs
    // the separate flag because 0 is also a real index.
    size_t firstOfRoot = order.size(), lastBehind = 0;
    bool anyBehind = false;
    for (size_t i = 0; i < order.size(); ++i) {
        // Root is tested first because it is often a part of `behind`, as a hand card is of the
        // screen, and its own graphics must not count against it.
        if (Under(order[i], root)) {
            firstOfRoot = std::min(firstOfRoot, i);
        } else if (Under(order[i], behind)) {
            lastBehind = i;
            anyBehind = true;
        }
    }
    // With the order screen, screen, card, card the first of root is 2 and the last behind is 1,
    // so it holds. With screen, card, screen they are 1 and 2, so it does not.
    return firstOfRoot < order.size() && (!anyBehind || lastBehind < firstOfRoot);
}

// A test calls Open before anything else here: w() goes through fight, which is null until then,
// and so is screen.
class BattleScreen : public ::testing::Test {
protected:
    BattleScreen() { game_test::ResetServices(); }
    ~BattleScreen() override {
        // The fight owns the headless world. Members are destroyed after the destructor's body, so
        // without this line the world would still be alive while the services are reset.
        fight.reset();
        game_test::ResetServices();
    }
    void Open(int group = 1, unsigned seed = 3) {
        fight = std::make_unique<battle_script::Fight>(group, seed);
        ASSERT_TRUE(fight->Ready());
        fight->w.Play(1.2);  // the spread and the monster's queue
        screen = engine::GameObject::Find("GamePanel(Clone)");
        ASSERT_NE(screen, nullptr);
    }
    testing_support::HeadlessWorld& w() { return fight->w; }
    // A snapshot of plain pointers that owns nothing. Take a new one after a click, since playing
    // a card changes the hand.
    std::vector<BaseCard*> Hand() {
        std::vector<BaseCard*> out;
        for (auto& c : CardManager::Instance().GetCards()) out.push_back(c.get());
        return out;
    }

    std::unique_ptr<battle_script::Fight> fight;
    engine::GameObject* screen = nullptr;
};

}  // namespace

TEST_F(BattleScreen, TheHandArchKeepsItsFixedAngleAndSpacing) {
    Open();
    auto* arch = screen->GetComponent<AdaptiveCardBridgeLayout>();
    ASSERT_NE(arch, nullptr);
    EXPECT_FLOAT_EQ(arch->maxRotateAngle, 30);
    EXPECT_FLOAT_EQ(arch->maxMaxCardSpacing, 80);
    // The current spacing has reached its upper bound of 80, which it does once the spread that
    // Open waits for is over.
    EXPECT_FLOAT_EQ(arch->maxCardSpacing, 80) << "spread out";
    // All of every hand card is on the screen.
    for (BaseCard* card : Hand()) EXPECT_TRUE(OnScreen(ScreenRectOf(card->gameObject()))) << card->cardName;
}

TEST_F(BattleScreen, AHoveredCardComesToTheFrontUprightAndWhollyOnTheScreen) {
    Open();
    const std::vector<BaseCard*> hand = Hand();
    ASSERT_EQ(hand.size(), 6u);
    for (BaseCard* card : hand) {
        SCOPED_TRACE(card->cardName);
        // Cards overlap in the arch, so the centre of one may be covered by its neighbour; the
        // pointer needs a spot where this card is the one on top.
        const auto at = sp::VisiblePointOf(card->gameObject());
        ASSERT_TRUE(at.has_value());
        sp::MoveTo(w(), *at);
        w().Play(0.4);  // the hover's grow
        EXPECT_GT(card->transform()->localScale().x, 1.4f);
        EXPECT_TRUE(PaintedAbove(card->gameObject(), screen)) << "drawn over the whole battle screen";
        EXPECT_TRUE(PaintOrder().back()->transform()->IsChildOf(card->transform())) << "drawn last";
        const engine::Rect r = ScreenRectOf(card->gameObject());
        EXPECT_TRUE(OnScreen(r)) << r.x << "," << r.y << " " << r.width << "x" << r.height;
        Vector3 c[4];
        dynamic_cast<engine::RectTransform*>(card->transform())->GetWorldCorners(c);
        // Corners 0 and 3 are the two ends of the bottom edge, level only when the card is not
        // tilted. On a card 256 wide, a tilt of one degree would already set them about 4.5 pixels
        // apart.
        EXPECT_NEAR(c[0].y, c[3].y, 0.5f) << "upright";
        // Away again: back into the arch, behind its right-hand neighbours.
        sp::MoveTo(w(), {960, 1000});
        w().Play(0.4);
        EXPECT_NEAR(card->transform()->localScale().x, 1.f, 0.02f);
        // The last card has no right-hand neighbour to be painted over it, so the check below does
        // not apply to it.
        if (card == hand.back()) continue;
        EXPECT_FALSE(PaintedAbove(card->gameObject(), screen));
    }
}

TEST_F(BattleScreen, ARoundPlayedByClicksShowsEveryNumberOverItsCombatantAndNoCardMirrored) {
    Open(1, 8);
    Entity* player = fight->player();
    engine::GameObject* enemy = engine::GameObject::FindWithTag("Enemy");
    ASSERT_TRUE(player && enemy);
    std::set<std::string> sides;  // which combatants numbers were shown over
    // The addresses serve as identities and are not followed later, so a number may be gone by the
    // time they are counted.
    std::set<const engine::GameObject*> seenNumbers;
    int mirrored = 0, cardsWatched = 0;
    // Takes one sample of the numbers and cards in view. It is called from the wait's condition
    // below, so it runs repeatedly while the ticks play and catches states that last only a
    // moment.
    auto watch = [&] {
        for (DamageText* number : w().world().FindObjectsOfTypeAll<DamageText>()) {
            engine::GameObject* go = number->gameObject();
            if (!go->activeInHierarchy()) continue;
            const engine::Rect r = ScreenRectOf(go);
            EXPECT_TRUE(OnScreen(r)) << number->damageText->text << " at " << r.x << "," << r.y;
            // The frame check above applies to each sample, the position check below just to the
            // first sighting, because a number may move away from its combatant afterwards.
            if (!seenNumbers.insert(go).second) continue;
            // Where it first appears: over the combatant it belongs to.
            const Vector2 at{r.x + r.width / 2, r.y + r.height / 2};
            for (auto* side : {player->gameObject(), enemy}) {
                const Vector2 c = sp::CentreOf(side);
                // Within 60 pixels on both axes: for a combatant centred at (400, 500), a number
                // at (450, 450) counts and one at (470, 500) does not.
                if (std::fabs(at.x - c.x) < 60 && std::fabs(at.y - c.y) < 60) sides.insert(side->tag());
            }
        }
        for (BaseCard* card : w().world().FindObjectsOfTypeAll<BaseCard>()) {
            auto* rect = dynamic_cast<engine::RectTransform*>(card->transform());
            if (!rect || !card->gameObject()->activeInHierarchy()) continue;
            Vector3 c[4];
            rect->GetWorldCorners(c);
            // Both edges start at the bottom left corner: right leads to the bottom right, up to
            // the top left.
            const Vector2 right{c[3].x - c[0].x, c[3].y - c[0].y}, up{c[1].x - c[0].x, c[1].y - c[0].y};
            ++cardsWatched;
            // Facing the player: the right edge runs rightwards, the left edge upwards (or it is shrunk to
            // nothing in a pop).
            const bool flat = std::hypot(right.x, right.y) < 1e-3f || std::hypot(up.x, up.y) < 1e-3f;
            // The last term is the cross product of the two edges, negative when a card is
            // mirrored: (100, 0) and (0, 150) give 15000, while (-100, 0) and (0, 150) give
            // -15000. A half turn keeps it positive, so the signs of right.x and up.y are tested
            // as well. A card tilted by 30 degrees passes all three.
            if (!flat && (right.x <= 0 || up.y <= 0 || right.x * up.y - right.y * up.x <= 0)) ++mirrored;
        }
    };
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(TimeManager::Instance->planCard);
        // The cap on tries ends the loop even if a click adds no power.
        for (int tries = 0; tries < 8 && TimeManager::Instance->curPower < TimeManager::Instance->oneRoundLimit; ++tries) {
            const std::vector<BaseCard*> hand = Hand();
            if (hand.empty()) break;
            ASSERT_TRUE(sp::ClickOn(w(), hand.front()->gameObject()));
            w().Play(0.1);
        }
        ASSERT_TRUE(sp::ClickOn(w(), screen->transform()->Find("btnEnsure")->gameObject()));
        ASSERT_TRUE(TimeManager::Instance->executeTimeCount);
        // Also stops when the fight is over or the player has died, as planning need not come back
        // then.
        w().RunUntil(
            [&] {
                watch();
                return TimeManager::Instance->planCard || fight->over || fight->died;
            },
            10);
        w().Play(1.2);  // the numbers of the last tick fade out
        watch();
        // Leaves before the loop's first assertion, which expects a planning phase that a finished
        // fight may not reach.
        if (fight->over || fight->died) break;
    }
    EXPECT_GT(seenNumbers.size(), 3u);
    EXPECT_EQ(sides, (std::set<std::string>{"Enemy", "Player"}));
    // Counts samples, not different cards: 20 cards seen in 11 samples make 220. It keeps the zero
    // below from passing just because nothing was looked at.
    EXPECT_GT(cardsWatched, 200);
    EXPECT_EQ(mirrored, 0);
    for (const auto& e : w().Errors()) ADD_FAILURE() << e;
}

TEST_F(BattleScreen, TheBuffPanelIsOpaqueAboveTheBattleOnTheScreenAndSaysWhenThereIsNoBuff) {
    Open();
    engine::GameObject* enemy = engine::GameObject::FindWithTag("Enemy");
    ASSERT_TRUE(sp::ClickOn(w(), enemy));
    auto* entity = enemy->GetComponent<Entity>();
    ASSERT_NE(entity->buffPanelInstance, nullptr) << "a click on the monster opens its panel";
    Entity* player = fight->player();
    player->ToggleBuffPanel();
    ASSERT_NE(player->buffPanelInstance, nullptr);
    // The buff is added while the panel is already open, so the text checked at the end shows that
    // an open panel follows later changes.
    player->AddOrIncreaseBuff("buff_power", 2);
    w().Play(0.1);
    for (Entity* side : {entity, player}) {
        SCOPED_TRACE(side->gameObject()->tag());
        engine::GameObject* panel = side->buffPanelInstance.get();
        EXPECT_TRUE(OnScreen(ScreenRectOf(panel)));
        EXPECT_TRUE(PaintedAbove(panel, screen));
        auto* back = panel->GetComponent<engine::Image>();
        ASSERT_NE(back, nullptr);
        EXPECT_FLOAT_EQ(back->color.a, 1) << "opaque";
        // Group opacities multiply up the parent chain, so one ancestor at 0.5 would make the
        // panel see-through even though its own picture is opaque.
        float alpha = 1;
        for (engine::Transform* t = panel->transform(); t; t = t->parent())
            if (auto* group = t->gameObject()->GetComponent<engine::CanvasGroup>()) alpha *= group->alpha;
        EXPECT_FLOAT_EQ(alpha, 1) << "no see-through group above it";
    }
    // Reads the first slot of the panel; a hidden slot gives an empty string, which matches
    // neither expected text.
    auto firstText = [](Entity* side) {
        engine::Transform* slot = side->buffPanelInstance->transform()->children().front();
        return slot->gameObject()->activeSelf() ? slot->gameObject()->GetComponentInChildren<engine::Text>()->text : "";
    };
    // The monster has been given no buff here, so its first slot holds the "no state" line, while
    // the player's holds the description of the buff just added.
    EXPECT_EQ(firstText(entity), "目前没有任何状态");
    EXPECT_EQ(firstText(player), BuffCatalog::GetDescription("buff_power"));
}

TEST_F(BattleScreen, TheConfirmButtonAndThePowerCounterSayWhatCanBeDone) {
    Open(1, 8);
    auto text = [this](const char* path) { return screen->transform()->Find(path)->gameObject()->GetComponent<engine::Text>()->text; };
    auto* confirm = screen->transform()->Find("btnEnsure")->gameObject()->GetComponent<engine::Button>();
    EXPECT_EQ(text("readyAreaParent/textPower"), "0/6");
    EXPECT_TRUE(confirm->IsInteractable());
    EXPECT_EQ(text("btnEnsure/Label"), "开始回合");
    // Cards clicked until the budget takes no more; the last may go past it, and the queue is full.
    for (int tries = 0; tries < 8 && TimeManager::Instance->curPower < 6; ++tries) {
        ASSERT_FALSE(Hand().empty());
        ASSERT_TRUE(sp::ClickOn(w(), Hand().front()->gameObject()));
    }
    w().Step(1);
    // Built from the real power because the last card may overshoot: 5 spent plus a card of cost 2
    // reads "7/6 已满".
    const std::string full = std::to_string(TimeManager::Instance->curPower) + "/6 已满";
    EXPECT_EQ(text("readyAreaParent/textPower"), full);

    ASSERT_TRUE(sp::ClickOn(w(), confirm->gameObject()));
    w().Step(1);
    EXPECT_FALSE(confirm->IsInteractable()) << "greyed while the ticks run";
    EXPECT_EQ(text("btnEnsure/Label"), "回合进行中");
    engine::RenderList list;
    engine::BuildRenderList(list);
    const auto* picture = confirm->GetComponent<engine::Image>();
    // Draw commands are matched by sprite, and the first match is taken, so this relies on the
    // button's picture being the first thing drawn with that sprite. Commands with no sprite are
    // skipped.
    const auto drawn = std::find_if(list.commands.begin(), list.commands.end(),
                                    [&](const engine::DrawCommand& c) { return c.sprite && c.sprite == picture->sprite; });
    ASSERT_NE(drawn, list.commands.end());
    EXPECT_LT(drawn->color.a, 0.9f) << "drawn faded";
    w().RunUntil([] { return TimeManager::Instance->planCard; }, 8);
    w().Step(1);
    EXPECT_TRUE(confirm->IsInteractable());
    EXPECT_EQ(text("btnEnsure/Label"), "开始回合");
}

TEST_F(BattleScreen, AMonstersQueuedCardIsShownAtFullSizeWhileHoveredOrPinnedByATap) {
    Open();
    engine::GameObject* queue = engine::GameObject::Find("EnemyReadyContainer");
    ASSERT_NE(queue, nullptr);
    ASSERT_GT(queue->transform()->childCount(), 0);
    // The front card is drawn last in the stack.
    engine::GameObject* front = queue->transform()->children().back()->gameObject();
    auto* click = front->GetComponent<CardClickHandler>();
    engine::GameObject* face = front->transform()->Find("image")->gameObject();
    // Measured on the "image" child, which is what the preview enlarges, and kept to check that
    // the card shrinks back to the same width.
    const float small = ScreenRectOf(face).width;
    EXPECT_LT(small, 150.f) << "small in the queue";

    const auto at = sp::VisiblePointOf(front);
    ASSERT_TRUE(at.has_value());
    sp::MoveTo(w(), *at);
    w().Step(1);
    EXPECT_TRUE(click->IsPreviewed());
    const engine::Rect big = ScreenRectOf(face);
    // 256 * 1.2 = 307.2, so widths from 305.2 to 309.2 pass.
    EXPECT_NEAR(big.width, 256 * 1.2f, 2.f) << "as large as a looked-at hand card";
    EXPECT_TRUE(OnScreen(big));
    EXPECT_TRUE(PaintedAbove(front, screen));
    sp::MoveTo(w(), {960, 1060});
    EXPECT_FALSE(click->IsPreviewed());
    EXPECT_NEAR(ScreenRectOf(face).width, small, 1.f);

    // A tap keeps it open with nothing under the pointer, the next tap lets it go.
    const auto again = sp::VisiblePointOf(front);
    ASSERT_TRUE(again.has_value());
    sp::Click(w(), *again);
    sp::MoveTo(w(), {960, 1060});
    EXPECT_TRUE(click->IsPreviewed());
    EXPECT_EQ(TimeManager::Instance->curPower, 0) << "a monster's card is never played by a tap";
    // The point is looked up again because the pinned card is now shown large, and the spot used
    // for the first tap need not lie on it any more.
    sp::Click(w(), *sp::VisiblePointOf(front));
    sp::MoveTo(w(), {960, 1060});
    EXPECT_FALSE(click->IsPreviewed());
}

TEST_F(BattleScreen, AFingerHeldOnAHandCardShowsItAndPlaysNothing) {
    Open();
    // The third card, with neighbours on both sides; this needs a hand of at least three.
    BaseCard* card = Hand()[2];
    const auto at = sp::VisiblePointOf(card->gameObject());
    ASSERT_TRUE(at.has_value());
    // Hold returns with the button still down, so the checks below see the card during the press.
    // The test has to queue the release itself.
    sp::Hold(w(), *at, 0.7);
    EXPECT_TRUE(card->GetComponent<CardClickHandler>()->IsHovered());
    EXPECT_GT(card->transform()->localScale().x, 1.4f);
    // The finger lifts: the card is let go, not queued.
    engine::Input::QueueKey(engine::KeyCode::Mouse0, false);
    // A lifted finger leaves no pointer behind, unlike a mouse. Without this the pointer would
    // still rest on the card and keep it hovered.
    engine::Input::QueuePointerGone();
    w().Play(0.4);
    EXPECT_FALSE(card->isSelected);
    EXPECT_EQ(TimeManager::Instance->curPower, 0);
    EXPECT_FALSE(card->GetComponent<CardClickHandler>()->IsHovered());
    EXPECT_NEAR(card->transform()->localScale().x, 1.f, 0.02f);
    // A quick tap still plays it.
    const auto tap = sp::VisiblePointOf(card->gameObject());
    ASSERT_TRUE(tap.has_value());
    sp::Click(w(), *tap);
    EXPECT_TRUE(card->isSelected);
    // Input is static and outlasts the fixture, so it is put back before another test runs.
    engine::Input::Reset();
}

TEST_F(BattleScreen, ABuffIconLookedAtSaysWhatTheBuffDoes) {
    Open();
    fight->player()->AddOrIncreaseBuff("buff_power", 2);
    w().Play(0.1);
    // The icon object carries the buff's id as its name, so the path ends in the id that was
    // passed to AddOrIncreaseBuff.
    engine::Transform* icon = screen->transform()->Find("playerPoint/BuffRow/buff_power");
    ASSERT_NE(icon, nullptr);
    engine::Transform* tip = icon->Find("Tip");
    ASSERT_NE(tip, nullptr);
    // The tip exists from the start and is switched on and off, so it can be looked up while
    // hidden and the same pointer serves for the rest of the test.
    EXPECT_FALSE(tip->gameObject()->activeSelf());
    const Vector2 at = sp::CentreOf(icon->gameObject());
    sp::MoveTo(w(), at);
    ASSERT_TRUE(tip->gameObject()->activeSelf()) << "the mouse resting on it";
    EXPECT_EQ(tip->Find("Text")->gameObject()->GetComponent<engine::Text>()->text, BuffCatalog::GetDescription("buff_power"));
    w().Step(1);
    EXPECT_TRUE(OnScreen(ScreenRectOf(tip->gameObject())));
    EXPECT_TRUE(PaintedAbove(tip->gameObject(), screen));
    sp::MoveTo(w(), {960, 1060});
    EXPECT_FALSE(tip->gameObject()->activeSelf());
    // A finger held on it shows it as long as it rests there.
    sp::Hold(w(), at, 0.7);
    EXPECT_TRUE(tip->gameObject()->activeSelf());
    // Release and departure are queued together and handled in the next frame; with no pointer
    // left over the icon the tip has to close.
    engine::Input::QueueKey(engine::KeyCode::Mouse0, false);
    engine::Input::QueuePointerGone();
    w().Step(1);
    EXPECT_FALSE(tip->gameObject()->activeSelf());
    engine::Input::Reset();
}
