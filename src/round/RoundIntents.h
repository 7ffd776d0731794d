#pragma once

#include <array>

#include "round/Daubs.h"
#include "round/Lessons.h"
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

// --- a press on a card's bingo button ---

struct ClaimOutcome {
    bool answered = false;  // a card of the round: the press is heard and ends the lesson up
    daubs::Claim claim = daubs::Claim::bad;
    int lines = 0;  // the card's lines when claimed
};
// A claim of a counted line not claimed by hand yet counts a bingo and takes one from the
// room's count (roomBingos); without a line the button is locked a while.
ClaimOutcome claim(RoundState& s, int card, int& roomBingos);

}  // namespace roundIntents
