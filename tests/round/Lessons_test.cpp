// The tutorial round's lessons and the daub alert's hints as plain data: the scripted balls,
// which lesson is due when, the cells the alert points out and the hint hands' clocks.

#include "round/Lessons.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

// Card k holds 25 k + cell + 1 at cell (col, row), so every number is on one card only.
BingoCard cardOf(int k) {
    BingoCard card;
    for (int c = 0; c < 25; ++c) card.setNumber(c, 25 * k + c + 1);
    return card;
}

// Gives the ball that matches a cell made by cardOf, so the two formulas must change together.
// Going through BingoCard::cell keeps the tests free of any assumption about how cells are
// numbered. Example: the first cell of card 1 is 25 * 1 + 0 + 1 = 26.
int numberAt(int k, int col, int row) {
    return 25 * k + BingoCard::cell(col, row) + 1;
}

// The highest ball has to reach the last number on the cards in play: 50 for two cards, 75 for
// three.
BallDraw drawOf(int highest) {
    BallDraw d;
    ballDraw::reset(d, highest);
    return d;
}

class TutorialDraw : public ::testing::Test {
  protected:
    // Declared before view because members are initialised in this order and view keeps pointers
    // into this array.
    std::array<BingoCard, 2> cards{cardOf(0), cardOf(1)};
    std::array<const BingoCard*, 2> view{&cards[0], &cards[1]};
    BallDraw balls = drawOf(50);
    Lessons l;

    // Picks and then calls the ball. Both steps are needed: nextBall only chooses, and the script
    // moves on because ballDraw::call has marked the number as called. Without the call the same
    // cell would come up again.
    int draw() {
        const int ball = lessons::nextBall(l, balls, view, true);
        ballDraw::call(balls, ball);
        return ball;
    }
};

// The script jumps between cards: four cells on card 0, two on card 1, then card 0 again. The
// fourth, column 3 row 2, is the one that makes the power-up cell's lesson due.
TEST_F(TutorialDraw, TheScriptedCellsComeInTheirOrderAndTheFourthOpensThePowerUpLesson) {
    EXPECT_EQ(draw(), numberAt(0, 0, 0));
    EXPECT_TRUE(l.alertOn) << "the tutorial's hints run with its balls";
    EXPECT_EQ(draw(), numberAt(0, 2, 0));
    EXPECT_EQ(draw(), numberAt(0, 0, 2));
    EXPECT_FALSE(l.powerUpCellDue);
    EXPECT_EQ(draw(), numberAt(0, 3, 2));
    EXPECT_TRUE(l.powerUpCellDue);
    // Cleared by hand so that the last check would notice if any of the next three balls raised it
    // again.
    l.powerUpCellDue = false;
    EXPECT_EQ(draw(), numberAt(1, 4, 4));
    EXPECT_EQ(draw(), numberAt(1, 4, 3));
    EXPECT_EQ(draw(), numberAt(0, 1, 0));
    EXPECT_FALSE(l.powerUpCellDue) << "only its own cell makes the lesson due";
}

// Cells one and two of the script are called beforehand, so the first draw gives the third.
// Progress is read from the called balls and not from a counter of draws.
TEST_F(TutorialDraw, ACalledScriptedCellIsPassedBy) {
    ballDraw::call(balls, numberAt(0, 0, 0));
    ballDraw::call(balls, numberAt(0, 2, 0));
    EXPECT_EQ(draw(), numberAt(0, 0, 2));
}

TEST_F(TutorialDraw, OneCardSkipsTheSecondCardsCells) {
    const std::array<const BingoCard*, 1> one{&cards[0]};
    // These four balls use up the script's opening cells on card 0. The next two belong to card 1,
    // which this view does not hold, so the pick goes straight on to column 1 row 0 of card 0.
    for (int i = 0; i < 4; ++i) ballDraw::call(balls, lessons::nextBall(l, balls, one, true));
    EXPECT_EQ(lessons::nextBall(l, balls, one, true), numberAt(0, 1, 0));
}

