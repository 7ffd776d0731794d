#include "round/BingoCard.h"

#include <algorithm>

#include "round/NumberPool.h"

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

// Deals the five cells of every column from that column's pool of numbers, ascending; pick
// chooses the position of the next number in the pool from its current size (0 when it has
// none). The positions are drawn first, in cell order, and the five pools then served side by
// side: the draws do not depend on the pools, and the interleaving lets the pools' work overlap.
template <class Pool, class Pick>
void dealFrom(const ColumnRanges& ranges, Pick pick, CardNumbers& numbers) {
    std::array<int, 5> sizes;
    std::array<Pool, 5> pools;
    for (int col = 0; col < 5; ++col) {
        sizes[static_cast<size_t>(col)] = ranges.last(col) - ranges.first(col) + 1;
        pools[static_cast<size_t>(col)].fill(ranges.first(col), sizes[static_cast<size_t>(col)]);
    }
    std::array<uint8_t, 25> at;
    for (int col = 0; col < 5; ++col)
        for (int row = 0; row < 5; ++row)
            at[static_cast<size_t>(BingoCard::cell(col, row))] =
                static_cast<uint8_t>(pick(sizes[static_cast<size_t>(col)] - row));
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 5; ++col) {
            const auto c = static_cast<size_t>(BingoCard::cell(col, row));
            numbers[c] = static_cast<uint8_t>(pools[static_cast<size_t>(col)].take(at[c]));
        }
}

// The narrowest pool that holds every column.
template <class Pick>
void dealWith(const ColumnRanges& ranges, Pick pick, CardNumbers& numbers) {
    int widest = 0;
    for (int col = 0; col < 5; ++col)
        widest = std::max(widest, ranges.last(col) - ranges.first(col) + 1);
    if (widest <= NibblePool::kMaxSize)
        dealFrom<NibblePool>(ranges, pick, numbers);
    else if (widest <= 64)
        dealFrom<SmallPool>(ranges, pick, numbers);
    else
        dealFrom<NumberPool>(ranges, pick, numbers);
}

BingoCard withLookup(const CardNumbers& numbers) {
    BingoCard card;
    card.numbers = numbers;
    card.cellOfNumber.fill(BingoCard::kNoCell);
    for (size_t c = 0; c < numbers.size(); ++c)
        card.cellOfNumber[numbers[c]] = static_cast<uint8_t>(c);
    return card;
}

}  // namespace

// The generator is copied into a local for the deal: the card's bytes could alias its state and
// would force it out to memory at every draw.
BingoCard BingoCard::deal(engine::Rng& rng, const ColumnRanges& ranges) {
    engine::Rng r = rng;
    CardNumbers numbers;
    dealWith(
        ranges, [&](int size) { return size > 0 ? r.range(0, size) : 0; }, numbers);
    rng = r;
    return withLookup(numbers);
}

void BingoCard::dealNumbersForSimulation(engine::Rng& rng, const ColumnRanges& ranges,
                                         CardNumbers& numbers) {
    engine::Rng r = rng;
    dealWith(
        ranges, [&](int size) { return size > 1 ? r.range(1, size) : 0; }, numbers);
    rng = r;
}

BingoCard BingoCard::dealForSimulation(engine::Rng& rng, const ColumnRanges& ranges) {
    CardNumbers numbers;
    dealNumbersForSimulation(rng, ranges, numbers);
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
