#pragma once

#include <cstdint>

// The counting of the lobby's counters after a reward: a roll runs a number from one value to
// another in a fixed time; a step rise adds the same step at a fixed pace until it reaches the
// total.
namespace counter_roll {

// What a roll from `from` to `to` shows at the fraction f (0 to 1) of its time: whole numbers,
// rounded down.
int64_t rolled(int64_t from, int64_t to, float f);

// A rise of `amount` from `start`, one step at a time.
class StepRise {
  public:
    static constexpr int kMaxSteps = 100;

    StepRise(int64_t start, int64_t amount);

    // One step: false once the rise has ended.
    bool step();
    int64_t shown() const { return shown_; }
    // The rise reached its total (and refreshes what it counted), rather than running out of
    // steps.
    bool reached() const { return reached_; }
    bool ended() const { return ended_; }
    int64_t stepSize() const { return step_; }

  private:
    int64_t start_, amount_, step_, count_;
    int64_t shown_;
    int steps_ = 0;
    bool reached_ = false, ended_ = false;
};

}  // namespace counter_roll
