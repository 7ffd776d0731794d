// The daubs, lines and claims of a round as plain data, without a card on screen.

#include "round/Daubs.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// A card numbered 1 to 25 cell by cell (cell c holds c + 1), nothing daubed.
RoundCard numberedCard() {
    // Cells run down the columns, so column 1 is cells 5 to 9 and holds 6 to 10. The numbers
    // ignore the usual column ranges, which lets a test work out a cell's number by hand.
    RoundCard c;
    for (int i = 0; i < 25; ++i) c.card.setNumber(i, i + 1);
    return c;
}

// The three flags are called, forced and stopped, in that order. Marks pile up on one card, so
// each later check uses a fresh cell.
TEST(Daubs, APressIsJudgedByTheCellsMarksAndTheCall) {
    RoundCard c = numberedCard();
    using daubs::Press;
    EXPECT_EQ(daubs::judge(c, 0, 0, true, false, false), Press::accept);
    EXPECT_EQ(daubs::judge(c, 0, 0, false, true, false), Press::accept) << "forced";
    EXPECT_EQ(daubs::judge(c, 0, 0, false, false, false), Press::wrong);
    EXPECT_EQ(daubs::judge(c, 0, 0, true, false, true), Press::refused) << "stopped";
    // The mark is set without a daub, which shows that a visible mark alone turns a press into an
    // unmark, even for a number not called.
    c.pointShown = 1u << BingoCard::cell(1, 2);
    EXPECT_EQ(daubs::judge(c, 1, 2, false, false, false), Press::unmark);
    c.card.daub(3, 3);
    EXPECT_EQ(daubs::judge(c, 3, 3, true, true, false), Press::refused) << "taken";
    c.checkShown = 1u << BingoCard::cell(4, 4);
    EXPECT_EQ(daubs::judge(c, 4, 4, true, false, false), Press::refused) << "line cell";
}

// A forced cell is named by card, column and row, so {1, 2, 3} is column 2, row 3 of card 1.
// Accepting it must leave the other forced cell in place.
TEST(Daubs, AnAcceptedDaubMarksTheCellCountsAndEndsItsForcing) {
    Daubs d;
    daubs::reset(d, 2);
    RoundCard c = numberedCard();
    daubs::force(d, {1, 2, 3});
    daubs::force(d, {1, 2, 3});
    daubs::force(d, {1, 0, 0});
    EXPECT_EQ(d.forced.size(), 2u) << "a cell is forced once";
    daubs::accept(d, c, {1, 2, 3});
    EXPECT_TRUE(c.card.isDaubed(2, 3));
    EXPECT_EQ(c.pointShown, 1u << BingoCard::cell(2, 3));
    EXPECT_EQ(d.accepted, 1);
    EXPECT_FALSE(daubs::isForced(d, {1, 2, 3}));
    EXPECT_TRUE(daubs::isForced(d, {1, 0, 0}));
    daubs::unmark(c, 2, 3);
    EXPECT_EQ(c.pointShown, 0u);
    EXPECT_TRUE(c.card.isDaubed(2, 3)) << "taking the mark away leaves the daub";
}

TEST(Daubs, OverlappingBlocksReleaseTheCardWithTheLast) {
    RoundCard c;
    daubs::block(c);
    daubs::block(c);
    EXPECT_FALSE(daubs::release(c));
    EXPECT_TRUE(daubs::release(c));
    EXPECT_TRUE(daubs::release(c)) << "a stray release leaves the card open";
    EXPECT_EQ(c.shieldCount, 0);
}

// Of 1, 7 and 30 only the first two are on the card, so 2 are missed; daubing the cell that holds
// 1 leaves 1.
TEST(Daubs, MissedCountsCalledNumbersLeftOpen) {
    RoundCard c = numberedCard();
    BallDraw balls;
    ballDraw::reset(balls, 75);
    EXPECT_EQ(daubs::missed(c, balls), 0);
    for (int n : {1, 7, 30}) ballDraw::call(balls, n);
    EXPECT_EQ(daubs::missed(c, balls), 2) << "30 is not on the card";
    c.card.daub(0, 0);
    EXPECT_EQ(daubs::missed(c, balls), 1);
}

TEST(Daubs, ALineIsCountedOnceAndRecordedForTheSettlement) {
    Daubs d;
    daubs::reset(d, 2);
    RoundCard c = numberedCard();
    std::array<CardLine, 4> lines;
    for (int row = 0; row < 4; ++row) c.card.daub(2, row);
    // Four of the five cells are daubed, so no line is complete yet.
    EXPECT_EQ(daubs::newLines(d, c, 1, 2, 3, lines), 0);
    c.card.daub(2, 4);
    ASSERT_EQ(daubs::newLines(d, c, 1, 2, 4, lines), 1);
    EXPECT_EQ(lines[0].kind, LineKind::col);
    // The repeat gives 0 although countLine has not run, so newLines itself remembers which lines
    // it has reported.
    EXPECT_EQ(daubs::newLines(d, c, 1, 2, 4, lines), 0) << "counted once";
    EXPECT_EQ(daubs::newLines(d, c, 5, 2, 4, lines), 0) << "no such card";
    daubs::countLine(d, 1);
    EXPECT_TRUE(d.linesForSettlement.empty()) << "recorded only when the daub is done";
    daubs::recordLines(d, 1);
    EXPECT_EQ(d.linesPerCard, (std::vector<int>{0, 1}));
    ASSERT_NE(d.linesForSettlement.find(1), nullptr);
    EXPECT_EQ(*d.linesForSettlement.find(1), 1);
}

TEST(Daubs, MarkingALineTurnsItsDaubMarksIntoLineMarks) {
    RoundCard c;
    const CardLine column{LineKind::col, 1};
    c.checkShown = 1u << 7;  // a crossing line marked it already
    // Column 1 is bits 5 to 9. Bit 7 is already a line mark, so the daub marks are bits 5, 6, 8
    // and 9, plus bit 0 outside the line, which must survive. The return value holds only the bits
    // that were newly turned, hence 0 on the second call.
    c.pointShown = ((0b11111u << 5) & ~c.checkShown) | 1u;
    EXPECT_EQ(daubs::markLine(c, column), (0b11111u << 5) & ~(1u << 7));
    EXPECT_EQ(c.checkShown, 0b11111u << 5);
    EXPECT_EQ(c.pointShown, 1u);
    EXPECT_EQ(daubs::markLine(c, column), 0u);
}

// Claims are limited by the lines counted so far: two counted lines allow two claims. Having no
// line at all gives bad, while having used them up gives spent, and a spent claim does not raise
// manualClaims.
TEST(Daubs, EachCountedLineIsClaimedByHandOnce) {
    Daubs d;
    daubs::reset(d, 1);
    RoundCard c;
    using daubs::Claim;
    EXPECT_EQ(daubs::claimByHand(d, c, 0), Claim::bad);
    EXPECT_EQ(daubs::claimByHand(d, c, 3), Claim::bad) << "no such card";
    daubs::countLine(d, 0);
    daubs::countLine(d, 0);
    EXPECT_EQ(daubs::claimByHand(d, c, 0), Claim::claimed);
    EXPECT_EQ(daubs::claimByHand(d, c, 0), Claim::claimed);
    EXPECT_EQ(daubs::claimByHand(d, c, 0), Claim::spent);
    EXPECT_EQ(c.manualClaims, 2);
}

}  // namespace
