#pragma once
#include <array>

#include "game/rundata/OrderedDic.h"

// The monster-room numbers map generation appends, one per adventure slot of a run.
struct MonsterData {
    static constexpr int Capacity = 300;

    std::array<int, Capacity> MonsterRoom{};
    OrderedDic<int> dic;  // "MonsterRoom<index>" -> how often that index was read
};
