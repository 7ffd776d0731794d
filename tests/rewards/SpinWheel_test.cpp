/*
 * Checks the spin wheel's rules on the shipped tables: bet steps, weighted draw, payment, score
 * track and stopping angle. One call of settle() takes the payment, draws a cell, raises the score
 * for a paid turn, claims a milestone if one is due, grants the rewards and saves. The tests
 * therefore compare PlayerData before and after that call, or after a reload. Draws are predicted
 * with WeightedPick and a second generator of the same seed.
 */
#include "rewards/SpinWheel.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/EventTables.h"
#include "engine/base/Settings.h"
#include "lobby/LobbyFixture.h"
#include "rewards/WeightedPick.h"
#include "support/LogCapture.h"

namespace {

// The shipped tables and a new player with a stock of tickets and a free turn.
class SpinWheelTest : public LobbyTest {
  protected:
    // Thirty tickets pay for any single bet, and the one free turn lets bet 1 take the free path.
    void SetUp() override {
        LobbyTest::SetUp();
        PlayerData::setTicket(30);
        PlayerData::m_freeRotateSpin = 1;
    }

    // The state as the save file holds it.
    static void reloadFromTheSave() {
        PlayerData::resetState();
        PlayerData::loadFromFile();
    }

    // Key 11 holds the coins of a reward; a reward without coins counts as 0.
    static int coinsOf(const RewardMap& m) { return m.get(11, 0); }
};

TEST_F(SpinWheelTest, BetStepsStopAtTheirEnds) {
    struct Case {
        int from;
        bool up;
        int to;
    };
    // The bets are 1, 5 and 10. A step past either end returns the same bet.
    for (Case c : {Case{1, true, 5}, Case{1, false, 1}, Case{5, true, 10}, Case{5, false, 1},
                   Case{10, true, 10}, Case{10, false, 5}}) {
        EXPECT_EQ(SpinWheel::stepRatio(c.from, c.up), c.to) << c.from << (c.up ? " up" : " down");
    }
    EXPECT_EQ(SpinWheel::offerFor(1), 126);
    EXPECT_EQ(SpinWheel::offerFor(10), 128);
    // A bet without an offer gives -1, while an offer without a bet gives 0, so callers have to
    // test for different values.
    EXPECT_EQ(SpinWheel::offerFor(2), -1);
    EXPECT_EQ(SpinWheel::ratioOfOffer(127), 5);
    EXPECT_EQ(SpinWheel::ratioOfOffer(125), 0);
}

TEST_F(SpinWheelTest, TheShippedWeightsGiveEachCellItsRangeOfTheRoll) {
    std::vector<int> weights;
    for (const auto& row : GameData::mSpinBonusRewards) weights.push_back(row.probility);
    ASSERT_EQ(weights.size(), 12u);
    // Each cell owns as many consecutive rolls as its weight: weights 10 and 20 would give cell 0
    // the rolls 0 to 9 and cell 1 the rolls 10 to 29. Every weight must be at least 1 here, since
    // a cell of weight 0 has no first or last roll.
    int64_t first = 0;
    for (int cell = 0; cell < 12; ++cell) {
        const int64_t last = first + weights[static_cast<size_t>(cell)] - 1;
        EXPECT_EQ(WeightedPick::rowOf(weights, first), cell) << "first roll of cell " << cell;
        EXPECT_EQ(WeightedPick::rowOf(weights, last), cell) << "last roll of cell " << cell;
        first = last + 1;
    }
    // The last stretch must end at the total, so no roll is left without a cell.
    EXPECT_EQ(first, WeightedPick::total(weights));
}

TEST_F(SpinWheelTest, ASeededDrawFollowsTheRollOfItsGenerator) {
    std::vector<int> weights;
    for (const auto& row : GameData::mSpinBonusRewards) weights.push_back(row.probility);
    const int total = static_cast<int>(WeightedPick::total(weights));
    // A draw uses exactly one roll. Any further use of the generator in drawCell() would shift
    // every later comparison.
    engine::Rng rng(42), twin(42);
    for (int i = 0; i < 200; ++i)
        ASSERT_EQ(SpinWheel::drawCell(rng), WeightedPick::rowOf(weights, twin.range(0, total)));
}

TEST_F(SpinWheelTest, ATableWithoutWeightTurnsNothingAndChargesNothing) {
    for (auto& row : GameData::mSpinBonusRewards) row.probility = 0;
    testsupport::LogCapture log;
    engine::Rng rng(1);
    // Thirty tickets would cover the bet of 5, so the refusal comes from the table, and tickets
    // and score must stay untouched.
    EXPECT_FALSE(SpinWheel::settle(SpinWheel::Pay::Tickets, 5, rng).has_value());
    EXPECT_EQ(PlayerData::Ticket(), 30);
    EXPECT_EQ(PlayerData::m_spinScoreNum, 0);
    EXPECT_TRUE(log.contains("the wheel table")) << log.joined();
}

// The three payments build on each other: the score goes to 5, stays at 5 through the free turn
// and reaches 15, so their order matters.
TEST_F(SpinWheelTest, EachWayOfPayingTakesItsOwnPrice) {
    engine::Rng rng(5);
    // At bet 5 the free turn is kept and tickets pay.
    ASSERT_EQ(SpinWheel::paymentFor(5), SpinWheel::Pay::Tickets);
    ASSERT_TRUE(SpinWheel::settle(SpinWheel::Pay::Tickets, 5, rng));
    EXPECT_EQ(PlayerData::m_freeRotateSpin, 1);
    EXPECT_EQ(PlayerData::m_spinScoreNum, 5);
    EXPECT_EQ(PlayerData::m_usedTicketList[0], 5);

    // The free turn changes neither the score nor the pack counts.
    ASSERT_EQ(SpinWheel::paymentFor(1), SpinWheel::Pay::Free);
    ASSERT_TRUE(SpinWheel::settle(SpinWheel::Pay::Free, 1, rng));
    EXPECT_EQ(PlayerData::m_freeRotateSpin, 0);
    EXPECT_EQ(PlayerData::m_spinScoreNum, 5);
    EXPECT_EQ(PlayerData::m_usedTicketList[0], 5);
    EXPECT_FALSE(SpinWheel::settle(SpinWheel::Pay::Free, 1, rng)) << "no free turn is left";

    // A bought turn takes no tickets but counts like one.
    PlayerData::setTicket(3);
    ASSERT_EQ(SpinWheel::paymentFor(10), SpinWheel::Pay::Offer);
    EXPECT_FALSE(SpinWheel::settle(SpinWheel::Pay::Tickets, 10, rng)) << "too few tickets";
    ASSERT_TRUE(SpinWheel::settle(SpinWheel::Pay::Offer, 10, rng));
    // This holds only while the cell drawn here pays no tickets, as a reward would be added to the
    // 3. Another seed, or another draw before it, can change that.
    EXPECT_EQ(PlayerData::Ticket(), 3);
    EXPECT_EQ(PlayerData::m_spinScoreNum, 15);
    // Both paid turns count in this entry, 5 by tickets and 10 bought.
    EXPECT_EQ(PlayerData::m_usedTicketList[1], 15);
    EXPECT_TRUE(PlayerData::mSpinTeach);
}

TEST_F(SpinWheelTest, TheScoreClaimsTheHighestMilestoneNotYetClaimed) {
    const auto rows = SpinWheel::milestones();
    ASSERT_EQ(rows.size(), 5u);
    struct Case {
        int score;
        std::array<bool, 5> claimed;
        int milestone;
    };
    for (Case c :
         {Case{19, {}, -1}, Case{20, {}, 0}, Case{45, {true}, 1}, Case{45, {}, 1},
          Case{45, {true, true}, -1}, Case{100, {}, 4}, Case{130, {true, true, true}, 4}}) {
        // The highest milestone reached wins and lower ones are passed over: score 45 with nothing
        // claimed gives 1, not 0. Once 0 and 1 are claimed, the same score gives -1.
        EXPECT_EQ(SpinWheel::milestoneToClaim(c.score, c.claimed, rows), c.milestone)
            << "score " << c.score;
    }
    // Marks count the milestones reached, claimed or not, and stop at 5 however high the score.
    for (auto [score, marks] : {std::pair{19, 0}, {20, 1}, {99, 4}, {100, 5}, {250, 5}})
        EXPECT_EQ(SpinWheel::marksShown(score), marks) << score;
}

TEST_F(SpinWheelTest, TheLastMilestoneStartsTheTrackOverAndPaysOnce) {
    // The bet of 10 lifts the score to 105, past the last milestone at 100. Entries 2 and 3 are
    // still unclaimed, and they are cleared with the rest, not paid.
    PlayerData::m_spinScoreNum = 95;
    PlayerData::m_spinReceiveState = {true, true, false, false, false};
    const int tickets = PlayerData::Ticket();
    engine::Rng rng(9);
    auto turn = SpinWheel::settle(SpinWheel::Pay::Tickets, 10, rng);
    ASSERT_TRUE(turn);
    EXPECT_EQ(turn->milestone, 4);
    EXPECT_EQ(PlayerData::m_spinScoreNum, 0) << "the excess is lost";
    for (bool claimed : PlayerData::m_spinReceiveState) EXPECT_FALSE(claimed);
    // Milestone 5 pays three tickets over the cell's.
    EXPECT_EQ(turn->milestoneRewards.get(17, 0), 3);
    EXPECT_EQ(PlayerData::Ticket(), tickets - 10 + 3 + turn->rewards.get(17, 0));
}

TEST_F(SpinWheelTest, TheSaveHoldsTheWholeTurnTheMomentTheWheelStarts) {
    // Fifteen plus the bet of 5 lands exactly on the first milestone at 20, so the save has to
    // hold two grants, the cell's and the milestone's.
    PlayerData::m_spinScoreNum = 15;
    const int coins = PlayerData::Money();
    engine::Rng rng(21);
    auto turn = SpinWheel::settle(SpinWheel::Pay::Tickets, 5, rng);
    ASSERT_TRUE(turn);
    ASSERT_EQ(turn->milestone, 0);
    const int expectedCoins = coins + coinsOf(turn->rewards) + coinsOf(turn->milestoneRewards);
    // Tickets are read after the turn, so this compares the file with memory, whereas the coins
    // are worked out from the amount before it.
    const int expectedTickets = PlayerData::Ticket();

    // The player quits while the wheel turns: the file holds exactly one grant.
    reloadFromTheSave();
    EXPECT_EQ(PlayerData::Money(), expectedCoins);
    EXPECT_EQ(PlayerData::Ticket(), expectedTickets);
    EXPECT_EQ(PlayerData::m_spinScoreNum, 20);
    EXPECT_TRUE(PlayerData::m_spinReceiveState[0]);
    EXPECT_TRUE(PlayerData::mSpinTeach);
}

TEST_F(SpinWheelTest, ACellOfSeveralRewardsPaysEachTimesTheBet) {
    const RewardMap jackpot = SpinWheel::cellRewards(0, 5);
    ASSERT_EQ(jackpot.size(), 2u);
    // At bet 5 this is five times 20000 coins and five times 5000 chips.
    EXPECT_EQ(jackpot.get(11, 0), 100000);
    EXPECT_EQ(jackpot.get(12, 0), 25000);
    // The cells run from 0 to 11, so 12 is the first index past the end and gives an empty map.
    EXPECT_TRUE(SpinWheel::cellRewards(12, 1).empty());
}

TEST_F(SpinWheelTest, TheWheelStopsWithTheCellUnderThePointer) {
    // -3600 is ten full turns. Each of the twelve cells spans 30 degrees, so cell 3 stops 90
    // degrees short at -3510, and taking off the nine whole turns leaves -270.
    EXPECT_FLOAT_EQ(SpinWheel::targetAngle(0), -3600);
    EXPECT_FLOAT_EQ(SpinWheel::targetAngle(3), -3510);
    EXPECT_FLOAT_EQ(SpinWheel::restingAngle(-3510), -270);
    EXPECT_FLOAT_EQ(SpinWheel::restingAngle(-3600), 0);
}

// Seven calls leave the stored count at 5, so it holds there and neither runs on nor starts over.
TEST_F(SpinWheelTest, TurnsAreCountedUpToFive) {
    for (int i = 0; i < 7; ++i) SpinWheel::countSpin();
    EXPECT_EQ(engine::Settings::getInt("spin_5"), 5);
}

}  // namespace
