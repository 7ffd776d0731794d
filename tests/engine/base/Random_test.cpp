/*
 * Pins the random generator in three ways: exact outputs for fixed seeds, limits and rough
 * evenness over thousands of draws, and agreement between calls that must consume the same stream.
 * The seeds are fixed, so a failure repeats from run to run. Where two generators are compared
 * they start from one seed and advance in lockstep, so an extra or a missing draw on one side
 * shows up as a later mismatch. The table-driven suites run one body for each row of bounds listed
 * below it.
 */
#include "engine/base/Random.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <optional>
#include <set>
#include <vector>

#include "engine/base/Cpu.h"

using engine::Random;
using engine::Rng;
using engine::Vec2;

namespace {

// Seeds whose first draw carries the highest / lowest 24-bit unit step.
constexpr uint64_t kSeedUnitOne = 8280086;
constexpr uint64_t kSeedUnitZero = 15115159;

}  // namespace

// Pins the generator: a change here changes every seeded game.
TEST(Random, GoldenSequence) {
    Rng rng(12345);
    EXPECT_EQ(rng.nextU64(), 0xBE6A36374160D49Bull);
    EXPECT_EQ(rng.nextU64(), 0x214AAA0637A688C6ull);
    EXPECT_EQ(rng.nextU64(), 0xF69D16DE9954D388ull);
    EXPECT_EQ(rng.nextU64(), 0x0C60048C4E96E033ull);

    Rng zero(0);
    EXPECT_EQ(zero.nextU64(), 0x99EC5F36CB75F2B4ull);
    EXPECT_EQ(zero.nextU64(), 0xBF6E1F784956452Aull);

    // The first four results agree with scaling the raw draws above to ten values: 0xBE6A... is
    // about 0.744 of 2^64 and gives 7, 0x0C60... is about 0.048 and gives 0.
    Rng ints(12345);
    std::vector<int> got;
    for (int i = 0; i < 8; ++i) got.push_back(ints.range(0, 10));
    EXPECT_EQ(got, (std::vector<int>{7, 1, 9, 0, 5, 0, 1, 2}));
}

TEST(Random, ReseedRestartsTheSequence) {
    Rng a(99);
    const uint64_t first = a.nextU64();
    // Moves the state one step further, so that getting the first value back can only come from
    // seed() restoring the starting state.
    a.nextU64();
    a.seed(99);
    EXPECT_EQ(a.nextU64(), first);

    Random::seed(7);
    Rng same(7);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(Random::range(-100, 100), same.range(-100, 100));
    // Both sides have made 16 integer draws by now; equal floats show that they also consumed the
    // same amount of the stream.
    EXPECT_EQ(Random::value(), same.value());
}

// For the half-open form hi is b - 1, so {0, 75, false} expects 74; for the inclusive form hi is b
// itself. Rows with b <= a expect a for both.
struct IntRangeCase {
    int a, b;
    bool inclusive;
    int lo, hi;  // expected smallest and largest results
};

class RandomIntRange : public ::testing::TestWithParam<IntRangeCase> {};

TEST_P(RandomIntRange, StaysInsideAndReachesBothEnds) {
    const IntRangeCase c = GetParam();
    Rng rng(2024);
    int seenLo = INT_MAX, seenHi = INT_MIN;
    // The widest row has 75 values, so each is expected about 267 times in 20000 draws, and
    // missing an end would point to a wrong bound rather than bad luck.
    for (int i = 0; i < 20000; ++i) {
        const int v = c.inclusive ? rng.rangeInclusive(c.a, c.b) : rng.range(c.a, c.b);
        ASSERT_GE(v, c.lo);
        ASSERT_LE(v, c.hi);
        seenLo = std::min(seenLo, v);
        seenHi = std::max(seenHi, v);
    }
    EXPECT_EQ(seenLo, c.lo);
    EXPECT_EQ(seenHi, c.hi);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RandomIntRange,
    ::testing::Values(IntRangeCase{0, 2, false, 0, 1}, IntRangeCase{0, 75, false, 0, 74},
                      IntRangeCase{-5, -2, false, -5, -3}, IntRangeCase{1, 6, true, 1, 6},
                      IntRangeCase{-3, 3, true, -3, 3}, IntRangeCase{5, 6, false, 5, 5},
                      // b <= a gives a
                      IntRangeCase{5, 5, false, 5, 5}, IntRangeCase{5, 3, false, 5, 5},
                      IntRangeCase{5, 5, true, 5, 5}, IntRangeCase{5, 3, true, 5, 5}));

