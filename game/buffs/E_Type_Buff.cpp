/*
 * Sorts buff names into round stacks and level stacks. Two fixed name lists feed one hash map on
 * the first lookup, and both category queries read that map; they differ only in how they report a
 * name that is in neither list.
 */
#include "game/buffs/E_Type_Buff.h"

#include <stdexcept>
#include <string_view>
#include <unordered_map>

namespace {
using R = E_Type_Buff::Buff_TimeRount_Type;
using L = E_Type_Buff::Buff_ValueLevel_Type;

// The string_view keys point at string literals, which live for the whole program, so the map owns
// no text. Round names go in first, and emplace would keep that category if a name were listed
// twice.
const std::unordered_map<std::string_view, BuffCategory>& CategoryByName() {
    static const auto table = [] {
        std::unordered_map<std::string_view, BuffCategory> t;
        for (const char* name : E_Type_Buff::TimeRountNames()) t.emplace(name, R::Category);
        for (const char* name : E_Type_Buff::ValueLevelNames()) t.emplace(name, L::Category);
        return t;
    }();
    return table;
}
}  // namespace

// The array size must match the list: extra names fail to compile, but missing ones leave null
// pointers at the end, which CategoryByName would turn into string_view keys.
const std::array<const char*, 13>& E_Type_Buff::TimeRountNames() {
    static constexpr std::array<const char*, 13> names{
        R::buff_blood,     R::buff_fragile,    R::buff_recover,   R::buff_temporary_force, R::buff_patience,
        R::buff_strong,    R::buff_depressive, R::buff_weak,      R::buff_poisoning,       R::buff_losecoins,
        R::buff_confreezing, R::buff_consolidate, R::buff_electricleakage,
    };
    return names;
}

const std::array<const char*, 26>& E_Type_Buff::ValueLevelNames() {
    static constexpr std::array<const char*, 26> names{
        L::buff_vampire,         L::buff_shield,          L::buff_power,          L::buff_thorns_of_retaliation,
        L::buff_sun,             L::buff_moon,            L::buff_charging,       L::buff_prepare,
        L::buff_burning,         L::buff_bothloss,        L::buff_bloodshield,    L::buff_blooddoctrine1,
        L::buff_blooddoctrine2,  L::buff_blooddoctrine3,  L::buff_intentiontoflee, L::buff_conbleeding,
        L::buff_believe,         L::buff_Callingbloodlight, L::buff_slowly,       L::buff_sporeinfection,
        L::buff_petrochemical,   L::buff_hallucinogenic,  L::buff_collect,        L::buff_treasure,
        L::buff_aging,           L::buff_guidance,
    };
    return names;
}

std::optional<BuffCategory> E_Type_Buff::TryGetBuffCategory(const std::string& name) {
    const auto& table = CategoryByName();
    auto it = table.find(name);
    if (it == table.end()) return std::nullopt;
    return it->second;
}

// Use this where an unknown name is a programming error; the row calls TryGetBuffCategory and
// skips such names.
BuffCategory E_Type_Buff::GetBuffCategory(const std::string& name) {
    if (auto category = TryGetBuffCategory(name)) return *category;
    throw std::invalid_argument("Unknown buff: " + name);
}
