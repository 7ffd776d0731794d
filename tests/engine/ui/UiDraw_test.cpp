/*
 * Checks the list of draw items that UiDraw::collect builds from the scene: its order, which nodes
 * get into it, the alpha inherited from groups, and the clip rectangles set by masks and scroll
 * views. Most tests build a small tree with the UiTest helpers, collect, then change a component
 * in place and collect again. Items are copied out of the tree at collect time, so a list taken
 * before a change says nothing about the state after it.
 */
#include "engine/ui/UiDraw.h"

#include "UiTestSupport.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"

using namespace engine;

namespace {

class UiDrawTest : public uitest::UiTest {
  protected:
    // Collects anew on each call, so a test can change the tree between two calls. Items are
    // reduced to node names, which therefore have to be distinct within a test.
    static std::vector<std::string> order() {
        std::vector<std::string> names;
        for (const DrawItem& item : UiDraw::collect()) names.push_back(item.node->name());
        return names;
    }
};

TEST_F(UiDrawTest, CanvasesBySortingOrderThenTheTreeDepthFirst) {
    Node* a = canvas("A", 1);
    image("a1", a, {10, 10});
    Image* a2 = image("a2", a, {10, 10});
    image("a2child", a2->node(), {5, 5});
    Node* inner = canvas("Inner", 0, a);  // no override: part of A's batch, in place
    image("inner1", inner, {5, 5});
    Node* front = canvas("Front", -1, a);
    front->getComponent<Canvas>()->overrideSorting = true;
    image("front1", front, {5, 5});
    image("a3", a, {10, 10});
    Node* b = canvas("B", 0);
    image("b1", b, {10, 10});
    Node* c = canvas("C", 1);  // ties keep the scene order
    image("c1", c, {10, 10});
    // The sort keys are Front -1, B 0, A 1 and C 1. Inner's own 0 is not used because it lacks the
    // override, so inner1 stays between a2child and a3.
    EXPECT_EQ(order(), (std::vector<std::string>{"front1", "b1", "a1", "a2", "a2child", "inner1",
                                                 "a3", "c1"}));
    // B moves from 0 to 5 and so to the end. The inactive a2 takes a2child with it, while
    // disabling a component drops just the graphic of a1.
    b->getComponent<Canvas>()->sortingOrder = 5;
    a2->node()->setActive(false);
    a->find("a1")->getComponent<Image>()->setEnabled(false);
    EXPECT_EQ(order(), (std::vector<std::string>{"front1", "inner1", "a3", "c1", "b1"}));
}

TEST_F(UiDrawTest, TheWalkShowsEveryActiveNodeOnceParentsFirst) {
    Node* a = canvas("A", 1);
    Image* a1 = image("a1", a, {10, 10});
    image("a1child", a1->node(), {5, 5});
    // underHidden stays active itself but must be missing from the walk, because its parent is
    // inactive.
    Node* hidden = box("hidden", a, {10, 10});
    box("underHidden", hidden, {5, 5});
    hidden->setActive(false);
    Node* plain = Node::create("plain");  // no canvas: seen, though nothing of it is drawn
    Node::create("plainChild", plain);
    canvas("B", 0);
    std::vector<std::string> seen;
    std::vector<DrawItem> items;
    // The walk follows scene order, not sorting order: A (1) is shown before B (0).
    UiDraw::collect(items, [&](Node* n) { seen.push_back(n->name()); });
    EXPECT_EQ(seen, (std::vector<std::string>{"A", "a1", "a1child", "plain", "plainChild", "B"}));
    std::vector<std::string> drawn;
    for (const DrawItem& item : items) drawn.push_back(item.node->name());
    // order() uses the overload without a callback, so this compares the two ways of collecting.
    EXPECT_EQ(drawn, order()) << "the walk shown changes nothing drawn";
}

TEST_F(UiDrawTest, GraphicsOutsideACanvasAreNotDrawn) {
    Node* loose = Node::create("Loose");
    image("orphan", loose, {10, 10});
    Node* c = canvas("Canvas");
    image("drawn", c, {10, 10});
    // A disabled canvas counts as no canvas, so its image drops out just as the orphan does.
    c->getComponent<Canvas>()->setEnabled(false);
    EXPECT_TRUE(order().empty());
    c->getComponent<Canvas>()->setEnabled(true);
    EXPECT_EQ(order(), (std::vector<std::string>{"drawn"}));
}

TEST_F(UiDrawTest, CanvasGroupAlphaMultipliesDownTheTree) {
    Node* c = canvas("Canvas");
    Node* outer = box("Outer", c, {100, 100});
    outer->addComponent<CanvasGroup>()->alpha = 0.5f;
    Node* inner = box("Inner", outer, {100, 100});
    inner->addComponent<CanvasGroup>()->alpha = 0.5f;
    Image* img = image("Img", inner, {10, 10});
    img->color = {1, 1, 1, 0.8f};
    Image* plain = image("Plain", c, {10, 10});
    auto items = UiDraw::collect();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].graphic, img);
    // Both groups apply: 0.5 * 0.5 = 0.25, and the image's own 0.8 * 0.25 gives the final alpha of
    // 0.2.
    EXPECT_FLOAT_EQ(items[0].groupAlpha, 0.25f);
    EXPECT_FLOAT_EQ(items[0].color.a, 0.2f);
    EXPECT_EQ(items[1].graphic, plain);
    EXPECT_FLOAT_EQ(items[1].color.a, 1);
    // A disabled group is skipped, which leaves the 0.5 of Outer.
    inner->getComponent<CanvasGroup>()->setEnabled(false);
    EXPECT_FLOAT_EQ(UiDraw::collect()[0].groupAlpha, 0.5f);
}

