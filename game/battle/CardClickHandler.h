#pragma once
// The pointer on a card: hovering enlarges it and dims the rest of the hand; a click queues it within
// the power budget, plays a cost-0 card at once, moves it between the hand and the exchange area,
// takes it as a reward, or hands it to the shop and removal panels. In exchange mode a card can be
// dragged about the screen (only the picture moves; no list changes).
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventSystem.h"

namespace engine {
class Canvas;
class CanvasGroup;
class RectTransform;
}  // namespace engine
class BaseCard;

class CardClickHandler : public engine::Behaviour,
                         public engine::IPointerEnterHandler,
                         public engine::IPointerExitHandler,
                         public engine::IPointerClickHandler,
                         public engine::IBeginDragHandler,
                         public engine::IDragHandler,
                         public engine::IEndDragHandler,
                         public engine::IPointerLongPressHandler {
public:
    engine::Ref<engine::GameObject> ChangeCardPostionPanel;  // the exchange panel, looked up by name
    engine::RectTransform* rectTransform = nullptr;
    engine::Canvas* canvas = nullptr;
    engine::CanvasGroup* canvasGroup = nullptr;
    // The hand's transparencies while this card dims them, restored when the pointer leaves.
    std::vector<std::pair<engine::Ref<engine::GameObject>, float>> originalAlphas;
    engine::Vector2 originalPosition;
    bool hasRecordedOriginalPosition = false;
    float hoverHeight = 180;
    float hoverDuration = 0.3f;
    engine::Ease hoverEase = engine::Ease::OutBack;

    // What the shop and removal panels do with a clicked card; each panel sets its own when it opens.
    // A click on a card shown there destroys the card object afterwards, whether or not one is set.
    struct ShopActions {
        std::function<void(const std::string& cardName)> showDestroyPanel;       // the paid removal
        std::function<void(const std::string& cardName, int price)> buyCard;     // the merchant
        std::function<void(const std::string& cardName)> showDestroyPanelOther;  // the free removal
    };
    static inline ShopActions shopActions;

    // Every hand card with a transparency group is made fully opaque again.
    static void ForceRestoreAllCards();

    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    // A finger held on a card looks at it (the hover shows while it rests there) and plays nothing.
    void OnPointerLongPress(engine::PointerEventData&) override {}
    // Drags belong to exchange mode; otherwise they pass to the parents.
    bool HandlesEvent(engine::EventTriggerType type) const override;

    void NextRound() {}

    // The pointer rests on this hand card: it is drawn above the whole battle and the arch lifts it
    // upright until all of it is on the screen.
    bool IsHovered() const { return hovered_; }
    // A monster's queued card shown at the size of a looked-at hand card: while hovered, or pinned by
    // a tap until the next tap on it (or on another queued card).
    bool IsPreviewed() const { return previewed_; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    BaseCard* Card() const;
    // The rare parts of the frame every card runs, apart from it: the hover and preview following
    // their card, the exchange mode finding its panel.
    void FollowCard();
    void LookForExchangePanel();
    // Clicks in order; each returns true when the click was taken (or refused) there.
    bool HandleShopClick(BaseCard* card);
    void HandleExchangeClick(BaseCard* card);
    void PlayZeroCostCard(BaseCard* card);
    void QueueCard(BaseCard* card);
    void RestoreDimmedCards();
    void SetHovered(bool on);
    // A side panel opened over the battle: a card lifted to the front by the pointer goes back under it.
    void DropHover();
    // Draws the card above everything else while hovered or previewed (a nested canvas of its own).
    void UpdateFront();

    // The monster card's preview: its face grown (the card itself stays where its queue put it).
    void SetPreviewed(bool on);
    void KeepPreviewOnScreen();

    bool hovered_ = false;
    bool previewed_ = false;
    static inline engine::Ref<CardClickHandler> pinned_;  // the monster card a tap keeps open
};
