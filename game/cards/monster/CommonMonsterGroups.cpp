/*
 * Reads the monster rooms' encounter groups from JSON and copies them into the map's encounter
 * data. The registration exposes the four lists as template fields, and the CommonData codec below
 * decodes a group object key by key. FillEncounter then hands the loaded lists on.
 */
#include "game/cards/monster/CommonMonsterGroups.h"

#include <string>

#include "engine/resources/ComponentRegistry.h"

REGISTER_COMPONENT(CommonMonsterGroups, FIELD(enemies), FIELD(commonData), FIELD(hardEnemies), FIELD(bossEnemies))

namespace {

bool ReadIndices(const engine::Json& value, std::vector<int>& out, engine::FieldReader& reader) {
    if (!value.is_array()) return reader.Fail("expected a list of monster positions, " + engine::Got(value));
    // Sizing the list first replaces what it held, so an empty array gives an empty list.
    out.assign(value.size(), 0);
    for (size_t i = 0; i < value.size(); ++i) {
        reader.Enter(std::to_string(i));
        // A failure returns before Leave, so the reader is still inside the failing element.
        if (!engine::FieldCodec<int>::Read(value[i], out[i], reader)) return false;
        reader.Leave();
    }
    return true;
}

}  // namespace

bool engine::FieldCodec<CommonData>::Read(const Json& value, CommonData& out, FieldReader& reader) {
    if (!value.is_object()) return reader.Fail("expected a monster group { \"enemyIndex\": [...] }, " + Got(value));
    // Only keys that are present get written: a group without "gold" keeps the value out came in
    // with.
    for (const auto& [key, v] : value.items()) {
        reader.Enter(key);
        bool ok = false;
        if (key == "roomIndex") ok = FieldCodec<int>::Read(v, out.roomIndex, reader);
        else if (key == "enemyIndex") ok = ReadIndices(v, out.enemyIndex, reader);
        else if (key == "gold") ok = FieldCodec<int>::Read(v, out.gold, reader);
        else ok = reader.Fail("unknown key \"" + key + "\" (known: roomIndex, enemyIndex, gold)");
        if (!ok) return false;
        reader.Leave();
    }
    return true;
}

void CommonMonsterGroups::FillEncounter(MapEncounterData& data) const {
    // Groups and monsters are replaced together, even when empty, because enemyIndex counts
    // positions in enemies.
    data.enemies = enemies;
    data.commonData = commonData;
    if (!hardEnemies.empty()) data.hardEnemies = hardEnemies;
    if (!bossEnemies.empty()) data.bossEnemies = bossEnemies;
}
