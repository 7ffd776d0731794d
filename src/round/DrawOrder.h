#pragma once

#include <functional>
#include <span>
#include <vector>

#include "core/RoomTables.h"
#include "engine/base/Random.h"
#include "round/BingoCard.h"

// The order in which a round's balls are drawn, and the rules that choose it.
namespace DrawOrder {

// 1 to maxO shuffled by repeatedly taking a uniformly chosen entry of what is left, never the
// last one while another remains: maxO therefore always comes out last.
void shuffle(engine::Rng& rng, int maxO, std::vector<int>& out);

// Cell k [column, row] of a line piece: direction 1 runs down column b, direction 2 along row b,
// from start d (0 to 5, wrapping at the card's edge, so 5 is the same start as 0).
std::pair<int, int> pieceCell(int direction, int b, int d, int k);

// Moves the numbers of random card line pieces, plus five random numbers, to the front of the
// draw order. Entry i of lineCounts is the number of pieces of length 5 - i. onCardPick hears
// the card chosen for every piece.
void insertLineNumbers(engine::Rng& rng, std::span<const int> lineCounts,
                       std::span<const BingoCard> cards, int maxO, std::vector<int>& drawOrder,
                       const std::function<void(int)>& onCardPick = {});

// The line counts of a row for a round of this many cards.
const std::vector<int>& lineCountsFor(const PlayCountToRandom& row, int cards);
// The ball group (from 0) of a row for this many cards; -1 when the row names none.
int ballGroupFor(const PlayCountToRandom& row, int cards);

// The "ballsline" row of a room's play: rows of the family (normal mode: ID up to 9999,
// treasure modes: above) for the room, the scripted row of play number `play` when there is one
// (the last in table order), otherwise a weighted draw from the rows of the random pool. nullptr
// when the room has neither.
const PlayCountToRandom* chooseRow(engine::Rng& rng, const PlayCountToRandomMap& rows,
                                   bool treasure, int room, int play);

}  // namespace DrawOrder
