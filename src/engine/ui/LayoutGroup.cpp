/*
 * Arranges child rectangles in a row, a column or a grid, and sizes a rectangle to its content.
 * Each applyLayout first lets an enabled ContentSizeFitter on the same node set the group's size,
 * then reads that size, measures the children with their gaps, aligns the block inside the padding
 * and hands each child to place. The fitter in turn asks the group's preferredSize, which measures
 * without moving anything. Positions here run from the upper-left corner with y down; place
 * converts them.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/template/Registry.h"
#include "engine/ui/Text.h"

namespace engine {

std::span<const std::string_view> enumNames(GridCorner) {
    static constexpr std::array<std::string_view, 4> names = {"UpperLeft", "UpperRight",
                                                              "LowerLeft", "LowerRight"};
    return names;
}
std::span<const std::string_view> enumNames(GridAxis) {
    static constexpr std::array<std::string_view, 2> names = {"Horizontal", "Vertical"};
    return names;
}
std::span<const std::string_view> enumNames(GridConstraint) {
    static constexpr std::array<std::string_view, 3> names = {"Flexible", "FixedColumnCount",
                                                              "FixedRowCount"};
    return names;
}
std::span<const std::string_view> enumNames(FitMode) {
    static constexpr std::array<std::string_view, 2> names = {"Unconstrained", "PreferredSize"};
    return names;
}

static Registrar<HorizontalLayoutGroup> regH("HorizontalLayoutGroup", [](auto& t) {
    t.field("padding", &HorizontalLayoutGroup::padding);
    t.field("childAlignment", &HorizontalLayoutGroup::childAlignment);
    t.field("spacing", &HorizontalLayoutGroup::spacing);
});
static Registrar<VerticalLayoutGroup> regV("VerticalLayoutGroup", [](auto& t) {
    t.field("padding", &VerticalLayoutGroup::padding);
    t.field("childAlignment", &VerticalLayoutGroup::childAlignment);
    t.field("spacing", &VerticalLayoutGroup::spacing);
});
static Registrar<GridLayoutGroup> regG("GridLayoutGroup", [](auto& t) {
    t.field("padding", &GridLayoutGroup::padding);
    t.field("childAlignment", &GridLayoutGroup::childAlignment);
    t.field("cellSize", &GridLayoutGroup::cellSize);
    t.field("spacing", &GridLayoutGroup::spacing);
    t.field("startCorner", &GridLayoutGroup::startCorner);
    t.field("startAxis", &GridLayoutGroup::startAxis);
    t.field("constraint", &GridLayoutGroup::constraint);
    t.field("constraintCount", &GridLayoutGroup::constraintCount);
});
static Registrar<ContentSizeFitter> regF("ContentSizeFitter", [](auto& t) {
    t.field("horizontalFit", &ContentSizeFitter::horizontalFit);
    t.field("verticalFit", &ContentSizeFitter::verticalFit);
});

void LayoutGroup::awake() {
    if (!RectTransform::of(node())) node()->addComponent<RectTransform>();
}

// Refills and returns one buffer per group, so the next call overwrites an earlier result.
// Children switched off themselves, or without a RectTransform, take no room.
const std::vector<RectTransform*>& LayoutGroup::layoutChildren() const {
    std::vector<RectTransform*>& out = children_.value;
    out.clear();
    for (Node* ch : node()->children())
        if (ch->activeSelf())
            if (RectTransform* rt = RectTransform::of(ch)) out.push_back(rt);
    return out;
}

Rect LayoutGroup::ownRect() const {
    RectTransform* rt = RectTransform::of(node());
    return rt ? rt->rect() : Rect{};
}

// Takes the child's upper-left corner, y down, and gives the pivot's position, y up, from the
// parent's upper-left corner. Example: a 100 x 40 child with its pivot in the middle, placed at
// (10, 20), gets the anchored position (60, -40).
void LayoutGroup::place(RectTransform* child, float x, float y, Vec2 size) const {
    if (child->anchorMin != Vec2{0, 1} || child->anchorMax != Vec2{0, 1}) {
        child->anchorMin = child->anchorMax = {0, 1};
    }
    // With both anchors on one point, sizeDelta is the whole size.
    child->sizeDelta = size;
    child->setAnchoredPosition({x + child->pivot.x * size.x, -y - (1 - child->pivot.y) * size.y});
}

void HorizontalLayoutGroup::applyLayout() {
    // Must come before the two reads below: the fit can change the rectangle, and its
    // preferredSize refills the buffer that layoutChildren returns.
    if (auto* fit = getComponent<ContentSizeFitter>(); fit && fit->isActiveAndEnabled())
        fit->applyFit();
    const auto& kids = layoutChildren();
    Rect r = ownRect();
    Vec2 align = anchorFraction(childAlignment);
    float total = 0;
    for (RectTransform* k : kids) total += k->size().x;
    // The max keeps the unsigned count from wrapping below zero when there are no children.
    total += spacing * static_cast<float>(std::max<size_t>(kids.size(), 1) - 1);
    // Example: three children 50 wide with spacing 10 total 170. In a width of 300 with 20 of
    // padding on each side and align.x 0.5, x starts at 20 + (260 - 170) * 0.5 = 65. When the
    // children are too wide the difference turns negative, and a centred row sticks out equally on
    // both sides.
    float x = padding.left + (r.w - padding.horizontal() - total) * align.x;
    float innerH = r.h - padding.vertical();
    for (RectTransform* k : kids) {
        Vec2 s = k->size();
        // The alignment fraction grows upwards but place counts down, hence 1 - align.y.
        place(k, x, padding.top + (innerH - s.y) * (1 - align.y), s);
        x += s.x + spacing;
    }
}

// Widths add up along the row; the tallest child sets the height. An empty group asks for its
// padding alone.
Vec2 HorizontalLayoutGroup::preferredSize() {
    const auto& kids = layoutChildren();
    float w = 0, h = 0;
    for (RectTransform* k : kids) {
        w += k->size().x;
        h = std::max(h, k->size().y);
    }
    w += spacing * static_cast<float>(std::max<size_t>(kids.size(), 1) - 1);
    return {w + padding.horizontal(), h + padding.vertical()};
}

void VerticalLayoutGroup::applyLayout() {
    if (auto* fit = getComponent<ContentSizeFitter>(); fit && fit->isActiveAndEnabled())
        fit->applyFit();
    const auto& kids = layoutChildren();
    Rect r = ownRect();
    Vec2 align = anchorFraction(childAlignment);
    float total = 0;
    for (RectTransform* k : kids) total += k->size().y;
    total += spacing * static_cast<float>(std::max<size_t>(kids.size(), 1) - 1);
    // The same sum as for a row, flipped because align.y = 1 means the top.
    float y = padding.top + (r.h - padding.vertical() - total) * (1 - align.y);
    float innerW = r.w - padding.horizontal();
    for (RectTransform* k : kids) {
        Vec2 s = k->size();
        place(k, padding.left + (innerW - s.x) * align.x, y, s);
        y += s.y + spacing;
    }
}

Vec2 VerticalLayoutGroup::preferredSize() {
    const auto& kids = layoutChildren();
    float w = 0, h = 0;
    for (RectTransform* k : kids) {
        h += k->size().y;
        w = std::max(w, k->size().x);
    }
    h += spacing * static_cast<float>(std::max<size_t>(kids.size(), 1) - 1);
    return {w + padding.horizontal(), h + padding.vertical()};
}

// Gives at least one column and one row, since applyLayout divides by one of them. A fixed count
// derives the other by rounding up: 7 children in 3 columns need (7 + 2) / 3 = 3 rows.
void GridLayoutGroup::cellCounts(int n, int& columns, int& rows) const {
    int count = std::max(constraintCount, 1);
    if (constraint == GridConstraint::FixedColumnCount) {
        columns = count;
        rows = std::max(1, (n + columns - 1) / columns);
        return;
    }
    if (constraint == GridConstraint::FixedRowCount) {
        rows = count;
        columns = std::max(1, (n + rows - 1) / rows);
        return;
    }
    Rect r = ownRect();
    // n cells take n * cell + (n - 1) * gap, so n is at most (space + gap) / (cell + gap): 320 of
    // space with cells of 100 and gaps of 10 holds 330 / 110 = 3. The small addend keeps a
    // rounding error from losing a cell that fits exactly.
    auto fit = [](float space, float cell, float gap) {
        if (cell + gap <= 0) return 1;
        return std::max(1, static_cast<int>(std::floor((space + gap + 0.001f) / (cell + gap))));
    };
    columns = fit(r.w - padding.horizontal(), cellSize.x, spacing.x);
    rows = fit(r.h - padding.vertical(), cellSize.y, spacing.y);
}

void GridLayoutGroup::applyLayout() {
    if (auto* fit = getComponent<ContentSizeFitter>(); fit && fit->isActiveAndEnabled())
        fit->applyFit();
    const auto& kids = layoutChildren();
    int n = static_cast<int>(kids.size());
    // The clamps below need an upper bound of at least 1.
    if (n == 0) return;
    int columns = 1, rows = 1;
    cellCounts(n, columns, rows);
    // perMain is how many children go in one line along the start axis. The used counts limit the
    // aligned block to lines that hold children: two children in a grid of five columns are
    // centred as two cells, not five.
    int perMain, usedX, usedY;
    if (startAxis == GridAxis::Horizontal) {
        perMain = columns;
        usedX = std::clamp(columns, 1, n);
        usedY = std::clamp(rows, 1, (n + perMain - 1) / perMain);
    } else {
        perMain = rows;
        usedY = std::clamp(rows, 1, n);
        usedX = std::clamp(columns, 1, (n + perMain - 1) / perMain);
    }
    Rect r = ownRect();
    Vec2 align = anchorFraction(childAlignment);
    float needW = usedX * cellSize.x + (usedX - 1) * spacing.x;
    float needH = usedY * cellSize.y + (usedY - 1) * spacing.y;
    float x0 = padding.left + (r.w - padding.horizontal() - needW) * align.x;
    float y0 = padding.top + (r.h - padding.vertical() - needH) * (1 - align.y);
    int corner = static_cast<int>(startCorner);
    for (int i = 0; i < n; ++i) {
        // With perMain = 3, child 5 lands in column 2 of row 1 on the horizontal axis, and in
        // column 1 of row 2 on the vertical one.
        int cx = startAxis == GridAxis::Horizontal ? i % perMain : i / perMain;
        int cy = startAxis == GridAxis::Horizontal ? i / perMain : i % perMain;
        // Odd corner values count columns from the right, and values 2 and 3 count rows from the
        // bottom, mirrored within the used block.
        if (corner % 2 == 1) cx = usedX - 1 - cx;
        if (corner / 2 == 1) cy = usedY - 1 - cy;
        place(kids[static_cast<size_t>(i)], x0 + (cellSize.x + spacing.x) * cx,
              y0 + (cellSize.y + spacing.y) * cy, cellSize);
    }
}

Vec2 GridLayoutGroup::preferredSize() {
    int n = static_cast<int>(layoutChildren().size());
    int columns = 1, rows = 1;
    int count = std::max(constraintCount, 1);
    // Unlike in cellCounts, the derived count may be 0 here, so an empty grid adds no cells in
    // that direction.
    if (constraint == GridConstraint::FixedColumnCount) {
        columns = count;
        rows = (n + columns - 1) / columns;
    } else if (constraint == GridConstraint::FixedRowCount) {
        rows = count;
        columns = (n + rows - 1) / rows;
    } else {
        // As many columns as fit the current width, rows to hold the rest.
        int fitRows = 1;
        // This depends on the current width. If 3 columns fit, 5 children ask for 3 columns and 2
        // rows, while 2 children ask for 2 columns and 1 row.
        cellCounts(std::max(n, 1), columns, fitRows);
        rows = (n + columns - 1) / columns;
        if (n > 0) columns = std::min(columns, n);
    }
    auto extent = [](int cells, float cell, float gap) {
        return cells > 0 ? cells * cell + (cells - 1) * gap : 0.f;
    };
    return {extent(columns, cellSize.x, spacing.x) + padding.horizontal(),
            extent(rows, cellSize.y, spacing.y) + padding.vertical()};
}

void ContentSizeFitter::applyFit() {
    RectTransform* rt = RectTransform::of(node());
    if (!rt) return;
    bool fitW = horizontalFit == FitMode::PreferredSize,
         fitH = verticalFit == FitMode::PreferredSize;
    if (!fitW && !fitH) return;
    // With neither an enabled group nor a text to measure, the size stays as it is.
    Vec2 pref = rt->size();
    if (auto* group = getComponent<LayoutGroup>(); group && group->isActiveAndEnabled()) {
        pref = group->preferredSize();
    } else if (auto* text = getComponent<Text>()) {
        if (fitW) pref.x = text->preferredWidth();
        // The new width is set before the height is asked for, so that the height belongs to the
        // text at that width.
        if (fitW) rt->setWidth(pref.x);
        if (fitH) pref.y = text->preferredHeight();
    }
    // Read again, as the width may just have changed; a direction that is not fitted keeps its
    // current size.
    Vec2 s = rt->size();
    rt->setSize({fitW ? pref.x : s.x, fitH ? pref.y : s.y});
}

}  // namespace engine
