/*
 * Carries out the operations an adventure option can name, nearly all by forwarding to the run
 * store. The gambles and the hot spring are built from the same money and health calls, and both
 * gambles draw from Roll but compare it in opposite directions.
 */
#include "game/map/AdventureEventChangeValue.h"

#include <climits>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "game/framework/UIManager.h"
#include "game/menus/DeleteCardsPanel.h"
#include "game/rundata/GameDataMgr.h"

namespace {
GameDataMgr& Run() { return GameDataMgr::GetInstance(); }
}  // namespace

void AdventureEventChangeValue::SetMaxHp(int value) { Run().SetMaxHp(value); }
void AdventureEventChangeValue::SetInitialHp(int value) { Run().SetInitialHp(value); }
void AdventureEventChangeValue::AddMaxHp(int value) { Run().AddMaxHp(value); }
void AdventureEventChangeValue::AddInitialHp(int value) { Run().AddInitialHp(value); }
void AdventureEventChangeValue::ReduceMaxHp(int value) { Run().ReduceMaxHp(value); }
void AdventureEventChangeValue::ReduceInitialHp(int value) { Run().ReduceInitialHp(value); }
void AdventureEventChangeValue::SetMoney(int value) { Run().SetMoney(value); }
void AdventureEventChangeValue::ReduceMoney(int value) { Run().ReduceMoney(value); }
void AdventureEventChangeValue::AddLevel() { Run().AddLevel(); }

// The gambles and the hot spring pay through here too, so their gains are logged as well.
void AdventureEventChangeValue::AddMoney(int value) {
    Run().AddMoney(value);
    engine::Debug::Log("Add Money: " + std::to_string(value));
}

float AdventureEventChangeValue::Roll() {
    // One draw from the shared source seeds a throwaway generator, so a roll advances the shared
    // sequence by that draw only.
    engine::SeededRandom fresh(engine::Random::Range(INT_MIN, INT_MAX));
    return static_cast<float>(fresh.NextDouble() * 100);
}

// With probability 30 a roll of 45 pays and a roll of 30 does not; at 100 it never pays.
void AdventureEventChangeValue::ProduceWinOrLose(float probability) {
    if (Roll() > probability) AddMoney(200);
}

void AdventureEventChangeValue::TakeHotSpring(int value) {
    AddMoney(value);
    // Integer division: a maximum of 75 heals 37.
    Run().AddInitialHp(Run().GetMaxHp() / 2);
}

// The reverse of ProduceWinOrLose: with probability 30 a roll of 30 pays and a roll of 45 does
// not.
void AdventureEventChangeValue::TakeSmoke(float probability) {
    if (Roll() <= probability) AddMoney(100);
}

void AdventureEventChangeValue::ShowDeletePanel() {
    // No callback is passed, as nothing here needs the panel once it is shown.
    UIManager::GetInstance().ShowPanel<DeleteCardsPanelOther>("DeleteCardsPanelOther", E_UI_Layer::Mid);
}
