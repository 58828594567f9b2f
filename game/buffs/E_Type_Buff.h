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

#include "game/buffs/BuffNames.h"

enum class BuffCategory { TimeRount = 0, ValueLevel = 1 };

struct E_Type_Buff {
    struct Buff_TimeRount_Type {
        static constexpr BuffCategory Category = BuffCategory::TimeRount;

        static constexpr const char* buff_blood = BuffName::blood;
        static constexpr const char* buff_fragile = BuffName::fragile;
        static constexpr const char* buff_recover = BuffName::recover;
        static constexpr const char* buff_temporary_force = BuffName::temporary_force;
        static constexpr const char* buff_patience = BuffName::patience;
        static constexpr const char* buff_strong = BuffName::strong;
        static constexpr const char* buff_depressive = BuffName::depressive;
        static constexpr const char* buff_weak = BuffName::weak;
        static constexpr const char* buff_poisoning = BuffName::poisoning;
        static constexpr const char* buff_losecoins = BuffName::losecoins;
        static constexpr const char* buff_confreezing = BuffName::confreezing;
        static constexpr const char* buff_consolidate = BuffName::consolidate;
        static constexpr const char* buff_electricleakage = BuffName::electricleakage;
    };

    struct Buff_ValueLevel_Type {
        static constexpr BuffCategory Category = BuffCategory::ValueLevel;

        // Life steal keeps its older name in the data.
        static constexpr const char* buff_vampire = BuffName::sukblud;
        static constexpr const char* buff_shield = BuffName::shield;
        static constexpr const char* buff_power = BuffName::power;
        static constexpr const char* buff_thorns_of_retaliation = BuffName::thorns_of_retaliation;
        static constexpr const char* buff_sun = BuffName::sun;
        static constexpr const char* buff_moon = BuffName::moon;
        static constexpr const char* buff_charging = BuffName::charging;
        static constexpr const char* buff_prepare = BuffName::prepare;
        static constexpr const char* buff_burning = BuffName::burning;
        static constexpr const char* buff_bothloss = BuffName::bothloss;
        static constexpr const char* buff_bloodshield = BuffName::bloodshield;
        static constexpr const char* buff_blooddoctrine1 = BuffName::blooddoctrine1;
        static constexpr const char* buff_blooddoctrine2 = BuffName::blooddoctrine2;
        static constexpr const char* buff_blooddoctrine3 = BuffName::blooddoctrine3;
        static constexpr const char* buff_intentiontoflee = BuffName::intentiontoflee;
        static constexpr const char* buff_conbleeding = BuffName::conbleeding;
        static constexpr const char* buff_believe = BuffName::believe;
        static constexpr const char* buff_Callingbloodlight = BuffName::Callingbloodlight;
        static constexpr const char* buff_slowly = BuffName::slowly;
        static constexpr const char* buff_sporeinfection = BuffName::sporeinfection;
        static constexpr const char* buff_petrochemical = BuffName::petrochemical;
        static constexpr const char* buff_hallucinogenic = BuffName::hallucinogenic;
        static constexpr const char* buff_collect = BuffName::collect;
        static constexpr const char* buff_treasure = BuffName::treasure;
        static constexpr const char* buff_aging = BuffName::aging;
        static constexpr const char* buff_guidance = BuffName::guidance;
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
