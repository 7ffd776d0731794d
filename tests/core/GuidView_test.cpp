/*
 * Drives the tutorial overlay: a mask that darkens the screen, a hole that shrinks onto a target
 * element, and an arrow or ring that marks it. The early tests ask the mask directly which points
 * it blocks and which mesh it draws. Later ones go through GuidView, where setTargetObject starts
 * a timed animation and touches pass only once the hole has settled. The last ones send real
 * presses through the input system, first on a hand-built overlay and then on the shipped
 * template. Positions are canvas units with the origin at the centre, and time moves only through
 * steps() and run().
 */
#include "core/GuidView.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/GuideHighlightMask.h"
#include "engine/scene/Input.h"
#include "engine/template/Templates.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/UiTestSupport.h"

using engine::Node;
using engine::RectTransform;
using engine::Vec2;
using engine::Vec3;
using zub::UI::GuideHighlightMask;

namespace {

// Screen pixels of a canvas point (reference screen: one pixel per unit, origin at the centre).
Vec2 screenAt(float x, float y) {
    // The canvas is 960 x 540, so the centre is pixel (480, 270) and both axes keep their
    // direction: the target at (200, -100) is pixel (680, 170).
    return {480 + x, 270 + y};
}

// A full-screen overlay on the canvas with its mask, hole object and arrow, and a target
// element of 80 x 40 at (200, -100).
class OverlayTest : public uitest::UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        RectTransform* root = rectNode("TeachPanel2", canvasNode, {0, 0});
        // Anchors from 0 to 1 with a size of {0, 0} stretch the overlay over the whole canvas.
        root->anchorMin = {0, 0};
        root->anchorMax = {1, 1};
        overlay = root->node();
        mask = overlay->addComponent<GuideHighlightMask>();
        mask->color = {0, 0, 0, 0.5f};
        // At scale 1 the hole is 100 x 100, so a scale is also a size in hundreds: 0.8 by 0.4
        // gives 80 x 40. The mask does not know the hole until a test hands it over.
        hole = rectNode("clip", overlay, {100, 100})->node();
        target = rectNode("target", canvasNode, {80, 40}, {200, -100});
    }
    // The arrow's node name decides how it moves: animationCircle jumps to the target, arrow
    // glides there. Hole and arrow are assigned before the first step, so the view never runs
    // without them.
    GuidView* addView(const char* arrowName = "animationCircle") {
        arrow = rectNode(arrowName, overlay, {50, 50})->node();
        auto* v = overlay->addComponent<GuidView>();
        v->mClip = hole;
        v->mArrow = arrow;
        return v;
    }
    // True means that the mask itself takes the touch, and an element under it gets nothing.
    bool blocks(Vec2 canvasPoint) {
        return mask->IsRaycastLocationValid(screenAt(canvasPoint.x, canvasPoint.y));
    }
    // Keeps the mesh's own vertex order, because the tests look corners up by index.
    std::vector<Vec2> corners() {
        std::vector<Vec2> out;
        for (auto& v : mask->mesh().vertices) out.push_back(v.position.xy());
        return out;
    }

    Node* overlay = nullptr;
    Node* hole = nullptr;
    Node* arrow = nullptr;
    GuideHighlightMask* mask = nullptr;
    RectTransform* target = nullptr;
};

struct HitCase {
    bool disTouch;
    bool withHole;
    Vec2 point;
    bool blocked;
};

// At scale 1 the hole spans x 150 to 250, so 245 is inside and 260 is not. disTouch wins over the
// hole, and without either of them the mask lets touches through even though it is still drawn.
TEST_F(OverlayTest, MaskHitTest) {
    hole->setLocalPosition({200, -100, 0});
    const HitCase cases[] = {
        {false, true, {200, -100}, false},  // inside the hole: reaches the element
        {false, true, {245, -100}, false},  // near the hole's edge, still inside
        {false, true, {260, -100}, true},   // just outside
        {false, true, {-300, 200}, true},
        {true, true, {200, -100}, true},  // touch disabled: nothing passes
        {true, true, {-300, 200}, true},
        {false, false, {200, -100}, false},  // no hole: every touch passes
        {false, false, {-300, 200}, false},
        {true, false, {0, 0}, true},
    };
    for (const HitCase& c : cases) {
        mask->disTouch = c.disTouch;
        mask->mrectclip = c.withHole ? RectTransform::of(hole) : nullptr;
        EXPECT_EQ(blocks(c.point), c.blocked) << "disTouch " << c.disTouch << " hole " << c.withHole
                                              << " at " << c.point.x << "," << c.point.y;
    }
    // The hole's scale counts.
    mask->disTouch = false;
    mask->mrectclip = RectTransform::of(hole);
    // Scale 2 widens the hole to x 100 to 300, so 290 now falls inside.
    hole->setLocalScale({2, 2, 1});
    EXPECT_FALSE(blocks({290, -100}));
}

