/*
 * Fits a centred rectangle of the reference aspect into a window and converts points between
 * window pixels and pixels counted from that rectangle's lower-left corner.
 */
#include "engine/sdl/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace engine {

Letterbox Letterbox::fit(int windowWidth, int windowHeight, Vec2 reference) {
    Letterbox lb;
    if (windowWidth <= 0 || windowHeight <= 0 || reference.x <= 0 || reference.y <= 0) return lb;
    // The tighter side decides: a 1000x500 window with a 400x400 reference gives 1.25, so 500x500
    // at x = 250.
    float scale = std::min(windowWidth / reference.x, windowHeight / reference.y);
    lb.w = std::clamp(static_cast<int>(std::lround(reference.x * scale)), 1, windowWidth);
    lb.h = std::clamp(static_cast<int>(std::lround(reference.y * scale)), 1, windowHeight);
    lb.x = (windowWidth - lb.w) / 2;
    lb.y = (windowHeight - lb.h) / 2;
    return lb;
}

Vec2 Letterbox::windowToScreen(Vec2 p) const {
    return {p.x - static_cast<float>(x), static_cast<float>(y + h) - p.y};
}

Vec2 Letterbox::screenToWindow(Vec2 s) const {
    return {s.x + static_cast<float>(x), static_cast<float>(y + h) - s.y};
}

}  // namespace engine
