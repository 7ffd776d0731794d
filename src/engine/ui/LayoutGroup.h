#pragma once

#include <vector>

#include "engine/base/NotCopied.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTypes.h"

namespace engine {

// Places the active children that have a rectangle, in sibling order, inside this node's
// rectangle shrunk by padding; the block of children sits at childAlignment. Children are
// re-anchored to the parent's upper-left corner (their size is kept). Runs late in every frame
// while enabled, or on demand through applyLayout().
class LayoutGroup : public Component {
  public:
    static constexpr uint32_t kKind = kKindLayoutGroup;
    using KindType = LayoutGroup;
    LayoutGroup() { addKinds(kKind); }
    Padding padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    virtual void applyLayout() = 0;
    // The size that holds every child (padding included).
    virtual Vec2 preferredSize() = 0;

  protected:
    void awake() override;
    void lateUpdate(float) override { applyLayout(); }

    // Valid until the next call (one buffer, kept so that a frame's layout allocates nothing).
    const std::vector<RectTransform*>& layoutChildren() const;
    Rect ownRect() const;
    // Puts child's upper-left corner at (x, y) from this rectangle's upper-left corner
    // (y downwards), with the given size.
    void place(RectTransform* child, float x, float y, Vec2 size) const;

  private:
    mutable NotCopied<std::vector<RectTransform*>> children_;
};

// Children in a row (left to right) or a column (top to bottom).
class HorizontalLayoutGroup : public LayoutGroup {
  public:
    float spacing = 0;
    void applyLayout() override;
    Vec2 preferredSize() override;
};

class VerticalLayoutGroup : public LayoutGroup {
  public:
    float spacing = 0;
    void applyLayout() override;
    Vec2 preferredSize() override;
};

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
std::span<const std::string_view> enumNames(GridCorner);
template <>
struct FieldTraits<GridCorner> : NamedEnumTraits<GridCorner> {};
enum class GridAxis { Horizontal, Vertical };
std::span<const std::string_view> enumNames(GridAxis);
template <>
struct FieldTraits<GridAxis> : NamedEnumTraits<GridAxis> {};
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };
std::span<const std::string_view> enumNames(GridConstraint);
template <>
struct FieldTraits<GridConstraint> : NamedEnumTraits<GridConstraint> {};

// Children in cells of cellSize: rows (startAxis Horizontal) or columns filled from
// startCorner; as many per row as fit unless the constraint fixes the columns or rows.
class GridLayoutGroup : public LayoutGroup {
  public:
    Vec2 cellSize{100, 100};
    Vec2 spacing;
    GridCorner startCorner = GridCorner::UpperLeft;
    GridAxis startAxis = GridAxis::Horizontal;
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;

    void applyLayout() override;
    Vec2 preferredSize() override;

  private:
    void cellCounts(int n, int& columns, int& rows) const;
};

enum class FitMode { Unconstrained, PreferredSize };
std::span<const std::string_view> enumNames(FitMode);
template <>
struct FieldTraits<FitMode> : NamedEnumTraits<FitMode> {};

// Sizes its rectangle to the preferred size of the layout group or text on the same node.
class ContentSizeFitter : public Component {
  public:
    static constexpr uint32_t kKind = kKindContentSizeFitter;
    using KindType = ContentSizeFitter;
    ContentSizeFitter() { addKinds(kKind); }
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void applyFit();

  protected:
    void lateUpdate(float) override { applyFit(); }
};

}  // namespace engine
