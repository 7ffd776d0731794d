/*
 * Works out on each call whether a widget is usable, caching nothing, and on waking adds a
 * rectangle only where the node lacks one.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool Selectable::isInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::allowsInteraction(node());
}

void Selectable::awake() {
    if (!RectTransform::of(node())) node()->addComponent<RectTransform>();
    EventSystem::install();
}

}  // namespace engine
