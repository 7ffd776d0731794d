/*
 * Checks the slot machine's draws, the lines it shows and its settlement, without the screen. A
 * line takes up to two rolls: the first, from 1 to 9999, wins when it is at most kWinRoll, and
 * only then does a second pick a table row by weight. winningLine() and losingLine() choose
 * symbols that fit such an outcome, and settle() charges the bet, adds the payout and saves before
 * it returns. Generators are seeded, so each test repeats exactly.
 */
#include "rewards/SlotMachine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "lobby/LobbyFixture.h"
#include "rewards/WeightedPick.h"
#include "support/LogCapture.h"

namespace {

// The shipped slot table and a new player.
class SlotMachineTest : public LobbyTest {
  protected:
    static void reloadFromTheSave() {
        PlayerData::resetState();
        PlayerData::loadFromFile();
    }
};

// Rows own consecutive stretches of the second roll, as long as their weights. Weights 5, 0 and 3
// would give row 0 the rolls 0 to 4, row 1 none and row 2 the rolls 5 to 7, with 8 past the end.
// Both ends of each stretch are tried, so a boundary off by one shows.
TEST_F(SlotMachineTest, EveryRowOwnsTheFirstAndLastValueOfItsRangeOfTheRoll) {
    const auto& rows = GameData::mSlotProbilityList;
    ASSERT_FALSE(rows.empty());
    int64_t first = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].probility <= 0) continue;
        const int64_t last = first + rows[i].probility - 1;
        EXPECT_EQ(SlotMachine::rowForRolls(1, first), static_cast<int>(i)) << "row " << i;
        EXPECT_EQ(SlotMachine::rowForRolls(SlotMachine::kWinRoll, last), static_cast<int>(i))
            << "row " << i;
        first = last + 1;
    }
    EXPECT_EQ(SlotMachine::rowForRolls(1, first), -1) << "past the last row";
    EXPECT_EQ(SlotMachine::rowForRolls(SlotMachine::kWinRoll + 1, 0), -1) << "a losing roll";
    EXPECT_EQ(SlotMachine::rowForRolls(9999, 0), -1);
}

TEST_F(SlotMachineTest, ASeededLineFollowsItsTwoRolls) {
    std::vector<int> weights;
    for (const auto& row : GameData::mSlotProbilityList) weights.push_back(row.probility);
    const int total = static_cast<int>(WeightedPick::total(weights));
    // The twin has the same seed and replays the rolls drawLine() makes. It must roll a second
    // time only after a winning first roll, or the two fall out of step from that line on.
    engine::Rng rng(17), twin(17);
    int wins = 0;
    for (int i = 0; i < 3000; ++i) {
        const int roll = twin.rangeInclusive(1, 9999);
        const int expected =
            roll > SlotMachine::kWinRoll ? -1 : WeightedPick::rowOf(weights, twin.range(0, total));
        const int row = SlotMachine::drawLine(rng);
        ASSERT_EQ(row, expected) << "line " << i;
        wins += row >= 0;
    }
    // In whole numbers 3000 * 969 / 9999 is 290, so 230 to 350 wins pass.
    EXPECT_NEAR(wins, 3000 * 969 / 9999, 60);
}

TEST_F(SlotMachineTest, ATableWithoutWeightLosesEveryLineAndSaysSo) {
    for (auto& row : GameData::mSlotProbilityList) row.probility = 0;
    testsupport::LogCapture log;
    engine::Rng rng(2);
    // The weights matter only after a winning first roll, about one in ten, so 200 lines make sure
    // that the table is reached and the message logged.
    for (int i = 0; i < 200; ++i) ASSERT_EQ(SlotMachine::drawLine(rng), -1);
    EXPECT_TRUE(log.contains("the slot table")) << log.joined();
}

