#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine {

// A timeline of nested tweens and callbacks. Children are placed at absolute times and driven
// from the sequence's own position, so a chain of many short tweens ends exactly at the sum of
// their durations whatever the frame length. A move is cut at every child end it crosses, so
// completions fire in the order of their times, and within one time in the order of placement.
class SequenceCore : public TweenCore {
  public:
    SequenceCore() { ease = Ease::Linear; }

    // Places child at `at` seconds (plus the child's own delay). False when the sequence has
    // already run or is nested itself.
    bool add(std::shared_ptr<TweenCore> child, double at);
    bool addCallback(double at, Callback fn);
    bool extend(double seconds);  // an interval at the end
    double lastTweenStart() const { return lastTweenStart_; }
    void markLastTweenStart(double at) { lastTweenStart_ = at > 0 ? at : 0; }
    bool locked() const { return started() || nested || isKilled(); }

    bool animates(const Object* target) const override;

  protected:
    void startup() override;
    void apply(int loop, double t, bool forward, bool fire) override;
    void enterLoop(int loop, bool forward) override;
    void onKilled() override;
    int killNestedWhere(const Predicate& match, bool complete) override;

  private:
    struct Child {
        std::shared_ptr<TweenCore> core;
        double start, end;
    };

    void moveTo(double to, bool forward, bool fire);
    void runForward(double from, double to, bool fire);
    void runBackward(double from, double to, bool fire);

    std::vector<Child> children_;
    std::vector<uint32_t> byStart_, byEnd_;  // child indices, stable-sorted
    std::vector<double> ends_, starts_;      // distinct child ends and starts, ascending
    size_t firstPending_ = 0;                // in byStart_: all before it have ended
    double timeline_ = 0;
    double lastTweenStart_ = 0;
};

}  // namespace engine
