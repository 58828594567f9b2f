#include "game/battle/CardClickHandler.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/battle/CardManager.h"
#include "game/battle/TimeManager.h"
#include "game/battle/panels/ChangeCardPostionPanel.h"
#include "game/cards/BaseCard.h"
#include "game/framework/EventCenterMgr.h"
#include "game/framework/EventNames.h"
#include "game/framework/MusicManager.h"
#include "game/rundata/GameDataMgr.h"

REGISTER_COMPONENT(CardClickHandler, FIELD(hoverHeight), FIELD(hoverDuration))

namespace {

constexpr float kHoverScale = 1.5f;
constexpr float kDimmedAlpha = 0.3f;
constexpr float kDraggedAlpha = 0.6f;
// Above the battle screen's panels and the buff panels: a looked-at card hides nothing of itself.
constexpr int kHoveredSortingOrder = 200;
// A previewed monster card is as large on the screen as a looked-at hand card.
constexpr float kPreviewScreenScale = 1.2f;

bool InExchangeMode() {
    const TimeManager* clock = TimeManager::Instance;
    return clock && clock->changeCard;
}

}  // namespace

void CardClickHandler::Awake() {
    auto& events = EventCenterMgr::GetInstance();
    events.AddEventListener(EventName::NextRound, this, &CardClickHandler::NextRound);
    events.AddEventListener(EventName::HideCombatants, this, &CardClickHandler::DropHover);
}

void CardClickHandler::OnDestroy() { EventCenterMgr::GetInstance().RemoveEventListeners(this); }

void CardClickHandler::DropHover() {
    if (!hovered_ && !previewed_) return;
    if (BaseCard* card = Card(); card && !card->isSelected && !card->isEnemy) {
        engine::DOTween::Kill(transform());
        engine::DOScale(transform(), 1.0f, hoverDuration).SetEase(hoverEase);
        RestoreDimmedCards();
    }
    SetPreviewed(false);
    SetHovered(false);
}

void CardClickHandler::Start() {
    rectTransform = engine::AsRect(transform());
    const auto& canvases = engine::Canvas::enabledCanvases();
    canvas = canvases.empty() ? nullptr : canvases.front();
    canvasGroup = GetComponent<engine::CanvasGroup>();
}

void CardClickHandler::Update() {
    if (hovered_ || previewed_) FollowCard();
    if (InExchangeMode() && !ChangeCardPostionPanel) LookForExchangePanel();
}

void CardClickHandler::FollowCard() {
    // A card queued or played from under the pointer leaves the hand, and the front with it.
    if (hovered_)
        if (BaseCard* card = Card(); !card || (card->isSelected && !card->isEnemy)) SetHovered(false);
    if (previewed_) {
        // A monster card that resolves flies off at its own size.
        if (BaseCard* card = Card(); !card || card->isDead) SetPreviewed(false);
        else KeepPreviewOnScreen();
    }
}

void CardClickHandler::LookForExchangePanel() {
    engine::GameObject* panel = engine::GameObject::Find("ChangeCardPostionPanel");
    if (panel && panel->activeInHierarchy()) ChangeCardPostionPanel = panel;
}

BaseCard* CardClickHandler::Card() const { return GetComponent<BaseCard>(); }

void CardClickHandler::ForceRestoreAllCards() {
    for (auto& card : CardManager::Instance().playerOwnedCards)
        if (card)
            if (auto* group = card->GetComponent<engine::CanvasGroup>()) group->alpha = 1;
}

// --- hover ---

void CardClickHandler::OnPointerEnter(engine::PointerEventData&) {
    BaseCard* card = Card();
    if (card && card->isEnemy) {
        SetHovered(true);
        SetPreviewed(true);
        return;
    }
    if (!card || card->isSelected) return;
    engine::DOTween::Kill(transform());
    engine::DOScale(transform(), kHoverScale, hoverDuration).SetEase(hoverEase);
    SetHovered(true);
    // Cards on show in the shop and removal panels are looked at one by one; the hand stays as it is.
    if (card->IsInMerchant || card->IsInDestroyCard || card->IsInDeletCard) return;
    for (auto& other : CardManager::Instance().playerOwnedCards) {
        if (!other || other.get() == card || other->isSelected) continue;
        engine::GameObject* go = other->gameObject();
        auto* group = go->GetComponent<engine::CanvasGroup>();
        if (!group) group = go->AddComponent<engine::CanvasGroup>();
        const bool remembered = std::any_of(originalAlphas.begin(), originalAlphas.end(),
                                            [go](const auto& entry) { return entry.first.get() == go; });
        if (!remembered) originalAlphas.emplace_back(go, group->alpha);
        group->alpha = kDimmedAlpha;
    }
}

