#pragma once
// The encounter data that the map scene holds for the room being entered: the common monster groups
// (CommonData), the monster templates by room kind, the order of the common groups and the kind of
// the room. MapManager is this data (the scene sets the groups and templates, its sequences and the
// rooms entered set the rest) and points Current at itself while it lives; a battle harness or a test
// without a map may point it at a record of its own. MonsterGenerateMgr only reads it.
#include <memory>
#include <string>
#include <vector>

#include "engine/resources/Template.h"

// One common monster group: the 1-based positions in `enemies` of its monsters, in fighting order.
struct CommonData {
    int roomIndex = 0;
    std::vector<int> enemyIndex;  // empty: the group has no list
    int gold = 0;
};

struct MapEncounterData {
    static inline MapEncounterData* Current = nullptr;  // null: no map (nor stand-in) in the scene
    static constexpr int maxMonsterId = 4;

    std::vector<CommonData> commonData;
    std::vector<std::shared_ptr<engine::Template>> enemies;      // common monsters
    std::vector<std::shared_ptr<engine::Template>> hardEnemies;  // 0..2 single, 3..5 a trio in order
    std::vector<std::shared_ptr<engine::Template>> bossEnemies;  // two bosses
    std::vector<std::string> monsters;                           // the order of common groups, as text
    int CurrentMonsterIndex = -1;
    int isCommonOrHard = 0;               // 0 common, 1 hard, 2 boss; set when a monster room is entered
    std::vector<int> hasShowHardEnemy;    // hard encounters already used in this cycle
};
