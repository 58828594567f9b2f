#pragma once
// The exchange panel: takes the play queue apart so the player can send queued cards back to the
// hand, add hand cards, and rebuild the queue in the area's order. The blocked cards (omens) never
// leave the queue; the area's cards follow them when the queue is rebuilt.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/framework/BasePanel.h"

namespace engine {
class Button;
}
class BaseCard;

class ChangeCardPostionPanel : public BasePanel {
public:
    engine::GameObject* changeArea = nullptr;
    engine::Ref<engine::Button> btnQuit;
    std::vector<engine::Ref<BaseCard>> changePositionAreaCards;  // in the order the queue is rebuilt
    engine::Ref<engine::GameObject> obj;
    engine::Ref<BaseCard> cardScript;  // the card handled last

    // Moves every card but the blocked ones from the play queue into the area.
    void OpenPanel();
    // A hand card joins the area while the queued power is below the budget.
    void AddOneCardToChangeArea(BaseCard* card);
    // Takes the card out of the area and gives its cost back; the caller returns it to the hand.
    BaseCard* RemoveOneCardOutChangeArea(BaseCard* card);
    // Queues the area's cards behind the blocked ones and ends the exchange.
    void ClosePanel();
    // The battle is closing: the queue is rebuilt first, then the panel goes.
    void HideThisPanel();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};
