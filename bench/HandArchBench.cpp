// One fixed step of the hand's arch with ten cards: shedding the hand list and laying the cards out.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/AdaptiveCardBridgeLayout.h"
#include "game/battle/CardManager.h"
#include "game/cards/BaseCard.h"
#include "support/HeadlessWorld.h"

namespace {

// Stands in for a real card in the hand, with the start-up and per-frame work emptied out so that
// only its place in the list and its transform matter. The benchmark fills the card manager's hand
// with ten of these and calls the layout directly, without stepping the world.
class ArchBenchCard : public BaseCard {
protected:
    void Awake() override {}
    void Start() override {}
    void Update() override {}
};

void BM_HandArchFixedStepTenCards(benchmark::State& state) {
    CardManager::ResetInstance();
    testing_support::HeadlessWorld w;
    auto* area = engine::GameObject::Create("CardContainer");
    area->AddComponent<engine::RectTransform>();
    auto* layout = engine::GameObject::Create("GamePanel")->AddComponent<AdaptiveCardBridgeLayout>();
    layout->HandCardArea = area;
    layout->maxCardSpacing = layout->maxMaxCardSpacing;
    // A reference to the manager's own list; pushing into a copy would leave its hand empty.
    auto& hand = CardManager::Instance().playerOwnedCards;
    for (int i = 0; i < 10; ++i) {
        auto* go = engine::GameObject::Create("C" + std::to_string(i), area->transform());
        go->AddComponent<engine::RectTransform>();
        hand.push_back(go->AddComponent<ArchBenchCard>());
    }
    for (auto _ : state) {
        layout->ArrangeCards();
        benchmark::DoNotOptimize(hand.data());
    }
    // The manager outlives this world, so it is reset while the cards still exist and keeps no
    // pointers to destroyed ones.
    CardManager::ResetInstance();
}
BENCHMARK(BM_HandArchFixedStepTenCards);

}  // namespace
