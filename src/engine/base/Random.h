#pragma once

#include <cstdint>
#include <span>

#include "engine/base/Math.h"

namespace engine {

// xoshiro256** seeded through splitmix64, with our own range mapping, so that a seed gives the
// same sequence on every standard library.
class Rng {
  public:
    explicit Rng(uint64_t seed = 0x9E3779B97F4A7C15ull) { this->seed(seed); }
    void seed(uint64_t seed);

    // The draws are defined here so that hot loops (the draw simulation deals and draws hundreds
    // of times a round) inline them.
    uint64_t nextU64() {
        const uint64_t result = rotl(s_[1] * 5, 7) * 9;
        const uint64_t t = s_[1] << 17;
        s_[2] ^= s_[0];
        s_[3] ^= s_[1];
        s_[1] ^= s_[2];
        s_[0] ^= s_[3];
        s_[2] ^= t;
        s_[3] = rotl(s_[3], 45);
        return result;
    }
    uint32_t nextU32() { return static_cast<uint32_t>(nextU64() >> 32); }  // the high half
    double nextDouble() { return static_cast<double>(nextU64() >> 11) * 0x1.0p-53; }  // [0, 1)
    // [0, 1], both ends reachable (24-bit steps). Multiplying by the reciprocal rounds to the
    // same float as dividing for every one of the 2^24 steps, and is much quicker.
    float value() { return fractionOf(static_cast<uint32_t>(nextU64() >> 40)); }
    // The fraction value() gives for the 24-bit step `step`.
    static float fractionOf(uint32_t step) {
        constexpr double kPerStep = 1.0 / ((1 << 24) - 1);
        return static_cast<float>(static_cast<double>(step) * kPerStep);
    }

    // integers in [a, b); a when b <= a
    int range(int a, int b) {
        if (b <= a) return a;
        const auto span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
        return static_cast<int>(static_cast<int64_t>(a) + static_cast<int64_t>(below(span)));
    }
    // integers in [a, b]; a when b < a
    int rangeInclusive(int a, int b) {
        if (b < a) return a;
        const auto span = static_cast<uint64_t>(static_cast<int64_t>(b) - a) + 1;
        return static_cast<int>(static_cast<int64_t>(a) + static_cast<int64_t>(below(span)));
    }
    // out[i] = range(0, bounds[i]) for every i in turn: the same numbers and the same state
    // afterwards as one call each, made side by side in vector registers where they can. out
    // holds at least bounds.size() entries.
    void belowEach(std::span<const uint8_t> bounds, std::span<uint8_t> out);
    float range(float a, float b);  // reals between a and b, both ends included
    Vec2 insideUnitCircle();        // uniform over the disc of radius 1, edge included

  private:
    friend struct RngAhead;
    static constexpr uint64_t rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

    // Uniform in [0, n), n in 1 .. 2^32: Lemire's multiply-and-reject on 32-bit draws. The
    // rejection threshold, (2^32 - n) mod n, is below n, so it is only worked out when the low
    // half falls below n: the same results as always comparing, without a division per draw.
    uint64_t below(uint64_t n) {
        if (n > 0xFFFFFFFFull) return nextU32();  // n == 2^32: every 32-bit value is fine
        uint64_t m = static_cast<uint64_t>(nextU32()) * n;
        if ((m & 0xFFFFFFFFull) < n) {
            const uint64_t threshold = (0x1'0000'0000ull - n) % n;
            while ((m & 0xFFFFFFFFull) < threshold) m = static_cast<uint64_t>(nextU32()) * n;
        }
        return m >> 32;
    }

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
