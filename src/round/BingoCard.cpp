#include "round/BingoCard.h"

#include <algorithm>
#include <type_traits>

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
// chooses the position of the next number in the pool from its current size. The positions are
// drawn first, in cell order, and the five pools then served side by side: the draws do not
// depend on the pools, and the interleaving lets the pools' work overlap.
template <class Pool, class Pick>
BingoCard dealFrom(const ColumnRanges& ranges, Pick pick) {
    std::array<int, 25> at;
    std::array<Pool, 5> pools;
    for (int col = 0; col < 5; ++col) {
        const int size = ranges.last(col) - ranges.first(col) + 1;
        if constexpr (std::is_same_v<Pool, SmallPool>)
            pools[static_cast<size_t>(col)].fill(ranges.first(col), size);
        else
            pools[static_cast<size_t>(col)].fill(ranges.first(col), ranges.last(col));
        for (int row = 0; row < 5; ++row)
            at[static_cast<size_t>(BingoCard::cell(col, row))] =
                std::clamp(pick(size - row), 0, size - row - 1);
    }
    BingoCard card;
    card.cellOfNumber.fill(BingoCard::kNoCell);
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 5; ++col) {
            const int c = BingoCard::cell(col, row);
            const int number = pools[static_cast<size_t>(col)].take(at[static_cast<size_t>(c)]);
            card.numbers[static_cast<size_t>(c)] = static_cast<uint8_t>(number);
            card.cellOfNumber[static_cast<size_t>(number)] = static_cast<uint8_t>(c);
        }
    return card;
}

template <class Pick>
BingoCard dealWith(const ColumnRanges& ranges, Pick pick) {
    bool small = true;
    for (int col = 0; col < 5; ++col) small = small && ranges.last(col) - ranges.first(col) < 64;
    return small ? dealFrom<SmallPool>(ranges, pick) : dealFrom<NumberPool>(ranges, pick);
}

}  // namespace

// The generator is copied into a local for the deal: the card's bytes could alias its state and
// would force it out to memory at every draw.
BingoCard BingoCard::deal(engine::Rng& rng, const ColumnRanges& ranges) {
    engine::Rng r = rng;
    BingoCard card = dealWith(ranges, [&](int size) { return r.range(0, size); });
    rng = r;
    return card;
}

BingoCard BingoCard::dealForSimulation(engine::Rng& rng, const ColumnRanges& ranges) {
    engine::Rng r = rng;
    BingoCard card = dealWith(ranges, [&](int size) { return r.range(1, size); });
    rng = r;
    return card;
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