// Four corners run clockwise from the top left, and two triangles share the diagonal.
TEST_F(OverlayTest, MaskWithoutHoleIsOneRectangle) {
    steps(1);
    auto& m = mask->mesh();
    EXPECT_EQ(corners(), (std::vector<Vec2>{{-480, 270}, {480, 270}, {480, -270}, {-480, -270}}));
    EXPECT_EQ(m.indices, (std::vector<int>{0, 1, 2, 2, 3, 0}));
    for (auto& v : m.vertices) {
        EXPECT_EQ(v.uv, (Vec2{0, 0}));
        EXPECT_FLOAT_EQ(v.color.a, 128.f / 255.f);  // 127.5 rounds to even
    }
}

TEST_F(OverlayTest, MaskLeavesTheScaledHoleUncovered) {
    steps(1);  // the mask finds the scene's canvas when it starts
    hole->setLocalPosition({200, -100, 0});
    hole->setLocalScale({0.8f, 0.4f, 1});
    // No step follows before the mesh is read, so the new clip has to show at once.
    mask->setClip(RectTransform::of(hole), false);
    // Hole 80 x 40 around (200, -100): edges 160, 240, -80, -120.
    EXPECT_EQ(corners(), (std::vector<Vec2>{{-480, 270},
                                            {480, 270},
                                            {480, -80},
                                            {-480, -80},
                                            {160, -80},
                                            {160, -120},
                                            {-480, -120},
                                            {480, -120},
                                            {480, -270},
                                            {-480, -270},
                                            {240, -80},
                                            {240, -120}}));
    // Four bands surround the hole, two triangles each: top (0 to 3), left (3 to 6), bottom (6 to
    // 9) and right (10, 2, 7, 11). Neighbouring bands share corners, which keeps the mesh at 12
    // vertices. None of the triangles covers the hole.
    EXPECT_EQ(mask->mesh().indices, (std::vector<int>{0, 1, 2, 2, 3, 0, 3,  4, 5, 5, 6,  3,
                                                      6, 7, 8, 8, 9, 6, 10, 2, 7, 7, 11, 10}));
}

// A red of exactly 2.5 steps out of 255 must go to 2, the even neighbour, where ordinary rounding
// would give 3. Green 2 and blue -1 are clamped to 1 and 0.
TEST_F(OverlayTest, MaskColourIsQuantisedHalfToEven) {
    float c = 2.5f / 255.f;
    // If the float division did not come back to exactly 2.5, there would be no tie and the
    // rounding rule would go untested.
    ASSERT_EQ(c * 255.f, 2.5f);
    mask->color = {c, 2, -1, 1};
    steps(1);
    auto col = mask->mesh().vertices[0].color;
    EXPECT_FLOAT_EQ(col.r, 2.f / 255.f);
    EXPECT_FLOAT_EQ(col.g, 1.f);
    EXPECT_FLOAT_EQ(col.b, 0.f);
}

// The hole starts thirty times too large, 2400 x 1200, and so clears the whole screen while
// touches are still swallowed. It holds that size for half a second, shrinks to 80 x 40 during the
// next half, and only then lets touches reach the target.
TEST_F(OverlayTest, HoleShrinksOntoTheTargetAndThenLetsItsTouchesThrough) {
    GuidView* view = addView();
    steps(1);
    view->setTargetObject(target->node(), canvasRect, false);
    EXPECT_TRUE(view->mUpdateclip);
    EXPECT_EQ(view->m_Canvas.get(), canvas);
    EXPECT_EQ(view->mTarget.get(), target->node());
    EXPECT_EQ(hole->localScale(), (Vec3{24, 12, 30}));  // thirty times 80 x 40 over 100 x 100
    EXPECT_EQ(hole->localPosition(), (Vec3{200, -100, 0}));
    EXPECT_TRUE(mask->mNeedUpdate);
    EXPECT_TRUE(blocks({200, -100}));  // swallowed while the hole opens

    run(0.5);  // the delay
    EXPECT_EQ(hole->localScale(), (Vec3{24, 12, 30}));
    EXPECT_TRUE(blocks({200, -100}));
    run(0.5);
    EXPECT_FALSE(view->mUpdateclip);
    EXPECT_FLOAT_EQ(hole->localScale().x, 0.8f);
    EXPECT_FLOAT_EQ(hole->localScale().y, 0.4f);
    EXPECT_FALSE(blocks({200, -100}));
    EXPECT_FALSE(blocks({235, -85}));
    EXPECT_TRUE(blocks({245, -100}));  // outside the target's 80 x 40
    // Corners 4 and 11 are the top left and bottom right of the hole, numbered as in the mesh test
    // above. They show that the drawn mesh followed the animation and not just the hit test.
    EXPECT_EQ(corners()[4], (Vec2{160, -80}));
    EXPECT_EQ(corners()[11], (Vec2{240, -120}));
}

