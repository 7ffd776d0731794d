#pragma once

#include <cstdint>

#include "engine/base/Math.h"

namespace engine {

// xoshiro256** seeded through splitmix64, with our own range mapping, so that a seed gives the
// same sequence on every standard library.
class Rng {
  public:
    explicit Rng(uint64_t seed = 0x9E3779B97F4A7C15ull) { this->seed(seed); }
    void seed(uint64_t seed);

    uint64_t nextU64();
    uint32_t nextU32();   // the high half of nextU64()
    double nextDouble();  // [0, 1)
    float value();        // [0, 1], both ends reachable (24-bit steps)

    int range(int a, int b);           // integers in [a, b); a when b <= a
    int rangeInclusive(int a, int b);  // integers in [a, b]; a when b < a
    float range(float a, float b);     // reals between a and b, both ends included
    Vec2 insideUnitCircle();           // uniform over the disc of radius 1, edge included

  private:
    uint64_t below(uint64_t n);  // uniform in [0, n), n in 1 .. 2^32

    uint64_t s_[4] = {};
};

// The game's shared generator; seeded from the system at start-up unless --seed sets it.
class Random {
  public:
    static Rng& global();
    static void seed(uint64_t seed);

    static int range(int a, int b) { return global().range(a, b); }
    static int rangeInclusive(int a, int b) { return global().rangeInclusive(a, b); }
    static float range(float a, float b) { return global().range(a, b); }
    static float value() { return global().value(); }  // [0, 1]
    static Vec2 insideUnitCircle() { return global().insideUnitCircle(); }
};

}  // namespace engine
