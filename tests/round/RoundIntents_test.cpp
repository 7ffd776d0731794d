// The player's intents over a small round state, without a card on screen.

#include "round/RoundIntents.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Two cards: card k's cell c holds 25 k + c + 1; nothing daubed, nothing called.
RoundState twoCards() {
    RoundState s;
    s.cards.resize(2);
    for (int k = 0; k < 2; ++k)
        for (int c = 0; c < 25; ++c)
            s.cards[static_cast<size_t>(k)].card.setNumber(c, 25 * k + c + 1);
    daubs::reset(s.daubs, 2);
    ballDraw::reset(s.balls, 75);
    return s;
}

int numberAt(const RoundState& s, CellRef c) {
    return s.cards[static_cast<size_t>(c.board)].card.number(c.col, c.row);
}

void callAt(RoundState& s, CellRef c) {
    ballDraw::call(s.balls, numberAt(s, c));
}

bool daubedAt(const RoundState& s, CellRef c) {
    return s.cards[static_cast<size_t>(c.board)].card.isDaubed(c.col, c.row);
}

// Daubs the whole column col of card k but its last cell, as if called and pressed.
void daubColumnBut(RoundState& s, int k, int col, int leftRow) {
    for (int row = 0; row < 5; ++row)
        if (row != leftRow) s.cards[static_cast<size_t>(k)].card.daub(col, row);
}

TEST(RoundIntents, APressOnACellIsJudgedAndChangesTheCardAsItsOutcomeSays) {
    using daubs::Press;
    enum class Before { nothing, called, forced, markShown, daubed };
    struct Case {
        std::string what;
        Before before;
        bool closed, paused, over;
        Press press;
        bool daubed, blocked;
    };
    const Case cases[] = {
        {"called", Before::called, false, false, false, Press::accept, true, false},
        {"not called", Before::nothing, false, false, false, Press::wrong, false, true},
        {"forced by a power-up", Before::forced, false, false, false, Press::accept, true, false},
        {"its mark taken back", Before::markShown, false, false, false, Press::unmark, false,
         false},
        {"taken already", Before::daubed, false, false, false, Press::refused, true, false},
        {"a closed card", Before::called, true, false, false, Press::refused, false, false},
        {"a lesson pauses", Before::called, false, true, false, Press::accept, true, false},
        {"the end bar runs", Before::called, false, false, true, Press::accept, true, false},
        {"over and stopped", Before::called, false, true, true, Press::refused, false, false},
        {"over and stopped, not called", Before::nothing, false, true, true, Press::refused, false,
         false},
    };
    const CellRef cell{1, 2, 3};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RoundState s = twoCards();
        RoundCard& card = s.cards[1];
        if (c.before == Before::called) callAt(s, cell);
        if (c.before == Before::forced) daubs::force(s.daubs, cell);
        if (c.before == Before::markShown) card.pointShown = 1u << BingoCard::cell(2, 3);
        if (c.before == Before::daubed) card.card.daub(2, 3);
        s.paused = c.paused;
        s.end.over = c.over;

        const roundIntents::DaubOutcome out = roundIntents::daub(s, cell, c.closed);
        EXPECT_EQ(out.press, c.press);
        EXPECT_EQ(daubedAt(s, cell), c.daubed);
        EXPECT_EQ(card.shieldCount > 0, c.blocked);
        const bool accepted = c.press == Press::accept;
        EXPECT_EQ(s.daubs.accepted, accepted ? 1 : 0);
        if (accepted) {
            EXPECT_FALSE(daubs::isForced(s.daubs, cell)) << "the forcing is used up";
        }
        if (c.before == Before::markShown) {
            EXPECT_EQ(card.pointShown, 0u);
        }
        EXPECT_EQ(s.cards[0].card.daubed, 0u) << "the other card is left alone";
    }
}

TEST(RoundIntents, APressOffTheRoundsCardsIsRefused) {
    RoundState s = twoCards();
    for (int board : {-1, 2})
        EXPECT_TRUE(roundIntents::daub(s, {board, 0, 0}, false).refused()) << board;
}

