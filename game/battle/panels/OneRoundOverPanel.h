#pragma once
// The end of a won fight: the money (taken once), the card reward (until a card is taken) and the way
// back to the map. Each button sits in a slot of its own, so the buttons left keep their places when
// one goes.
#include "engine/core/Ref.h"
#include "game/framework/BasePanel.h"

namespace engine {
class Button;
}
class ChooseCardRewardPanel;

class OneRoundOverPanel : public BasePanel {
public:
    engine::Ref<engine::Button> btnEventMoney;
    engine::Ref<engine::Button> btnEventChooseCard;
    engine::Ref<engine::Button> btnContinue;
    engine::Ref<ChooseCardRewardPanel> chooseCardPanel;  // the reward panel made last

    // Pays 10 to 14 coins and removes the money button.
    void HandleMoney();
    // Opens a reward panel with the next three offers.
    void ShowChooseCard();
    // A reward card has been taken: no more offers.
    void CloseButton();
    // Back to the map.
    void HandleBtnContinue();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // Buttons die at the frame's end; a second click in the same frame must not pay or leave twice.
    bool moneyTaken_ = false;
    bool leaving_ = false;
};
