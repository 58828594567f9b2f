#pragma once
// Every buff name the stack rules know, grouped by how it stacks.
//
//   entity.AddOrIncreaseBuff(E_Type_Buff::Buff_ValueLevel_Type::buff_power, 2);
//   if (E_Type_Buff::GetBuffCategory(name) == BuffCategory::TimeRount) ...
//
// Round stacks live a number of battle rounds on a behaviour object; level stacks are a level in the
// combatant's buff dictionary. The catalogue (BuffCatalog) also knows a few names that are in neither
// group: they have an icon and a text and nothing else.
#include <array>
#include <optional>
#include <string>

enum class BuffCategory { TimeRount = 0, ValueLevel = 1 };

struct E_Type_Buff {
    struct Buff_TimeRount_Type {
        static constexpr BuffCategory Category = BuffCategory::TimeRount;

        static constexpr const char* buff_blood = "buff_blood";
        static constexpr const char* buff_fragile = "buff_fragile";
        static constexpr const char* buff_recover = "buff_recover";
        static constexpr const char* buff_temporary_force = "buff_temporary_force";
        static constexpr const char* buff_patience = "buff_patience";
        static constexpr const char* buff_strong = "buff_strong";
        static constexpr const char* buff_depressive = "buff_depressive";
        static constexpr const char* buff_weak = "buff_weak";
        static constexpr const char* buff_poisoning = "buff_poisoning";
        static constexpr const char* buff_losecoins = "buff_losecoins";
        static constexpr const char* buff_confreezing = "buff_confreezing";
        static constexpr const char* buff_consolidate = "buff_consolidate";
        static constexpr const char* buff_electricleakage = "buff_electricleakage";
    };

    struct Buff_ValueLevel_Type {
        static constexpr BuffCategory Category = BuffCategory::ValueLevel;

        // Life steal keeps its older name in the data.
        static constexpr const char* buff_vampire = "buff_sukblud";
        static constexpr const char* buff_shield = "buff_shield";
        static constexpr const char* buff_power = "buff_power";
        static constexpr const char* buff_thorns_of_retaliation = "buff_thorns_of_retaliation";
        static constexpr const char* buff_sun = "buff_sun";
        static constexpr const char* buff_moon = "buff_moon";
        static constexpr const char* buff_charging = "buff_charging";
        static constexpr const char* buff_prepare = "buff_prepare";
        static constexpr const char* buff_burning = "buff_burning";
        static constexpr const char* buff_bothloss = "buff_bothloss";
        static constexpr const char* buff_bloodshield = "buff_bloodshield";
        static constexpr const char* buff_blooddoctrine1 = "buff_blooddoctrine1";
        static constexpr const char* buff_blooddoctrine2 = "buff_blooddoctrine2";
        static constexpr const char* buff_blooddoctrine3 = "buff_blooddoctrine3";
        static constexpr const char* buff_intentiontoflee = "buff_intentiontoflee";
        static constexpr const char* buff_conbleeding = "buff_conbleeding";
        static constexpr const char* buff_believe = "buff_believe";
        static constexpr const char* buff_Callingbloodlight = "buff_Callingbloodlight";
        static constexpr const char* buff_slowly = "buff_slowly";
        static constexpr const char* buff_sporeinfection = "buff_sporeinfection";
        static constexpr const char* buff_petrochemical = "buff_petrochemical";
        static constexpr const char* buff_hallucinogenic = "buff_hallucinogenic";
        static constexpr const char* buff_collect = "buff_collect";
        static constexpr const char* buff_treasure = "buff_treasure";
        static constexpr const char* buff_aging = "buff_aging";
        static constexpr const char* buff_guidance = "buff_guidance";
    };

    // The 13 round-stack names and the 26 level-stack names, in the order declared above.
    static const std::array<const char*, 13>& TimeRountNames();
    static const std::array<const char*, 26>& ValueLevelNames();

    // Throws std::invalid_argument("Unknown buff: " + name) for a name in neither group, the
    // catalogue-only names included. Names are case-sensitive.
    static BuffCategory GetBuffCategory(const std::string& name);
    // The same lookup for callers that must not throw: none for a name in neither group.
    static std::optional<BuffCategory> TryGetBuffCategory(const std::string& name);
};
