#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Fades and switches a whole subtree: alpha multiplies down the tree, interactable false makes
// every widget below unusable, blocksRaycasts false lets touches pass through the subtree.
class CanvasGroup : public Component {
  public:
    static constexpr uint32_t kKind = kKindCanvasGroup;
    using KindType = CanvasGroup;
    CanvasGroup() { addKinds(kKind); }
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    // Product of the alphas of the enabled groups at and above n.
    static float groupAlpha(const Node* n);
    // False when an enabled group at or above n is not interactable.
    static bool allowsInteraction(const Node* n);
    // False when an enabled group at or above n does not block raycasts.
    static bool blocksRaycastsAt(const Node* n);
};

}  // namespace engine