// Enabling touches brings back the hole only; the point outside it stays blocked either way.
TEST_F(OverlayTest, TouchDisabledBlocksEverythingUntilEnabled) {
    GuidView* view = addView();
    view->setTargetObject(target->node(), canvasRect, false);
    run(1.0);
    view->setTouchEnable(false);
    EXPECT_TRUE(blocks({200, -100}));
    EXPECT_TRUE(blocks({-300, 0}));
    view->setTouchEnable(true);
    EXPECT_FALSE(blocks({200, -100}));
    EXPECT_TRUE(blocks({-300, 0}));
}

TEST_F(OverlayTest, MovingTargetGetsNoAnimationUntilUpdateClip) {
    GuidView* view = addView();
    hole->setLocalPosition({-100, 50, 0});
    // A running tween on the target is what makes setTargetObject hold back. It ends where it
    // began, so the expected positions stay the same.
    engine::Tweens::moveLocal(target->node(), Vec3{200, -100, 0}, 0.2f);  // settles where it was
    view->setTargetObject(target->node(), canvasRect, false);
    EXPECT_FALSE(view->mUpdateclip);
    EXPECT_EQ(mask->mrectclip.get(), RectTransform::of(hole));
    EXPECT_FALSE(mask->mNeedUpdate);
    // The tween ends after 0.2 seconds, yet nothing starts by itself. The hole stays around (-100,
    // 50), clear of the target, until updateClip() is called once the target is at rest.
    run(2.0);
    EXPECT_EQ(hole->localPosition(), (Vec3{-100, 50, 0}));  // kept its place
    EXPECT_EQ(hole->localScale(), (Vec3{1, 1, 1}));
    EXPECT_TRUE(blocks({200, -100}));

    view->updateClip();
    EXPECT_TRUE(view->mUpdateclip);
    EXPECT_EQ(hole->localPosition(), (Vec3{200, -100, 0}));
    run(1.0);
    EXPECT_FALSE(blocks({200, -100}));
}

// With the flag set, the hole keeps its scale and touches stay disabled even after a full second.
// Passing no canvas makes the view find the scene's own.
TEST_F(OverlayTest, TweenFlagSkipsTheAnimation) {
    GuidView* view = addView();
    view->setTargetObject(target->node(), nullptr, true);
    EXPECT_EQ(view->m_Canvas.get(), canvas);  // the scene's "Canvas"
    EXPECT_EQ(hole->localScale(), (Vec3{1, 1, 1}));
    run(1.0);
    EXPECT_TRUE(mask->disTouch);
}

// With the pivot at the bottom left, (200, -100) is that corner, so the centre lies half of 80 x
// 40 further on: (240, -80).
TEST_F(OverlayTest, CentreAccountsForTheTargetPivot) {
    GuidView* view = addView();
    target->pivot = {0, 0};
    view->setTargetObject(target->node(), canvasRect, false);
    EXPECT_EQ(hole->localPosition(), (Vec3{240, -80, 0}));
}

TEST_F(OverlayTest, RingJumpsToTheTarget) {
    GuidView* view = addView("animationCircle");
    view->setTargetObject(target->node(), canvasRect, false);
    steps(1);
    EXPECT_EQ(arrow->localPosition(), (Vec3{200, -100, 0}));
}

// The arrow waits out the same half second as the hole. At 0.75 seconds it is past halfway but not
// there yet, and by one second it has arrived.
TEST_F(OverlayTest, ArrowGlidesAfterTheDelay) {
    GuidView* view = addView("arrow");
    view->setTargetObject(target->node(), canvasRect, false);
    run(0.5);
    EXPECT_EQ(arrow->localPosition(), (Vec3{0, 0, 0}));
    run(0.25);
    EXPECT_GT(arrow->localPosition().x, 100);
    EXPECT_LT(arrow->localPosition().x, 200);
    run(0.25);
    EXPECT_EQ(arrow->localPosition(), (Vec3{200, -100, 0}));
}

// Covers a call made before setTargetObject has supplied a target.
TEST_F(OverlayTest, UpdateClipWithoutTargetDoesNothing) {
    GuidView* view = addView();
    view->updateClip();
    EXPECT_FALSE(view->mUpdateclip);
    EXPECT_EQ(hole->localScale(), (Vec3{1, 1, 1}));
}

