#pragma once

#include <array>
#include <cstdint>

#include "engine/base/Math.h"
#include "engine/base/NotCopied.h"
#include "engine/scene/Component.h"

namespace engine {

// The rectangle of a user-interface node, placed by anchors in its parent's rectangle.
// The node's local position is the pivot's position in the parent's space; anchoredPosition is
// that same point measured from the anchor reference point. Both views are kept consistent
// lazily: a moved node updates the anchored position, and when the parent's rectangle (or the
// anchors, or the pivot) change, the anchored position is kept and the node moves.
// Local scale and z rotation are the node's own.
class RectTransform : public Component {
  public:
    static constexpr uint32_t kKind = kKindRectTransform;
    using KindType = RectTransform;
    RectTransform() { addKinds(kKind); }
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100, 100};

    // What a template writes as "anchoredPosition"; applied at the next sync (it wins over the
    // node's position then). Code uses setAnchoredPosition.
    struct PendingPosition {
        Vec2 value;
        bool set = false;
    };
    PendingPosition anchoredPositionField;

    Vec2 anchoredPosition();
    void setAnchoredPosition(Vec2 p);

    // In the node's local space: (-pivot * size, size).
    Rect rect() const;
    Vec2 size() const;

    // While one is alive, no rectangle changes its size (a frame being drawn or hit-tested,
    // its positions synced): each size is worked out once, not again for every child's and
    // every corner's sake. Scopes nest; the outermost one decides.
    class FrozenLayout {
      public:
        FrozenLayout();
        ~FrozenLayout();
        FrozenLayout(const FrozenLayout&) = delete;
        FrozenLayout& operator=(const FrozenLayout&) = delete;
    };
    // Changes sizeDelta so that the rectangle gets this size with the current anchors.
    void setSize(Vec2 size);
    void setWidth(float w) { setSize({w, size().y}); }
    void setHeight(float h) { setSize({size().x, h}); }

    // Lower-left, upper-left, upper-right, lower-right.
    std::array<Vec3, 4> localCorners() const;
    std::array<Vec3, 4> worldCorners() const;

    // The parent's rectangle transform (nullptr at the top or under a plain node).
    RectTransform* parentRectTransform() const;
    // The parent's rectangle in the parent's space (a point at the origin without one).
    Rect parentRect() const;
    // The point of the parent's space that anchoredPosition is measured from.
    Vec2 anchorReference() const;

    // Reconciles anchoredPosition and the node's local position (see above). Cheap; the draw
    // walk, hit tests and layouts call it, parents before children.
    void sync();
    // The same, for a walk down the tree that holds the parent's rectangle transform already.
    void syncUnder(const RectTransform* parent);

    // The rectangle transform of a node, or nullptr.
    static RectTransform* of(const Node* n);

  protected:
    void awake() override { sync(); }

  private:
    Vec2 computeSize() const;
    Vec2 anchorReference(const Rect& parentRect) const;

    struct FrozenSize {
        Vec2 size;
        uint64_t in = 0;  // the frozen layout it was worked out in
    };
    mutable NotCopied<FrozenSize> frozen_;
    Vec2 anchored_;
    Vec2 lastLocal_, lastRef_;
    bool synced_ = false;
};

// World (canvas units) to screen pixels.
Vec2 worldToScreenPoint(Vec3 world);
// Screen pixels to the local space of rect's node. False (out untouched) without a rectangle or
// when its transform cannot be inverted (a zero scale somewhere up the tree).
bool screenPointToLocalPointInRectangle(const RectTransform* rect, Vec2 screen, Vec2& out);
// Screen pixels to world canvas units on rect's plane; false as above.
bool screenPointToWorldPointInRectangle(const RectTransform* rect, Vec2 screen, Vec3& out);
// Whether the screen point falls inside rect's rectangle (false when degenerate).
bool rectangleContainsScreenPoint(const RectTransform* rect, Vec2 screen);

}  // namespace engine
