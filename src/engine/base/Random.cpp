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

uint64_t systemSeed() {
    std::random_device device;
    return (static_cast<uint64_t>(device()) << 32) ^ device();
}

}  // namespace

void Rng::seed(uint64_t seed) {
    uint64_t state = seed;
    for (uint64_t& word : s_) word = splitmix64(state);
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