TEST(Random, FullIntRangeHasNoOverflow) {
    Rng rng(1);
    std::set<bool> signs;
    for (int i = 0; i < 1000; ++i) {
        // The width here is 4294967295, which overflows int, and the inclusive call below covers
        // 4294967296 values, one more than 32 bits can count. The width has to be computed in a
        // wider type.
        const int v = rng.range(INT_MIN, INT_MAX);
        EXPECT_LT(v, INT_MAX);
        signs.insert(v < 0);
        rng.rangeInclusive(INT_MIN, INT_MAX);
    }
    // Two entries mean that both negative and non-negative values came up, so the range did not
    // collapse to one side of zero.
    EXPECT_EQ(signs.size(), 2u);
}

TEST(Random, UniformEnoughForSmallRanges) {
    Rng rng(31337);
    int counts[3] = {};
    constexpr int kDraws = 30000;
    for (int i = 0; i < kDraws; ++i) ++counts[rng.range(0, 3)];
    // Each count may stray by 1000 from 10000. The standard deviation is about 82, so only a real
    // bias fails this.
    for (int n : counts) EXPECT_NEAR(n, kDraws / 3, kDraws / 30);
}

TEST(Random, FloatRangeEndsAreExact) {
    // The unit step of a first draw is exactly 0 or exactly 1 for these seeds.
    EXPECT_EQ(Rng(kSeedUnitOne).value(), 1.0f);
    EXPECT_EQ(Rng(kSeedUnitZero).value(), 0.0f);
    // Exact equality is intended: a + (b - a) * 1 can miss b by a rounding step in float, so the
    // upper end needs care in range().
    EXPECT_EQ(Rng(kSeedUnitOne).range(0.1f, 0.7f), 0.7f);
    EXPECT_EQ(Rng(kSeedUnitZero).range(0.1f, 0.7f), 0.1f);
    EXPECT_EQ(Rng(kSeedUnitOne).range(-3.3f, -1.1f), -1.1f);
    // FLT_MAX - (-FLT_MAX) is infinite in float, so a plain interpolation would not give FLT_MAX
    // here.
    EXPECT_EQ(Rng(kSeedUnitOne).range(-FLT_MAX, FLT_MAX), FLT_MAX);
}

struct FloatRangeCase {
    float a, b;
};

class RandomFloatRange : public ::testing::TestWithParam<FloatRangeCase> {};

