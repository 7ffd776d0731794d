#pragma once

#include "engine/base/Math.h"

namespace engine {

// The part of the window the canvas is drawn in: the largest rectangle of the reference aspect
// that fits, centred, with bars on the other sides. x, y are in window pixels from the top-left.
struct Letterbox {
    int x = 0, y = 0, w = 0, h = 0;

    static Letterbox fit(int windowWidth, int windowHeight, Vec2 reference);

    // A window pixel (top-left origin, y down) to a screen point as Input expects: pixels from
    // the canvas area's lower-left corner, y up. Points on the bars fall outside [0, w] x [0, h].
    Vec2 windowToScreen(Vec2 windowPixel) const;
    // The inverse: a screen point to window pixels.
    Vec2 screenToWindow(Vec2 screen) const;
};

}  // namespace engine
