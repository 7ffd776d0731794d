#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "round/Daubs.h"
#include "round/Lessons.h"
#include "round/PowerUps.h"
#include "round/RoundState.h"

// The player's intents in a round as plain calls over its state: each decides what happens,
// changes the state and says what the round's views must show. The touch handlers build the
// intent and hand its outcome to the presenters.
namespace roundIntents {

// --- a press on a numbered cell ---

struct DaubOutcome {
    daubs::Press press = daubs::Press::refused;
    bool refused() const { return press == daubs::Press::refused; }
};
// closed: the card is done (a complete treasure card) and takes no more presses. A press is
// refused for good once the round is over and stopped; a wrong one blocks the card, an accepted
// one daubs the cell.
DaubOutcome daub(RoundState& s, CellRef cell, bool closed);

// What an accepted daub leads to once what lay under the cell was found.
struct DaubFollows {
    int newLines = 0;  // the lines it completed, counted and recorded for the settlement
    std::array<CardLine, 4> lines{};
    int linesBefore = 0;  // the card's count before them: the i-th shows linesBefore + i + 1
    lessons::DaubEnds lessonEnds;  // the tutorial's lessons it ends
};
// countsLines: the round scores lines (its treasure modes score their own way); tutorial: the
// tutorial round, whose lessons wait for daubs.
DaubFollows followDaub(RoundState& s, CellRef cell, bool countsLines, bool tutorial);

// A touch on a cell reaches the card: a card of the round whose shield is down (a wrong daub
// blocks its touches while its feedback shows).
bool touchReaches(const RoundState& s, int card);

// The click gate in front of the cells: a press on a cell a power-up lets through always passes
// and leaves the gate as it is; any other passes only while the gate is open and shuts it, so
// two presses in one moment daub once. The round's clock opens it again (openCellGate).
enum class CellGate { forced, passes, shut };
CellGate passCellGate(RoundState& s, bool forced);
void openCellGate(RoundState& s);

// --- a press on a card's bingo button ---

struct ClaimOutcome {
    bool answered = false;  // a card of the round: the press is heard and ends the lesson up
    daubs::Claim claim = daubs::Claim::bad;
    int lines = 0;  // the card's lines when claimed
};
// A claim of a counted line not claimed by hand yet counts a bingo and takes one from the
// room's count (roomBingos); without a line the button is locked a while.
ClaimOutcome claim(RoundState& s, int card, int& roomBingos);
// A bingo cover's own claim as its cover starts to play: it counts a bingo, and takes one of the
// room's bingos while any is left. True when it took one: the room's count changed.
bool coverClaim(RoundState& s, int& roomBingos);

// --- the power-ups ---

// A press on the ready power-up (the meter's button, automatic use or a bought offer): refused
// once the round is over; it counts as a use and the hand pointing at the meter is no longer due.
bool takePowerUp(RoundState& s);

// Power-up id acts: a power-up on the button in a running round, or a start power-up laid before
// the first ball.
bool mayUsePowerUp(const RoundState& s, int id, bool atStart);
struct PowerUpUse {
    int id = -1;
    bool atStart = false;
    bool tutorial = false;
    std::vector<int> cards;  // the cards it reaches (not under a cover), in order
};
struct PowerUpUsed {
    bool used = false;
    bool scriptedDone = false;  // the tutorial's scripted first use was made now
    bool meterChanged = false;  // the speed-up or the half cool-down acted on the meter
    bool doubled = false;       // a doubling was won now
    bool spendsStock = false;   // one is taken from the player's stock
    bool coolsDown = false;     // the meter starts its cool-down
};
// The use: it acts on the cards through hands (each card in turn, so the random draws keep their
// order), then on the meter and the doublings; a use from the button empties it.
PowerUpUsed usePowerUp(RoundState& s, const PowerUpUse& use, const powerUps::CardHands& hands);

// The coin offer's buy button: the answer, with the offer closed unless it was not up for id; a
// purchase the player cannot pay loses the power-up (the meter cools down).
powerUps::Buy buyPowerUp(RoundState& s, int id, int price, int64_t coins);
// The offer's close button: the power-up is lost. False when no offer is up.
bool declineOffer(RoundState& s);

// The meter panel's shop button for power-up id: it opens in a running round only.
bool openShop(const RoundState& s, int id);
// The shop closes: a power-up the player now owns (stock) is used at once, where a use may act.
bool shopClosedUses(const RoundState& s, int id, int stock);

struct AutoSwitch {
    bool on = false;
    bool usesNow = false;  // the power-up waiting on the button is taken at once
};
// The automatic use's switch.
AutoSwitch switchAuto(RoundState& s);

// --- what the round's meter brings ---

// A full meter puts power-up id on the button of a running round: it is offered for coins when
// the player has none (stock), used by itself when automatic use is on and they have one, and
// otherwise waits for the hand that points at it. Nothing while the round is over.
struct Readied {
    bool readied = false;
    bool offered = false;
    bool usesItself = false;
};
Readied readyPowerUp(RoundState& s, int id, int stock, bool tutorial);

// A press on the meter's button (a touch, the automatic use or its switch) takes the power-up
// waiting on it, unless the round is over; in the tutorial round it also ends the meter's lesson.
// The press only decides: taking the power-up is takePowerUp's, as for any other use.
struct MeterPress {
    bool taken = false;
    int id = -1;  // the power-up the press uses
    bool endsLesson = false;
};
MeterPress pressMeter(const RoundState& s, bool tutorial);

// The fill's rise has played on screen: the fill is at its goal. A full meter of a running round
// takes the next power-up of its list for the button (the tutorial's scripted one while it is
// still to come); in the tutorial round, before the daub alert is learnt, the meter's lesson
// opens first.
struct MeterRisen {
    bool readies = false;
    bool lessonDue = false;
    int id = -1;  // the power-up for the button; -1 when the list is empty (the meter stays full)
};
MeterRisen meterRisen(RoundState& s, bool tutorial, bool daubAlertLearnt);

// --- the pause ---

// The pause panel opens over a running round, not over a pause (the count-in, a lesson) nor
// once the round is handed over or left. The round's clock stops.
bool pause(RoundState& s);
void resume(RoundState& s);

// --- the pairs of a four-card round ---

// What the card area shows when the switch is pressed.
struct SwapView {
    bool area = false;     // the large cards' area is there
    bool sliding = false;  // the cards still slide from the last swap
    bool preview = false;  // the other pair lies in the preview
};
struct SwapOutcome {
    bool heard = false;  // the large cards lay out again and the switch's sound plays
    bool swaps = false;  // the pairs trade places
    std::pair<const char*, const char*> labels{};  // the preview's labels after the swap
    bool fromRight = false;                        // the large pair slides in from the right
};
// The switch (its buttons or a swipe) is not heard while the round is paused or the cards still
// slide. Heard with the other pair in the preview, the pairs swap: the labels take their turn
// and the last swipe's direction gives the slide's.
SwapOutcome swap(RoundState& s, const SwapView& view);

// The pointer over a four-card round's card area this frame, in canvas units.
struct SwipeView {
    int cards = 0;          // the round's cards
    bool area = false;      // the card area is there to measure from
    bool pressed = false;   // the primary pointer went down this frame
    bool released = false;  // it went up this frame
    float x = 0, y = 0;     // where it is
    float dx = 0, dy = 0;   // where it is from the card area's centre
    float w = 0, h = 0;     // the card area's size
};
// A swipe over the cards of a four-card round: a release anywhere ends the touch; a touch in
// the swipe area that goes far enough swaps the pairs (true), once per touch.
bool swipe(RoundState& s, const SwipeView& view);

}  // namespace roundIntents
