#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "core/RoundResult.h"
#include "round/BallDraw.h"
#include "round/BingoCard.h"
#include "round/BingoCondition.h"

// A cell of one of the round's cards.
struct CellRef {
    int board = 0, col = 0, row = 0;
    bool operator==(const CellRef&) const = default;
};

// A card as the round plays it: its numbers with the cells taken (daubed, or the free centre),
// the marks that show and what lies under its cells.
struct RoundCard {
    BingoCard card;
    uint32_t pointShown = 0;           // daub marks
    uint32_t checkShown = 0;           // line marks
    int shieldCount = 0;               // wrong daubs blocking the card's touches
    int manualClaims = 0;              // lines claimed with the card's bingo button
    std::array<uint8_t, 25> buried{};  // kind of the item under each cell, 0 for none
};

// The daubs, lines and claims of a round over all its cards.
struct Daubs {
    std::vector<CellRef> forced;         // cells a power-up lets through although not called
    int accepted = 0;                    // accepted daubs: the round's experience
    std::vector<int> linesPerCard;       // lines counted per card
    std::vector<BingoCondition> scored;  // which lines of each card were counted
    BoardBingoMap linesForSettlement;    // card -> its lines, as the settlement reads them
    int bingos = 0;                      // bingos claimed, automatically or by hand
    bool cellGateOpen = true;            // shut a moment after each press on a cell
};

namespace daubs {

// Sizes the per-card counts for a round of that many cards.
void reset(Daubs& d, int cards);

bool isForced(const Daubs& d, CellRef c);
void force(Daubs& d, CellRef c);

// What a press on a cell does.
enum class Press {
    refused,  // a line cell, a taken cell, or the round is stopped for good
    unmark,   // the player takes an unaccepted daub mark back
    wrong,    // the number was not called: the card is blocked a while
    accept,
};
Press judge(const RoundCard& card, int col, int row, bool called, bool forced, bool stopped);
void unmark(RoundCard& card, int col, int row);
// The daub is taken: the cell is marked and no longer forced.
void accept(Daubs& d, RoundCard& card, CellRef c);

// A wrong daub blocks the card's touches until its feedback ends; blocks overlap.
void block(RoundCard& card);
// One block ends; true when the card takes touches again.
bool release(RoundCard& card);

// Called numbers the card still shows undaubed.
int missed(const RoundCard& card, const BallDraw& balls);

// The lines the daub at (col, row) completes on card k that were not counted yet.
int newLines(Daubs& d, const RoundCard& card, int k, int col, int row, std::span<CardLine, 4> out);
// One more line counted on card k.
void countLine(Daubs& d, int k);
// Card k's count as the settlement reads it.
void recordLines(Daubs& d, int k);
// The line's cells become line cells; returns those that were not yet.
uint32_t markLine(RoundCard& card, CardLine line);

// A press on card k's bingo button.
enum class Claim {
    bad,    // no line to claim: the button is locked a while
    spent,  // every counted line was claimed by hand already
    claimed,
};
Claim claimByHand(Daubs& d, RoundCard& card, int k);
// A bingo claimed (the cover's automatic claim, or the button's).
inline void countBingo(Daubs& d) {
    ++d.bingos;
}

}  // namespace daubs
