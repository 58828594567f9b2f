#pragma once
// What the coming round will do, learnt by playing it ahead of time: the round clock, the cards, the
// damage pipeline, the buffs and the same-tick rules, all the game's own code, run on copies of the two
// combatants and of both queues in a world of their own, which is thrown away afterwards. The battle
// itself is left as it was: no log line, sound, event, floating number or random draw of its own is
// spent, and nothing is left behind.
//
// Chance is played out twice, once with every draw at its lowest and once at its highest, so a faith
// save or a strike of 1 to 3 shows as a range.
#include <array>
#include <string>
#include <vector>

#include "game/battle/HandleDuelManager.h"
#include "game/cards/BaseCard.h"

// A number that chance may move: the lowest and the highest the look ahead saw.
struct ForecastRange {
    int low = 0;
    int high = 0;
    bool Fixed() const { return low == high; }
    bool Zero() const { return low == 0 && high == 0; }
    bool operator==(const ForecastRange&) const = default;
};

// What one card does when it acts, as changes of health and shield on its own side and on the other.
struct ForecastEffect {
    ForecastRange selfHealth, selfShield, foeHealth, foeShield;
    bool operator==(const ForecastEffect&) const = default;
};

struct ForecastCard {
    std::string cardName;     // the short id
    std::string displayName;  // the name on its face
    bool isPlayer = false;
    E_Type_Card kind = E_Type_Card::atkCard;
    int consume = 0;
    int tick = 0;  // 1..6: the tick whose payment finishes it; 0: it does not finish this round
    ForecastEffect effect;
};

// Health and shield of both sides, or changes of them.
struct ForecastSides {
    ForecastRange playerHealth, playerShield, monsterHealth, monsterShield;
    bool Zero() const { return playerHealth.Zero() && playerShield.Zero() && monsterHealth.Zero() && monsterShield.Zero(); }
};

struct ForecastClash {
    int tick = 0;
    ClashRule rule = ClashRule::equalCost;
};

struct RoundForecast {
    bool valid = false;    // a battle was there to look at
    int firstTick = 1;     // a round halted by a monster's death resumes at a later tick
    std::vector<ForecastCard> cards;  // the player's queue, then the monster's, front first
    std::vector<ForecastClash> clashes;
    bool chance = false;   // the two ends of chance differ somewhere
    int playerFalls = 0;   // the tick at which the player's health reaches 0 (0: it does not)
    int monsterFalls = 0;  // the same for the monster
    // What the round-bound buffs (bleeding, poison, recovery, the first tick's stone skin) do at the
    // start of each tick, by tick (index 1..6).
    std::array<ForecastSides, 7> buffs{};
    // The two sides at the end of the round's ticks.
    ForecastSides end;

    // The cards that finish on a tick, the player's first.
    std::vector<const ForecastCard*> CardsAt(int tick) const;
    const ForecastClash* ClashAt(int tick) const;
};

class RoundTimeline {
public:
    // The coming round (or the rest of a halted one) of the battle in the current world, as it stands
    // now; not valid without the round clock, the player and a monster.
    static RoundForecast Predict();
};
