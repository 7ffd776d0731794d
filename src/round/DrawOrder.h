#pragma once

#include <array>
#include <functional>
#include <span>
#include <vector>

#include "core/RoomTables.h"
#include "engine/base/Random.h"
#include "round/BingoCard.h"

// The order in which a round's balls are drawn, and the rules that choose it.
namespace DrawOrder {

// A draw order of at most every number a card can hold (one byte spare, for whole vectors).
using Order = std::array<uint8_t, BingoCard::kMaxNumber + 1>;

// 1 to maxO shuffled by repeatedly taking a uniformly chosen entry of what is left, never the
// last one while another remains: maxO therefore always comes out last.
void shuffle(engine::Rng& rng, int maxO, std::vector<int>& out);
// The same into bytes; returns how many there are (maxO within 0 to 127).
int shuffle(engine::Rng& rng, int maxO, Order& out);
// The shuffle in two halves, for a caller that makes many draws at once: it draws range(0, bound)
// for each of these bounds in turn, and orderFrom turns those positions into the order. It reads
// kPositionsRead bytes from positions (those past the drawn ones whatever they hold).
std::span<const uint8_t> shuffleBounds(int maxO);
constexpr size_t kPositionsRead = 128;
int orderFrom(const uint8_t* positions, int maxO, Order& out);

// Cell k [column, row] of a line piece: direction 1 runs down column b, direction 2 along row b,
// from start d (0 to 5, wrapping at the card's edge, so 5 is the same start as 0).
std::pair<int, int> pieceCell(int direction, int b, int d, int k);

// The numbers that go to the front of a draw order, in the order they are moved there. Keep one
// between calls: a new choice clears only the marks of the last one.
struct FrontNumbers {
    std::array<uint8_t, 257> numbers{};  // room for every byte and the one written past them
    int count = 0;
    std::array<uint8_t, 256> chosen{};  // by number, 0xFF when chosen; any byte indexes it
};

// Chooses the numbers of random card line pieces, plus five random numbers, in random order.
// Entry i of lineCounts is the number of pieces of length 5 - i. onCardPick hears the card
// chosen for every piece.
void chooseFrontNumbers(engine::Rng& rng, std::span<const int> lineCounts,
                        std::span<const CardNumbers> cards, int maxO, FrontNumbers& out,
                        const std::function<void(int)>& onCardPick = {});

// Moves those numbers to the front of the draw order: each in turn goes first, so they end up in
// reverse order, followed by the rest in their drawn order.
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
