#include "round/BingoCard.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

}  // namespace

CardDealer::CardDealer(const ColumnRanges& ranges, bool lowestNeverTaken) {
    const int from = lowestNeverTaken ? 1 : 0;
    for (int col = 0; col < 5; ++col) {
        // a valid card's columns hold at most 127 numbers, so every rank fits a signed byte
        const int size = std::clamp(ranges.last(col) - ranges.first(col) + 1, 0, 127);
        for (int row = 0; row < 5; ++row) {
            const int left = size - row;
            const auto c = static_cast<size_t>(BingoCard::cell(col, row));
            firsts_[c] = static_cast<uint8_t>(ranges.first(col));
            drawn_[c] = left > from;
            offsets_[c] = static_cast<uint8_t>(left > from ? from : 0);
            if (drawn_[c])
                bounds_[static_cast<size_t>(draws_++)] = static_cast<uint8_t>(left - from);
        }
    }
}

void CardDealer::deal(engine::Rng& rng, CardNumbers& numbers) const {
    alignas(32) std::array<uint8_t, kPositionsRead> positions;
    fillLanes(positions, 0);
    rng.belowEach(bounds(), positions);
    place(positions.data(), numbers);
}

namespace {

// The 25 cells of a card side by side in cell order, in two vectors of 16 lanes (seven spare).
struct CellLanes {
    SignedByteLanes low, high;

    static CellLanes load(const uint8_t* bytes) {
        return {loadLanes<SignedByteLanes>(bytes), loadLanes<SignedByteLanes>(bytes + 16)};
    }
};

// Lane c takes lane c - Rows, the cell that many rows up where it lies in the same column.
template <int Rows>
CellLanes up(const CellLanes& v) {
#if defined(__SSE2__)
    const auto low = reinterpret_cast<const __m128i&>(v.low);
    const auto high = reinterpret_cast<const __m128i&>(v.high);
    const __m128i shiftedLow = _mm_slli_si128(low, Rows);
    const __m128i shiftedHigh =
        _mm_or_si128(_mm_slli_si128(high, Rows), _mm_srli_si128(low, 16 - Rows));
    return {reinterpret_cast<const SignedByteLanes&>(shiftedLow),
            reinterpret_cast<const SignedByteLanes&>(shiftedHigh)};
#else
    alignas(16) std::array<int8_t, 48> lanes{};
    storeLanes(&lanes[16], v.low);
    storeLanes(&lanes[32], v.high);
    return {loadLanes<SignedByteLanes>(&lanes[16 - Rows]),
            loadLanes<SignedByteLanes>(&lanes[32 - Rows])};
#endif
}

// The lanes where the cell Rows rows up lies in the same column.
template <int Rows, size_t... C>
constexpr std::array<int8_t, 32> sameColumn(std::index_sequence<C...>) {
    return {static_cast<int8_t>(C < 25 && C % 5 >= Rows ? -1 : 0)...};
}

template <int Rows>
void stepUp(CellLanes& rank, const CellLanes& taken) {
    static constexpr std::array<int8_t, 32> kSame =
        sameColumn<Rows>(std::make_index_sequence<32>{});
    const CellLanes above = up<Rows>(taken);
    rank.low -= (rank.low > above.low - 1) & loadLanes<SignedByteLanes>(&kSame[0]);
    rank.high -= (rank.high > above.high - 1) & loadLanes<SignedByteLanes>(&kSame[16]);
}

}  // namespace

// The positions are drawn first, in cell order, and then turned into numbers as the shuffle does:
// walking back over the column's earlier picks, a pick's rank in the column's list rises by one
// at every earlier pick at or below it. The cells lie side by side in cell order, so the earlier
// picks of a column are the same lanes one to four rows up: four vector steps deal the card.
void CardDealer::place(const uint8_t* positions, CardNumbers& numbers) const {
    alignas(32) std::array<uint8_t, 32> at{};
    if (draws_ == 25) {
        std::memcpy(at.data(), positions, at.size());
    } else {
        for (size_t c = 0, next = 0; c < 25; ++c) at[c] = drawn_[c] ? positions[next++] : 0;
    }
    CellLanes taken = CellLanes::load(at.data());
    const CellLanes offsets = CellLanes::load(offsets_.data());
    taken.low += offsets.low;
    taken.high += offsets.high;
    CellLanes rank = taken;
    stepUp<1>(rank, taken);
    stepUp<2>(rank, taken);
    stepUp<3>(rank, taken);
    stepUp<4>(rank, taken);
    // as unsigned bytes: a column's numbers may run past 127 on ranges that are not valid
    const CellLanes firsts = CellLanes::load(firsts_.data());
    storeLanes(at.data(),
               std::bit_cast<ByteLanes>(rank.low) + std::bit_cast<ByteLanes>(firsts.low));
    storeLanes(at.data() + 16,
               std::bit_cast<ByteLanes>(rank.high) + std::bit_cast<ByteLanes>(firsts.high));
    std::memcpy(numbers.data(), at.data(), numbers.size());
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
