/*
 * Gives each buff a compile-time constant whose value is the text key used by the catalogue, by
 * the stack rules and by the icon row. The values also end up in resource paths: the row loads
 * "Prefabs/Buff/" plus the name, so changing a value here moves the prefab and sprite it looks
 * for. The constants are plain character pointers, so == between two of them compares addresses;
 * compare through std::string or std::string_view instead.
 */
#pragma once
// Every buff name, written once (case-sensitive, byte for byte as the data knows them). Which of them
// stack by rounds and which by level is E_Type_Buff's table; icons and texts are the catalogue's.
//
//   entity.AddOrIncreaseBuff(BuffName::power, 2);

namespace BuffName {

inline constexpr const char* Callingbloodlight = "buff_Callingbloodlight";
// In the catalogue but in neither stack group, so GetBuffCategory throws for it; the same holds
// for fair, fastly, getcoins, heartbroken and switch_.
inline constexpr const char* Godstrike = "buff_Godstrike";
inline constexpr const char* aging = "buff_aging";
inline constexpr const char* believe = "buff_believe";
inline constexpr const char* blood = "buff_blood";
inline constexpr const char* blooddoctrine1 = "buff_blooddoctrine1";
inline constexpr const char* blooddoctrine2 = "buff_blooddoctrine2";
inline constexpr const char* blooddoctrine3 = "buff_blooddoctrine3";
inline constexpr const char* bloodshield = "buff_bloodshield";
inline constexpr const char* bothloss = "buff_bothloss";
inline constexpr const char* burning = "buff_burning";
inline constexpr const char* charging = "buff_charging";
inline constexpr const char* collect = "buff_collect";
inline constexpr const char* conbleeding = "buff_conbleeding";
inline constexpr const char* confreezing = "buff_confreezing";
inline constexpr const char* consolidate = "buff_consolidate";
inline constexpr const char* depressive = "buff_depressive";
inline constexpr const char* electricleakage = "buff_electricleakage";
inline constexpr const char* fair = "buff_fair";
inline constexpr const char* fastly = "buff_fastly";
inline constexpr const char* fragile = "buff_fragile";
inline constexpr const char* getcoins = "buff_getcoins";
inline constexpr const char* guidance = "buff_guidance";
inline constexpr const char* hallucinogenic = "buff_hallucinogenic";
inline constexpr const char* heartbroken = "buff_heartbroken";
inline constexpr const char* intentiontoflee = "buff_intentiontoflee";
inline constexpr const char* losecoins = "buff_losecoins";
inline constexpr const char* moon = "buff_moon";
inline constexpr const char* patience = "buff_patience";
inline constexpr const char* petrochemical = "buff_petrochemical";
inline constexpr const char* poisoning = "buff_poisoning";
inline constexpr const char* power = "buff_power";
inline constexpr const char* prepare = "buff_prepare";
inline constexpr const char* recover = "buff_recover";
inline constexpr const char* shield = "buff_shield";
inline constexpr const char* slowly = "buff_slowly";
inline constexpr const char* sporeinfection = "buff_sporeinfection";
inline constexpr const char* strong = "buff_strong";
// E_Type_Buff exposes this same value as buff_vampire, so both spellings reach one stack.
inline constexpr const char* sukblud = "buff_sukblud";
inline constexpr const char* sun = "buff_sun";
// The trailing underscore is only in the identifier, since switch is a C++ keyword; the value has
// none.
inline constexpr const char* switch_ = "buff_switch";
// The catalogue's icon for this name is spelled differently from the value, so its path must come
// from the table.
inline constexpr const char* temporary_force = "buff_temporary_force";
inline constexpr const char* thorns_of_retaliation = "buff_thorns_of_retaliation";
inline constexpr const char* treasure = "buff_treasure";
inline constexpr const char* weak = "buff_weak";

}  // namespace BuffName
