/*
 * Wires three buttons to the money, the card choice and the way out. Money and leaving guard
 * themselves with flags, while the card button stays usable until a reward has been taken. The
 * choice itself happens in a separate panel that is loaded and filled here; its outcome comes back
 * through the RewardCardTaken event, not through a direct call.
 */
#include "game/battle/panels/OneRoundOverPanel.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "game/battle/panels/ChooseCardRewardPanel.h"
#include "game/framework/EventCenterMgr.h"
#include "game/framework/EventNames.h"
#include "game/framework/MusicManager.h"
#include "game/framework/ResourceManager.h"
#include "game/rundata/GameDataMgr.h"

REGISTER_COMPONENT_DERIVED(OneRoundOverPanel, BasePanel, FIELD(btnEventMoney), FIELD(btnEventChooseCard),
                           FIELD(btnContinue))

void OneRoundOverPanel::Awake() {
    BasePanel::Awake();
    EventCenterMgr::GetInstance().AddEventListener(EventName::RewardCardTaken, this, &OneRoundOverPanel::CloseButton);
}

void OneRoundOverPanel::Start() {
    if (btnContinue) btnContinue->onClick.AddListener([this] { HandleBtnContinue(); });
    if (btnEventChooseCard) btnEventChooseCard->onClick.AddListener([this] { ShowChooseCard(); });
    if (btnEventMoney) btnEventMoney->onClick.AddListener([this] { HandleMoney(); });
}

void OneRoundOverPanel::OnDestroy() {
    EventCenterMgr::GetInstance().RemoveEventListener(EventName::RewardCardTaken, this, &OneRoundOverPanel::CloseButton);
}

void OneRoundOverPanel::HandleMoney() {
    if (moneyTaken_) return;
    // Set before the payment, so a call that arrives while the coins are being added is turned
    // away too.
    moneyTaken_ = true;
    engine::Debug::Log("加了几个金币");
    MusicManager::GetInstance().PlaySound("SE_Money");
    GameDataMgr::GetInstance().AddMoney(engine::Random::Range(10, 15));
    if (btnEventMoney) engine::Destroy(btnEventMoney->gameObject());
}

// A skipped reward leaves the offer button in place, so this can run several times. Each run makes
// a new panel and moves chooseCardPanel on to it.
void OneRoundOverPanel::ShowChooseCard() {
    engine::GameObject* made = ResourceManager::GetInstance().Load<engine::GameObject>("UI/GameScene/ChooseCardPanel");
    if (!made) {
        engine::Debug::LogWarning("无法加载选卡面板: UI/GameScene/ChooseCardPanel");
        return;
    }
    // Without a canvas the panel keeps the parent it was loaded with, and the cards are dealt all
    // the same.
    if (engine::GameObject* canvas = engine::GameObject::Find("Canvas")) made->transform()->SetParent(canvas->transform(), false);
    chooseCardPanel = made->GetComponent<ChooseCardRewardPanel>();
    if (chooseCardPanel) chooseCardPanel->ShowCards();
}

void OneRoundOverPanel::CloseButton() {
    // Hiding is enough to end the offers, and it does no harm if the event arrives again.
    if (btnEventChooseCard) btnEventChooseCard->gameObject()->SetActive(false);
}

void OneRoundOverPanel::HandleBtnContinue() {
    if (leaving_) return;
    leaving_ = true;
    // The flag above is not reset, so one panel raises this event at most once, however often the
    // button is clicked.
    EventCenterMgr::GetInstance().EventTrigger(EventName::ExitRoom);
    engine::Destroy(gameObject());
}
