#pragma once
// The monsters that the game's code names itself, each written once. A monster's object is created as
// "<template>(Clone)" and renamed to the template's name by the room's spawner right after.
#include <array>
#include <utility>
#include <vector>

#include "game/buffs/BuffNames.h"

namespace MonsterName {

inline constexpr const char* CoinCollector = "M_N_5";  // gives back the coins it collected when it dies
inline constexpr const char* Grower = "M_H_4";         // grows when the player lost nothing in a round

// The buffs a monster starts with, by the name its object is created with.
struct StartingBuffs {
    const char* objectName;
    std::vector<std::pair<const char*, int>> buffs;
};
inline const std::vector<StartingBuffs>& StartingBuffTable() {
    static const std::vector<StartingBuffs> table = {
        {"M_N_4(Clone)", {{BuffName::hallucinogenic, 1}}},
        {"M_N_5(Clone)", {{BuffName::collect, 1}}},
        {"M_N_6(Clone)", {{BuffName::petrochemical, 3}}},
        {"M_H_3(Clone)", {{BuffName::thorns_of_retaliation, 2}}},
        {"M_H_4(Clone)", {{BuffName::guidance, 1}, {BuffName::fragile, 99}}},
        {"M_N_8(Clone)", {{BuffName::losecoins, 99}, {BuffName::treasure, 1}}},
        {"M_B_1(Clone)", {{BuffName::aging, 1}}},
        {"M_B_2(Clone)", {{BuffName::aging, 1}}},  // her age wears her down through her stone skin
    };
    return table;
}

}  // namespace MonsterName
