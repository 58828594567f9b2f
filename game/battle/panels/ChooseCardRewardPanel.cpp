/*
 * Deals a small set of reward cards: ShowCards asks GameDataMgr for offered paths, cuts each down
 * to a template name and builds a card object marked as a reward. Both ways out lead to
 * ClosePanel, either the continue button or the event that a reward card was taken, and it
 * destroys the panel instead of hiding it.
 */
#include "game/battle/panels/ChooseCardRewardPanel.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "game/battle/CardManager.h"
#include "game/battle/panels/PanelCards.h"
#include "game/cards/BaseCard.h"
#include "game/framework/EventCenterMgr.h"
#include "game/framework/EventNames.h"
#include "game/rundata/GameDataMgr.h"

REGISTER_COMPONENT_DERIVED(ChooseCardRewardPanel, BasePanel, FIELD(btnContinue), FIELD(father))

namespace {
constexpr int kOffersPerReward = 3;
}

void ChooseCardRewardPanel::Awake() {
    BasePanel::Awake();
    EventCenterMgr::GetInstance().AddEventListener(EventName::RewardCardTaken, this, &ChooseCardRewardPanel::ClosePanel);
}

void ChooseCardRewardPanel::Start() {
    if (btnContinue) btnContinue->onClick.AddListener([this] { ClosePanel(); });
}

void ChooseCardRewardPanel::OnDestroy() {
    EventCenterMgr::GetInstance().RemoveEventListener(EventName::RewardCardTaken, this, &ChooseCardRewardPanel::ClosePanel);
}

std::string ChooseCardRewardPanel::OfferedCardName(const std::string& offeredPath) {
    // With "Cards/A_001(Clone)" the text after the last slash is "A_001(Clone)", and the ending is
    // cut off below to leave "A_001". A path without a slash is taken whole.
    const size_t slash = offeredPath.rfind('/');
    std::string name = slash == std::string::npos ? offeredPath : offeredPath.substr(slash + 1);
    static const std::string kClone = "(Clone)";
    // The length test must come first: the sizes are unsigned, so for a name shorter than the
    // ending the subtraction would wrap round and compare would throw.
    if (name.size() >= kClone.size() && name.compare(name.size() - kClone.size(), kClone.size(), kClone) == 0)
        name.erase(name.size() - kClone.size());
    return name;
}

void ChooseCardRewardPanel::ShowCards() {
    engine::Debug::Log("进入了");
    panel_cards::DestroyAll(cards);
    auto& data = GameDataMgr::GetInstance();
    for (int i = 0; i < kOffersPerReward; ++i) {
        const std::string name = OfferedCardName(data.GetCard());
        auto tpl = CardManager::Instance().LoadCardTemplate(name);
        if (!tpl) {
            engine::Debug::LogError("无法加载卡牌: " + name);
            // No other offer is drawn in its place, so the panel can show fewer than three cards.
            continue;
        }
        engine::GameObject* made = panel_cards::Create(tpl, father, tpl->name);
        if (!made) continue;
        if (auto* card = made->GetComponent<BaseCard>()) card->isReward = true;
        cards.push_back(made);
        obj = made;
    }
}

void ChooseCardRewardPanel::ClosePanel() {
    panel_cards::DestroyAll(cards);
    engine::Destroy(gameObject());
}
