#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {

// Clips what is drawn below this node to the node's rectangle (the world-space bounding box of
// its corners); touches outside it do not reach the children either. With showMaskGraphic
// false, the node's own graphic is not drawn (it still takes touches).
class Mask : public Component {
  public:
    static constexpr uint32_t kKind = kKindMask;
    using KindType = Mask;
    Mask() { addKinds(kKind); }
    bool showMaskGraphic = true;
    // The clip rectangle in world space.
    Rect clipRect() const;

  protected:
    void awake() override;
};

// The same clipping without a graphic of its own.
class RectMask2D : public Component {
  public:
    static constexpr uint32_t kKind = kKindRectMask2D;
    using KindType = RectMask2D;
    RectMask2D() { addKinds(kKind); }
    Rect clipRect() const;

  protected:
    void awake() override;
};

}  // namespace engine
