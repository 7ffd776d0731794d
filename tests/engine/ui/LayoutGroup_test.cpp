/*
 * Places boxes of known size under a layout group and checks where the group puts them. Places are
 * measured from the group's upper-left corner with y downwards, so the expected numbers are sums
 * of padding, sizes and spacing. Some tests call applyLayout directly to check the arithmetic;
 * others run a frame with steps(1) to check that the layout and the size fitter take effect
 * without a call.
 */
#include "engine/ui/LayoutGroup.h"

#include "UiTestSupport.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

class LayoutGroupTest : public uitest::UiTest {
  protected:
    // The upper-left corner of n's rectangle relative to the parent's upper-left corner
    // (y downwards), as layouts describe places.
    static Vec2 placeOf(Node* n) {
        RectTransform* parent = RectTransform::of(n->parent());
        Rect pr = parent->rect();
        // Going through world space makes the result independent of the child's own anchors and
        // pivot. Corner 1 is the upper-left one, and it ends up in the same local space as pr.
        Vec3 ul = n->parent()->worldToLocal(RectTransform::of(n)->worldCorners()[1]);
        return {ul.x - pr.x, pr.y + pr.h - ul.y};
    }
    Node* group(Vec2 size) {
        Node* root = canvas("Canvas");
        // The group sits off the canvas centre, so places measured against the canvas would not
        // match.
        return box("Group", root, size, {30, -20});
    }
};

TEST_F(LayoutGroupTest, HorizontalRowWithPaddingSpacingAndAlignment) {
    Node* g = group({300, 100});
    auto* h = g->addComponent<HorizontalLayoutGroup>();
    // The order is left, right, top, bottom. A starts at 10, B at 10 + 50 + 5 = 65 and C at 65 +
    // 60 + 5 = 130: the inactive child takes neither width nor spacing.
    h->padding = {10, 10, 5, 5};
    h->spacing = 5;
    Node* a = box("A", g, {50, 20});
    Node* b = box("B", g, {60, 30});
    box("Hidden", g, {500, 500})->setActive(false);
    Node* c = box("C", g, {40, 40});
    h->applyLayout();
    EXPECT_EQ(placeOf(a), (Vec2{10, 5}));
    EXPECT_EQ(placeOf(b), (Vec2{65, 5}));
    EXPECT_EQ(placeOf(c), (Vec2{130, 5}));
    EXPECT_EQ(RectTransform::of(b)->size(), (Vec2{60, 30}));
    EXPECT_EQ(h->preferredSize(), (Vec2{20 + 160, 10 + 40}));

    h->childAlignment = TextAnchor::MiddleCenter;
    h->applyLayout();
    // The row needs 180 of 300, so centring shifts it by 60, A from 10 to 70. Vertically a child
    // is centred by its own height in the inner 90: 5 + (90 - 20) / 2 = 40.
    EXPECT_EQ(placeOf(a), (Vec2{70, 40}));
    EXPECT_EQ(placeOf(c), (Vec2{190, 30}));
    h->childAlignment = TextAnchor::LowerRight;
    h->applyLayout();
    EXPECT_EQ(placeOf(c), (Vec2{250, 55}));
}

TEST_F(LayoutGroupTest, VerticalColumnRunsLateInTheFrame) {
    Node* g = group({100, 300});
    auto* v = g->addComponent<VerticalLayoutGroup>();
    v->padding = {4, 0, 8, 0};
    v->spacing = 2;
    Node* a = box("A", g, {50, 20});
    Node* b = box("B", g, {60, 30});
    steps(1);
    EXPECT_EQ(placeOf(a), (Vec2{4, 8}));
    EXPECT_EQ(placeOf(b), (Vec2{4, 30}));
    b->setAsFirstSibling();
    steps(1);
    EXPECT_EQ(placeOf(b), (Vec2{4, 8}));
    EXPECT_EQ(placeOf(a), (Vec2{4, 40}));
    v->setEnabled(false);
    a->setActive(false);
    steps(1);
    EXPECT_EQ(placeOf(b), (Vec2{4, 8}));  // a disabled group leaves its children alone
}

TEST_F(LayoutGroupTest, GridFillsRowsOfCellsFromItsStartCorner) {
    Node* g = group({300, 300});
    auto* grid = g->addComponent<GridLayoutGroup>();
    grid->cellSize = {100, 50};
    grid->spacing = {10, 10};
    std::vector<Node*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(box("Cell", g, {10, 10}));
    grid->applyLayout();
    // Two columns take 210; a third would need 320 and does not fit into 300.
    const Vec2 flexible[] = {{0, 0}, {110, 0}, {0, 60}, {110, 60}, {0, 120}};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(placeOf(cells[i]), flexible[i]) << i;
    EXPECT_EQ(RectTransform::of(cells[0])->size(), (Vec2{100, 50}));

    grid->constraint = GridConstraint::FixedColumnCount;
    grid->constraintCount = 3;
    grid->startCorner = GridCorner::UpperRight;
    grid->applyLayout();
    // The fixed count of 3 holds although the columns overrun the group by 20. The first cell
    // takes the rightmost column, at 2 * 110 = 220, and the row fills leftwards.
    const Vec2 fromRight[] = {{220, 0}, {110, 0}, {0, 0}, {220, 60}, {110, 60}};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(placeOf(cells[i]), fromRight[i]) << i;
    EXPECT_EQ(grid->preferredSize(), (Vec2{320, 110}));

    grid->startCorner = GridCorner::UpperLeft;
    grid->startAxis = GridAxis::Vertical;
    grid->constraint = GridConstraint::FixedRowCount;
    grid->constraintCount = 2;
    grid->applyLayout();
    const Vec2 columns[] = {{0, 0}, {0, 60}, {110, 0}, {110, 60}, {220, 0}};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(placeOf(cells[i]), columns[i]) << i;
}

TEST_F(LayoutGroupTest, ContentSizeFitterGrowsTheGroupToItsChildren) {
    Node* g = group({10, 10});
    auto* h = g->addComponent<HorizontalLayoutGroup>();
    h->spacing = 10;
    auto* fit = g->addComponent<ContentSizeFitter>();
    fit->horizontalFit = FitMode::PreferredSize;
    for (int i = 0; i < 3; ++i) box("Cell", g, {50, 40});
    steps(1);
    EXPECT_EQ(RectTransform::of(g)->size(), (Vec2{170, 10}));
    fit->verticalFit = FitMode::PreferredSize;
    steps(1);
    EXPECT_EQ(RectTransform::of(g)->size(), (Vec2{170, 40}));
}

TEST_F(LayoutGroupTest, ContentSizeFitterSizesATextToItsPreferredSize) {
    Node* root = canvas("Canvas");
    Node* n = box("Label", root, {10, 10});
    auto* t = n->addComponent<Text>();
    t->font = "/nonexistent/font.ttf";
    t->fontSize = 10;
    t->text = "abcd";
    auto* fit = n->addComponent<ContentSizeFitter>();
    fit->horizontalFit = fit->verticalFit = FitMode::PreferredSize;
    steps(1);
    // Four characters of 6 by one line of 12. At the starting width of 10 the text would wrap, so
    // the height has to be measured with the fitted width.
    EXPECT_EQ(RectTransform::of(n)->size(), (Vec2{24, 12}));
}

}  // namespace
