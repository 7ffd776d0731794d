/*
 * Holds the window size, display size and match in one static state and derives the mapping
 * between canvas units and pixels from it. Nothing is cached, so a new size or match counts from
 * the next conversion on.
 */
#include "engine/scene/Screen.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
struct ScreenState {
    int width = 960, height = 540;
    int displayWidth = 0, displayHeight = 0;  // 0: the window size
    bool fullScreen = false;
    float match = 0.5f;
};
ScreenState& state() {
    static ScreenState s;
    return s;
}
}  // namespace

int Screen::width() {
    return state().width;
}
int Screen::height() {
    return state().height;
}

void Screen::setSize(int width, int height) {
    state().width = std::max(width, 0);
    state().height = std::max(height, 0);
}

Resolution Screen::currentResolution() {
    const ScreenState& s = state();
    // Both sides must be positive; a display size with one side 0 falls back to the window size.
    if (s.displayWidth > 0 && s.displayHeight > 0) return {s.displayWidth, s.displayHeight};
    return {s.width, s.height};
}

void Screen::setCurrentResolution(int width, int height) {
    state().displayWidth = std::max(width, 0);
    state().displayHeight = std::max(height, 0);
}

void Screen::setResolution(int width, int height, bool fullScreen) {
    setSize(width, height);
    state().fullScreen = fullScreen;
}

bool Screen::fullScreen() {
    return state().fullScreen;
}

float Screen::matchWidthOrHeight() {
    return state().match;
}
void Screen::setMatchWidthOrHeight(float match) {
    state().match = std::clamp(match, 0.f, 1.f);
}

float Screen::scaleFactor() {
    const ScreenState& s = state();
    if (s.width <= 0 || s.height <= 0) return 1;  // minimised: keep the mapping invertible
    Vec2 ref = referenceResolution();
    float lw = std::log2(s.width / ref.x), lh = std::log2(s.height / ref.y);
    // Blending logarithms gives a weighted geometric mean. A 1920 x 540 window has ratios 2 and 1,
    // so logs 1 and 0; match 0.5 gives 2^0.5, about 1.41.
    return std::exp2(lerp(lw, lh, s.match));
}

Vec2 Screen::canvasSize() {
    float f = scaleFactor();
    return {state().width / f, state().height / f};
}

Vec2 Screen::worldToScreen(Vec2 world) {
    const ScreenState& s = state();
    return world * scaleFactor() + Vec2{s.width * 0.5f, s.height * 0.5f};
}

Vec2 Screen::screenToWorld(Vec2 screen) {
    const ScreenState& s = state();
    // Undoes worldToScreen() in reverse order: at 960 x 540, pixel (480, 270) becomes world (0,
    // 0).
    return (screen - Vec2{s.width * 0.5f, s.height * 0.5f}) / scaleFactor();
}

void Screen::reset() {
    // Also drops the display size and the full-screen flag.
    state() = ScreenState{};
}

}  // namespace engine
