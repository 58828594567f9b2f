#pragma once
#include <array>

#include "game/rundata/OrderedDic.h"

// A treasure table that nothing fills yet; each index can be taken once per process.
struct TreasureData {
    static constexpr int Capacity = 300;

    std::array<int, Capacity> treasuregroup{};
    OrderedDic<int> dic;  // "treasure<index>" -> 1 once taken
};
