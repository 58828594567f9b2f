#pragma once
// Drives a world without a window: frames of a fixed length, as fast as the machine goes.
#include <cstdint>
#include <functional>

namespace engine {

class World;

struct HeadlessHost {
    double frameSeconds = 1.0 / 60.0;
    double maxSeconds = -1;  // < 0: until the game quits
    // Called after every frame (a bot's turn to act); false stops the run there.
    std::function<bool()> afterFrame;
    // Steps the world until the game quits or maxSeconds of game-clock time have passed; returns the
    // frames stepped.
    int64_t Run(World& world) const;
};

}  // namespace engine
