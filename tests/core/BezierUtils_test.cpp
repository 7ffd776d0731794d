/*
 * Checks the quadratic Bezier sampler against the curve's formula, and that a segment count below
 * one gives an empty list.
 */
#include "core/BezierUtils.h"

#include <gtest/gtest.h>

using engine::Vec3;

namespace {

TEST(BezierUtilsTest, ListHoldsThePointsAfterTheStartUpToTheEnd) {
    Vec3 p0{0, 0, 0}, p1{2, 4, 0}, p2{4, 0, 2};
    auto points = BezierUtils::GetBeizerList(p0, p1, p2, 4);
    ASSERT_EQ(points.size(), 4u);
    const float ts[] = {0.25f, 0.5f, 0.75f, 1.f};
    // Point i lies at t = (i + 1) / 4, so the start is left out. At t = 0.5 only p1 adds to y: 2 *
    // 0.5 * 0.5 * 4 = 2.
    for (size_t i = 0; i < 4; ++i) {
        float t = ts[i], u = 1 - t;
        Vec3 expected = p0 * (u * u) + p1 * (2 * u * t) + p2 * (t * t);
        EXPECT_FLOAT_EQ(points[i].x, expected.x) << i;
        EXPECT_FLOAT_EQ(points[i].y, expected.y) << i;
        EXPECT_FLOAT_EQ(points[i].z, expected.z) << i;
    }
    EXPECT_EQ(points.back(), p2);
    // The curve's top lies halfway between the control point and the chord.
    EXPECT_FLOAT_EQ(points[1].y, 2.f);
}

TEST(BezierUtilsTest, FewerThanOneSegmentGivesNoPoints) {
    EXPECT_TRUE(BezierUtils::GetBeizerList({}, {1, 1, 0}, {2, 0, 0}, 0).empty());
    EXPECT_TRUE(BezierUtils::GetBeizerList({}, {1, 1, 0}, {2, 0, 0}, -3).empty());
}

}  // namespace
