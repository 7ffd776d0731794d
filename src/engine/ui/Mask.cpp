/*
 * Both components take their clip rectangle from one helper, which reads the world corners of the
 * node's rectangle transform and returns the axis-aligned box round them, worked out anew at each
 * call. On awake each adds a rectangle transform if the node lacks one, so that there are corners
 * to read.
 */
#include "engine/ui/Mask.h"

#include <algorithm>

#include "engine/template/Registry.h"
#include "engine/ui/RectTransform.h"

namespace engine {

static Registrar<Mask> reg("Mask",
                           [](auto& t) { t.field("showMaskGraphic", &Mask::showMaskGraphic); });
static Registrar<RectMask2D> reg2("RectMask2D");

namespace {
// A turned node gives a box larger than its rectangle: a 100 by 100 square turned by 45 degrees
// gives about 141 by 141. Without a rectangle transform the result is a default Rect.
Rect worldBounds(const Node* n) {
    RectTransform* rt = RectTransform::of(n);
    if (!rt) return {};
    auto c = rt->worldCorners();
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vec3& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}
void ensureRect(Node* n) {
    if (!RectTransform::of(n)) n->addComponent<RectTransform>();
}
}  // namespace

Rect Mask::clipRect() const {
    return worldBounds(node());
}
void Mask::awake() {
    ensureRect(node());
}
Rect RectMask2D::clipRect() const {
    return worldBounds(node());
}
void RectMask2D::awake() {
    ensureRect(node());
}

}  // namespace engine
