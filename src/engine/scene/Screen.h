#pragma once

#include "engine/base/Math.h"

namespace engine {

struct Resolution {
    int width = 0;
    int height = 0;
    bool operator==(const Resolution&) const = default;
};

// The screen (window) in pixels and how the user interface maps onto it. World space is in
// canvas units: the interface is authored for a 960 x 540 landscape reference and scaled to the
// screen by one factor, blending the width and height ratios (logarithmically) by
// matchWidthOrHeight. World (0,0) is the screen centre; screen points are pixels from the
// lower-left corner with y up.
class Screen {
  public:
    static int width();
    static int height();
    // The backend sets the window size; tests may set any size (default 960 x 540).
    static void setSize(int width, int height);

    // The display's own resolution, whatever the game renders at (the window size unless a
    // backend or test says otherwise).
    static Resolution currentResolution();
    static void setCurrentResolution(int width, int height);
    // Renders at width x height from now on (a phone scales the picture up to its display).
    static void setResolution(int width, int height, bool fullScreen);
    static bool fullScreen();

    static constexpr Vec2 referenceResolution() { return {960, 540}; }
    // 0 scales by the width ratio, 1 by the height ratio (default 0.5).
    static float matchWidthOrHeight();
    static void setMatchWidthOrHeight(float match);

    // Pixels per canvas unit.
    static float scaleFactor();
    // The root canvas size in canvas units (the screen divided by the scale factor).
    static Vec2 canvasSize();

    static Vec2 worldToScreen(Vec2 world);
    static Vec2 screenToWorld(Vec2 screen);

    // Back to 960 x 540 with the default match (tests).
    static void reset();
};

}  // namespace engine