// Real touches through the event system: the overlay lies over two buttons, the target and
// another one outside the hole.
class OverlayTouchTest : public OverlayTest {
  protected:
    void SetUp() override {
        OverlayTest::SetUp();
        targetButton = makeButton(target->node(), targetClicks);
        RectTransform* other = rectNode("other", canvasNode, {80, 40}, {-300, 150});
        makeButton(other->node(), otherClicks);
        // Target and other were created after the overlay and would lie above it. Moving the
        // overlay to the end puts the mask on top, where it can intercept their touches.
        overlay->setAsLastSibling();
        view = addView();
        steps(1);
    }
    // The handler keeps a reference to the counter, so the counter has to outlive the button; the
    // fixture passes its own members.
    engine::Button* makeButton(Node* n, int& clicks) {
        n->addComponent<engine::Image>();
        auto* b = n->addComponent<engine::Button>();
        b->onClick.add([&clicks] { ++clicks; });
        return b;
    }
    // Press and release share one point, with a step after each so that they are handled in
    // separate frames and together count as one click.
    void tap(Vec2 canvasPoint) {
        Vec2 p = screenAt(canvasPoint.x, canvasPoint.y);
        engine::Input::feedPointerPress(p);
        steps(1);
        engine::Input::feedPointerRelease(p);
        steps(1);
    }

    GuidView* view = nullptr;
    engine::Button* targetButton = nullptr;
    int targetClicks = 0, otherClicks = 0;
};

// Follows one lesson from start to end. The counters run on through the test, so the final 1 and 0
// mean that no tap got through after touches were disabled.
TEST_F(OverlayTouchTest, OnlyTheTargetTakesTouchesOnceTheHoleIsOpen) {
    view->setTargetObject(target->node(), canvasRect, false);
    tap({200, -100});
    EXPECT_EQ(targetClicks, 0);  // the hole is still opening
    run(1.0);
    tap({200, -100});
    EXPECT_EQ(targetClicks, 1);
    tap({-300, 150});
    EXPECT_EQ(otherClicks, 0);  // covered by the mask

    view->setTouchEnable(false);
    tap({200, -100});
    tap({-300, 150});
    EXPECT_EQ(targetClicks, 1);
    EXPECT_EQ(otherClicks, 0);
}

// The view exists but has no target, so the mask has no hole and must not get in the way.
TEST_F(OverlayTouchTest, MaskWithoutHoleLetsEveryTouchThrough) {
    tap({200, -100});
    tap({-300, 150});
    EXPECT_EQ(targetClicks, 1);
    EXPECT_EQ(otherClicks, 1);
}

// The shipped overlay template, as the lessons create it.
class TeachPanelTest : public uitest::UiTest {};

// The other fixtures wire the view by hand; here the template's own references are checked first,
// since the rest of the test uses them. The target is made before the panel, which therefore lies
// above it.
TEST_F(TeachPanelTest, ShippedOverlayHighlightsItsTarget) {
    RectTransform* target = rectNode("keyShop", canvasNode, {80, 40}, {200, -100});
    target->node()->addComponent<engine::Image>();
    int clicks = 0;
    target->node()->addComponent<engine::Button>()->onClick.add([&clicks] { ++clicks; });

    Node* panel = engine::Templates::instantiate("Prefabs/TeachPanel2", canvasNode);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->name(), "TeachPanel2(Clone)");
    auto* view = panel->getComponent<GuidView>();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->mMaskPanel);
    EXPECT_EQ(view->mMaskPanel.get(), panel->getComponent<GuideHighlightMask>());
    ASSERT_TRUE(view->mArrow && view->mClip && view->mTxtPanel && view->mDescrib);
    EXPECT_EQ(view->mArrow->name(), "animationCircle");
    for (const char* child : {"focusTarget", "animation", "Button", "btn_exit", "txtbg/title",
                              "txtbg/catRight", "txtbg/catlLeft"})
        EXPECT_NE(panel->find(child), nullptr) << child;

    view->setTargetObject(target->node(), canvasRect, false);
    // Full transparency affects only the drawing: the tap below still has to find its way through
    // the hole.
    view->setMaskColor({0, 0, 0, 0});
    view->setDescrib("Daub the numbers when they've been called.", 0);
    EXPECT_EQ(view->mDescrib->text, "Daub the numbers when they've been called.");
    // The text is set at once, but its panel starts flat at y scale 0 and has unfolded to 1 by the
    // end of the test.
    EXPECT_EQ(view->mTxtPanel->localScale().y, 0);
    run(1.0);
    EXPECT_EQ(view->mArrow->localPosition(), (Vec3{200, -100, 0}));

    Vec2 p = screenAt(200, -100);
    engine::Input::feedPointerPress(p);
    steps(1);
    engine::Input::feedPointerRelease(p);
    steps(1);
    EXPECT_EQ(clicks, 1);
    run(1.0);
    EXPECT_FLOAT_EQ(view->mTxtPanel->localScale().y, 1);
}

}  // namespace
