#pragma once
// The monster rooms' encounters as authored content ("Prefabs/Monster/CommonMonsterGroups"): the
// common monster templates in the order the groups count them (1-based) and one CommonData per group
// with its monsters in fighting order; the hard encounters (slots 0-2 a hard monster alone, 3-5 the
// trio fought in that order) and the two bosses. The map scene copies them into its encounter data.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/resources/FieldCodec.h"
#include "engine/resources/Template.h"
#include "game/map/MapEncounterData.h"

class CommonMonsterGroups : public engine::Behaviour {
public:
    std::vector<std::shared_ptr<engine::Template>> enemies;
    std::vector<CommonData> commonData;
    std::vector<std::shared_ptr<engine::Template>> hardEnemies;
    std::vector<std::shared_ptr<engine::Template>> bossEnemies;

    // Puts the groups and the monsters into the encounter data (the hard and boss lists only when the
    // asset has them); the rest of it stays as it was.
    void FillEncounter(MapEncounterData& data) const;
};

namespace engine {
// A group in a template: { "roomIndex": 1, "enemyIndex": [1, 2], "gold": 0 }.
template <>
struct FieldCodec<CommonData> : PlainCodec<CommonData> {
    static bool Read(const Json& value, CommonData& out, FieldReader& reader);
};
}  // namespace engine
