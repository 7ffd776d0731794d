/*
 * Checks the easing functions as plain arithmetic, with no nodes or frames involved. A single
 * table gives each listed curve its expected values at two inner points. The first test compares
 * evaluateEase with those rows, and the last reuses them to send names through easeName and
 * easeFromName. A curve without a row is covered by neither loop, so a new curve needs one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/tween/Ease.h"

using namespace engine;

namespace {

// An Out curve is its In curve turned about the centre, which gives a quick check on a row:
// OutQuad at 0.25 is 1 - 0.75 * 0.75 = 0.4375.
struct EaseCase {
    Ease ease;
    float quarter, half;  // the curve at t = 0.25 and 0.5 (reference values)
};

// Reference values worked out from the standard curve definitions.
const EaseCase kCases[] = {
    {Ease::Linear, 0.25f, 0.5f},
    {Ease::InQuad, 0.0625f, 0.25f},
    {Ease::OutQuad, 0.4375f, 0.75f},
    {Ease::InOutQuad, 0.125f, 0.5f},
    {Ease::InCubic, 0.015625f, 0.125f},
    {Ease::OutCubic, 0.578125f, 0.875f},
    {Ease::InOutCubic, 0.0625f, 0.5f},
    {Ease::InQuart, 0.0039062f, 0.0625f},
    {Ease::OutQuart, 0.6835938f, 0.9375f},
    {Ease::InOutQuart, 0.03125f, 0.5f},
    {Ease::InQuint, 0.0009766f, 0.03125f},
    {Ease::OutQuint, 0.7626953f, 0.96875f},
    {Ease::InOutQuint, 0.015625f, 0.5f},
    {Ease::InSine, 0.0761205f, 0.2928932f},
    {Ease::OutSine, 0.3826834f, 0.7071068f},
    {Ease::InOutSine, 0.1464466f, 0.5f},
    {Ease::InExpo, 0.0055243f, 0.03125f},
    {Ease::OutExpo, 0.8232233f, 0.96875f},
    {Ease::InOutExpo, 0.015625f, 0.5f},
    {Ease::InCirc, 0.0317542f, 0.1339746f},
    {Ease::OutCirc, 0.6614378f, 0.8660254f},
    {Ease::InOutCirc, 0.0669873f, 0.5f},
    {Ease::InElastic, -0.0055243f, -0.015625f},
    {Ease::OutElastic, 0.9116117f, 1.015625f},
    {Ease::InOutElastic, 0.0119694f, 0.5f},
    {Ease::InBack, -0.0641366f, -0.0876975f},
    {Ease::OutBack, 0.8174097f, 1.0876975f},
    {Ease::InOutBack, -0.0996818f, 0.5f},
    {Ease::InBounce, 0.0273438f, 0.234375f},
    {Ease::OutBounce, 0.4726562f, 0.765625f},
    {Ease::InOutBounce, 0.1171875f, 0.5f},
};

}  // namespace

TEST(EaseTest, CurvesMatchReferenceValuesAndEndExactly) {
    for (const EaseCase& c : kCases) {
        std::string name(easeName(c.ease));
        EXPECT_EQ(evaluateEase(c.ease, 0.f), 0.f) << name;
        // The table is rounded to seven decimals, so the inner points need a tolerance, while both
        // ends are compared exactly.
        EXPECT_NEAR(evaluateEase(c.ease, 0.25f), c.quarter, 2e-6) << name;
        EXPECT_NEAR(evaluateEase(c.ease, 0.5f), c.half, 2e-6) << name;
        // Exactly 1, so a tween lands on its end value.
        EXPECT_EQ(evaluateEase(c.ease, 1.f), 1.f) << name;
        // Time outside 0 to 1 is clamped to the nearer end, not extrapolated along the curve.
        EXPECT_EQ(evaluateEase(c.ease, 1.5f), 1.f) << name;
        EXPECT_EQ(evaluateEase(c.ease, -0.5f), 0.f) << name;
    }
}

TEST(EaseTest, BackCurvesLeaveTheUnitRange) {
    float maxOut = 0, minIn = 0;
    for (int i = 0; i <= 100; ++i) {
        float t = i / 100.f;
        maxOut = std::max(maxOut, evaluateEase(Ease::OutBack, t));
        minIn = std::min(minIn, evaluateEase(Ease::InBack, t));
    }
    // The peak of about 1.1 lies near t = 0.58, so steps of 0.01 come close enough to pass 1.09.
    EXPECT_GT(maxOut, 1.09f);  // the 1.70158 overshoot peaks at about 10 %
    EXPECT_LT(minIn, -0.09f);
}

TEST(EaseTest, NamesRoundTripAndUnknownNamesAreRefused) {
    for (const EaseCase& c : kCases) {
        auto back = easeFromName(easeName(c.ease));
        // Must stop the test on failure, because the next check dereferences the optional.
        ASSERT_TRUE(back.has_value()) << easeName(c.ease);
        EXPECT_EQ(*back, c.ease);
    }
    EXPECT_EQ(easeFromName("OutBack"), Ease::OutBack);
    EXPECT_FALSE(easeFromName("outback").has_value());
    EXPECT_FALSE(easeFromName("").has_value());
    EXPECT_EQ(kDefaultEase, Ease::OutQuad);
}