TEST_F(TutorialDraw, OnceTheScriptIsSpentTheChestsCellComesBeforeTheOrder) {
    std::vector<int> scripted;
    // After 24 draws with two cards no scripted cell is left to call, and the pick falls through
    // to the chest's cell or the order.
    for (int i = 0; i < 24; ++i) scripted.push_back(draw());
    EXPECT_EQ(scripted.size(), 24u);
    // Taking front() of an empty order would be undefined, so the test stops here if the draws
    // have used it up.
    ASSERT_FALSE(balls.order.empty());
    const int front = balls.order.front();
    EXPECT_EQ(lessons::nextBall(l, balls, view, true), front) << "no chest laid: the order's first";
    // Column 4 row 4 of card 0 must still be uncalled at this point, otherwise the chest's cell
    // would be passed over and the order would win.
    l.chestCol = 4;
    l.chestRow = 4;
    EXPECT_EQ(lessons::nextBall(l, balls, view, true), numberAt(0, 4, 4));
    ballDraw::call(balls, numberAt(0, 4, 4));
    // The front is read afresh instead of reusing the earlier value, so the check holds whether or
    // not the call changed the order.
    EXPECT_EQ(lessons::nextBall(l, balls, view, true), balls.order.front())
        << "a called chest cell is not called again";
}

TEST_F(TutorialDraw, OutsideTheTutorialTheOrderDecidesAndNothingChanges) {
    // A known order makes the expected ball certain: 42 is simply its first entry. The cards and
    // the script play no part when the last argument is false, and the lesson flags keep their
    // starting values.
    balls.order = {42, 7, 1};
    EXPECT_EQ(lessons::nextBall(l, balls, view, false), 42);
    EXPECT_FALSE(l.alertOn);
    EXPECT_FALSE(l.powerUpCellDue);
}

TEST(BallLessons, TheDaubLessonOpensOnceWhenNothingCoversTheRound) {
    struct Case {
        bool window, lessonUp, opens;
    };
    // All four combinations are tried, each on fresh lessons. The lesson is pending in each of
    // them, but it opens only with no window and no other lesson up. Opening clears firstBallDue;
    // being held back leaves it set, so a later call can still open it.
    for (const Case c : {Case{false, false, true}, Case{true, false, false},
                         Case{false, true, false}, Case{true, true, false}}) {
        Lessons l;
        const lessons::Due due = lessons::daubLesson(l, c.window, c.lessonUp);
        EXPECT_TRUE(due.pending) << c.window << c.lessonUp;
        EXPECT_EQ(due.openNow, c.opens) << c.window << c.lessonUp;
        EXPECT_EQ(l.firstBallDue, !c.opens) << "a held-back lesson stays due";
    }
    Lessons l;
    lessons::daubLesson(l, false, false);
    EXPECT_FALSE(lessons::daubLesson(l, false, false).pending) << "one daub lesson a round";
}

TEST(BallLessons, APlayerWhoDaubedWhileTheLessonWaitedHasLearntIt) {
    Lessons l;
    // A window holds the lesson back here, so it is still due when the daub arrives. That daub
    // clears it, and the free round afterwards finds nothing pending.
    EXPECT_FALSE(lessons::daubLesson(l, true, false).openNow);
    const lessons::DaubEnds ends = lessons::daubed(l);
    EXPECT_TRUE(ends.firstDaub);
    const lessons::Due due = lessons::daubLesson(l, false, false);
    EXPECT_FALSE(due.pending);
    EXPECT_FALSE(due.openNow);
}

