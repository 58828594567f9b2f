#pragma once
// The battle screen: the hand, the ready area with the play queue, the round bar and labels, and the
// confirm, deck-view and discard buttons. Created by Main when a battle opens; creating it fills the
// battle deck and deals the first hand.
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventSystem.h"
#include "game/battle/KeptText.h"
#include "game/framework/BasePanel.h"

namespace engine {
class Button;
class Slider;
class Text;
}  // namespace engine
class BaseCard;
class TimeManager;

class GamePanel : public BasePanel, public engine::IPointerClickHandler {
public:
    std::vector<engine::Ref<BaseCard>> cards;
    engine::GameObject* HandCardArea = nullptr;
    engine::GameObject* readyArea = nullptr;
    engine::GameObject* readyAreaParent = nullptr;
    engine::GameObject* monsterPoint = nullptr;
    engine::GameObject* playerPoint = nullptr;
    engine::Button* btnConfirm = nullptr;
    engine::Button* btnCardGroup = nullptr;
    engine::Button* btnAbandon = nullptr;
    engine::Slider* slider = nullptr;
    engine::Text* textRound = nullptr;
    engine::Text* textCardsNum = nullptr;
    engine::Ref<engine::GameObject> cardGroupPanel;
    engine::Ref<engine::GameObject> changeCardPositionPanel;
    engine::Ref<engine::GameObject> oneRoundOverPanel;
    engine::Ref<engine::GameObject> abondonPanel;

    // Lays the dealt hand out; the omen cards that queue themselves go to the ready area.
    void MoveCardsToHandArea();
    // Starts the round, or resumes it after a monster died.
    void BtnConfirmClickEvent();
    void ShowCardGroupPanel();
    void ShowAbondonPanel();
    void HideAbondonPanel();
    // Opens the exchange panel (made on first use) and takes the play queue apart in it.
    void ShowChangePositionPanel();
    void ShowOneRoundOverPanel();
    void ShowCharacter();
    void HideCharacter();

    // The omen cards that join the play queue as soon as they are dealt.
    static bool QueuesItself(const std::string& cardName);

    // A click that reaches the panel: on the ready area it opens the exchange panel, unless the
    // round's ticks are running.
    void OnPointerClick(engine::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnClick(const std::string& btnName) override;

private:
    engine::Text* textPower_ = nullptr;  // optional label "textPower": the queued power against the budget
    engine::Text* confirmLabel_ = nullptr;  // the confirm button's label, and its text while pressable
    std::string confirmText_;
    KeptText<int> roundText_;
    KeptText<std::array<int, 2>> powerText_;  // the queued power, the budget
    KeptText<std::size_t> cardsNumText_;

    // The queued power against the budget, marked full once it is reached (or passed by the last card).
    void ShowPower(const TimeManager& clock);
    // The confirm button greys out and says the round is running while the ticks run.
    void ShowConfirm(const TimeManager& clock);

    // Shows the side panel if it exists, else creates it from the template under "Canvas".
    static void ShowOrCreate(engine::Ref<engine::GameObject>& panel, const char* templatePath);
};
