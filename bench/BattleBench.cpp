// One battle round: six ticks with six cards queued and ten buffs on each side, played through the
// real clock, deck, cards and dispatchers.
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/resources/Resources.h"
#include "game/battle/CardManager.h"
#include "game/battle/GamePanel.h"
#include "game/battle/Main.h"
#include "game/battle/TimeManager.h"
#include "game/cards/BaseCard.h"
#include "game/combatants/Entity.h"
#include "game/framework/EventCenterMgr.h"
#include "game/rundata/GameDataMgr.h"
#include "support/HeadlessWorld.h"

namespace {

// Loads the battle scene once, gives both sides their health and buffs, then measures the same
// round again and again. Each iteration refills health and hands the card manager six fresh cards
// while the timer is paused, then confirms the plan and steps the world until the clock's planCard
// is true. Only that confirm and the stepping after it are timed.
const char* const kBuffs[] = {"buff_power",  "buff_shield", "buff_recover",  "buff_strong", "buff_thorns_of_retaliation",
                              "buff_believe", "buff_sun",   "buff_patience", "buff_fragile", "buff_weak"};

void BM_RoundOfSixTicks(benchmark::State& state) {
    engine::Random::InitState(11);
    auto& data = GameDataMgr::GetInstance();
    data.SetMaxHp(100000);
    data.SetInitialHp(100000);
    data.ClearPlayerData();
    data.AddCardToPlayer("A_001", 6);
    data.AddCardToPlayer("A_002", 6);
    testing_support::HeadlessWorld w;
    w.LoadScene("BattleHarness");
    w.Step(1);
    auto* enemy = engine::GameObject::FindWithTag("Enemy")->GetComponent<Entity>();
    auto* player = engine::GameObject::FindWithTag("Player")->GetComponent<Entity>();
    // The same 100000 that the loop refills, so both sides start every round from equal health.
    enemy->maxHealth = 100000;
    for (const char* buff : kBuffs) {
        player->AddOrIncreaseBuff(buff, 1);
        enemy->AddOrIncreaseBuff(buff, 1);
    }
    EventCenterMgr::GetInstance().EventTrigger("进入战斗");
    w.Step(2);
    auto* clock = TimeManager::Instance;
    auto* main = engine::GameObject::Find("Main")->GetComponent<Main>();
    // Both templates are loaded once out here; the loop only makes copies of them.
    auto attack = CardManager::Instance().LoadCardTemplate("A_001");
    auto guard = CardManager::Instance().LoadCardTemplate("A_002");

    for (auto _ : state) {
        state.PauseTiming();
        enemy->SetCurHealth(100000);
        player->SetCurHealth(100000);
        auto& deck = CardManager::Instance();
        for (int i = 0; i < 6; ++i) {
            // Even i takes the attack and odd i the guard, so the queue alternates A_001, A_002
            // and holds three of each.
            engine::GameObject* obj = engine::Instantiate(i % 2 ? guard : attack);
            obj->name = i % 2 ? "A_002" : "A_001";
            auto* card = obj->GetComponent<BaseCard>();
            card->isPlayer = card->isSelected = card->isReady = true;
            card->consume = 1;  // six cards fit the budget of six
            // Adds one power per card, 6 in all, which matches the total the six cards consume.
            clock->curPower += 1;
            deck.playerSelectedCards.push_back(card);
        }
        state.ResumeTiming();
        main->gamePanel->BtnConfirmClickEvent();
        w.RunUntil([&] { return clock->planCard; }, 10);
    }
    // Counts six items a round, so ten iterations report 60.
    state.SetItemsProcessed(state.iterations() * 6);
}
BENCHMARK(BM_RoundOfSixTicks)->Unit(benchmark::kMillisecond);

}  // namespace
