#pragma once
// The adventure data that the map scene holds: the run's order of events ("001" ... "009", a
// permutation drawn from the seed), the cursor of the next one, and the event templates (event n at
// position n - 1). MapManager is this data (the scene lists the templates, the seed draws the order)
// and points Current at itself while it lives; a harness or a test without a map may point it at a
// record of its own. AdventureRoom reads it and steps the cursor.
#include <memory>
#include <string>
#include <vector>

#include "engine/resources/Template.h"

struct MapAdventureData {
    static inline MapAdventureData* Current = nullptr;  // null: no map (nor stand-in) in the scene

    std::vector<std::string> adventureIds;
    int CurrentAdventureIndex = -1;
    std::vector<std::shared_ptr<engine::Template>> adventureData;
};
