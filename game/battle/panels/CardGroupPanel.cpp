/*
 * Builds a view of the card manager's secondCards each time the show event arrives, and keeps no
 * copy of the pile between shows. The close button hides the panel so that a later show event can
 * refill it, while the closing event destroys both the cards and the panel.
 */
#include "game/battle/panels/CardGroupPanel.h"

#include "engine/core/Debug.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "game/battle/CardManager.h"
#include "game/battle/panels/PanelCards.h"
#include "game/cards/BaseCard.h"
#include "game/framework/EventCenterMgr.h"
#include "game/framework/EventNames.h"

REGISTER_COMPONENT_DERIVED(CardGroupPanel, BasePanel, FIELD(father), FIELD(btnQuit))

void CardGroupPanel::Awake() {
    BasePanel::Awake();
    auto& events = EventCenterMgr::GetInstance();
    events.AddEventListener(EventName::ShowDeckPanel, this, &CardGroupPanel::UpdatePanel);
    events.AddEventListener(EventName::CloseDeckPanel, this, &CardGroupPanel::HideThisPanel);
}

void CardGroupPanel::Start() {
    if (!btnQuit) return;
    btnQuit->onClick.AddListener([this] {
        engine::Debug::Log("点击了关闭");
        EventCenterMgr::GetInstance().EventTrigger(EventName::ShowCombatants);
        gameObject()->SetActive(false);
    });
}

void CardGroupPanel::OnDestroy() {
    auto& events = EventCenterMgr::GetInstance();
    events.RemoveEventListener(EventName::ShowDeckPanel, this, &CardGroupPanel::UpdatePanel);
    events.RemoveEventListener(EventName::CloseDeckPanel, this, &CardGroupPanel::HideThisPanel);
}

void CardGroupPanel::UpdatePanel() {
    // Clears the last view first, so cards that have left the pile since then do not linger.
    panel_cards::DestroyAll(cards);
    for (const auto& tpl : CardManager::Instance().secondCards) {
        // The name is worked out before Create can reject a null template, so a null entry has to
        // be caught here as well. Create then returns null and the entry is skipped.
        engine::GameObject* made = panel_cards::Create(tpl, father, tpl ? tpl->name : std::string());
        if (!made) continue;
        if (auto* card = made->GetComponent<BaseCard>()) card->isCardGroup = true;
        cards.push_back(made);
        obj = made;
    }
    panel_cards::FitContentToGrid(father);
}

void CardGroupPanel::HideThisPanel() {
    panel_cards::DestroyAll(cards);
    engine::Destroy(gameObject());
}
