#include "engine/base/Random.h"

#include <algorithm>
#include <random>

namespace engine {

namespace {

uint64_t splitmix64(uint64_t& state) {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

constexpr uint64_t rotl(uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

uint64_t systemSeed() {
    std::random_device device;
    return (static_cast<uint64_t>(device()) << 32) ^ device();
}

}  // namespace

void Rng::seed(uint64_t seed) {
    uint64_t state = seed;
    for (uint64_t& word : s_) word = splitmix64(state);
}

uint64_t Rng::nextU64() {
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

uint32_t Rng::nextU32() {
    return static_cast<uint32_t>(nextU64() >> 32);
}

double Rng::nextDouble() {
    return static_cast<double>(nextU64() >> 11) * 0x1.0p-53;
}

float Rng::value() {
    constexpr double kSteps = (1 << 24) - 1;
    return static_cast<float>(static_cast<double>(nextU64() >> 40) / kSteps);
}

// Lemire's multiply-and-reject on 32-bit draws: unbiased and usually a single draw.
uint64_t Rng::below(uint64_t n) {
    if (n > 0xFFFFFFFFull) return nextU32();  // n == 2^32: every 32-bit value is fine
    const uint64_t threshold = (0x1'0000'0000ull - n) % n;
    for (;;) {
        const uint64_t m = static_cast<uint64_t>(nextU32()) * n;
        if ((m & 0xFFFFFFFFull) >= threshold) return m >> 32;
    }
}

int Rng::range(int a, int b) {
    if (b <= a) return a;
    const auto span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
    return static_cast<int>(static_cast<int64_t>(a) + static_cast<int64_t>(below(span)));
}

int Rng::rangeInclusive(int a, int b) {
    if (b < a) return a;
    const auto span = static_cast<uint64_t>(static_cast<int64_t>(b) - a) + 1;
    return static_cast<int>(static_cast<int64_t>(a) + static_cast<int64_t>(below(span)));
}

float Rng::range(float a, float b) {
    // Weighted form: exact at both ends and free of overflow for far-apart bounds.
    const double u = value();
    const auto r = static_cast<float>(a * (1.0 - u) + b * u);
    return std::clamp(r, std::min(a, b), std::max(a, b));
}

Vec2 Rng::insideUnitCircle() {
    for (;;) {
        const Vec2 p{range(-1.f, 1.f), range(-1.f, 1.f)};
        if (p.x * p.x + p.y * p.y <= 1.f) return p;
    }
}

Rng& Random::global() {
    static Rng rng(systemSeed());
    return rng;
}

void Random::seed(uint64_t seed) {
    global().seed(seed);
}

}  // namespace engine
