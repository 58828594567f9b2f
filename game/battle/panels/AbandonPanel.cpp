/*
 * Keeps a running count of discarded cards by name and turns it into card objects when the pile is
 * to be shown. Events drive it: a discard raises a count, a clear event empties the counts, and
 * the show event rebuilds the objects from them. The counts do not depend on the objects, so
 * closing the view with the button loses nothing. The burst event sends the same counts on to its
 * own listeners.
 */
#include "game/battle/panels/AbandonPanel.h"

#include "engine/core/Debug.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "game/battle/CardManager.h"
#include "game/battle/panels/PanelCards.h"
#include "game/cards/BaseCard.h"
#include "game/framework/EventCenterMgr.h"
#include "game/framework/EventNames.h"

REGISTER_COMPONENT_DERIVED(AbandonPanel, BasePanel, FIELD(father), FIELD(btnQuit), FIELD(cardExecuteInterval))

void AbandonPanel::Awake() {
    BasePanel::Awake();
    auto& events = EventCenterMgr::GetInstance();
    events.AddEventListener(EventName::ShowDiscardPanel, this, &AbandonPanel::UpdatePanel);
    events.AddEventListener(EventName::CardDiscarded, this, &AbandonPanel::OnCardAbandoned);
    events.AddEventListener(EventName::ClearDiscardCounts, this, &AbandonPanel::OnClearAbandonedCards);
    events.AddEventListener(EventName::TriggerB039Burst, this, &AbandonPanel::TriggerExecuteAllAtkCards);
    events.AddEventListener(EventName::CloseDiscardPanel, this, &AbandonPanel::HideThisPanel);
}

void AbandonPanel::Start() {
    if (!btnQuit) return;
    btnQuit->onClick.AddListener([this] {
        engine::Debug::Log("点击了关闭弃牌堆面板");
        EventCenterMgr::GetInstance().EventTrigger(EventName::ShowCombatants);
        // Hidden, not destroyed: the counts and the listeners have to last for later discards and
        // the next show.
        gameObject()->SetActive(false);
    });
}

void AbandonPanel::OnDestroy() {
    auto& events = EventCenterMgr::GetInstance();
    // Each event and method pair matches one added in Awake. A pair added there must be removed
    // here too, or the event centre could still hold a destroyed panel.
    events.RemoveEventListener(EventName::ShowDiscardPanel, this, &AbandonPanel::UpdatePanel);
    events.RemoveEventListener(EventName::CardDiscarded, this, &AbandonPanel::OnCardAbandoned);
    events.RemoveEventListener(EventName::ClearDiscardCounts, this, &AbandonPanel::OnClearAbandonedCards);
    events.RemoveEventListener(EventName::TriggerB039Burst, this, &AbandonPanel::TriggerExecuteAllAtkCards);
    events.RemoveEventListener(EventName::CloseDiscardPanel, this, &AbandonPanel::HideThisPanel);
}

void AbandonPanel::OnCardAbandoned(const std::string& cardName) {
    const int count = ++abandonedCardsData[cardName];
    engine::Debug::Log("卡牌 {0} 进入弃牌堆，当前数量: {1}", cardName, count);
}

void AbandonPanel::OnClearAbandonedCards() {
    ClearAbandonedCardsData();
    engine::Debug::Log("补卡时已清空弃牌堆数据");
}

void AbandonPanel::ClearAbandonedCardsData() {
    abandonedCardsData.Clear();
    engine::Debug::Log("弃牌堆数据已清空");
}

void AbandonPanel::UpdatePanel() {
    // Every show builds the whole pile again, so without this step a second show would list each
    // copy twice.
    panel_cards::DestroyAll(cards);
    for (const auto& [cardName, count] : abandonedCardsData) {
        engine::Debug::Log("弃牌堆中的卡: {0}, 数量: {1}", cardName, count);
        auto tpl = CardManager::Instance().LoadCardTemplate(cardName);
        // A name without a template shows nothing but keeps its count, so the burst still receives
        // it.
        if (!tpl) continue;
        for (int k = 0; k < count; ++k) {
            engine::GameObject* made = panel_cards::Create(tpl, father, cardName + "_" + std::to_string(k));
            if (!made) continue;
            if (auto* card = made->GetComponent<BaseCard>()) card->isAbandoned = true;
            cards.push_back(made);
        }
    }
    // Runs after the last card is in place, because the height is worked out from the grid's row
    // count.
    panel_cards::FitContentToGrid(father);
}

void AbandonPanel::TriggerExecuteAllAtkCards() {
    // The counts go out unfiltered, whatever kind of card they stand for, and this method takes
    // nothing off the pile.
    EventCenterMgr::GetInstance().EventTrigger<OrderedDic<int>>(EventName::ExecuteB039Burst, abandonedCardsData);
}

void AbandonPanel::HideThisPanel() {
    EventCenterMgr::GetInstance().EventTrigger(EventName::ShowCombatants);
    engine::Destroy(gameObject());
}
