/*
 * Pins how a table of weights becomes a row index. A total counts only positive weights, a roll is
 * matched to the row whose range covers it, and a draw joins the two with a seeded generator,
 * giving -1 and a log line when nothing has weight.
 */
#include "rewards/WeightedPick.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/LogCapture.h"

namespace {

TEST(WeightedPickTest, EachRollFallsInTheRowItsRangeCovers) {
    // Ranges run in row order: rolls 0 to 2 are row 0, 3 and 4 row 2, 5 row 4.
    const std::vector<int> weights = {3, 0, 2, -4, 1};
    EXPECT_EQ(WeightedPick::total(weights), 6);
    struct Case {
        int64_t roll;
        int row;
    };
    for (Case c :
         {Case{-1, -1}, Case{0, 0}, Case{2, 0}, Case{3, 2}, Case{4, 2}, Case{5, 4}, Case{6, -1}}) {
        EXPECT_EQ(WeightedPick::rowOf(weights, c.roll), c.row) << "roll " << c.roll;
    }
}

TEST(WeightedPickTest, RowsWithoutWeightAreNeverDrawn) {
    const std::vector<int> weights = {0, 5, 0, 5, 0};
    engine::Rng rng(3);
    int counts[5] = {};
    for (int i = 0; i < 4000; ++i) {
        const int row = WeightedPick::draw(weights, rng, "test");
        ASSERT_GE(row, 0);
        ++counts[row];
    }
    EXPECT_EQ(counts[0] + counts[2] + counts[4], 0);
    // Equal weights of 5 split 4000 draws into about 2000 each.
    EXPECT_NEAR(counts[1], 2000, 200);
}

TEST(WeightedPickTest, ATableWithoutWeightDrawsNothingAndSaysSo) {
    engine::Rng rng(1);
    for (const std::vector<int>& weights : {std::vector<int>{}, std::vector<int>{0, 0, -3}}) {
        testsupport::LogCapture log;
        EXPECT_EQ(WeightedPick::draw(weights, rng, "the test table"), -1);
        EXPECT_TRUE(log.contains("the test table")) << log.joined();
    }
}

}  // namespace