TEST(BallLessons, ThePowerUpCellsLessonWaitsForAFreeRoundAndTheDaubEndsIt) {
    Lessons l;
    EXPECT_FALSE(lessons::powerUpCellLesson(l, false, false).pending);
    // Normally raised by the fourth scripted ball; set directly here to test the waiting alone.
    l.powerUpCellDue = true;
    EXPECT_FALSE(lessons::powerUpCellLesson(l, true, false).openNow);
    EXPECT_FALSE(lessons::powerUpCellLesson(l, false, true).openNow);
    // Opening does not clear the flag, unlike the daub lesson's: daubed() still finds it set below
    // and reports powerUpCell. Only then is the lesson over.
    EXPECT_TRUE(lessons::powerUpCellLesson(l, false, false).openNow);
    const lessons::DaubEnds ends = lessons::daubed(l);
    EXPECT_TRUE(ends.powerUpCell);
    EXPECT_FALSE(l.powerUpCellDue);
    EXPECT_FALSE(lessons::daubed(l).firstDaub) << "the first daub ends its lesson once";
}

TEST(LessonOrder, TheMeterLessonThenTheDaubAlertsEachWaitingForWindows) {
    using lessons::Opening;
    // The first argument tells which lessons are up already, the meter's and then the daub
    // alert's; the last tells whether a window covers the round. A window alone means wait, to be
    // asked again later, while skip gives the lesson up.
    EXPECT_EQ(lessons::meterLesson({}, false, false), Opening::open);
    EXPECT_EQ(lessons::meterLesson({}, false, true), Opening::wait);
    EXPECT_EQ(lessons::meterLesson({true, false}, false, false), Opening::skip);
    EXPECT_EQ(lessons::meterLesson({false, true}, false, false), Opening::skip)
        << "not over the daub alert's lesson";
    EXPECT_EQ(lessons::meterLesson({}, true, false), Opening::skip);

    EXPECT_EQ(lessons::daubAlertLesson({}, false, false, false), Opening::open);
    // The same {true, false} that makes the meter's own lesson skip does not stop this one,
    // because the alert's lesson comes straight after it.
    EXPECT_EQ(lessons::daubAlertLesson({true, false}, false, false, false), Opening::open)
        << "it follows the meter's lesson as that one closes";
    EXPECT_EQ(lessons::daubAlertLesson({}, false, false, true), Opening::wait);
    EXPECT_EQ(lessons::daubAlertLesson({false, true}, false, false, false), Opening::skip);
    EXPECT_EQ(lessons::daubAlertLesson({}, true, false, false), Opening::skip) << "learnt";
    EXPECT_EQ(lessons::daubAlertLesson({}, false, true, false), Opening::skip);

    // Asked again once a wait is over, since things may have changed meanwhile. The lesson is
    // dropped if the alert has been learnt or the power-up has left the button.
    EXPECT_TRUE(lessons::meterLessonStillWanted(false, true));
    EXPECT_FALSE(lessons::meterLessonStillWanted(true, true));
    EXPECT_FALSE(lessons::meterLessonStillWanted(false, false)) << "its power-up was used";
}

TEST(LessonOrder, AReadiedPowerUpCallsTheMeterLessonInTheTutorialUntilTheAlertIsLearnt) {
    EXPECT_TRUE(lessons::meterLessonDue(true, false));
    EXPECT_FALSE(lessons::meterLessonDue(true, true));
    EXPECT_FALSE(lessons::meterLessonDue(false, false));
}

TEST(LessonOrder, AnyWindowOverTheRoundHoldsTheLessons) {
    EXPECT_FALSE(lessons::windowOpen({}));
    for (int i = 0; i < 5; ++i) {
        lessons::Windows w;
        // Each turn sets one flag on its own, which proves that every one of the five is enough by
        // itself. A flag added to Windows needs an entry here and a higher loop bound.
        bool* flags[] = {&w.offer, &w.pausePanel, &w.message, &w.calledNumbers, &w.shop};
        *flags[i] = true;
        EXPECT_TRUE(lessons::windowOpen(w)) << i;
    }
}

TEST(LessonOrder, TheBingoCheerComesOnceInTheTutorialOnly) {
    Lessons l;
    // Asking outside the tutorial must not use up the cheer, so this call comes first and the next
    // one still gets it.
    EXPECT_FALSE(lessons::bingoCheerDue(l, false));
    EXPECT_TRUE(lessons::bingoCheerDue(l, true));
    EXPECT_FALSE(lessons::bingoCheerDue(l, true));
}