TEST_P(RandomFloatRange, StaysBetweenTheBounds) {
    const auto [a, b] = GetParam();
    // Float bounds may come reversed, as in {2, -2}, and the results still lie between them. The
    // integer form differs: there b <= a gives a.
    const float lo = std::min(a, b), hi = std::max(a, b);
    Rng rng(5);
    for (int i = 0; i < 5000; ++i) {
        const float v = rng.range(a, b);
        ASSERT_TRUE(std::isfinite(v));
        ASSERT_GE(v, lo);
        ASSERT_LE(v, hi);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, RandomFloatRange,
                         ::testing::Values(FloatRangeCase{0.1f, 0.7f}, FloatRangeCase{-1, 1},
                                           FloatRangeCase{1e-7f, 2e-7f},
                                           FloatRangeCase{-FLT_MAX, FLT_MAX}, FloatRangeCase{3, 3},
                                           FloatRangeCase{2, -2}));

TEST(Random, UnitDrawsStayInRange) {
    Rng rng(77);
    for (int i = 0; i < 10000; ++i) {
        const double d = rng.nextDouble();
        ASSERT_GE(d, 0.0);
        // nextDouble() excludes 1 while value() may return it, so an index made by scaling value()
        // has to allow for the top end.
        ASSERT_LT(d, 1.0);
        const float v = rng.value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
    }
}

// value() is fractionOf() of the draw's high 24 bits, and fractionOf never falls as the step
// grows: the draw simulation turns "rate > value()" into a comparison of steps on that basis.
TEST(Random, UnitStepsMapToNonDecreasingFractions) {
    // Two generators with one seed: one yields the float, the other the raw draw, whose shift by
    // 40 leaves the high 24 of 64 bits.
    Rng a(31), b(31);
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(a.value(), Rng::fractionOf(static_cast<uint32_t>(b.nextU64() >> 40)));
    EXPECT_EQ(Rng::fractionOf(0), 0.0f);
    // The top step 16777215 gives exactly 1. Dividing by 2^24 would give a float just below 1 and
    // fail.
    EXPECT_EQ(Rng::fractionOf((1u << 24) - 1), 1.0f);
    // Walks all neighbouring pairs of the 24-bit steps, so the order is checked in full and not by
    // samples.
    for (uint32_t step = 1; step < (1u << 24); ++step)
        ASSERT_LE(Rng::fractionOf(step - 1), Rng::fractionOf(step)) << "step " << step;
}

TEST(Random, InsideUnitCircleFillsTheDisc) {
    Rng rng(8);
    int quadrants[4] = {};
    int nearEdge = 0;
    for (int i = 0; i < 4000; ++i) {
        const Vec2 p = rng.insideUnitCircle();
        ASSERT_LE(p.x * p.x + p.y * p.y, 1.0f);
        // The sign of x adds 1 and the sign of y adds 2, so (-0.5, -0.2) counts in quadrant 3 and
        // (0.5, -0.2) in quadrant 2.
        ++quadrants[(p.x < 0 ? 1 : 0) + (p.y < 0 ? 2 : 0)];
        if (p.length() > 0.9f) ++nearEdge;
    }
    for (int q : quadrants) EXPECT_NEAR(q, 1000, 150);
    // Uniform over the area: about 19% of the points lie beyond radius 0.9.
    EXPECT_NEAR(nearEdge, 760, 120);
}

// --- many bounded draws at once ---

struct BatchCase {
    // Becomes the suffix of the test's name, so it must be unique in the table and hold only
    // letters, digits or underscores.
    const char* name;
    uint64_t seed;
    std::vector<uint8_t> bounds;
};

// Makes bounds from 1 to 255, never 0. The same seed gives the same table in each run; zeros occur
// only in the row written by hand.
std::vector<uint8_t> mixedBounds(size_t count, uint64_t seed) {
    Rng pick(seed);
    std::vector<uint8_t> bounds(count);
    for (uint8_t& b : bounds) b = static_cast<uint8_t>(pick.rangeInclusive(1, 255));
    return bounds;
}

class BelowEachTest : public ::testing::TestWithParam<BatchCase> {};

TEST_P(BelowEachTest, EqualsOneDrawEach) {
    const BatchCase& c = GetParam();
    for (bool wide : {true, false}) {
        // The optional lets the object be created for the second pass only and still live until
        // that pass ends, so it covers the belowEach() call below.
        std::optional<engine::cpu::WithoutAvx2> plain;
        if (!wide) plain.emplace();
        Rng batch(c.seed), single(c.seed);
        // The output has one byte more than there are bounds. The number of draws must follow the
        // bounds, not the output size, so the last byte keeps its 0xAB.
        std::vector<uint8_t> got(c.bounds.size() + 1, 0xAB);
        batch.belowEach(c.bounds, got);
        for (size_t i = 0; i < c.bounds.size(); ++i)
            ASSERT_EQ(got[i], single.range(0, c.bounds[i])) << "draw " << i << " wide " << wide;
        EXPECT_EQ(got.back(), 0xAB) << "wrote past the draws";
        // Equal results alone would not show a wrong number of redraws; the next raw draw does,
        // since both generators must stand at the same place.
        EXPECT_EQ(batch.nextU64(), single.nextU64()) << "the states went apart, wide " << wide;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Batches, BelowEachTest,
    ::testing::Values(BatchCase{"none", 1, {}}, BatchCase{"one", 2, {7}},
                      BatchCase{"three", 3, {1, 2, 255}}, BatchCase{"four", 4, mixedBounds(4, 4)},
                      // a bound of 0 makes no draw
                      BatchCase{"withZero", 8, {5, 0, 9, 0, 0, 200, 1, 7, 33}},
                      BatchCase{"five", 5, mixedBounds(5, 5)},
                      BatchCase{"sixtyThree", 6, mixedBounds(63, 6)},
                      BatchCase{"many", 7, mixedBounds(175, 7)},
                      // the 7th draw of this seed falls where the exact method draws again
                      BatchCase{"redrawn", 1059414, std::vector<uint8_t>(40, 192)},
                      // the 24th lies below its bound but stands: a replay must give the same
                      BatchCase{"doubtfulButKept", 470861, std::vector<uint8_t>(40, 255)}),
    [](const auto& info) { return std::string(info.param.name); });
