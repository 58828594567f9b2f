/*
 * Lays the player's hand out as an arch, again at every fixed step. ArrangeCards takes the cards
 * still in the hand, gathers the arch's inputs into an ArchKey, recomputes the places only when
 * that key differs from the last one, and then applies them to the cards. A hand-spread event
 * starts a coroutine that raises maxCardSpacing over a second, which opens the arch through the
 * same key. New cards only need to enter CardManager's playerOwnedCards to be picked up at the
 * next step.
 */
#include "game/battle/AdaptiveCardBridgeLayout.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <vector>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Input.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/battle/CardClickHandler.h"
#include "game/battle/CardManager.h"
#include "game/cards/BaseCard.h"
#include "game/cards/CardNames.h"
#include "game/framework/EventCenterMgr.h"
#include "game/framework/EventNames.h"
#include "game/framework/ResourceManager.h"

REGISTER_COMPONENT(AdaptiveCardBridgeLayout, FIELD(HandCardArea), FIELD(maxBridgeWidth), FIELD(maxBridgeHeight),
                   FIELD(minCardSpacing), FIELD(maxCardSpacing), FIELD(maxMaxCardSpacing), FIELD(maxRotateAngle),
                   FIELD(bridgeParent), FIELD(droopFactor), FIELD(droopCurve), FIELD(enableAsymmetricDroop),
                   FIELD(leftDroopFactor), FIELD(rightDroopFactor), FIELD(leftDroopCurve), FIELD(rightDroopCurve),
                   FIELD(isLayoutPaused))

namespace {

constexpr float kSpreadSeconds = 1;

void Place(engine::Transform* t, float x, float y) {
    if (t->isRect()) {
        auto* rect = static_cast<engine::RectTransform*>(t);  // a card is laid every fixed step: no virtual ask
        rect->SetAnchoredPosition({x, y});
        rect->SetLocalZ(0);
    } else {
        t->SetLocalPosition({x, y, 0});
    }
}

// Canvas pixels kept free between a hovered card and the screen's edge.
constexpr float kScreenMargin = 8;

// A card at its place in the arch, turned by *turn (none: left as it is). The card looked at stands
// upright instead and rises until the whole of it is on the screen.
void Lay(BaseCard* card, engine::Vector2 at, const engine::Quaternion* turn) {
    // The rotation and the arch position are set before the offset is asked for, because the
    // offset depends on where the card stands. Each call starts again from the arch position, so
    // the lift of a hovered card does not add up over the steps.
    engine::Transform* t = card->transform();
    const auto* pointer = card->GetComponent<CardClickHandler>();
    const bool hovered = pointer && pointer->IsHovered();
    if (hovered) t->SetLocalRotation(engine::Quaternion::Euler({0, 0, 0}));
    else if (turn) t->SetLocalRotation(*turn);
    Place(t, at.x, at.y);
    if (!hovered) return;
    const engine::Vector2 move =
        engine::RectTransformUtility::OffsetIntoScreen(engine::AsRect(t), kScreenMargin);
    Place(t, at.x + move.x, at.y + move.y);
}

}  // namespace

void AdaptiveCardBridgeLayout::Awake() {
    // The listeners added here are removed in OnDestroy with the same event, object and method;
    // keep the two lists matched, or an event could call into a destroyed layout.
    Instance = this;
    if (!bridgeParent) bridgeParent = transform();
    auto& events = EventCenterMgr::GetInstance();
    events.AddEventListener(EventName::HandSpread, this, &AdaptiveCardBridgeLayout::StartCardShow);
    events.AddEventListener(EventName::AddCounterCardToHand, this, &AdaptiveCardBridgeLayout::AddSpecificCard);
}

void AdaptiveCardBridgeLayout::OnDestroy() {
    auto& events = EventCenterMgr::GetInstance();
    events.RemoveEventListener(EventName::HandSpread, this, &AdaptiveCardBridgeLayout::StartCardShow);
    events.RemoveEventListener(EventName::AddCounterCardToHand, this, &AdaptiveCardBridgeLayout::AddSpecificCard);
}

void AdaptiveCardBridgeLayout::Update() {
    // The T key takes the same path as the AddCounterCardToHand event.
    if (engine::Input::GetKeyDown(engine::KeyCode::T)) AddSpecificCard();
}

// Arranging at every step means changes to the hand, the hover state or the tuning fields need no
// notification.
void AdaptiveCardBridgeLayout::FixedUpdate() { ArrangeCards(); }

void AdaptiveCardBridgeLayout::StartCardShow() {
    // Two spreads at once would fight over the cap; a new hand starts from the minimum again.
    StopCoroutine(spread_);
    spread_ = StartCoroutine(Spread());
}

