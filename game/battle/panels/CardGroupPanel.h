#pragma once
// The deck view: one card object per template left in the draw pile, in the pile's order.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/framework/BasePanel.h"

namespace engine {
class Button;
}

class CardGroupPanel : public BasePanel {
public:
    std::vector<engine::Ref<engine::GameObject>> cards;
    engine::GameObject* father = nullptr;
    engine::Ref<engine::Button> btnQuit;
    engine::Ref<engine::GameObject> obj;  // the card object made last

    void UpdatePanel();
    // The battle is closing: the view goes with it.
    void HideThisPanel();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};
