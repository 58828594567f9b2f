#pragma once
// Starting a run afresh, and replaying a tape headless.
#include <cstdint>
#include <string>
#include <vector>

#include "game/replay/ShareCode.h"

// A fresh start of the program for a run: the services made anew, the quit flag down, the random
// source seeded, the seed name set (empty: the map draws one), and the run's tape deck started
// (replaying the tape, if one is given). The world is made after it.
void StartRunAfresh(int32_t rngSeed, const std::string& seedName, const RunTape* replay = nullptr);

struct Replayed {
    bool ended = false, won = false;
    std::string code;  // the replay's own share code
    std::vector<std::string> stateLines;
};
// Replays the tape from a fresh start, headless, until its run has ended and the tape is spent (or
// maxGameSeconds have passed).
Replayed ReplayHeadless(const RunTape& tape, double maxGameSeconds = 6 * 3600.0);