TEST(RoundIntents, AnAcceptedDaubCountsTheLinesItCompletesOnceAndRecordsThem) {
    RoundState s = twoCards();
    // Column 2 and row 2 of card 1 wait for the centre: one daub completes both.
    daubColumnBut(s, 1, 2, 2);
    for (int col = 0; col < 5; ++col)
        if (col != 2) s.cards[1].card.daub(col, 2);
    s.daubs.linesPerCard[1] = 1;  // a line counted before
    const CellRef centre{1, 2, 2};
    callAt(s, centre);
    ASSERT_EQ(roundIntents::daub(s, centre, false).press, daubs::Press::accept);

    const roundIntents::DaubFollows f = roundIntents::followDaub(s, centre, true, false);
    EXPECT_EQ(f.newLines, 2);
    EXPECT_EQ(f.linesBefore, 1);
    EXPECT_EQ(s.daubs.linesPerCard[1], 3);
    EXPECT_EQ(s.daubs.linesForSettlement.at(1), 3);
    EXPECT_EQ(s.daubs.linesPerCard[0], 0);
    EXPECT_FALSE(f.lessonEnds.firstDaub) << "outside the tutorial no lesson waits";

    const roundIntents::DaubFollows again = roundIntents::followDaub(s, centre, true, false);
    EXPECT_EQ(again.newLines, 0) << "a line is counted once";
    EXPECT_EQ(s.daubs.linesPerCard[1], 3);
}

TEST(RoundIntents, TreasureRoundsCountNoLinesAndTheTutorialsFirstDaubEndsItsLesson) {
    RoundState s = twoCards();
    daubColumnBut(s, 0, 0, 4);
    const CellRef last{0, 0, 4};
    callAt(s, last);
    roundIntents::daub(s, last, false);
    s.lessons.powerUpCellDue = true;

    const roundIntents::DaubFollows f = roundIntents::followDaub(s, last, false, true);
    EXPECT_EQ(f.newLines, 0);
    EXPECT_EQ(s.daubs.linesPerCard[0], 0);
    EXPECT_TRUE(s.daubs.linesForSettlement.empty());
    EXPECT_TRUE(f.lessonEnds.firstDaub);
    EXPECT_TRUE(f.lessonEnds.powerUpCell);
    const roundIntents::DaubFollows next = roundIntents::followDaub(s, last, false, true);
    EXPECT_FALSE(next.lessonEnds.firstDaub) << "the lesson was learnt";
    EXPECT_FALSE(next.lessonEnds.powerUpCell);
}

TEST(RoundIntents, AClaimByHandTakesOneBingoPerCountedLine) {
    using daubs::Claim;
    RoundState s = twoCards();
    int room = 1;
    const roundIntents::ClaimOutcome none = roundIntents::claim(s, 0, room);
    EXPECT_TRUE(none.answered);
    EXPECT_EQ(none.claim, Claim::bad);
    EXPECT_EQ(room, 1) << "a bad claim takes nothing";
    EXPECT_EQ(s.daubs.bingos, 0);

    s.daubs.linesPerCard[0] = 2;
    struct Step {
        Claim claim;
        int room, bingos;
    };
    // The room's count stops at 0; the card's bingos do not.
    const Step steps[] = {{Claim::claimed, 0, 1}, {Claim::claimed, 0, 2}, {Claim::spent, 0, 2}};
    for (const Step& step : steps) {
        const roundIntents::ClaimOutcome out = roundIntents::claim(s, 0, room);
        EXPECT_EQ(out.claim, step.claim);
        EXPECT_EQ(room, step.room);
        EXPECT_EQ(s.daubs.bingos, step.bingos);
        if (out.claim == Claim::claimed) {
            EXPECT_EQ(out.lines, 2);
        }
    }
    EXPECT_EQ(roundIntents::claim(s, 1, room).claim, Claim::bad) << "each card its own lines";
}

TEST(RoundIntents, AClaimOffTheRoundsCardsIsNotAnswered) {
    RoundState s = twoCards();
    s.daubs.linesPerCard[1] = 1;
    int room = 3;
    for (int card : {-1, 2}) {
        EXPECT_FALSE(roundIntents::claim(s, card, room).answered) << card;
        EXPECT_EQ(room, 3);
    }
}

}  // namespace
