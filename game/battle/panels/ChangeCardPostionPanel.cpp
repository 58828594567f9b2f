#include "game/battle/panels/ChangeCardPostionPanel.h"

#include <algorithm>
#include <deque>

#include "engine/core/Debug.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/battle/CardManager.h"
#include "game/battle/TimeManager.h"
#include "game/battle/panels/PanelCards.h"
#include "game/cards/BaseCard.h"
#include "game/framework/EventCenterMgr.h"
#include "game/framework/EventNames.h"

REGISTER_COMPONENT_DERIVED(ChangeCardPostionPanel, BasePanel, FIELD(changeArea), FIELD(btnQuit))

namespace {

// A card in the area stands on its own: full size, fully opaque, whatever the queue display did to it.
void ShowInArea(BaseCard* card, engine::GameObject* area) {
    panel_cards::PlaceUnder(card->gameObject(), area);
    if (auto* group = card->gameObject()->GetComponent<engine::CanvasGroup>()) group->alpha = 1;
}

}  // namespace

void ChangeCardPostionPanel::Awake() {
    BasePanel::Awake();
    EventCenterMgr::GetInstance().AddEventListener(EventName::CloseExchangePanel, this, &ChangeCardPostionPanel::HideThisPanel);
}

void ChangeCardPostionPanel::Start() {
    if (!btnQuit) return;
    btnQuit->onClick.AddListener([this] {
        ClosePanel();
        auto& events = EventCenterMgr::GetInstance();
        events.EventTrigger(EventName::PlayerCardPaid);
        events.EventTrigger(EventName::ShowCombatants);
        gameObject()->SetActive(false);
    });
}

void ChangeCardPostionPanel::OnDestroy() {
    EventCenterMgr::GetInstance().RemoveEventListener(EventName::CloseExchangePanel, this, &ChangeCardPostionPanel::HideThisPanel);
}

void ChangeCardPostionPanel::OpenPanel() {
    auto& queue = CardManager::Instance().playerSelectedCards;
    std::deque<engine::Ref<BaseCard>> blocked;
    while (!queue.empty()) {
        engine::Ref<BaseCard> card = queue.front();
        queue.pop_front();
        if (!card) continue;
        if (card->isBlocked) {
            blocked.push_back(card);
            continue;
        }
        // Still selected and still counted in curPower: the area holds what the queue held.
        card->isReady = false;
        card->isChangePositon = true;
        ShowInArea(card.get(), changeArea);
        changePositionAreaCards.push_back(card);
        cardScript = card;
        obj = card->gameObject();
    }
    queue = std::move(blocked);
    if (TimeManager* clock = TimeManager::Instance) clock->changeCard = true;
}

void ChangeCardPostionPanel::AddOneCardToChangeArea(BaseCard* card) {
    if (!card) return;
    TimeManager* clock = TimeManager::Instance;
    if (!clock) return;
    // What stays queued while the area is open (the blocked omens) is queued already.
    if (card->isReady) {
        engine::Debug::Log("已在出牌队列中的卡不能再加入交换区");
        return;
    }
    // A cost-0 card takes no tick: queued, it would be dropped unplayed. It is played from the hand.
    if (card->consume == 0) {
        engine::Debug::Log("0费卡不能加入交换区，请在手牌中直接打出");
        return;
    }
    if (clock->curPower >= clock->oneRoundLimit) {
        engine::Debug::Log("不能添加超过上限的卡");
        return;
    }
    card->isChangePositon = true;
    clock->curPower += card->consume;
    card->isSelected = true;
    changePositionAreaCards.push_back(card);
    ShowInArea(card, changeArea);
    cardScript = card;
    obj = card->gameObject();
}

BaseCard* ChangeCardPostionPanel::RemoveOneCardOutChangeArea(BaseCard* card) {
    for (size_t i = changePositionAreaCards.size(); card && i-- > 0;) {
        if (changePositionAreaCards[i].get() != card) continue;
        card->isReady = false;
        card->isChangePositon = false;
        card->isSelected = false;
        // curPower holds only what is still owed: the clock took off the points it paid. The card
        // goes back to the hand whole, at its full cost.
        if (TimeManager* clock = TimeManager::Instance) clock->curPower -= std::max(card->curHealth, 0);
        card->RestoreFullCost();
        changePositionAreaCards.erase(changePositionAreaCards.begin() + static_cast<std::ptrdiff_t>(i));
        cardScript = card;
        engine::Debug::Log("找到目标移除卡");
        return card;
    }
    engine::Debug::Log("未找到目标移除卡");
    return nullptr;
}

void ChangeCardPostionPanel::ClosePanel() {
    auto& queue = CardManager::Instance().playerSelectedCards;
    for (auto& card : changePositionAreaCards) {
        if (!card) continue;
        card->isReady = true;
        card->isSelected = true;
        card->isChangePositon = false;
        queue.push_back(card);
    }
    changePositionAreaCards.clear();
    if (TimeManager* clock = TimeManager::Instance) {
        clock->changeCard = false;
        clock->isChangeCard = false;
    }
}

void ChangeCardPostionPanel::HideThisPanel() {
    ClosePanel();
    engine::Destroy(gameObject());
}
