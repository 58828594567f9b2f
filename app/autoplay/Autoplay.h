#pragma once
// One whole run played headless by the run player, from a fresh start of the program to the start
// menu again, and what it came to.
#include <cstdint>
#include <string>
#include <vector>

#include "app/autoplay/RunPlayer.h"

namespace autoplay {

struct RunRecord {
    std::string seedName;
    int32_t rngSeed = 0;
    RunResult result = RunResult::Running;
    bool ended = false;  // back at the start menu within the time bound
    int floor = 0, rooms = 0, rounds = 0;
    int health = 0, maxHealth = 0, money = 0, deck = 0;
    double gameSeconds = 0;
    std::string lastAction;
    std::vector<std::string> transcript;
    std::vector<std::string> errors;  // the run's error lines
    std::string shareCode;            // the run's share code, once it ended
    std::vector<std::string> stateLines;  // each round's state and the end, as the tape deck saw them

    // "won", "died" or "stuck".
    const char* ResultName() const;
    // The run's one line (wall time apart, which the caller adds).
    std::string Line() const;
};

// The random seed of run k of a batch seeded with n: n itself for the first, so each run's printed
// seed replays it alone.
int32_t RunSeed(int64_t n, int k);

// Plays a run on the random seed (and the seed name, if one is given), at most maxGameSeconds long.
RunRecord PlayRun(int32_t rngSeed, const std::string& seedName = {}, double maxGameSeconds = 6 * 3600.0);

}  // namespace autoplay
