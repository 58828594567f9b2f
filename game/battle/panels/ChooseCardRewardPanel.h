#pragma once
// The card reward: three cards taken from the run's ring of offered cards. A click on one takes it
// (the hand's click rules, while the fight is over) and raises "选择卡完毕", which closes every open
// reward panel; the skip button closes this one and leaves the offer button of the end-of-battle panel.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/framework/BasePanel.h"

namespace engine {
class Button;
}

class ChooseCardRewardPanel : public BasePanel {
public:
    engine::Ref<engine::Button> btnContinue;  // skip
    engine::GameObject* father = nullptr;
    engine::Ref<engine::GameObject> obj;  // the card object made last
    std::vector<engine::Ref<engine::GameObject>> cards;

    // Shows the next three offers of the ring; an offer without a template is left out.
    void ShowCards();
    void ClosePanel();

    // The template name of an offered path: the part after its last "/", without a "(Clone)" ending.
    static std::string OfferedCardName(const std::string& offeredPath);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};
