/*
 * Runs node tweens frame by frame through the shared fixture and compares the node's transform
 * with values worked out by hand. Each test creates nodes, starts tweens on them, advances time
 * with steps() and then reads the transform back. A default step is 1/64 s, so 32 steps are half
 * of a one-second tween. Linear easing is set where a value is checked midway; checks at the end
 * of a tween don't depend on the curve.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/TweenTestSupport.h"
#include "engine/base/Random.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenPath.h"

using namespace engine;
using enginetest::TweenTest;

namespace {

class NodeTweensTest : public TweenTest {};

float distance(Vec3 a, Vec3 b) {
    return (a - b).length();
}

}  // namespace

TEST_F(NodeTweensTest, RotationGoesBeyondAFullTurnAndRelativeTurnsLoop) {
    Node* wheel = Node::create("wheel");
    // 720 is taken as an angle to travel to, not reduced to a turn: halfway the node reads 360 and
    // at the end 720, where a wrapped angle would not move at all.
    Tweens::rotateZ(wheel, 720, 1).setEase(Ease::Linear);
    steps(32);
    EXPECT_FLOAT_EQ(wheel->localRotationZ(), 360);
    steps(32);
    EXPECT_EQ(wheel->localRotationZ(), 720);

    struct Case {
        LoopType type;
        float at2_5;
    };
    // At 2.5 s the second loop is a quarter done. Restart begins again from 30 and has turned -45;
    // Incremental keeps the first loop's -180 and adds -45, giving -225.
    for (Case c : {Case{LoopType::Restart, 30 - 45}, Case{LoopType::Incremental, 30 - 225}}) {
        Node* light = Node::create("light");
        light->setLocalRotationZ(30);
        Tweens::rotateBy(light, -180, 2).setEase(Ease::Linear).setLoops(-1, c.type);
        steps(64);
        EXPECT_FLOAT_EQ(light->localRotationZ(), 30 - 90);
        steps(96);
        EXPECT_FLOAT_EQ(light->localRotationZ(), c.at2_5);
        // The loop count of -1 never runs out, so the node is removed before the next case.
        light->destroy();
    }
}

TEST_F(NodeTweensTest, WorldMovesGoThroughTheParentAndAxesTweenApart) {
    Node* parent = Node::create("parent");
    parent->setLocalPosition({100, 0, 0});
    parent->setLocalScale({2, 2, 1});
    Node* child = Node::create("child", parent);
    // The target is in world space. The parent sits at x = 100 with scale 2, so the local result
    // is (110 - 100) / 2 = 5 and 20 / 2 = 10.
    Tweens::move(child, {110, 20, 0}, 0.5f);
    steps(32);
    EXPECT_FLOAT_EQ(child->localPosition().x, 5);
    EXPECT_FLOAT_EQ(child->localPosition().y, 10);

    Node* n = Node::create("n");
    // Two tweens share one position, so each may write its own axis only. After 0.25 s x is
    // halfway to 4 and y has arrived at 8.
    Tweens::moveLocalX(n, 4, 0.5f).setEase(Ease::Linear);
    Tweens::moveLocalY(n, 8, 0.25f).setEase(Ease::Linear);
    Tweens::moveX(child, 90, 0.25f);
    steps(16);
    EXPECT_EQ(n->localPosition(), Vec3(2, 8, 0));
    EXPECT_FLOAT_EQ(child->position().x, 90);
    EXPECT_FLOAT_EQ(child->position().y, 20);
}

TEST_F(NodeTweensTest, ScaleUniformlyAndPerAxis) {
    Node* n = Node::create("n");
    Tweens::scale(n, 0.f, 0.25f);
    steps(16);
    // All three axes reach zero here, so the z of 0 in the last check shows that the per-axis
    // tweens leave z alone.
    EXPECT_EQ(n->localScale(), Vec3(0, 0, 0));
    Tweens::scaleX(n, 2, 0.25f);
    Tweens::scaleY(n, 3, 0.25f);
    steps(16);
    EXPECT_EQ(n->localScale(), Vec3(2, 3, 0));
}

TEST_F(NodeTweensTest, PathRunsThroughItsPointsAndEndsOnTheLast) {
    Node* trail = Node::create("trail");
    const Vec3 mid{10, 10, 0}, end{20, 0, 0};
    // Starting on the first point, which is then skipped; the curve is symmetric about x = 10.
    Tweens::path(trail, {Vec3{0, 0, 0}, mid, end}, 1).setEase(Ease::Linear);
    steps(32);
    EXPECT_LT(distance(trail->position(), mid), 1e-3f);
    steps(32);
    EXPECT_EQ(trail->position(), end);

    // A lopsided curve, walked in fine steps, passes through every waypoint.
    Node* coin = Node::create("coin");
    // The node starts away from the first waypoint, so the path has to lead from here to that
    // point as well.
    coin->setPosition({-5, 3, 0});
    const std::vector<Vec3> points{{2, -4, 0}, {30, 7, 0}, {31, 20, 0}};
    float nearest[3] = {1e9f, 1e9f, 1e9f};
    Tweens::path(coin, points, 1).setEase(Ease::Linear);
    for (int i = 0; i < 4096; ++i) {
        // 1/4096 is a power of two, so 4096 of these steps add up to exactly one second.
        steps(1, 1.0 / 4096);
        for (int k = 0; k < 3; ++k)
            nearest[k] = std::min(nearest[k], distance(coin->position(), points[k]));
    }
    // The straight route is about 53 units, or roughly 0.013 per step, so 0.05 leaves room for
    // samples that fall either side of a waypoint.
    for (float d : nearest) EXPECT_LT(d, 0.05f);
    EXPECT_EQ(coin->position(), points.back());
}

TEST_F(NodeTweensTest, CatmullRomPathKeepsTheWaypointsAsVertices) {
    CatmullRomPath path;
    const std::vector<Vec3> w{{0, 0, 0}, {4, 4, 0}, {4, 4, 0}, {9, 1, 2}};
    path.build(w, 10);
    // Three distinct waypoints make two segments of 10 steps plus the starting vertex: 2 * 10 + 1
    // = 21. Waypoints therefore sit at indices 0, 10 and 20.
    ASSERT_EQ(path.points().size(), 21u);  // the repeated waypoint is dropped
    EXPECT_EQ(path.points()[10], w[1]);
    EXPECT_EQ(path.points()[20], w[3]);
    EXPECT_EQ(path.at(0), w[0]);
    EXPECT_EQ(path.at(1), w[3]);
    // A curve through the waypoints can't be shorter than the straight lines between them; the
    // small margin absorbs float rounding.
    EXPECT_GT(path.length(), distance(w[0], w[1]) + distance(w[1], w[3]) - 1e-3f);
}

TEST_F(NodeTweensTest, PositionShakeStaysWithinStrengthFadesAndReturns) {
    // A fixed seed makes the shake repeatable, which the thresholds below rely on.
    Random::seed(7);
    Node* card = Node::create("card");
    card->setLocalPosition({50, 60, 1});
    Tween shake = Tweens::shakePosition(card, 1, 10, 10, 90, true).setDelay(0.25f);
    // These 16 frames use up the 0.25 s delay, during which the card must not move.
    steps(16);
    EXPECT_EQ(card->localPosition(), Vec3(50, 60, 1));
    float early = 0, late = 0;
    for (int i = 0; i < 64; ++i) {
        steps(1);
        Vec3 off = card->localPosition() - Vec3(50, 60, 1);
        EXPECT_EQ(off.z, 0.f);
        EXPECT_LE(off.xy().length(), 10.001f);
        // Compares the largest offset in the first quarter of the shake with that in the last
        // quarter to show the fade.
        if (i < 16) early = std::max(early, off.length());
        if (i >= 48) late = std::max(late, off.length());
    }
    EXPECT_GT(early, 5.f);
    EXPECT_LT(late, early * 0.5f);
    EXPECT_EQ(card->localPosition(), Vec3(50, 60, 1));
    EXPECT_FALSE(shake.isActive());
}

TEST_F(NodeTweensTest, RotationShakeSwingsBothWaysAndReturns) {
    Random::seed(3);
    Node* cell = Node::create("cell");
    cell->setLocalRotationZ(15);
    Tweens::shakeRotation(cell, 0.5f, 90, 60, 30, true);
    // Both extremes start at the resting angle, so each moves only if the shake swings to that
    // side.
    float lo = 15, hi = 15;
    for (int i = 0; i < 32; ++i) {
        steps(1);
        lo = std::min(lo, cell->localRotationZ());
        hi = std::max(hi, cell->localRotationZ());
    }
    EXPECT_LT(lo, 15 - 20);
    EXPECT_GT(hi, 15 + 20);
    EXPECT_GE(lo, 15 - 90);
    EXPECT_LE(hi, 15 + 90);
    // Frame 32 is the end of the 0.5 s shake, and the angle must be exactly the starting one, with
    // no residue left.
    EXPECT_EQ(cell->localRotationZ(), 15);
}
