/*
 * Works out what a counter shows without drawing it: rolled() turns a time fraction into a value,
 * StepRise moves on with each step() call.
 */
#include "lobby/CounterRoll.h"

#include <algorithm>
#include <cmath>

namespace counter_roll {

int64_t rolled(int64_t from, int64_t to, float f) {
    if (f >= 1) return to;
    if (f <= 0) return from;
    const double v = static_cast<double>(from) + (static_cast<double>(to) - from) * f;
    return static_cast<int64_t>(std::floor(v));
}

StepRise::StepRise(int64_t start, int64_t amount)
    : start_(start),
      amount_(std::max<int64_t>(amount, 0)),
      step_(amount_ < 100 ? 1 : amount_ / 100),
      count_(start),
      shown_(start) {}

bool StepRise::step() {
    if (ended_) return false;
    count_ += step_;
    ++steps_;
    shown_ = count_;
    if (count_ >= start_ + amount_) {
        reached_ = ended_ = true;
        shown_ = start_ + amount_;
    } else if (steps_ >= kMaxSteps) {
        // Whole-number division can leave the steps short: an amount of 250 gives a step of 2, so
        // 100 steps add 200, and the display jumps to the total with reached_ still false.
        ended_ = true;
        shown_ = start_ + amount_;
    }
    return !ended_;
}

}  // namespace counter_roll
