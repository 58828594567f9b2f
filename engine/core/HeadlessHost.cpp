/*
 * Loops over world steps, testing for quit and the time limit before each frame.
 */
#include "engine/core/HeadlessHost.h"

#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

int64_t HeadlessHost::Run(World& world) const {
    int64_t frames = 0;
    while (!Application::quitRequested()) {
        // The 1e-9 absorbs rounding in the clock's sum, which could otherwise cost an extra frame.
        if (maxSeconds >= 0 && Time::unscaledTimeAsDouble + 1e-9 >= maxSeconds) break;
        world.Step(frameSeconds);
        ++frames;
        if (afterFrame && !afterFrame()) break;
    }
    return frames;
}

}  // namespace engine
