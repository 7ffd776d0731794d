/*
 * Keeps a round's draw state consistent: a called ball enters the history and the lookup bits and
 * leaves the pending order. reset leaves the clock fields alone.
 */
#include "round/BallDraw.h"

#include <algorithm>

namespace ballDraw {

void reset(BallDraw& d, int highest) {
    d.order.clear();
    d.drawn.clear();
    d.called.reset();
    for (int n = 1; n <= highest; ++n) d.order.push_back(n);
}

bool isCalled(const BallDraw& d, int number) {
    return number >= 0 && number <= BingoCard::kMaxNumber && d.called[static_cast<size_t>(number)];
}

void call(BallDraw& d, int ball) {
    d.drawn.push_back(ball);
    // A ball outside the bitset is still recorded as drawn, but isCalled reports false for it.
    if (ball >= 0 && ball <= BingoCard::kMaxNumber) d.called.set(static_cast<size_t>(ball));
    if (auto it = std::find(d.order.begin(), d.order.end(), ball); it != d.order.end())
        d.order.erase(it);
}

float intervalFor(const std::vector<float>& speeds, int cards, bool* shortened) {
    // Cards 1, 2 and 4 map to entries 0, 1 and 2; 3 also gives 2, and 0 gives 0.
    size_t entry = cards == 4 ? 2 : static_cast<size_t>(std::max(cards - 1, 0));
    const bool isShort = entry >= speeds.size();
    if (shortened) *shortened = isShort;
    if (isShort) entry = speeds.size() - 1;
    return speeds[entry];
}

}  // namespace ballDraw
