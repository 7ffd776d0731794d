/*
 * Decides what the tutorial teaches and when, using plain flags and countdowns and touching
 * nothing on screen. Drawing a ball can make a lesson due, the lesson checks then say whether it
 * opens now or waits, and a daub clears what it has taught. The hand clocks are started by one set
 * of calls and run down frame by frame in stepHands. Pausing the round and blocking the bulb go
 * through step, which writes straight into the caller's flags.
 */
#include "round/Lessons.h"

#include <algorithm>
#include <array>

namespace {

// The cells whose numbers the tutorial round calls, in order: card, column, row.
constexpr std::array<CellRef, 24> kTutorialDraws = {{
    {0, 0, 0}, {0, 2, 0}, {0, 0, 2}, {0, 3, 2}, {1, 4, 4}, {1, 4, 3}, {0, 1, 0}, {1, 3, 3},
    {1, 0, 2}, {1, 4, 2}, {0, 1, 3}, {0, 0, 3}, {0, 4, 0}, {0, 3, 0}, {1, 4, 1}, {0, 0, 1},
    {1, 4, 0}, {0, 2, 4}, {0, 3, 4}, {1, 0, 4}, {0, 1, 4}, {0, 4, 1}, {0, 2, 1}, {1, 0, 3},
}};
// The scripted cell whose call opens the power-up cell's lesson (the bomb lies under it).
constexpr CellRef kPowerUpCell{0, 3, 2};

bool toCome(const BallDraw& balls, int n) {
    return std::find(balls.order.begin(), balls.order.end(), n) != balls.order.end();
}

}  // namespace

