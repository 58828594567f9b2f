#pragma once
// The cards that the game's code names itself, each written once: by short id, by the template path
// code makes them from, by class. Every other card is data. A test loads every path named here.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace CardName {

// The folder of the cards code makes by path (the deck's lookup tries more folders, by short id).
inline constexpr const char* kNormalFolder = "Prefabs/Card/Normal/";
inline std::string NormalTemplate(std::string_view id) { return kNormalFolder + std::string(id); }

inline constexpr const char* Stun = "U_003";           // B_002 and the boar push it into a queue
inline constexpr const char* Hallucination = "U_005";  // a hallucinogenic monster's unplayed cards
inline constexpr const char* Wail = "U_006";           // the fox spirit's haunting
inline constexpr const char* Frostbite = "U_007";
inline constexpr const char* Shock = "U_008";          // electric leakage, on every hit
inline constexpr const char* Parasite = "U_009";       // every third level of spore infection
inline constexpr const char* SunFang = "B_003";        // the fang stances swap each other in the hand
inline constexpr const char* MoonFang = "B_004";
inline constexpr const char* ShieldBreaker = "B_015";  // what the bot plays first against a thick shield
inline constexpr const char* RoomRecord = "B_026";     // recorded at a room's end, paid at the next battle
inline constexpr const char* Counter = "B_029_1";      // the counterattack a depressed target gives
inline constexpr const char* CounterTemplate = "Prefabs/Card/B_029_1";

// Omens that queue themselves when dealt.
inline constexpr std::array<const char*, 4> kSelfQueuingOmens{Stun, Frostbite, Shock, Parasite};
// The attack cards the discard pile's burst replays.
inline constexpr std::array<const char*, 16> kBurstAttacks{"A_001", "B_002", "B_006", "B_007", "B_011", "B_012",
                                                           "B_015", "B_016", "B_017", Counter, "B_023", "B_024",
                                                           "B_030", "B_033", "B_037", "B_038"};
// Attack cards whose ordinary-dispatch trace line reads "玩家使用的<id>生效", and those reading "玩家的<id>生效".
inline constexpr std::array<const char*, 2> kUsedTraceCards{"A_001", "B_002"};
inline constexpr std::array<const char*, 2> kTookEffectTraceCards{"B_015", "B_006"};

// The monster card class whose effect only the aim rule unlocks.
inline constexpr const char* kAimOnlyClass = "Card_Middle_M_H_104_002";
// The boss's spore strike, known to the multi-strike by its object's name.
inline constexpr const char* kSporeStrikeObject = "Card_Middle_M_B_102_001";

template <std::size_t N>
bool IsOneOf(const std::array<const char*, N>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace CardName
