/*
 * Resets the run's memory in an order that matters: old cards go first, then come the starting
 * values and cards, and the story begins last.
 */
#include "game/rundata/NewRun.h"

#include "game/rundata/GameDataMgr.h"

void BeginNewRun() {
    auto& data = GameDataMgr::GetInstance();
    data.CleanCardGroup();
    data.ClearPlayerData();
    data.SetMaxHp(80);
    data.SetInitialHp(80);
    data.SetMoney(100);
    data.AddCardToPlayer("A_001", 5);
    data.AddCardToPlayer("A_002", 4);
    data.AddCardToPlayer("B_001", 1);
    data.AddCardToPlayer("B_002", 1);
    data.AddCardToPlayer("B_003", 1);
    data.TestPrintPlayerData();
    // Begin empties the lists of gained cards, so starter cards recorded by listeners left from an
    // earlier run do not count as gains.
    data.runstory.Begin({data.GetInitialHp(), data.GetMaxHp()});
}
