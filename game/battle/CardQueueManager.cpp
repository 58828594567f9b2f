/*
 * Rebuilds the visible play queue from CardManager's playerSelectedCards whenever PlayerCardPaid
 * is raised. One pass moves the living cards into the ready area and records them in cardQueue; a
 * second pass lays them out by their place in that list. The deck is only read, so whoever changes
 * the queue must raise the event afterwards for the screen to follow.
 */
#include "game/battle/CardQueueManager.h"

#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/CardManager.h"
#include "game/cards/BaseCard.h"
#include "game/framework/EventCenterMgr.h"
#include "game/framework/EventNames.h"

REGISTER_COMPONENT(CardQueueManager, FIELD(cardSpacing), FIELD(cardScale), FIELD(cardAlpha), FIELD(visibleHeight),
                   FIELD(cardReadyStackArea))

void CardQueueManager::Awake() {
    EventCenterMgr::GetInstance().AddEventListener(EventName::PlayerCardPaid, this, &CardQueueManager::UpdateQueueDisplay);
}

void CardQueueManager::OnDestroy() {
    EventCenterMgr::GetInstance().RemoveEventListener(EventName::PlayerCardPaid, this, &CardQueueManager::UpdateQueueDisplay);
}

void CardQueueManager::UpdateQueueDisplay() {
    if (!cardReadyStackArea) {
        engine::Debug::LogWarning("出牌区域不存在，无法显示出牌队列");
        return;
    }
    const auto& selected = CardManager::Instance().playerSelectedCards;
    const std::vector<engine::Ref<BaseCard>> queue(selected.begin(), selected.end());
    cardQueue.clear();
    for (const engine::Ref<BaseCard>& card : queue) {
        if (!card) continue;  // resolved and destroyed
        engine::GameObject* go = card->gameObject();
        go->transform()->SetParent(cardReadyStackArea->transform(), true);
        if (auto* rect = engine::AsRect(go->transform())) {
            // Centre anchors give all cards the same origin, whatever anchors they had in the
            // hand.
            rect->SetAnchorMin({0.5f, 0.5f});
            rect->SetAnchorMax({0.5f, 0.5f});
        }
        cardQueue.push_back(go);
    }

    // Counted after dead cards are skipped, so the stack has no gaps.
    const int count = static_cast<int>(cardQueue.size());
    for (int i = 0; i < count; ++i) {
        engine::GameObject* go = cardQueue[static_cast<size_t>(i)].get();
        engine::Transform* t = go->transform();
        engine::DOTween::Kill(go);
        auto* group = go->GetComponent<engine::CanvasGroup>();
        if (!group) group = go->AddComponent<engine::CanvasGroup>();
        // The front card is drawn last, on top of the cards waiting behind it.
        t->SetSiblingIndex(count - 1 - i);
        const bool front = i == 0;
        group->alpha = front ? 1 : cardAlpha;
        // At the default spacing of 70, three cards sit at heights 0, 70 and 140.
        t->SetLocalPosition({0, cardSpacing * static_cast<float>(i), 0});
        // Starting from zero is what makes the tween below a pop-in.
        t->SetLocalScale(engine::Vector3::zero());
        engine::DOScale(t, front ? 1 : cardScale, 0.3f).SetEase(engine::Ease::OutBack);
    }
}