// Moves the spacing cap from minCardSpacing to maxMaxCardSpacing over kSpreadSeconds. The last
// step assigns the target itself, so the cap ends exactly there whatever the frame times were.
engine::Routine AdaptiveCardBridgeLayout::Spread() {
    for (float elapsed = 0;;) {
        elapsed += engine::Time::deltaTime;
        if (elapsed >= kSpreadSeconds) {
            maxCardSpacing = maxMaxCardSpacing;
            co_return;
        }
        // With a minimum of 20 and a target of 100, a quarter of a second gives 20 + 0.25 * 80 =
        // 40.
        maxCardSpacing = minCardSpacing + engine::Mathf::Clamp01(elapsed / kSpreadSeconds) * (maxMaxCardSpacing - minCardSpacing);
        engine::NextFrame next;
        co_await next;
    }
}

// More than a getter: destroyed and selected cards are erased from CardManager's own list, so
// selecting a card takes it out of the hand for good. The returned list is a reused member, valid
// until the next call.
const std::vector<BaseCard*>& AdaptiveCardBridgeLayout::GetAvailableCards() {
    auto& hand = CardManager::Instance().playerOwnedCards;
    available_.clear();
    auto gone = [](const engine::Ref<BaseCard>& card) { return !card || card->isSelected; };
    for (const engine::Ref<BaseCard>& card : hand)
        if (!gone(card)) available_.push_back(card.get());
    if (available_.size() != hand.size()) std::erase_if(hand, gone);  // the hand keeps only what it shows
    return available_;
}

void AdaptiveCardBridgeLayout::ArrangeCards() {
    const std::vector<BaseCard*>& cards = GetAvailableCards();
    const int n = static_cast<int>(cards.size());
    if (n == 0) return;
    // A lone card has no arch: both the spacing and the rotation divide by a value that is zero
    // for one card.
    if (n == 1) {
        Lay(cards[0], {0, 0}, nullptr);
        return;
    }
    // Only the arithmetic is skipped when nothing changed. The cards are still laid every step,
    // since hovering or a swap of cards does not show in the key.
    if (const ArchKey key = KeyFor(n); !key.SameAs(archKey_)) PlaceAlongArch(key);
    for (int i = 0; i < n; ++i) {
        const ArchPlace& place = archPlaces_[static_cast<size_t>(i)];
        Lay(cards[static_cast<size_t>(i)], place.at, &place.turn);
    }
}

// Must hold everything the places depend on. The droop and rotation helpers read the members
// directly, so a new tuning field that they use has to be added here too, or changing it would not
// move the cards.
AdaptiveCardBridgeLayout::ArchKey AdaptiveCardBridgeLayout::KeyFor(int cardCount) const {
    const float width = CalculateBridgeWidth(cardCount);
    return {.cardCount = cardCount,
            .asymmetric = enableAsymmetricDroop ? 1 : 0,
            .width = width,
            .height = CalculateBridgeHeight(cardCount),
            .spacing = CalculateCardSpacing(cardCount, width),
            .rotateAngle = maxRotateAngle,
            .droopScale = maxBridgeHeight,
            .droopFactor = droopFactor,
            .droopCurve = droopCurve,
            .leftFactor = leftDroopFactor,
            .rightFactor = rightDroopFactor,
            .leftCurve = leftDroopCurve,
            .rightCurve = rightDroopCurve};
}

bool AdaptiveCardBridgeLayout::ArchKey::SameAs(const ArchKey& other) const {
    static_assert(sizeof(ArchKey) == 13 * 4, "no padding between the fields compared");
    // Compares bits rather than values. A NaN equals itself here and does not force a recompute at
    // every step, while 0 and -0 differ, which costs one needless recompute.
    return std::memcmp(this, &other, sizeof(ArchKey)) == 0;
}

void AdaptiveCardBridgeLayout::PlaceAlongArch(const ArchKey& key) {
    archKey_ = key;
    const int n = key.cardCount;
    const float halfWidth = key.width / 2;
    const std::uint32_t angleBits = std::bit_cast<std::uint32_t>(key.rotateAngle);
    // Rotations depend only on the card count and the angle. While a spread changes just the
    // spacing, the stored turns are kept and only the positions are worked out again. An equal
    // count also means the resize below keeps every entry.
    const bool turnsHold = n == turnsCount_ && angleBits == turnsAngleBits_;
    archPlaces_.resize(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        // Offset by n / 2 rather than (n - 1) / 2: the row sits half a spacing left of the centre.
        const float x = key.spacing * (static_cast<float>(i) - static_cast<float>(n) / 2);
        // u is the place across the bridge: 0 at the middle, -1 and 1 at its edges. The parabola
        // gives full height at 0 and none at the edges, before the droop is taken off. With 4
        // cards, width 600 and spacing 100, the first has x = -200, u = -0.67 and 0.56 of the
        // height. Uncapped spacing of 200 puts it at x = -400, past the edge, where the parabola
        // is negative.
        const float u = halfWidth != 0 ? x / halfWidth : 0;
        const float y = key.height * (1 - u * u) - CalculateDroopEffect(u);
        ArchPlace& place = archPlaces_[static_cast<size_t>(i)];
        place.at = {x, y};
        // The sign is flipped, so the left end gets +maxRotateAngle about z and the right end
        // -maxRotateAngle.
        if (!turnsHold) place.turn = engine::Quaternion::Euler({0, 0, -CalculateCardRotation(i, n)});
    }
    turnsCount_ = n;
    turnsAngleBits_ = angleBits;
}

