#pragma once

#include <span>
#include <vector>

#include "round/BallDraw.h"
#include "round/BingoCard.h"
#include "round/Daubs.h"

// The lessons of the tutorial round and the daub alert's hints: which lesson is due when, the
// balls the tutorial calls, and the hint hands' clocks. Plain data; the lesson panels, hints and
// hands on screen show it.
struct Lessons {
    bool firstBallDue = true;       // the lesson on daubing a called number waits for a ball
    bool powerUpCellDue = false;    // the lesson on the power-up's cell is up or waits for a ball
    bool awaitingFirstDaub = true;  // the player has not daubed a number yet
    // The cell of card 0 where the tutorial's chest lies, called early; -1 until it is laid.
    int chestCol = -1, chestRow = -1;
    bool over = false;          // the tutorial round's end was reported
    bool bingoCheered = false;  // the cheer at the first bingo was shown
    bool alertOn = false;       // the daub alert's hints run with each ball
    float handDelay = 20;       // seconds a power-up or the bulb waits before a hand points at it
    float meterHandIn = 0;      // seconds to the meter's hand, 0 while none is due
    float bulbHandIn = 0;       // seconds to the bulb's hand, 0 while none is due
};

namespace lessons {

// The next ball: the draw order's first, or in the tutorial round the first of its scripted
// cells still to call (the chest's cell, once laid, before anything unscripted). cards[k] is
// card k's numbers. The tutorial's draw switches the alert's hints on and makes the power-up
// cell's lesson due when it calls that cell.
int nextBall(Lessons& l, const BallDraw& balls, std::span<const BingoCard* const> cards,
             bool tutorial);

// A lesson of a new ball: whether it is still due (announced at every ball it is) and whether
// it opens now. A lesson opens only when none is up and no window lies over the round.
struct Due {
    bool pending = false;
    bool openNow = false;
};
// The lesson on daubing: a player who daubed while it waited has learnt it. Opening it is taken
// as shown.
Due daubLesson(Lessons& l, bool windowOpen, bool lessonUp);
Due powerUpCellLesson(const Lessons& l, bool windowOpen, bool lessonUp);

// What an accepted daub of the tutorial round ends.
struct DaubEnds {
    bool firstDaub = false;    // the first daub: the daub lesson closes
    bool powerUpCell = false;  // the power-up cell's lesson closes
};
DaubEnds daubed(Lessons& l);

// What lies over the round: lessons wait for it to close, since their mask would cover its
// buttons.
struct Windows {
    bool offer = false;  // the coin offer of the ready power-up
    bool pausePanel = false;
    bool message = false;
    bool calledNumbers = false;  // the called numbers' panel lies over the cards
    bool shop = false;           // the shop or a gift window
};
bool windowOpen(const Windows& w);

// The meter's and the daub alert's lessons follow one another, each at most once at a time.
enum class Opening {
    skip,  // not now: another lesson is up, the lesson was learnt or the round is over
    wait,  // a window lies over the round: it is looked at again shortly
    open,
};
struct LessonsUp {
    bool meter = false;
    bool daubAlert = false;
};
// The meter's lesson, when a power-up is readied before the daub alert's lesson was learnt.
Opening meterLesson(LessonsUp up, bool roundOver, bool windowOpen);
// A readied power-up calls for the meter's lesson in the tutorial round until the daub alert's
// lesson, which follows it, was learnt.
bool meterLessonDue(bool tutorial, bool daubAlertLearnt);
// A meter lesson that waited is still wanted while its power-up is unused.
bool meterLessonStillWanted(bool daubAlertLearnt, bool powerUpReady);
// The daub alert's lesson, after the meter's.
Opening daubAlertLesson(LessonsUp up, bool daubAlertLearnt, bool roundOver, bool windowOpen);

// The cheer at the tutorial round's first bingo: once.
bool bingoCheerDue(Lessons& l, bool tutorial);

// The cells the daub alert points out: called and not daubed, on the cards given. cards[k] is
// card k's numbers, null for a card the hints pass by (not dealt, covered, or done).
std::vector<CellRef> alertCells(const BallDraw& balls, std::span<const BingoCard* const> cards);

// A hint on a card of a four-card round's small pair (the pair out of the main view): the card
// switch button calls the player to it. firstPairLarge: cards 0 and 1 are in the main view.
bool hintCallsSwitch(int cards, int board, bool firstPairLarge);

// The hint hands' clocks for one frame. The meter's hand points at a power-up left unused, the
// bulb's at a daub alert left off; each shows only while the player has alerts and none is up.
struct Hands {
    bool showMeterHand = false;
    bool showBulbHand = false;
    bool dropBulbHand = false;  // the alert is on: the bulb's hand goes
};
Hands stepHands(Lessons& l, float dt, bool alertsLeft, bool meterHandUp, bool bulbHandUp);
// What the lessons hold while up: the round's clock, and the bulb, which waits for the meter's and
// the daub alert's lessons (its press reads the flag across the round); the daub alert's lesson,
// once closed, is learnt for the round.
struct Holds {
    bool& paused;
    bool& bulbWaits;
    bool& daubAlertLearnt;
};
enum class Step {
    lessonOpens,      // a cell's lesson or a cheer: the clock stops
    lessonCloses,     // it goes: the clock runs again
    meterOpens,       // the meter's lesson: the clock and the bulb wait
    meterCloses,      // the bulb answers again
    alertOpens,       // the daub alert's lesson: the bulb waits until its ring has closed in
    alertRingClosed,  // the bulb takes the press that ends it
    alertNotOpened,   // no panel could be shown: nothing waits
    alertCloses,      // learnt: the clock and the bulb are free
};
void step(Holds h, Step s);
// The daub alert lesson's OK ends it only once its ring has closed in.
bool alertOkEnds(const Holds& h);

// A power-up left on the button (not offered for coins): the meter's hand comes after the delay,
// unless it is due already.
void powerUpLeftWaiting(Lessons& l);
// A round that starts with the alert on runs its hints; otherwise the bulb's hand clock starts.
void startAlert(Lessons& l, bool alertOn);

}  // namespace lessons
