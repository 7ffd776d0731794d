#include "round/DrawOrder.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

#include "engine/base/Cpu.h"
#include "round/ByteLanes.h"

namespace DrawOrder {

namespace {

// Ranks side by side: 16 in plain SSE2 registers, 32 where the processor has AVX2.
using Ranks = SignedByteLanes;
using WideRanks = int8_t __attribute__((vector_size(32)));

// kFloor[127 - j + i] is the highest rank where lane i is not above j, the lowest elsewhere: the
// threshold of a step never lies below it in a lane the step leaves alone, and always in the
// others.
constexpr std::array<int8_t, 256> kFloor = [] {
    std::array<int8_t, 256> t{};
    for (size_t x = 0; x < t.size(); ++x) t[x] = x < 128 ? 127 : -128;
    return t;
}();

// kTaken[128 - steps + i] is all ones exactly when lane i is one of the steps that draw.
constexpr std::array<int8_t, 256> kTaken = [] {
    std::array<int8_t, 256> t{};
    for (size_t x = 0; x < 128; ++x) t[x] = -1;
    return t;
}();

// kAbove[127 - j + i] is all ones exactly when lane i is above j. Plain SSE2 has no byte maximum,
// so there a step masks its comparison instead of raising the threshold.
constexpr std::array<int8_t, 256> kAbove = [] {
    std::array<int8_t, 256> t{};
    for (size_t x = 128; x < t.size(); ++x) t[x] = -1;
    return t;
}();

// kBelow[p] is p - 1 in every lane: one load instead of building the vector from a byte, which
// plain SSE2 takes four operations for.
alignas(16) constexpr std::array<std::array<int8_t, 16>, 256> kBelow = [] {
    std::array<std::array<int8_t, 16>, 256> t{};
    for (size_t p = 0; p < t.size(); ++p)
        for (int8_t& lane : t[p]) lane = static_cast<int8_t>(static_cast<int>(p) - 1);
    return t;
}();

// Steps back in blocks of one vector's width: vectors wholly above the block's steps follow
// every step, the block's own vector only in its lanes above the step, the vectors below not at
// all. With the count of vectors fixed, every loop over blocks and vectors unrolls, so each
// vector is named by a constant and stays in a register and no step tests which it touches.
template <class Lanes, int Vectors, int Width = sizeof(Lanes)>
[[gnu::always_inline]] inline void stepBack(const uint8_t* taken, int n,
                                            Lanes (&rank)[128 / Width]) {
#pragma GCC unroll 8
    for (int block = Vectors - 1; block >= 0; --block) {
        for (int j = std::min(n - 2, block * Width + Width - 1); j >= block * Width; --j) {
            Lanes below;
            if constexpr (Width == sizeof kBelow[0]) {
                std::memcpy(&below, kBelow[taken[j]].data(), Width);
                Lanes above;
                std::memcpy(&above, &kAbove[static_cast<size_t>(127 - j + block * Width)], Width);
                rank[block] -= (rank[block] > below) & above;
            } else {
                below = Lanes{} + static_cast<int8_t>(taken[j] - 1);
                Lanes floor;  // copied here, as a wide vector must not cross a call
                std::memcpy(&floor, &kFloor[static_cast<size_t>(127 - j + block * Width)], Width);
                // worked out beside the ranks' chain of steps, which then takes two operations
                const Lanes belowHere = below > floor ? below : floor;
                rank[block] -= rank[block] > belowHere;
            }
#pragma GCC unroll 8
            for (int v = block + 1; v < Vectors; ++v) rank[v] -= rank[v] > below;
        }
    }
}

template <class Lanes, int... Vectors>
[[gnu::always_inline]] inline void stepBackFor(int vectors, const uint8_t* taken, int n,
                                               Lanes (&rank)[128 / sizeof(Lanes)],
                                               std::integer_sequence<int, Vectors...>) {
    ((vectors == Vectors + 1 ? stepBack<Lanes, Vectors + 1>(taken, n, rank) : void()), ...);
}

// The ranks of every step's number, plus one: the numbers themselves.
template <class Lanes, int Width = sizeof(Lanes), int Count = 128 / Width>
[[gnu::always_inline]] inline void decode(const uint8_t* taken, int n, Order& out) {
    // the steps' positions; the last step has no choice, and lanes past it hold 0
    const int steps = std::max(n - 1, 0);
    Lanes rank[Count];
    for (int v = 0; v < Count; ++v) {
        Lanes position, drawn;  // copied here, as a wide vector must not cross a call
        std::memcpy(&position, taken + v * Width, Width);
        std::memcpy(&drawn, &kTaken[static_cast<size_t>(128 - steps + v * Width)], Width);
        rank[v] = position & drawn;
    }
    stepBackFor((n + Width - 1) / Width, taken, n, rank, std::make_integer_sequence<int, Count>{});
    for (Lanes& r : rank) r += 1;
    std::memcpy(out.data(), rank, sizeof rank);
}

#if defined(__x86_64__)
[[gnu::target("avx2")]] void decodeWide(const uint8_t* taken, int n, Order& out) {
    decode<WideRanks>(taken, n, out);
}
#endif

void decodeNarrow(const uint8_t* taken, int n, Order& out) {
    decode<Ranks>(taken, n, out);
}

}  // namespace

std::span<const uint8_t> shuffleBounds(int maxO) {
    // n - 1, n - 2, ..., 1 for n numbers: the tail of one descending list
    static constexpr std::array<uint8_t, BingoCard::kMaxNumber - 1> kDescending = [] {
        std::array<uint8_t, BingoCard::kMaxNumber - 1> t{};
        for (size_t i = 0; i < t.size(); ++i) t[i] = static_cast<uint8_t>(t.size() - i);
        return t;
    }();
    const int n = std::clamp(maxO, 1, BingoCard::kMaxNumber);
    return std::span(kDescending).last(static_cast<size_t>(n - 1));
}

// Taking the k-th of what is left, step after step, is slow to replay on a list and chains every
// step to the last. The positions are drawn first (they depend only on how many are left), then
// turned into numbers walking back from the last step: a number's rank among what was left after
// step j rises by one at step j exactly when it is at or above the position taken there. Every
// lane of a vector follows one step's number, so each step back is two vector operations per 16
// numbers, and the result is the same as taking entries from the list.
int orderFrom(const uint8_t* positions, int maxO, Order& out) {
    const int n = std::clamp(maxO, 0, BingoCard::kMaxNumber);
#if defined(__x86_64__)
    if (engine::cpu::avx2()) {
        decodeWide(positions, n, out);
        return n;
    }
#endif
    decodeNarrow(positions, n, out);
    return n;
}

int shuffle(engine::Rng& rng, int maxO, Order& out) {
    alignas(32) std::array<uint8_t, kPositionsRead> positions;
    fillLanes(positions, 0);
    rng.belowEach(shuffleBounds(maxO), positions);
    return orderFrom(positions.data(), maxO, out);
}

void shuffle(engine::Rng& rng, int maxO, std::vector<int>& out) {
    Order order;
    const int n = shuffle(rng, maxO, order);
    out.assign(order.begin(), order.begin() + n);
}

std::pair<int, int> pieceCell(int direction, int b, int d, int k) {
    const int along = (d + k) % 5;
    return direction == 1 ? std::pair{b, along} : std::pair{along, b};
}

void chooseFrontNumbers(engine::Rng& generator, std::span<const int> lineCounts,
                        std::span<const CardNumbers> cards, int maxO, FrontNumbers& out,
                        const std::function<void(int)>& onCardPick) {
    for (int i = 0; i < out.count; ++i) out.chosen[out.numbers[static_cast<size_t>(i)]] = 0;
    out.count = 0;
    if (cards.empty()) return;
    // Locals keep the generator and the count in registers: the byte stores could alias them.
    engine::Rng rng = generator;
    int count = 0;
    // distinct numbers only, so never more than every number a card can hold; written without
    // a branch, as pieces share cells at random
    auto add = [&](uint8_t number) {
        const bool fresh = out.chosen[number] == 0;
        out.numbers[static_cast<size_t>(count)] = number;
        out.chosen[number] = 0xFF;
        count += fresh ? 1 : 0;
    };
    const size_t kinds = std::min<size_t>(lineCounts.size(), 5);
    for (size_t i = 0; i < kinds; ++i) {
        const int length = 5 - static_cast<int>(i);
        for (int piece = 0; piece < lineCounts[i]; ++piece) {
            int b = rng.range(0, 5);
            if (b == 2) b = 3;  // the middle line is never used
            const int card = rng.range(0, static_cast<int>(cards.size()));
            if (onCardPick) onCardPick(card);
            const int direction = rng.range(1, 3);
            const int d = rng.range(0, 6);
            const CardNumbers& c = cards[static_cast<size_t>(card)];
            for (int k = 0; k < length; ++k) {
                const auto [col, row] = pieceCell(direction, b, d, k);
                add(c[static_cast<size_t>(BingoCard::cell(col, row))]);
            }
        }
    }
    const int top = std::clamp(maxO, 1, BingoCard::kMaxNumber);
    for (int extra = 0; extra < 5 && count < top; ++extra) {
        int number = rng.rangeInclusive(1, top);
        while (out.chosen[static_cast<size_t>(number)] != 0) number = rng.rangeInclusive(1, top);
        add(static_cast<uint8_t>(number));
    }
    for (int i = 0; i < count; ++i)
        std::swap(out.numbers[static_cast<size_t>(i)],
                  out.numbers[static_cast<size_t>(rng.range(0, count))]);
    out.count = count;
    generator = rng;
}

void insertLineNumbers(engine::Rng& rng, std::span<const int> lineCounts,
                       std::span<const BingoCard> cards, int maxO, std::vector<int>& drawOrder,
                       const std::function<void(int)>& onCardPick) {
    std::vector<CardNumbers> numbers;
    numbers.reserve(cards.size());
    for (const BingoCard& card : cards) numbers.push_back(card.numbers);
    FrontNumbers front;
    chooseFrontNumbers(rng, lineCounts, numbers, maxO, front, onCardPick);
    auto chosen = [&](int n) {
        return n >= 0 && n <= 255 && front.chosen[static_cast<size_t>(n)] != 0;
    };
    // Done in place: the rest slides back, in order, to leave the front to the chosen numbers.
    size_t write = drawOrder.size();
    for (size_t read = drawOrder.size(); read-- > 0;)
        if (!chosen(drawOrder[read])) drawOrder[--write] = drawOrder[read];
    // Every chosen number stands in the draw order, so the front has room for exactly all of them.
    for (int i = 0; i < front.count && write > 0; ++i)
        drawOrder[--write] = front.numbers[static_cast<size_t>(i)];
}

const std::vector<int>& lineCountsFor(const PlayCountToRandom& row, int cards) {
    if (cards == 4) return row.cardList3;
    if (cards == 2) return row.cardList2;
    return row.cardList1;
}

int ballGroupFor(const PlayCountToRandom& row, int cards) {
    const size_t j = cards == 4 ? 2 : cards == 2 ? 1 : 0;
    if (j >= row.mGroupId.size()) return -1;
    return row.mGroupId[j] - 1;
}

const PlayCountToRandom* chooseRow(engine::Rng& rng, const PlayCountToRandomMap& rows,
                                   bool treasure, int room, int play) {
    const PlayCountToRandom* scripted = nullptr;
    std::vector<const PlayCountToRandom*> pool;
    float sum = 0;
    for (const auto& [key, row] : rows) {
        if ((row->ID > 9999) != treasure || row->level != room) continue;
        if (row->times == play) scripted = row.get();
        if (row->times == -1) {
            pool.push_back(row.get());
            sum += row->rate;
        }
    }
    if (scripted || pool.empty()) return scripted;
    const float r = rng.range(0.0f, sum);
    float running = 0;
    const PlayCountToRandom* lastWeighted = nullptr;
    for (const PlayCountToRandom* row : pool) {
        running += row->rate;
        if (running > r) return row;
        if (row->rate > 0) lastWeighted = row;
    }
    // The draw includes the sum itself, which no running sum exceeds.
    return lastWeighted;
}

}  // namespace DrawOrder
