#pragma once
// Random numbers. Random is the shared uniform source of gameplay draws (tests may seed it);
// SeededRandom is a deterministic generator for sequences that must repeat from a seed. Both use
// our own PCG32 so draws are the same on every platform and library.
#include <cstdint>

namespace engine {

class Pcg32 {
public:
    explicit Pcg32(uint64_t seed = 0x853c49e6748fea9bULL) { Seed(seed); }
    void Seed(uint64_t seed);
    uint32_t NextU32();
    // Uniform in [0, bound); 0 when bound is 0.
    uint32_t Below(uint32_t bound);
    // Uniform in [0, 1).
    double NextDouble() { return NextU32() * (1.0 / 4294967296.0); }

private:
    uint64_t state_ = 0;
    uint64_t inc_ = 0;
};

class Random {
public:
    // Integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    // Float in [0, 1].
    static float value();
    static void InitState(int32_t seed);

    // While one lives, every draw of the shared source gives the lowest (or the highest) value of its
    // range and the source itself is left untouched: a dry run of game code learns the extremes of
    // what chance could do, and the game's own sequence of draws goes on as if nothing was drawn.
    enum class End { Lowest, Highest };
    class Extremes {
    public:
        explicit Extremes(End end);
        ~Extremes();
        Extremes(const Extremes&) = delete;
        Extremes& operator=(const Extremes&) = delete;
        // The draws taken meanwhile, other than cosmetic ones: none means chance decided nothing.
        int decisiveDraws() const;

    private:
        int previous_;
        long startCount_;
    };
    // Draws that only change how something looks (a shake's path, a number's drift) are taken inside
    // one of these; the values drawn are the same, they are only not counted as deciding anything.
    class Cosmetic {
    public:
        Cosmetic();
        ~Cosmetic();
        Cosmetic(const Cosmetic&) = delete;
        Cosmetic& operator=(const Cosmetic&) = delete;
    };
};

class SeededRandom {
public:
    explicit SeededRandom(int32_t seed);
    // Integer in [0, n); 0 when n <= 0.
    int Next(int n);
    // Integer in [a, b); a when b <= a.
    int Next(int a, int b);
    double NextDouble() { return rng_.NextDouble(); }

private:
    Pcg32 rng_;
};

}  // namespace engine
