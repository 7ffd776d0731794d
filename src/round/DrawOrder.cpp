#include "round/DrawOrder.h"

#include <algorithm>
#include <array>
#include <bitset>

#include "round/NumberPool.h"

namespace DrawOrder {

void shuffle(engine::Rng& generator, int maxO, std::vector<int>& out) {
    engine::Rng rng = generator;  // a local copy stays in registers
    const int n = std::clamp(maxO, 0, BingoCard::kMaxNumber);
    NumberPool left;
    left.fill(1, n);
    out.resize(static_cast<size_t>(n));
    for (int size = n, k = 0; size > 0; --size, ++k) {
        out[static_cast<size_t>(k)] = left.take(rng.range(0, size - 1));
    }
    generator = rng;
}

std::pair<int, int> pieceCell(int direction, int b, int d, int k) {
    const int along = (d + k) % 5;
    return direction == 1 ? std::pair{b, along} : std::pair{along, b};
}

void insertLineNumbers(engine::Rng& rng, std::span<const int> lineCounts,
                       std::span<const BingoCard> cards, int maxO, std::vector<int>& drawOrder,
                       const std::function<void(int)>& onCardPick) {
    if (cards.empty()) return;
    // distinct numbers only: never more than every number of the room
    std::array<int, BingoCard::kMaxNumber + 6> picked;
    std::bitset<BingoCard::kMaxNumber + 1> inList;
    int count = 0;
    auto add = [&](int number) {
        if (number < 0 || number > BingoCard::kMaxNumber || inList[static_cast<size_t>(number)])
            return;
        inList.set(static_cast<size_t>(number));
        picked[static_cast<size_t>(count++)] = number;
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
            const BingoCard& c = cards[static_cast<size_t>(card)];
            for (int k = 0; k < length; ++k) {
                const auto [col, row] = pieceCell(direction, b, d, k);
                add(c.number(col, row));
            }
        }
    }
    const int top = std::clamp(maxO, 1, BingoCard::kMaxNumber);
    for (int extra = 0; extra < 5 && count < top; ++extra) {
        int number = rng.rangeInclusive(1, top);
        while (inList[static_cast<size_t>(number)]) number = rng.rangeInclusive(1, top);
        add(number);
    }
    for (int i = 0; i < count; ++i)
        std::swap(picked[static_cast<size_t>(i)], picked[static_cast<size_t>(rng.range(0, count))]);

    // Each picked number in turn goes to the front, so they end up there in reverse order,
    // followed by the rest in their drawn order.
    // Done in place: the rest slides back, in order, to leave the front to the picks. Every
    // number is written and its place kept only for the rest, as a branch on the random picks
    // would mispredict a quarter of the time.
    size_t write = drawOrder.size();
    for (size_t read = drawOrder.size(); read-- > 0;) {
        const int n = drawOrder[read];
        const bool isPicked =
            n >= 0 && n <= BingoCard::kMaxNumber && inList[static_cast<size_t>(n)];
        drawOrder[write - 1] = n;
        write -= isPicked ? 0 : 1;
    }
    // Every pick stands in the draw order, so the front has room for exactly all of them.
    for (int i = 0; i < count && write > 0; ++i)
        drawOrder[--write] = picked[static_cast<size_t>(i)];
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
