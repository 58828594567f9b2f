/*
 * Generates PCG32 numbers and maps them to ranges. Random draws from one shared generator unless
 * an Extremes scope is alive, when it answers with a range's end and leaves the generator alone;
 * SeededRandom owns its generator and ignores these scopes. The scope state is plain globals,
 * without locking.
 */
#include "engine/core/Random.h"

namespace engine {

void Pcg32::Seed(uint64_t seed) {
    state_ = 0;
    // The increment must be odd for the generator to reach its full period.
    inc_ = (seed << 1u) | 1u;
    NextU32();
    state_ += seed ^ 0xda3e39cb94b95bdbULL;
    NextU32();
}

uint32_t Pcg32::NextU32() {
    uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + inc_;
    auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rot = static_cast<uint32_t>(old >> 59u);
    // The mask keeps the left shift at 0 when rot is 0; a shift by 32 would be undefined.
    return (xorshifted >> rot) | (xorshifted << ((-rot) & 31u));
}

uint32_t Pcg32::Below(uint32_t bound) {
    if (bound == 0) return 0;
    // Rejection keeps every value equally likely.
    uint32_t threshold = (-bound) % bound;
    // For bound 6 the threshold is 4: draws 0 to 3 are retried, leaving a count of values that 6
    // divides evenly.
    for (;;) {
        uint32_t r = NextU32();
        if (r >= threshold) return r % bound;
    }
}

namespace {
Pcg32& Shared() {
    static Pcg32 rng(0x9e3779b97f4a7c15ULL ^ static_cast<uint64_t>(reinterpret_cast<uintptr_t>(&rng)));
    return rng;
}
// 0: ordinary draws; 1: every draw at its lowest; 2: at its highest.
int extremes = 0;
int cosmeticScopes = 0;
long decisiveCount = 0;  // draws at an extreme outside a cosmetic scope

void CountDraw() {
    if (extremes != 0 && cosmeticScopes == 0) ++decisiveCount;
}
}  // namespace

// Keeping the previous mode lets scopes nest, provided they end in reverse order.
Random::Extremes::Extremes(End end) : previous_(extremes), startCount_(decisiveCount) {
    extremes = end == End::Lowest ? 1 : 2;
}
Random::Extremes::~Extremes() { extremes = previous_; }
int Random::Extremes::decisiveDraws() const { return static_cast<int>(decisiveCount - startCount_); }

Random::Cosmetic::Cosmetic() { ++cosmeticScopes; }
Random::Cosmetic::~Cosmetic() { --cosmeticScopes; }

int Random::Range(int minInclusive, int maxExclusive) {
    // An empty range takes no draw, so the sequence does not advance.
    if (maxExclusive <= minInclusive) return minInclusive;
    if (extremes != 0) {
        CountDraw();
        return extremes == 1 ? minInclusive : maxExclusive - 1;
    }
    // Widened first, as the span from a negative minimum can exceed an int.
    auto span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<int64_t>(Shared().Below(span)));
}

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * value();
}

float Random::value() {
    if (extremes != 0) {
        CountDraw();
        return extremes == 1 ? 0.0f : 1.0f;
    }
    // Dividing by 2^32 - 1 makes 1 itself reachable.
    return static_cast<float>(Shared().NextU32() / 4294967295.0);
}

void Random::InitState(int32_t seed) { Shared().Seed(static_cast<uint64_t>(static_cast<uint32_t>(seed))); }

SeededRandom::SeededRandom(int32_t seed) : rng_(static_cast<uint64_t>(static_cast<uint32_t>(seed))) {}

int SeededRandom::Next(int n) { return n <= 0 ? 0 : static_cast<int>(rng_.Below(static_cast<uint32_t>(n))); }

int SeededRandom::Next(int a, int b) {
    if (b <= a) return a;
    auto span = static_cast<uint32_t>(static_cast<int64_t>(b) - a);
    return static_cast<int>(a + static_cast<int64_t>(rng_.Below(span)));
}

}  // namespace engine