void CardClickHandler::OnPointerExit(engine::PointerEventData&) {
    BaseCard* card = Card();
    if (card && card->isEnemy) {
        SetHovered(false);
        if (pinned_.get() != this) SetPreviewed(false);
        return;
    }
    if (!card || card->isSelected) return;
    engine::DOTween::Kill(transform());
    engine::DOScale(transform(), 1.0f, hoverDuration).SetEase(hoverEase);
    SetHovered(false);
    RestoreDimmedCards();
}

void CardClickHandler::SetPreviewed(bool on) {
    previewed_ = on;
    if (!on && pinned_.get() == this) pinned_ = nullptr;
    for (engine::Transform* part : transform()->children()) {
        part->SetLocalScale(engine::Vector3::one());
        if (auto* rect = engine::AsRect(part)) rect->SetAnchoredPosition({0, 0});
    }
    if (on) KeepPreviewOnScreen();
    UpdateFront();
}

void CardClickHandler::KeepPreviewOnScreen() {
    // The card's parts (its picture and its texts, full-size children) grow about its centre and then
    // move together the least that keeps the picture on the screen.
    const float shown = transform()->lossyScale().x;
    if (shown < 0.05f) return;  // popping in from nothing: grown on a later frame
    const float grow = kPreviewScreenScale / shown;
    engine::RectTransform* picture = nullptr;
    for (engine::Transform* part : transform()->children()) {
        part->SetLocalScale(engine::Vector3{grow, grow, 1});
        auto* rect = engine::AsRect(part);
        if (!rect) continue;
        rect->SetAnchoredPosition({0, 0});
        if (!picture) picture = rect;
    }
    if (!picture) return;
    const engine::Vector2 move = engine::RectTransformUtility::OffsetIntoScreen(picture, 8);
    for (engine::Transform* part : transform()->children())
        if (auto* rect = engine::AsRect(part)) rect->SetAnchoredPosition(move);
}

void CardClickHandler::SetHovered(bool on) {
    hovered_ = on;
    UpdateFront();
}

void CardClickHandler::UpdateFront() {
    const bool on = hovered_ || previewed_;
    auto* front = GetComponent<engine::Canvas>();
    if (!on) {
        if (front) front->SetEnabled(false);
        return;
    }
    if (!front) front = gameObject()->AddComponent<engine::Canvas>();
    front->overrideSorting = true;
    front->sortingOrder = kHoveredSortingOrder;
    front->SetEnabled(true);
}

void CardClickHandler::RestoreDimmedCards() {
    for (auto& [go, alpha] : originalAlphas)
        if (go)
            if (auto* group = go->GetComponent<engine::CanvasGroup>()) group->alpha = alpha;
    originalAlphas.clear();
}

// --- click ---

void CardClickHandler::OnPointerClick(engine::PointerEventData&) {
    MusicManager::GetInstance().PlaySound("SE_Select");
    BaseCard* card = Card();
    if (!card) return;
    if (card->isEnemy) {
        // A tap pins the monster's card open, or lets it go; pinning one lets the last one go.
        CardClickHandler* before = pinned_.get();
        pinned_ = before == this ? nullptr : this;
        if (before && before != this) before->SetPreviewed(false);
        SetPreviewed(pinned_.get() == this || hovered_);
        return;
    }
    const bool exchanging = InExchangeMode();
    if (card->isCardGroup || card->isAbandoned || card->isEnemy || (card->isReady && !exchanging) || card->IsBuy) return;
    if (HandleShopClick(card)) return;

    if (card->isFrozen) return;
    ForceRestoreAllCards();

    TimeManager* clock = TimeManager::Instance;
    // Reward cards are only ever taken, and only once the fight is over; once it is, nothing else is
    // taken as a reward (a hand card left on the screen stays what it is).
    const bool over = clock && clock->isOver;
    if (card->isReward || over) {
        if (card->isReward && over) {
            GameDataMgr::GetInstance().AddCardToPlayer(card->cardName, 1);
            engine::Destroy(gameObject());
            EventCenterMgr::GetInstance().EventTrigger(EventName::RewardCardTaken);
        }
        return;
    }
    transform()->SetLocalRotation(engine::Quaternion{});
    if (exchanging) {
        HandleExchangeClick(card);
        return;
    }
    if (clock && card->consume == 0 && clock->planCard) {
        PlayZeroCostCard(card);
        return;
    }
    QueueCard(card);
}

