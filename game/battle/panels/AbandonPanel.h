#pragma once
// The discard pile: counts every card used or discarded since the draw pile was last rebuilt, shows
// one card object per copy ("A_001_0", "A_001_1", "B_001_0"), and hands the counts to the burst of
// B_039. The battle screen creates it hidden at the battle's start so that it hears every discard.
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/framework/BasePanel.h"
#include "game/rundata/OrderedDic.h"

namespace engine {
class Button;
}

class AbandonPanel : public BasePanel {
public:
    std::vector<engine::Ref<engine::GameObject>> cards;
    engine::GameObject* father = nullptr;
    engine::Ref<engine::Button> btnQuit;
    OrderedDic<int> abandonedCardsData;  // in the order the cards first reached the pile
    float cardExecuteInterval = 0.5f;

    void OnCardAbandoned(const std::string& cardName);
    void OnClearAbandonedCards();
    void ClearAbandonedCardsData();
    // Shows one card object per counted copy.
    void UpdatePanel();
    void TriggerExecuteAllAtkCards();
    // The battle is closing: the characters come back and the pile goes with the battle.
    void HideThisPanel();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};
