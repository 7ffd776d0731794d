/*
 * Combines the settings of the canvas groups from a node up to the root, walking the tree on each
 * call. Disabled groups are passed over, and an enabled one can only restrict further: a group
 * below can't undo what one above it sets.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/template/Registry.h"

namespace engine {

static Registrar<CanvasGroup> reg("CanvasGroup", [](auto& t) {
    t.field("alpha", &CanvasGroup::alpha);
    t.field("interactable", &CanvasGroup::interactable);
    t.field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
});

float CanvasGroup::groupAlpha(const Node* n) {
    float a = 1;
    for (const Node* p = n; p; p = p->parent())
        p->forEachComponent<CanvasGroup>([&a](const CanvasGroup& g) {
            // Each alpha is clamped before the product, so a 2 under a 0.5 counts as 1 and the
            // result stays 0.5.
            if (g.enabled()) a *= std::clamp(g.alpha, 0.f, 1.f);
        });
    return a;
}

bool CanvasGroup::allowsInteraction(const Node* n) {
    for (const Node* p = n; p; p = p->parent())
        if (p->findComponent<CanvasGroup>(
                [](const CanvasGroup& g) { return g.enabled() && !g.interactable; }))
            return false;
    return true;
}

bool CanvasGroup::blocksRaycastsAt(const Node* n) {
    for (const Node* p = n; p; p = p->parent())
        if (p->findComponent<CanvasGroup>(
                [](const CanvasGroup& g) { return g.enabled() && !g.blocksRaycasts; }))
            return false;
    return true;
}

}  // namespace engine
