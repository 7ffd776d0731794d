/*
 * Hashes a sprite name to 32 bits, takes hue, saturation and brightness from that one number and
 * turns them into opaque RGB.
 */
#include "engine/sdl/PlaceholderColor.h"

#include <cmath>
#include <cstdint>

namespace engine {

namespace {
uint32_t fnv1a(std::string_view s) {
    uint32_t h = 2166136261u;
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    // FNV's low bits mix poorly for short names that differ only at the end.
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    return h;
}

Color fromHsv(float hue, float s, float v) {
    float c = v * s;
    // hp counts sixths of the colour circle: hue 90 gives 1.5, so x is c / 2 and case 1 yields red
    // c / 2, green c.
    float hp = hue / 60.f;
    float x = c * (1 - std::fabs(std::fmod(hp, 2.f) - 1));
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(hp) % 6) {
        case 0:
            r = c, g = x;
            break;
        case 1:
            r = x, g = c;
            break;
        case 2:
            g = c, b = x;
            break;
        case 3:
            g = x, b = c;
            break;
        case 4:
            r = x, b = c;
            break;
        default:
            r = c, b = x;
            break;
    }
    // Lifts the three channels equally, so the largest ends at v.
    float m = v - c;
    return {r + m, g + m, b + m, 1};
}
}  // namespace

Color placeholderColor(std::string_view spriteName) {
    uint32_t h = fnv1a(spriteName);
    float hue = static_cast<float>(h % 360);
    float sat = 0.45f + static_cast<float>((h >> 9) % 4) * 0.1f;    // 0.45 .. 0.75
    float val = 0.65f + static_cast<float>((h >> 11) % 4) * 0.08f;  // 0.65 .. 0.89
    return fromHsv(hue, sat, val);
}

}  // namespace engine
