#pragma once
// The play queue on screen: a vertical stack in the ready area, the front card at the bottom, on top,
// at full size and opacity, the waiting cards above it, faded. Every refresh pops the stack in anew.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class CardQueueManager : public engine::Behaviour {
public:
    float cardSpacing = 70;   // vertical step between queued cards
    float cardScale = 1;      // size of the waiting cards
    float cardAlpha = 0.7f;   // opacity of the waiting cards
    float visibleHeight = 200;
    engine::GameObject* cardReadyStackArea = nullptr;
    std::vector<engine::Ref<engine::GameObject>> cardQueue;  // what the last refresh showed, front first

    void UpdateQueueDisplay();

protected:
    void Awake() override;
    void OnDestroy() override;
};