bool CardClickHandler::HandleShopClick(BaseCard* card) {
    if (card->IsInDestroyCard) {
        if (shopActions.showDestroyPanel) shopActions.showDestroyPanel(card->cardName);
    } else if (card->IsInMerchant) {
        if (shopActions.buyCard) shopActions.buyCard(card->cardName, card->price);
    } else if (card->IsInDeletCard) {
        if (shopActions.showDestroyPanelOther) shopActions.showDestroyPanelOther(card->cardName);
    } else {
        return false;
    }
    engine::Destroy(gameObject());
    return true;
}

void CardClickHandler::HandleExchangeClick(BaseCard* card) {
    ::ChangeCardPostionPanel* panel =
        ChangeCardPostionPanel ? ChangeCardPostionPanel->GetComponent<::ChangeCardPostionPanel>() : nullptr;
    if (!panel) return;
    if (!card->isChangePositon) {
        engine::Debug::Log("从手牌区域进入交换区");
        panel->AddOneCardToChangeArea(card);
        return;
    }
    engine::Debug::Log("从交换区域进入手牌区");
    if (!panel->RemoveOneCardOutChangeArea(card)) return;
    transform()->SetLocalRotation(engine::Quaternion{});
    if (engine::GameObject* hand = engine::GameObject::Find("CardContainer")) transform()->SetParent(hand->transform(), true);
    if (rectTransform) {
        rectTransform->SetAnchorMin({0.5f, 0.5f});
        rectTransform->SetAnchorMax({0.5f, 0.5f});
        rectTransform->SetPivot({0.5f, 0.5f});
        rectTransform->SetAnchoredPosition({0, 0});
    }
    transform()->SetLocalScale(engine::Vector3::one());
    CardManager::Instance().playerOwnedCards.emplace_back(card);
}

void CardClickHandler::PlayZeroCostCard(BaseCard* card) {
    card->isSelected = true;
    auto& hand = CardManager::Instance().playerOwnedCards;
    std::erase_if(hand, [card](const engine::Ref<BaseCard>& c) { return c.get() == card; });
    engine::DOTween::Kill(transform());
    card->Used();
    engine::Debug::Log("执行特殊的0费卡");
    // The handler lives on the card, so the delayed step dies with a card destroyed in between.
    Invoke(0.05f, [this] {
        if (BaseCard* played = Card()) {
            played->ShowEffect();
            engine::Destroy(gameObject(), 0.5f);
        }
    });
}

void CardClickHandler::QueueCard(BaseCard* card) {
    TimeManager* clock = TimeManager::Instance;
    // The budget looks at what is queued already, so the last card may take the queue past the limit.
    if (!clock || clock->curPower >= clock->oneRoundLimit || !clock->planCard) return;
    card->isSelected = true;
    card->isReady = true;
    clock->curPower += card->consume;
    CardManager::Instance().playerSelectedCards.emplace_back(card);
    EventCenterMgr::GetInstance().EventTrigger(EventName::PlayerCardPaid);
}

// --- drag (exchange mode) ---

bool CardClickHandler::HandlesEvent(engine::EventTriggerType type) const {
    using T = engine::EventTriggerType;
    if (type == T::BeginDrag || type == T::Drag || type == T::EndDrag) return InExchangeMode();
    return true;
}

void CardClickHandler::OnBeginDrag(engine::PointerEventData&) {
    if (!InExchangeMode()) return;
    if (!canvasGroup) canvasGroup = GetComponent<engine::CanvasGroup>();
    if (!canvasGroup) canvasGroup = gameObject()->AddComponent<engine::CanvasGroup>();
    canvasGroup->alpha = kDraggedAlpha;
}

void CardClickHandler::OnDrag(engine::PointerEventData& eventData) {
    if (!InExchangeMode()) return;
    if (!canvas || !rectTransform) {
        if (!canvas) engine::Debug::Log("帆布为空");
        if (!rectTransform) engine::Debug::Log("位置组件为空");
        engine::Debug::LogError("Required components are null!");
        return;
    }
    // Pointer movement comes in canvas pixels already: the front end has taken the window's scale out.
    rectTransform->SetAnchoredPosition(rectTransform->anchoredPosition() + eventData.delta);
}

void CardClickHandler::OnEndDrag(engine::PointerEventData&) {
    if (!InExchangeMode()) return;
    if (canvasGroup) canvasGroup->alpha = 1;
}