TEST_F(SlotMachineTest, AWinningLineShowsItsRunAndNothingThatLengthensIt) {
    engine::Rng rng(8);
    for (int run = 1; run <= 5; ++run) {
        for (int i = 0; i < 300; ++i) {
            const auto line = SlotMachine::winningLine(4, run, rng);
            EXPECT_EQ(line[static_cast<size_t>(run - 1)], 4) << "the run ends on its symbol";
            for (int k = 0; k < run - 1; ++k) {
                const int s = line[static_cast<size_t>(k)];
                EXPECT_TRUE(s == 4 || s == SlotMachine::kWild);
            }
            // For a run of 3, cells 0 and 1 hold 4 or a wild, cell 2 holds 4, cell 3 neither, and
            // cell 4 may be wild but not 4.
            for (int k = run; k < 5; ++k) EXPECT_NE(line[static_cast<size_t>(k)], 4);
            // A run of five fills the line, and there is no next cell to look at.
            if (run < 5) {
                EXPECT_NE(line[static_cast<size_t>(run)], SlotMachine::kWild);
            }
        }
    }
}

TEST_F(SlotMachineTest, ALosingLineShowsFiveDifferentSymbols) {
    engine::Rng rng(4);
    for (int i = 0; i < 500; ++i) {
        const auto line = SlotMachine::losingLine(rng);
        EXPECT_EQ(std::set<int>(line.begin(), line.end()).size(), 5u);
        // A wild stands in for other symbols, so one in the first two cells would form a run of
        // two with its neighbour.
        EXPECT_NE(line[0], SlotMachine::kWild);
        EXPECT_NE(line[1], SlotMachine::kWild);
        for (int s : line) EXPECT_TRUE(s >= 1 && s <= SlotMachine::kWild);
    }
}

TEST_F(SlotMachineTest, BetLimits) {
    EXPECT_FALSE(SlotMachine::canAdd(1000));
    EXPECT_TRUE(SlotMachine::canAdd(900));
    EXPECT_FALSE(SlotMachine::canSub(100));
    EXPECT_TRUE(SlotMachine::canSub(200));
    EXPECT_EQ(SlotMachine::addBet(500), 600);
    EXPECT_EQ(SlotMachine::subBet(500), 400);
}

TEST_F(SlotMachineTest, TooFewCoinsSpinNothing) {
    PlayerData::setMoney(499);
    engine::Rng rng(1);
    EXPECT_FALSE(SlotMachine::settle(500, rng).has_value());
    EXPECT_EQ(PlayerData::Money(), 499);
}

// A purse equal to the bet is enough. It drops to exactly 0 before the payout, so what remains is
// the payout alone, win or lose.
TEST_F(SlotMachineTest, CoinsEqualToTheBetSpinDownToTheWinnings) {
    PlayerData::setMoney(500);
    engine::Rng rng(1);
    auto spin = SlotMachine::settle(500, rng);
    ASSERT_TRUE(spin);
    EXPECT_EQ(spin->coinsBeforeWin, 0);
    EXPECT_EQ(PlayerData::Money(), spin->payout);
}

// A quit while the reels spin: the save already holds the bet paid and the win added, once.
TEST_F(SlotMachineTest, TheSaveHoldsTheSpinTheMomentTheReelsStart) {
    PlayerData::setMoney(10000);
    engine::Rng rng(3);
    std::optional<SlotMachine::Spin> spin;
    // Seeds whose first spin wins something, so the payout is part of what is saved.
    for (uint64_t seed = 1; !spin || spin->payout == 0; ++seed) {
        // Every try starts from 10000 again, otherwise the earlier losing seeds would have lowered
        // the amount checked at the end.
        PlayerData::setMoney(10000);
        rng.seed(seed);
        spin = SlotMachine::settle(500, rng);
        ASSERT_TRUE(spin);
    }
    // Each winning line pays the bet times its row's lossPerc, and the lines add up: factors 2 and
    // 5 at bet 500 would pay 3500.
    int paid = 0;
    for (size_t i = 0; i < spin->winRows.size(); ++i)
        paid += 500 * GameData::mSlotProbilityList[static_cast<size_t>(spin->winRows[i])].lossPerc;
    EXPECT_EQ(spin->payout, paid);
    EXPECT_EQ(spin->runs.size(), spin->winRows.size());
    reloadFromTheSave();
    EXPECT_EQ(PlayerData::Money(), 10000 - 500 + paid);
}

}  // namespace