namespace lessons {

// Picks a ball without removing it from the order, which must not be empty because its front is
// read before anything else. In the tutorial the script is searched from its start on every call:
// if the number of {0, 0, 0} is no longer in the order, {0, 2, 0} is tried next.
int nextBall(Lessons& l, const BallDraw& balls, std::span<const BingoCard* const> cards,
             bool tutorial) {
    if (!tutorial) return balls.order.front();
    int candidate = balls.order.front();
    // The chest's number only replaces the fallback; it is returned when no scripted cell is left
    // to call.
    if (l.chestCol >= 0 && l.chestRow >= 0 && !cards.empty() && cards[0]) {
        const int n = cards[0]->number(l.chestCol, l.chestRow);
        if (toCome(balls, n)) candidate = n;
    }
    l.alertOn = true;
    for (const CellRef& c : kTutorialDraws) {
        // With a single card the script's cells on card 1 are passed over and the search goes on.
        if (c.board >= static_cast<int>(cards.size()) || !cards[static_cast<size_t>(c.board)])
            continue;
        const int n = cards[static_cast<size_t>(c.board)]->number(c.col, c.row);
        if (!toCome(balls, n)) continue;
        if (c == kPowerUpCell) l.powerUpCellDue = true;
        return n;
    }
    return candidate;
}

// A daub made before this call cancels the lesson. The result is built before the flag is cleared,
// so the call that opens the lesson still reports it as pending, and the next one reports neither.
Due daubLesson(Lessons& l, bool windowOpen, bool lessonUp) {
    if (!l.awaitingFirstDaub) l.firstBallDue = false;
    Due due{l.firstBallDue, l.firstBallDue && !lessonUp && !windowOpen};
    if (due.openNow) l.firstBallDue = false;
    return due;
}

// Opening does not clear the flag here; daubed does, so the lesson is announced again with each
// ball until a daub.
Due powerUpCellLesson(const Lessons& l, bool windowOpen, bool lessonUp) {
    return {l.powerUpCellDue, l.powerUpCellDue && !lessonUp && !windowOpen};
}

// The flags are copied out before they are cleared, so a second daub in a row reports no lesson to
// close.
DaubEnds daubed(Lessons& l) {
    const DaubEnds ends{l.awaitingFirstDaub, l.powerUpCellDue};
    l.awaitingFirstDaub = false;
    l.powerUpCellDue = false;
    return ends;
}

bool windowOpen(const Windows& w) {
    return w.offer || w.pausePanel || w.message || w.calledNumbers || w.shop;
}

// The reasons to skip are tested before the window, so a round that is over is never answered with
// wait, which would have the caller ask again.
Opening meterLesson(LessonsUp up, bool roundOver, bool windowOpen) {
    if (up.meter || up.daubAlert || roundOver) return Opening::skip;
    return windowOpen ? Opening::wait : Opening::open;
}

bool meterLessonDue(bool tutorial, bool daubAlertLearnt) {
    return tutorial && !daubAlertLearnt;
}

bool meterLessonStillWanted(bool daubAlertLearnt, bool powerUpReady) {
    return !daubAlertLearnt && powerUpReady;
}

Opening daubAlertLesson(LessonsUp up, bool daubAlertLearnt, bool roundOver, bool windowOpen) {
    if (up.daubAlert || daubAlertLearnt || roundOver) return Opening::skip;
    return windowOpen ? Opening::wait : Opening::open;
}

bool bingoCheerDue(Lessons& l, bool tutorial) {
    if (!tutorial || l.bingoCheered) return false;
    l.bingoCheered = true;
    return true;
}

// Cells come out card by card, then column by column. A null card is skipped but still takes up
// its index, so board stays the card's real number.
std::vector<CellRef> alertCells(const BallDraw& balls, std::span<const BingoCard* const> cards) {
    std::vector<CellRef> cells;
    for (size_t k = 0; k < cards.size(); ++k) {
        const BingoCard* card = cards[k];
        if (!card) continue;
        for (int col = 0; col < 5; ++col)
            for (int row = 0; row < 5; ++row)
                if (!card->isDaubed(col, row) && ballDraw::isCalled(balls, card->number(col, row)))
                    cells.push_back({static_cast<int>(k), col, row});
    }
    return cells;
}

// With 4 cards and the first pair large, board 2 gives true and board 1 gives false. With any
// other number of cards the answer is false.
bool hintCallsSwitch(int cards, int board, bool firstPairLarge) {
    const bool inSmallPair = firstPairLarge ? board >= 2 : board <= 1;
    return cards == 4 && inSmallPair;
}

// A hand is asked for only in the frame in which its clock runs out: with 0.01 seconds left and a
// frame of 0.016 it shows now, and in the next frame the clock is no longer above 0.
Hands stepHands(Lessons& l, float dt, bool alertsLeft, bool meterHandUp, bool bulbHandUp) {
    Hands hands;
    if (l.meterHandIn > 0) {
        l.meterHandIn -= dt;
        hands.showMeterHand = l.meterHandIn <= 0 && !meterHandUp && alertsLeft;
    }
    if (l.alertOn) {
        hands.dropBulbHand = true;
        // Clearing the clock keeps an old countdown from going on if the alert is switched off
        // later.
        l.bulbHandIn = 0;
    } else if (l.bulbHandIn > 0) {
        l.bulbHandIn -= dt;
        hands.showBulbHand = l.bulbHandIn <= 0 && !bulbHandUp && alertsLeft;
    }
    return hands;
}

// Holds is passed by value but its members are references, so each assignment changes the round's
// own flags.
void step(Holds h, Step s) {
    switch (s) {
        case Step::lessonOpens:
            h.paused = true;
            break;
        case Step::lessonCloses:
            h.paused = false;
            break;
        case Step::meterOpens:
        case Step::alertOpens:
            h.paused = true;
            h.bulbWaits = true;
            break;
        case Step::meterCloses:
        case Step::alertNotOpened:
            h.paused = false;
            h.bulbWaits = false;
            break;
        // Only the bulb is freed; the round stays paused until the alert closes.
        case Step::alertRingClosed:
            h.bulbWaits = false;
            break;
        case Step::alertCloses:
            h.daubAlertLearnt = true;
            h.bulbWaits = false;
            h.paused = false;
            break;
    }
}

bool alertOkEnds(const Holds& h) {
    return !h.bulbWaits;
}

void powerUpLeftWaiting(Lessons& l) {
    if (l.meterHandIn == 0) l.meterHandIn = l.handDelay;
}

void startAlert(Lessons& l, bool alertOn) {
    if (alertOn)
        l.alertOn = true;
    else
        l.bulbHandIn = l.handDelay;
}

}  // namespace lessons
