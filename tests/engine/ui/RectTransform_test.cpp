/*
 * Checks how anchors, pivot, size and anchored position turn into a local rectangle and a node
 * position, and back again when the node is moved or reparented. Expected values are worked out by
 * hand from a parent that is mostly 400 x 200 with a centred pivot, so its edges lie at -200, 200,
 * -100 and 100. Plain members such as sizeDelta are assigned directly, and tests that then read a
 * node's position after a resize call UiDraw::syncRects first. The last tests convert between
 * screen pixels, world points and local points.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

#include "UiTestSupport.h"
#include "engine/template/Registry.h"
#include "engine/ui/UiDraw.h"

using namespace engine;

namespace {

void expectNear(Vec2 a, Vec2 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
}

void expectRect(Rect a, Rect b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
    EXPECT_NEAR(a.w, b.w, 1e-3f);
    EXPECT_NEAR(a.h, b.h, 1e-3f);
}

class RectTransformTest : public uitest::UiTest {};

struct AnchorCase {
    const char* what;
    Vec2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
    Rect rect;           // expected local rectangle
    Vec2 localPosition;  // expected node position in the parent (400 x 200, centred pivot)
};

TEST_F(RectTransformTest, AnchorsPivotAndSizeGiveRectAndPosition) {
    // The size is the parent's size times the anchor span plus sizeDelta, and the rectangle starts
    // at minus pivot times size. The node lies at the point between the anchors picked by the
    // pivot, plus the anchored position. For the half width case that is 400 * 0.5 + 0 = 200 wide,
    // x from -200, and a node at -200 + 400 * 0.5 = 0.
    const AnchorCase cases[] = {
        {"centred",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {100, 50},
         {10, 20},
         {-50, -25, 100, 50},
         {10, 20}},
        {"stretched with margins",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {-20, -10},
         {0, 0},
         {-190, -95, 380, 190},
         {0, 0}},
        {"upper-left corner",
         {0, 1},
         {0, 1},
         {0, 1},
         {50, 30},
         {5, -5},
         {0, -30, 50, 30},
         {-195, 95}},
        {"lower-right corner",
         {1, 0},
         {1, 0},
         {1, 0},
         {40, 40},
         {-10, 10},
         {-40, 0, 40, 40},
         {190, -90}},
        {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 20}, {0, 5}, {-200, 0, 400, 20}, {0, -95}},
        {"half width, pivot right",
         {0, 0.5f},
         {0.5f, 0.5f},
         {1, 0.5f},
         {0, 10},
         {0, 0},
         {-200, -5, 200, 10},
         {0, 0}},
    };
    Node* root = canvas("Canvas");
    Node* parent = box("Parent", root, {400, 200});
    for (const AnchorCase& c : cases) {
        SCOPED_TRACE(c.what);
        Node* n = Node::create("Child", parent);
        auto* rt = n->addComponent<RectTransform>();
        rt->anchorMin = c.anchorMin;
        rt->anchorMax = c.anchorMax;
        rt->pivot = c.pivot;
        rt->sizeDelta = c.sizeDelta;
        // Comes last because the position is measured from the anchors and pivot set above.
        rt->setAnchoredPosition(c.anchored);
        expectRect(rt->rect(), c.rect);
        expectNear(n->localPosition().xy(), c.localPosition);
        expectNear(rt->anchoredPosition(), c.anchored);
    }
}

TEST_F(RectTransformTest, WorldCornersFollowScaleAndRotation) {
    Node* root = canvas("Canvas");
    Node* parent = box("Parent", root, {400, 200}, {100, 0});
    parent->setLocalScale({2, 2, 1});
    parent->setLocalRotationZ(90);
    RectTransform* rt = rect(Node::create("Child", parent), {20, 10}, {10, 0});
    auto c = rt->worldCorners();
    // Lower-left (-10, -5) is (0, -5) in the parent: doubled (0, -10), turned (10, 0), moved.
    expectNear(c[0].xy(), {110, 0});
    // Upper-right (10, 5) is (20, 5) in the parent: doubled (40, 10), turned (-10, 40), moved by
    // 100 to (90, 40).
    expectNear(c[2].xy(), {90, 40});
}

TEST_F(RectTransformTest, MovingTheNodeUpdatesTheAnchoredPosition) {
    Node* root = canvas("Canvas");
    Node* parent = box("Parent", root, {400, 200});
    RectTransform* rt = rect(Node::create("Child", parent), {50, 50});
    rt->anchorMin = rt->anchorMax = {0, 1};
    rt->setAnchoredPosition({30, -30});
    expectNear(rt->node()->localPosition().xy(), {-170, 70});
    rt->node()->setLocalPosition({-100, 0, 0});
    // The anchor is the parent's upper-left corner (-200, 100), so a node at (-100, 0) is 100 to
    // the right and 100 below. The new value is read without a sync in between.
    expectNear(rt->anchoredPosition(), {100, -100});
}

TEST_F(RectTransformTest, ParentResizeKeepsTheAnchoredPositionAndMovesTheNode) {
    Node* root = canvas("Canvas");
    Node* parent = box("Parent", root, {400, 200});
    RectTransform* rt = rect(Node::create("Child", parent), {50, 50});
    rt->anchorMin = rt->anchorMax = {1, 1};
    rt->setAnchoredPosition({-25, -25});
    expectNear(rt->node()->localPosition().xy(), {175, 75});
    RectTransform::of(parent)->sizeDelta = {600, 300};
    // Carries the parent's new size to the child's node. The anchor corner goes from (200, 100) to
    // (300, 150), and the unchanged offset of -25 puts the node at (275, 125).
    UiDraw::syncRects();
    expectNear(rt->anchoredPosition(), {-25, -25});
    expectNear(rt->node()->localPosition().xy(), {275, 125});
}

TEST_F(RectTransformTest, ReparentKeepingWorldPlacementRecomputesTheAnchoredPosition) {
    Node* root = canvas("Canvas");
    Node* a = box("A", root, {400, 200}, {-100, 0});
    Node* b = box("B", root, {100, 100}, {200, 50});
    RectTransform* rt = rect(Node::create("Child", a), {10, 10}, {20, 0});
    Vec3 world = rt->node()->position();
    rt->node()->setParent(b);
    expectNear(rt->node()->position().xy(), world.xy());
    // The child stays at world (-80, 0), which seen from B at (200, 50) is (-280, -50).
    expectNear(rt->anchoredPosition(), {-280, -50});
}

TEST_F(RectTransformTest, TemplateAnchoredPositionWinsOverTheNodePosition) {
    Node* root = canvas("Canvas");
    Node* n = Node::create("Child", root);
    // Inactive while the fields are set, as the anchored position is to be applied only on waking.
    // The node position {7, 7} is there to be overridden.
    n->setActive(false);
    n->setLocalPosition({7, 7, 0});
    auto* rt = n->addComponent<RectTransform>();
    const TypeInfo* info = Registry::find("RectTransform");
    ASSERT_NE(info, nullptr);
    // Setting a field requires a resolver for node paths. The values here are plain numbers, so
    // one that finds nothing is enough.
    struct NoPaths : FieldResolver {
        Node* resolve(std::string_view) override { return nullptr; }
    } resolver;
    std::string error;
    ASSERT_TRUE(info->field("anchoredPosition")->set(*rt, "12,-4", resolver, &error)) << error;
    ASSERT_TRUE(info->field("sizeDelta")->set(*rt, "30,40", resolver, &error)) << error;
    // One number is not a pair, so the setter has to report failure.
    EXPECT_FALSE(info->field("pivot")->set(*rt, "1", resolver, &error));
    n->setActive(true);  // wakes: the pending position applies
    expectNear(n->localPosition().xy(), {12, -4});
    expectNear(rt->size(), {30, 40});
}

TEST_F(RectTransformTest, SetSizeWorksWithStretchedAnchors) {
    Node* root = canvas("Canvas");
    Node* parent = box("Parent", root, {400, 200});
    RectTransform* rt = rect(Node::create("Child", parent), {0, 0});
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    rt->setSize({300, 50});
    // With stretched anchors sizeDelta is the difference from the parent: 300 - 400 = -100 and 50
    // - 200 = -150.
    expectNear(rt->sizeDelta, {-100, -150});
    expectNear(rt->size(), {300, 50});
}

TEST_F(RectTransformTest, RootCanvasCoversTheScreenInCanvasUnits) {
    Node* root = canvas("Canvas");
    RectTransform* rt = RectTransform::of(root);
    expectNear(rt->size(), {960, 540});
    Screen::setSize(1920, 1080);
    EXPECT_FLOAT_EQ(Screen::scaleFactor(), 2);
    expectNear(rt->size(), {960, 540});
    Screen::setSize(1280, 800);  // wider ratio: between width and height matching
    float f = Screen::scaleFactor();
    // The width alone would give 1280 / 960 = 1.333 and the height alone 800 / 540 = 1.481. The
    // scale must lie strictly between them, and canvas size times scale must still give the
    // screen.
    EXPECT_GT(f, 1280.f / 960);
    EXPECT_LT(f, 800.f / 540);
    expectNear(rt->size() * f, {1280, 800}, 1e-2f);
}

TEST_F(RectTransformTest, CornerAnchoredChildFollowsAScreenResize) {
    Node* root = canvas("Canvas");
    RectTransform* rt = rect(Node::create("TopRight", root), {40, 40});
    rt->anchorMin = rt->anchorMax = {1, 1};
    // With the pivot on the same corner as the anchor, a zero offset puts the child's upper-right
    // corner exactly on the canvas corner.
    rt->pivot = {1, 1};
    rt->setAnchoredPosition({0, 0});
    Screen::setSize(1280, 540);  // wider: the corner moves right
    UiDraw::syncRects();
    Vec2 corner = worldToScreenPoint(rt->worldCorners()[2]);
    expectNear(corner, {1280, 540}, 1e-2f);
}

TEST_F(RectTransformTest, ScreenAndLocalPointsConvertBothWays) {
    Screen::setSize(1920, 1080);
    expectNear(worldToScreenPoint({0, 0, 0}), {960, 540});
    // At scale 2 the world origin is the screen centre (960, 540), so x is 960 + 100 * 2 and y is
    // 540 + 50 * 2.
    expectNear(worldToScreenPoint({100, 50, 0}), {1160, 640});
    Node* root = canvas("Canvas");
    Node* n = box("Turned", root, {100, 100}, {100, 0});
    n->setLocalRotationZ(90);
    n->setLocalScale({2, 2, 1});
    Vec2 local;
    Vec2 screen{1000, 700};
    ASSERT_TRUE(screenPointToLocalPointInRectangle(RectTransform::of(n), screen, local));
    expectNear(worldToScreenPoint(n->localToWorld(local)), screen);
    // The world point (100, 10) is 10 units above the node's centre: local +x after the turn.
    ASSERT_TRUE(screenPointToLocalPointInRectangle(RectTransform::of(n), {1160, 560}, local));
    // The node's own scale of 2 halves the 10 units to 5.
    expectNear(local, {5, 0});
}

TEST_F(RectTransformTest, ConversionFailsOnADegenerateTransform) {
    Node* root = canvas("Canvas");
    Node* parent = box("Flat", root, {100, 100});
    Node* child = box("Child", parent, {10, 10});
    // A marker value no conversion here should produce: it must survive the failing calls, which
    // leave the output untouched.
    Vec2 out{-1, -1};
    // A zero scale flattens the parent's y axis, so many local points share one world point and
    // the transform cannot be inverted.
    parent->setLocalScale({1, 0, 1});
    EXPECT_FALSE(screenPointToLocalPointInRectangle(RectTransform::of(child), {480, 270}, out));
    EXPECT_EQ(out, (Vec2{-1, -1}));
    EXPECT_FALSE(rectangleContainsScreenPoint(RectTransform::of(child), {480, 270}));
    EXPECT_FALSE(screenPointToLocalPointInRectangle(nullptr, {480, 270}, out));
    parent->setLocalScale({1, 1, 1});
    EXPECT_TRUE(screenPointToLocalPointInRectangle(RectTransform::of(child), {480, 270}, out));
    expectNear(out, {0, 0});
}

}  // namespace