TEST_F(UiDrawTest, ItemsCarryWorldCornersAndTheClipOfTheirMasks) {
    Node* c = canvas("Canvas");
    Image* maskImg = image("Mask", c, {100, 100}, {50, 0});
    auto* mask = maskImg->node()->addComponent<Mask>();
    Image* child = image("Child", maskImg->node(), {200, 40});
    Node* clip2 = box("Inner", maskImg->node(), {60, 300});
    clip2->addComponent<RectMask2D>();
    Image* deep = image("Deep", clip2, {500, 500});
    auto items = UiDraw::collect();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_FALSE(items[0].clipped);  // a mask does not clip its own graphic
    EXPECT_TRUE(items[0].visible);
    EXPECT_EQ(items[1].graphic, child);
    // Child is 200 x 40 centred on (50, 0), so corner 0 is the lower left and corner 2 the upper
    // right. The corners are not cut to the mask; the clip travels beside them.
    EXPECT_EQ(items[1].corners[0].xy(), (Vec2{-50, -20}));
    EXPECT_EQ(items[1].corners[2].xy(), (Vec2{150, 20}));
    EXPECT_TRUE(items[1].clipped);
    EXPECT_EQ(items[1].clip, (Rect{0, -50, 100, 100}));
    EXPECT_EQ(items[2].graphic, deep);
    // Nested clips intersect: Inner spans x 20 to 80 and y -150 to 150, and the mask cuts y to -50
    // to 50.
    EXPECT_EQ(items[2].clip, (Rect{20, -50, 60, 100}));
    // Hiding the mask graphic keeps its item in the list and clears the visible flag.
    mask->showMaskGraphic = false;
    EXPECT_FALSE(UiDraw::collect()[0].visible);
}

TEST_F(UiDrawTest, ScrollViewsClipTheirContentToTheViewportWithoutAMask) {
    Node* c = canvas("Canvas");
    Image* scrollImg = image("Scroll", c, {200, 100});
    auto* scroll = scrollImg->node()->addComponent<ScrollRect>();
    Node* content = box("Content", scrollImg->node(), {200, 400});
    scroll->content = RectTransform::of(content);
    Image* row = image("Row", content, {180, 40});
    Node* view = box("View", c, {50, 50}, {300, 0});
    Image* other = image("Other", c, {10, 10});
    scroll->viewport =
        RectTransform::of(view);  // content outside the named viewport is not clipped
    auto items = UiDraw::collect();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_FALSE(items[1].clipped);
    // Without a named viewport the scroll view's own rectangle clips: 200 x 100 around the origin
    // starts at (-100, -50).
    scroll->viewport = nullptr;
    items = UiDraw::collect();
    EXPECT_FALSE(items[0].clipped);  // the scroll view's own graphic
    EXPECT_EQ(items[1].graphic, row);
    EXPECT_TRUE(items[1].clipped);
    EXPECT_EQ(items[1].clip, (Rect{-100, -50, 200, 100}));
    EXPECT_EQ(items[2].graphic, other);
    EXPECT_FALSE(items[2].clipped);
    // The clip comes from the enabled component, so Row is free again once it is off.
    scroll->setEnabled(false);
    EXPECT_FALSE(UiDraw::collect()[1].clipped);
}

}  // namespace