// The width grows in steps, not smoothly: with maxBridgeWidth 1000, six cards get 600 and a
// seventh raises it to 800. CalculateBridgeHeight changes at the same counts, so width and height
// jump together.
float AdaptiveCardBridgeLayout::CalculateBridgeWidth(int cardCount) const {
    if (cardCount <= 3) return maxBridgeWidth * 0.4f;
    if (cardCount <= 6) return maxBridgeWidth * 0.6f;
    if (cardCount <= 10) return maxBridgeWidth * 0.8f;
    return maxBridgeWidth;
}

float AdaptiveCardBridgeLayout::CalculateBridgeHeight(int cardCount) const {
    if (cardCount <= 3) return maxBridgeHeight * 0.3f;
    if (cardCount <= 6) return maxBridgeHeight * 0.5f;
    if (cardCount <= 10) return maxBridgeHeight * 0.7f;
    return maxBridgeHeight;
}

float AdaptiveCardBridgeLayout::CalculateCardSpacing(int cardCount, float bridgeWidth) const {
    // Needs at least two cards. Five cards on a width of 600 have four gaps of 150, which a cap of
    // 120 reduces to 120.
    float spacing = bridgeWidth / static_cast<float>(cardCount - 1);
    // The minimum is checked first, so a minimum above the current cap wins.
    if (spacing < minCardSpacing)
        spacing = minCardSpacing;
    else if (spacing > maxCardSpacing)
        spacing = maxCardSpacing;
    return spacing;
}

float AdaptiveCardBridgeLayout::CalculateDroopEffect(float u) const {
    // The absolute value is needed because pow of a negative base with a fractional exponent is
    // NaN; the sign of u only picks the side. The droop scales with maxBridgeHeight, not with the
    // height for the card count. At u = -0.5 with left curve 2, left factor 0.4 and height 100 it
    // is 0.25 * 0.4 * 100 = 10.
    const float a = std::fabs(u);
    if (!enableAsymmetricDroop) return std::pow(a, droopCurve) * droopFactor * maxBridgeHeight;
    if (u < 0) return std::pow(a, leftDroopCurve) * leftDroopFactor * maxBridgeHeight;
    return std::pow(a, rightDroopCurve) * rightDroopFactor * maxBridgeHeight;
}

// Spreads the angles evenly from -maxRotateAngle to maxRotateAngle, so it needs two or more cards.
// For five cards and an angle of 10, centre is 2 and the results are -10, -5, 0, 5 and 10.
float AdaptiveCardBridgeLayout::CalculateCardRotation(int index, int cardCount) const {
    const float centre = static_cast<float>(cardCount - 1) / 2;
    return (static_cast<float>(index) - centre) * maxRotateAngle / centre;
}

// Makes a counter card and adds it to the player's hand. The hand area is checked before anything
// is loaded, and each failure is logged and leaves the hand unchanged.
void AdaptiveCardBridgeLayout::AddSpecificCard() {
    auto fail = [](const std::string& reason) { engine::Debug::LogError("添加卡牌时发生错误：" + reason); };
    if (!HandCardArea) return fail("手牌区域不存在");
    engine::GameObject* made = ResourceManager::GetInstance().Load<engine::GameObject>(CardName::CounterTemplate);
    if (!made) return fail(std::string("找不到卡牌预制体 ") + CardName::CounterTemplate);
    auto* card = made->GetComponent<BaseCard>();
    if (!card) {
        // The object already exists at this point and would otherwise stay behind, unowned.
        engine::Destroy(made);
        return fail(std::string("卡牌预制体上没有卡牌组件 ") + CardName::CounterTemplate);
    }
    made->name = CardName::Counter;
    // Must be false before the card joins the hand, or GetAvailableCards would erase it at the
    // next step.
    card->isSelected = false;
    card->isReady = false;
    card->isPlayer = true;
    engine::Transform* t = made->transform();
    t->SetParent(HandCardArea->transform(), false);
    // Only a starting place; the next fixed step moves the card to its place in the arch.
    t->SetLocalPosition({0, 0, 0});
    t->SetLocalScale(engine::Vector3::one());
    auto& hand = CardManager::Instance().playerOwnedCards;
    hand.push_back(card);
    engine::Debug::Log("添加了指定卡牌：{0}，当前手牌数量：{1}", made->name, hand.size());
}
