/*
 * Finds the canvas that governs a node by walking up the tree, and derives the root canvas and the
 * sorting order from that lookup. The result isn't stored, so a canvas that is disabled or moved
 * counts from the next call.
 */
#include "engine/ui/Canvas.h"

#include <array>

#include "engine/scene/Screen.h"
#include "engine/template/Registry.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {

std::span<const std::string_view> enumNames(RenderMode) {
    static constexpr std::array<std::string_view, 3> names = {"ScreenSpaceOverlay",
                                                              "ScreenSpaceCamera", "WorldSpace"};
    return names;
}

static Registrar<Canvas> reg("Canvas", [](auto& t) {
    t.field("sortingOrder", &Canvas::sortingOrder);
    t.field("overrideSorting", &Canvas::overrideSorting);
    t.field("renderMode", &Canvas::renderMode);
});

Canvas* Canvas::of(const Node* n) {
    for (const Node* p = n; p; p = p->parent())
        if (Canvas* c = p->findComponent<Canvas>([](const Canvas& c) { return c.enabled(); }))
            return c;
    return nullptr;
}

Canvas* Canvas::parentCanvas() const {
    return node()->parent() ? of(node()->parent()) : nullptr;
}

Canvas* Canvas::rootCanvas() {
    Canvas* c = this;
    while (Canvas* p = c->parentCanvas()) c = p;
    return c;
}

int Canvas::effectiveSortingOrder() const {
    // The walk can't run past the top, since a canvas without a parent canvas sorts on its own. A
    // nested canvas of order 9 under a root of order 5 gives 5, or 9 if it overrides the sorting.
    const Canvas* c = this;
    while (!c->sortsOnItsOwn()) c = c->parentCanvas();
    return c->sortingOrder;
}

float Canvas::scaleFactor() const {
    return Screen::scaleFactor();
}

void Canvas::awake() {
    if (!RectTransform::of(node())) node()->addComponent<RectTransform>();
    EventSystem::install();
}

}  // namespace engine
