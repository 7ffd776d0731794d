#include "round/BingoCard.h"

#include <algorithm>
#include <bit>

#include "round/ByteLanes.h"

int ColumnRanges::first(int column) const {
    switch (column) {
        case 0:
            return 1;
        case 1:
            return maxB + 1;
        case 2:
            return maxI + 1;
        case 3:
            return maxN + 1;
        default:
            return maxG + 1;
    }
}

int ColumnRanges::last(int column) const {
    switch (column) {
        case 0:
            return maxB;
        case 1:
            return maxI;
        case 2:
            return maxN;
        case 3:
            return maxG;
        default:
            return maxO;
    }
}

bool ColumnRanges::valid() const {
    if (maxO > BingoCard::kMaxNumber) return false;
    for (int c = 0; c < 5; ++c)
        if (last(c) - first(c) + 1 < 5) return false;
    return true;
}

void BingoCard::setNumber(int c, int number) {
    const int old = numbers[static_cast<size_t>(c)];
    if (old > 0 && cellOfNumber[static_cast<size_t>(old)] == c)
        cellOfNumber[static_cast<size_t>(old)] = kNoCell;
    numbers[static_cast<size_t>(c)] = static_cast<uint8_t>(number);
    if (number >= 0 && number <= kMaxNumber)
        cellOfNumber[static_cast<size_t>(number)] = static_cast<uint8_t>(c);
}

namespace {

BingoCard withLookup(const CardNumbers& numbers) {
    BingoCard card;
    card.numbers = numbers;
    card.cellOfNumber.fill(BingoCard::kNoCell);
    for (size_t c = 0; c < numbers.size(); ++c)
        card.cellOfNumber[numbers[c]] = static_cast<uint8_t>(c);
    return card;
}

// Where cell c's position is kept while dealing: a vector per row, a lane per column.
constexpr size_t laneOf(size_t c) {
    return c % 5 * kByteLanes + c / 5;
}

}  // namespace

CardDealer::CardDealer(const ColumnRanges& ranges, bool lowestNeverTaken) {
    const int from = lowestNeverTaken ? 1 : 0;
    for (int col = 0; col < 5; ++col) {
        // a valid card's columns hold at most 127 numbers, so every rank fits a signed byte
        const int size = std::clamp(ranges.last(col) - ranges.first(col) + 1, 0, 127);
        firsts_[static_cast<size_t>(col)] = static_cast<uint8_t>(ranges.first(col));
        for (int row = 0; row < 5; ++row) {
            const int left = size - row;
            const auto c = static_cast<size_t>(BingoCard::cell(col, row));
            drawn_[c] = left > from;
            offsets_[c] = static_cast<uint8_t>(left > from ? from : 0);
            if (drawn_[c])
                bounds_[static_cast<size_t>(draws_++)] = static_cast<uint32_t>(left - from);
        }
    }
}

void CardDealer::deal(engine::Rng& rng, CardNumbers& numbers) const {
    std::array<uint32_t, 25> positions;
    rng.belowEach(bounds(), positions);
    place(positions, numbers);
}

// The positions are drawn first, in cell order, and then turned into numbers as the shuffle does:
// walking back over the column's earlier picks, a pick's rank in the column's list rises by one
// at every earlier pick at or below it. With a vector per row and a lane per column, a card
// takes ten vector steps.
void CardDealer::place(std::span<const uint32_t> positions, CardNumbers& numbers) const {
    alignas(16) std::array<uint8_t, 5 * kByteLanes> at;  // row x column
    fillLanes(at, 0);
    size_t next = 0;
#pragma GCC unroll 25
    for (size_t c = 0; c < 25; ++c) {
        const bool drawn = drawn_[c];
        at[laneOf(c)] = static_cast<uint8_t>(drawn ? positions[next] + offsets_[c] : 0);
        next += drawn ? 1 : 0;
    }
    std::array<SignedByteLanes, 5> taken, rank;
    for (size_t row = 0; row < 5; ++row)
        rank[row] = taken[row] = loadLanes<SignedByteLanes>(&at[row * kByteLanes]);
    for (size_t row = 1; row < 5; ++row)
        for (size_t earlier = row; earlier-- > 0;) rank[row] -= rank[row] > taken[earlier] - 1;
    const auto first = loadLanes<ByteLanes>(firsts_.data());
    for (size_t row = 0; row < 5; ++row)
        storeLanes(&at[row * kByteLanes], std::bit_cast<ByteLanes>(rank[row]) + first);
#pragma GCC unroll 25
    for (size_t c = 0; c < 25; ++c) numbers[c] = at[laneOf(c)];
}

BingoCard BingoCard::deal(engine::Rng& rng, const ColumnRanges& ranges) {
    CardNumbers numbers;
    CardDealer(ranges, false).deal(rng, numbers);
    return withLookup(numbers);
}

BingoCard BingoCard::dealForSimulation(engine::Rng& rng, const ColumnRanges& ranges) {
    CardNumbers numbers;
    CardDealer(ranges, true).deal(rng, numbers);
    return withLookup(numbers);
}

std::string_view lineKindName(LineKind kind) {
    switch (kind) {
        case LineKind::corner:
            return "corner";
        case LineKind::col:
            return "col";
        case LineKind::row:
            return "row";
        case LineKind::diagonal:
            return "diagonal";
    }
    return "none";
}

uint32_t lineMask(CardLine line) {
    switch (line.kind) {
        case LineKind::corner:
            return (1u << 0) | (1u << 4) | (1u << 20) | (1u << 24);
        case LineKind::col:
            return 0x1Fu << (5 * line.index);
        case LineKind::row:
            return 0x108421u << line.index;  // bits r, r + 5, r + 10, r + 15, r + 20
        case LineKind::diagonal:
            return line.index == 1 ? 0x111110u : 0x1041041u;  // (k, 4 - k) or (k, k)
    }
    return 0;
}

int scoreNewLines(uint32_t daubed, int col, int row, BingoCondition& scored,
                  std::span<CardLine, 4> out) {
    return scoreNewLinesAt(daubed, BingoCard::cell(col, row), scored, out);
}