TEST(DaubAlert, ItPointsAtCalledCellsNotDaubedOnTheCardsGiven) {
    std::array<BingoCard, 3> cards{cardOf(0), cardOf(1), cardOf(2)};
    BallDraw balls = drawOf(75);
    // Of the five called cells three remain. Column 3 row 4 of card 0 has been daubed, and column
    // 4 row 0 lies on card 1, whose slot in the view is null. Column 1 is called before column 0
    // on purpose, to show that the result follows the cells and not the calls.
    for (int n : {numberAt(0, 1, 1), numberAt(0, 3, 4), numberAt(0, 0, 4), numberAt(1, 4, 0),
                  numberAt(2, 2, 2)})
        ballDraw::call(balls, n);
    cards[0].daub(3, 4);
    cards[0].daub(2, 0);  // daubed but never called: nothing to point at
    // A null entry keeps its place, so the third card is still reported as board 2.
    const std::array<const BingoCard*, 3> view{&cards[0], nullptr, &cards[2]};
    const std::vector<CellRef> cells = lessons::alertCells(balls, view);
    const std::vector<CellRef> want{{0, 0, 4}, {0, 1, 1}, {2, 2, 2}};
    EXPECT_EQ(cells, want) << "card by card, column by column; a passed card is left out";
    EXPECT_TRUE(lessons::alertCells(balls, {}).empty());
}

TEST(DaubAlert, AHintOnTheSmallPairOfFourCardsCallsTheSwitch) {
    struct Case {
        int cards, board;
        bool firstPairLarge, calls;
    };
    // Boards 0 and 1 form the first pair, 2 and 3 the second. A hint on board 2 while the first
    // pair is large calls the switch; on board 1 it does not. With one or two cards there is no
    // small pair, whatever the flag says.
    for (const Case c : {Case{4, 2, true, true}, Case{4, 3, true, true}, Case{4, 1, true, false},
                         Case{4, 0, false, true}, Case{4, 1, false, true}, Case{4, 2, false, false},
                         Case{2, 1, false, false}, Case{1, 0, false, false}})
        EXPECT_EQ(lessons::hintCallsSwitch(c.cards, c.board, c.firstPairLarge), c.calls)
            << c.cards << " cards, card " << c.board << (c.firstPairLarge ? " first" : " second");
}

TEST(HintHands, TheMeterHandComesAfterItsDelayWhileAlertsAreLeft) {
    Lessons l;
    // Two steps of 0.5 bring the clock exactly to zero, and the second shows the hand. Both values
    // are exact in binary, so rounding cannot shift the moment. The third step finds the clock
    // stopped.
    l.meterHandIn = 1;
    EXPECT_FALSE(lessons::stepHands(l, 0.5f, true, false, false).showMeterHand);
    EXPECT_TRUE(lessons::stepHands(l, 0.5f, true, false, false).showMeterHand);
    EXPECT_FALSE(lessons::stepHands(l, 0.5f, true, false, false).showMeterHand) << "once";

    // One flag feeds two arguments: false means no alerts are left, true means alerts are left but
    // the hand is already up. The step of 0.2 outlasts the clock of 0.1, so time is not what holds
    // the hand back.
    for (const bool alertsLeft : {false, true}) {
        Lessons m;
        m.meterHandIn = 0.1f;
        EXPECT_EQ(lessons::stepHands(m, 0.2f, alertsLeft, alertsLeft, false).showMeterHand, false)
            << "without alerts, or with the hand up already";
    }
}

TEST(HintHands, APowerUpLeftOnTheButtonStartsTheMeterHandsClockOnce) {
    Lessons l;
    l.handDelay = 20;
    lessons::powerUpLeftWaiting(l);
    EXPECT_EQ(l.meterHandIn, 20);
    lessons::stepHands(l, 5, true, false, false);
    // The clock stands at 20 - 5 = 15 and must stay there. Restarting it with each power-up left
    // waiting could put the hand off for ever.
    lessons::powerUpLeftWaiting(l);
    EXPECT_EQ(l.meterHandIn, 15) << "a clock that runs is not restarted";
}

