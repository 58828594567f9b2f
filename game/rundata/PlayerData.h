#pragma once
// The player's values that outlive a battle. Changed through GameDataMgr, which plays the sounds and
// applies the bounds; the fields stay public for readers.
#include <string>

#include "game/rundata/OrderedDic.h"

struct PlayerData {
    int MaxHp = 80;
    // The player's health between battles, and the ceiling of its healing inside one.
    int InitialHp = 80;
    int Money = 1000;
    int Level = 1;
    OrderedDic<int> TreasureDic;  // kept for treasures; nothing fills it yet
    // Full template path ("Prefabs/Card/Normal/A_001") -> copies owned.
    OrderedDic<int> CardDic;
};
