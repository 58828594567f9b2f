#pragma once
// The frame clock. The world writes it at the start of each frame from the host's frame length;
// game code reads it and may set timeScale.
#include <cstdint>

namespace engine {

struct Time {
    static inline float deltaTime = 0;          // scaled length of this frame (the fixed step inside FixedUpdate)
    static inline float unscaledDeltaTime = 0;
    static inline float time = 0;               // scaled seconds since the world began
    static inline float unscaledTime = 0;
    static inline double timeAsDouble = 0;
    static inline double unscaledTimeAsDouble = 0;
    static inline float fixedDeltaTime = 0.02f;
    static inline float timeScale = 1;
    static inline int64_t frameCount = 0;

    // The whole clock, for a world run for a moment inside another (World::Nested).
    struct State {
        float deltaTime, unscaledDeltaTime, time, unscaledTime;
        double timeAsDouble, unscaledTimeAsDouble;
        float fixedDeltaTime, timeScale;
        int64_t frameCount;
    };
    static State Save() {
        return {deltaTime, unscaledDeltaTime, time, unscaledTime, timeAsDouble, unscaledTimeAsDouble,
                fixedDeltaTime, timeScale, frameCount};
    }
    static void Restore(const State& s) {
        deltaTime = s.deltaTime;
        unscaledDeltaTime = s.unscaledDeltaTime;
        time = s.time;
        unscaledTime = s.unscaledTime;
        timeAsDouble = s.timeAsDouble;
        unscaledTimeAsDouble = s.unscaledTimeAsDouble;
        fixedDeltaTime = s.fixedDeltaTime;
        timeScale = s.timeScale;
        frameCount = s.frameCount;
    }

    static void Reset() {
        deltaTime = unscaledDeltaTime = time = unscaledTime = 0;
        timeAsDouble = unscaledTimeAsDouble = 0;
        fixedDeltaTime = 0.02f;
        timeScale = 1;
        frameCount = 0;
    }
};

}  // namespace engine
