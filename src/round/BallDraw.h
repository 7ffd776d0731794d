#pragma once

#include <bitset>
#include <vector>

#include "round/BingoCard.h"

// The balls of a round: the order of those still to come, those called so far and the clock to
// the next one. Plain data; the ball rail and the called numbers' panel show it.
struct BallDraw {
    std::vector<int> order;  // balls not drawn yet, the next one first
    std::vector<int> drawn;  // balls called, in the order they came
    std::bitset<BingoCard::kMaxNumber + 1> called;
    float interval = 0;   // seconds between two balls
    float untilNext = 0;  // seconds to the next ball
};

namespace ballDraw {

// A fresh draw of the balls 1 to highest in ascending order (the caller shuffles it).
void reset(BallDraw& d, int highest);
bool isCalled(const BallDraw& d, int number);
// Calls ball: it leaves the order and joins the drawn ones.
void call(BallDraw& d, int ball);
// Every ball has been drawn.
inline bool exhausted(const BallDraw& d) {
    return d.order.empty();
}

// The clock's interval for a round of that many cards: the room's speeds hold one entry per card
// count (1, 2, 4); a short list falls back to its last entry, reported through shortened.
// speeds must not be empty.
float intervalFor(const std::vector<float>& speeds, int cards, bool* shortened = nullptr);

// One frame of the clock: when the ball is due, draw runs and the clock starts over (a due frame
// does not run it), otherwise the clock runs on by dt.
template <class Draw>
void step(BallDraw& d, float dt, Draw&& draw) {
    if (d.untilNext <= 0) {
        draw();
        d.untilNext = d.interval;
    } else {
        d.untilNext -= dt;
    }
}

}  // namespace ballDraw