TEST(HintHands, TheBulbsHandWaitsForAnAlertLeftOffAndGoesWhenItIsOn) {
    Lessons l;
    lessons::startAlert(l, false);
    EXPECT_EQ(l.bulbHandIn, l.handDelay);
    // This relies on the default delay: 19.9 is just short of it, and the further 0.2 goes past.
    EXPECT_FALSE(lessons::stepHands(l, 19.9f, true, false, false).showBulbHand);
    EXPECT_TRUE(lessons::stepHands(l, 0.2f, true, false, false).showBulbHand);

    Lessons on;
    lessons::startAlert(on, true);
    EXPECT_TRUE(on.alertOn);
    EXPECT_EQ(on.bulbHandIn, 0);
    // The first lessons object is used again with its clock restarted and the hand up, as when a
    // player switches the alert on late. Being on wins over the running clock: the hand is dropped
    // and the clock set to zero.
    l.bulbHandIn = 5;
    l.alertOn = true;
    const lessons::Hands hands = lessons::stepHands(l, 0.1f, true, false, true);
    EXPECT_TRUE(hands.dropBulbHand);
    EXPECT_FALSE(hands.showBulbHand);
    EXPECT_EQ(l.bulbHandIn, 0) << "its clock stops";
}

}  // namespace

namespace {

struct HoldFlags {
    bool paused = false, bulbWaits = false, learnt = false;
    // The steps write through what this returns. Tests pass the temporary to lessons::step and
    // then read the changes in these fields, so the HoldFlags must outlive the call.
    lessons::Holds holds() { return {paused, bulbWaits, learnt}; }
    bool operator==(const HoldFlags&) const = default;
};

TEST(LessonHolds, EachLessonHoldsTheClockAndTheBulbWhileItIsUp) {
    using lessons::Step;
    struct Case {
        const char* what;
        std::vector<Step> steps;
        HoldFlags after;
    };
    // Each row replays its steps from all flags clear and gives the final paused, bulbWaits and
    // learnt, in that order. The alert's ring closing frees the bulb while the clock stays paused.
    // Only alertCloses marks the alert as learnt; alertNotOpened undoes both holds without it.
    const Case cases[] = {
        {"a cell's lesson", {Step::lessonOpens}, {true, false, false}},
        {"and its close", {Step::lessonOpens, Step::lessonCloses}, {false, false, false}},
        {"the meter's lesson", {Step::meterOpens}, {true, true, false}},
        {"and its close", {Step::meterOpens, Step::meterCloses}, {false, false, false}},
        {"the alert's ring in", {Step::alertOpens}, {true, true, false}},
        {"the ring closed", {Step::alertOpens, Step::alertRingClosed}, {true, false, false}},
        {"the alert learnt",
         {Step::alertOpens, Step::alertRingClosed, Step::alertCloses},
         {false, false, true}},
        {"no alert panel", {Step::alertOpens, Step::alertNotOpened}, {false, false, false}},
    };
    for (const Case& c : cases) {
        HoldFlags f;
        for (Step s : c.steps) lessons::step(f.holds(), s);
        EXPECT_TRUE(f == c.after) << c.what << ": paused " << f.paused << ", bulb waits "
                                  << f.bulbWaits << ", learnt " << f.learnt;
    }
}

// Between the two checks only bulbWaits changes, from true to false, as the table above shows.
// That flag is therefore what makes an early OK do nothing.
TEST(LessonHolds, TheAlertsOkEndsItOnlyOnceItsRingHasClosedIn) {
    HoldFlags f;
    lessons::step(f.holds(), lessons::Step::alertOpens);
    EXPECT_FALSE(lessons::alertOkEnds(f.holds()));
    lessons::step(f.holds(), lessons::Step::alertRingClosed);
    EXPECT_TRUE(lessons::alertOkEnds(f.holds()));
}

}  // namespace
