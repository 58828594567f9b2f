// The round's look ahead: the battle screen of the harness against a common group, the player's queue
// of three cards and the monster's of two or three, played ahead twice (both ends of chance) in a
// world of its own. It runs on every change during planning.
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/battle/BattleHarness.h"
#include "game/battle/CardManager.h"
#include "game/battle/RoundTimeline.h"
#include "game/battle/TimeManager.h"
#include "game/cards/BaseCard.h"
#include "game/framework/EventCenterMgr.h"
#include "game/framework/FreshStart.h"
#include "support/HeadlessWorld.h"

namespace {

void BM_RoundLookAhead(benchmark::State& state) {
    StartServicesAfresh();
    engine::Random::InitState(5);
    {
        testing_support::HeadlessWorld w;
        w.LoadScene("BattleHarness");
        w.Step(1);
        engine::GameObject::Find("BattleHarness")->GetComponent<BattleHarness>()->OpenBattle(1);
        w.Play(1.5);
        TimeManager* clock = TimeManager::Instance;
        auto& deck = CardManager::Instance();
        // Three hand cards into the queue, as the taps do.
        for (int i = 0; i < 3 && !deck.GetCards().empty(); ++i) {
            BaseCard* card = deck.GetCards().front().get();
            card->isSelected = card->isReady = true;
            clock->curPower += card->consume;
            deck.playerSelectedCards.push_back(card);
            w.Step(1);
        }
        size_t cards = 0;
        for (auto _ : state) {
            RoundForecast forecast = RoundTimeline::Predict();
            cards = forecast.cards.size();
            benchmark::DoNotOptimize(forecast);
        }
        state.counters["cards"] = static_cast<double>(cards);
    }
    StartServicesAfresh();
}
BENCHMARK(BM_RoundLookAhead)->Unit(benchmark::kMicrosecond);

}  // namespace
