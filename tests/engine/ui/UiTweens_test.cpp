/*
 * Runs tweens on widget and skeleton properties by stepping the engine, and checks the values half
 * way, at the end, and after the target is destroyed.
 */
#include <gtest/gtest.h>

#include "engine/EngineTestSupport.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

using namespace engine;

class UiTweensTest : public enginetest::EngineTest {};

TEST_F(UiTweensTest, WidgetPropertiesReachTheirEndValues) {
    Node* n = Node::create("n");
    auto* rt = n->addComponent<RectTransform>();
    auto* img = n->addComponent<Image>();
    auto* group = n->addComponent<CanvasGroup>();
    auto* skel = Node::create("s")->addComponent<SkeletonAnimation>();
    img->color = {1, 0, 0, 1};
    Tweens::fade(img, 0.25f, 0.5f).setEase(Ease::Linear);
    Tweens::fade(group, 0.f, 0.5f).setEase(Ease::Linear);
    // No ease is set for this one and the two below, so they are checked only at the end, where
    // the curve no longer matters.
    Tweens::fade(skel, 0.5f, 0.5f);
    Tweens::anchorPos(rt, {40, -20}, 0.5f);
    Tweens::sizeDelta(rt, {300, 100}, 0.5f);
    // A step is 1/64 second, so 16 steps are 0.25 of the 0.5 seconds. The linear image fade is
    // then at 1 - 0.75 / 2 = 0.625.
    steps(16);  // half way
    EXPECT_NEAR(img->color.a, 0.625f, 1e-4);
    EXPECT_NEAR(group->alpha, 0.5f, 1e-4);
    steps(16);
    EXPECT_FLOAT_EQ(img->color.a, 0.25f);
    EXPECT_FLOAT_EQ(img->color.r, 1.f);  // a fade keeps the colour
    EXPECT_FLOAT_EQ(group->alpha, 0.f);
    EXPECT_FLOAT_EQ(skel->getColor().a, 0.5f);
    EXPECT_NEAR(rt->anchoredPosition().x, 40, 1e-4);
    EXPECT_NEAR(rt->anchoredPosition().y, -20, 1e-4);
    EXPECT_EQ(rt->sizeDelta, (Vec2{300, 100}));
}

TEST_F(UiTweensTest, DiesWithItsWidget) {
    Node* n = Node::create("n");
    auto* img = n->addComponent<Image>();
    Tweens::fade(img, 0.f, 1.f);
    steps(4);
    // Proves the tween is still running, so that the destroy below really interrupts it.
    EXPECT_TRUE(Tweens::isTweening(img));
    n->destroy();
    // 64 more steps run past the tween's full second.
    steps(64);  // the setter must never reach the freed image (ASan would tell)
    SUCCEED();
}
