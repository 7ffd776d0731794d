#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Node.h"

namespace engine {

class Graphic;
class Canvas;

// One graphic to draw, in draw order (later items on top).
struct DrawItem {
    Node* node = nullptr;
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;  // the canvas whose batch draws it
    int sortingOrder = 0;
    std::array<Vec3, 4> corners;  // world: lower-left, upper-left, upper-right, lower-right
    Color color;                  // the graphic's colour, alpha times groupAlpha
    float groupAlpha = 1;         // multiplies the alpha of the mesh's vertex colours
    bool clipped = false;         // clip holds the world rectangle to clip to (maybe empty)
    Rect clip;
    bool visible = true;  // false for a mask's graphic that is not shown
    bool grey = false;
};

// Walks the interface in draw order: canvases by sorting order (a nested canvas that does not
// override the sorting draws inside its parent's batch; ties keep scene order), and inside a
// canvas depth-first in sibling order. Only active nodes and enabled graphics under an enabled
// canvas appear. The renderer draws from it; hit testing goes through it backwards.
class UiDraw {
  public:
    static std::vector<DrawItem> collect();
    static void collect(std::vector<DrawItem>& out);
    // The same, calling visit on the way with every active node of the scene, parents first
    // and siblings in order, so that a caller needs no walk of its own.
    static void collect(std::vector<DrawItem>& out, const std::function<void(Node*)>& visit);
    // Brings every rectangle's anchored position up to date, parents first (collect does it).
    static void syncRects();
};

}  // namespace engine
