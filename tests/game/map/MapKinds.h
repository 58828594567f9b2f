#pragma once
// The map scene's room kinds as the layout sees them, hand-made layouts for the passes, and a
// deterministic list of seed names for checks over many maps.
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/map/MapLayout.h"

namespace map_test {

// Slots 0 common, 1 hard, 2 shop, 3 adventure, 4 empty, 5 final, 6 hidden, as in the scene.
inline std::vector<MapLayout::Kind> Kinds() {
    return {{"Common", "Common"}, {"Hard", "Hard"}, {"Shore", "Shore"}, {"Adventure", "Adventure"},
            {"Empty", std::nullopt}, {"Boss", "Boss"}, {"SecretAdventure", "Secret"}};
}

// A layout of these floors, the top floor first, one letter a cell (C common, H hard, S shop,
// A adventure, . empty) and the final room below them all; cell (f, r) has the id 10 f + r. Floors
// of common rooms go on top up to six floors, since the move matrix's row stride is the number of
// floors and must not be below the six cells of a floor.
inline MapLayout Craft(int32_t seedId, std::vector<std::string> floorsFromTop) {
    while (floorsFromTop.size() < 5) floorsFromTop.insert(floorsFromTop.begin(), "CCCCCC");
    const int top = static_cast<int>(floorsFromTop.size()) + 1;
    MapLayout m(seedId, Kinds(), top, top * top);
    m.GenerateFloorNum(0, MapLayout::kRooms);
    m.GenerateRoom(0, 0, 5, seedId);
    const std::string letters = "CHSA.";
    for (int f = 1; f < top; ++f) {
        m.GenerateFloorNum(f, MapLayout::kRooms);
        const std::string& row = floorsFromTop[size_t(top - 1 - f)];
        for (int r = 0; r < MapLayout::kRooms; ++r)
            m.GenerateRoom(f, r, static_cast<int>(letters.find(row[size_t(r)])), 10 * f + r);
    }
    return m;
}

// Seed name number i: thirteen capitals and digits, the same on every run.
inline std::string SeedName(int i) {
    static const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    engine::SeededRandom source(i);
    std::string name;
    for (int k = 0; k < 13; ++k) name += alphabet[size_t(source.Next(36))];
    return name;
}

}  // namespace map_test
