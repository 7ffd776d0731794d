/*
 * Runs nested tweens from one timeline position. Placement fixes each child's start and end and
 * lengthens the sequence; the first run then freezes the set and builds sorted indices over it.
 * From there the base class calls apply with a loop fraction, which becomes a time in moveTo, and
 * that walks the children forwards or backwards in slices. Child order and the cut points rest on
 * those indices, so nothing may be added after startup.
 */
#include "engine/tween/SequenceCore.h"

#include <algorithm>
#include <numeric>

#include "engine/base/Log.h"

namespace engine {

namespace {

// A zero-length step that only fires its callback when the timeline passes it forwards.
class CallbackStep : public TweenCore {
  protected:
    void apply(int, double, bool, bool) override {}
};

// The sorted cut points, each once: ends 2, 1, 1 give 1, 2.
std::vector<double> distinct(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
    return v;
}

}  // namespace

bool SequenceCore::add(std::shared_ptr<TweenCore> child, double at) {
    if (locked() || !child) return false;
    if (child->fullDuration() == std::numeric_limits<double>::infinity()) {
        Log::warning("a tween without end inside a sequence runs one loop");
        child->loops = 1;
    }
    // Set before the child can run: a nested tween neither auto-kills nor clears its playing flag
    // at its end, so it can be rewound for the next loop.
    child->nested = true;
    // The delay becomes part of the start and is cleared in the child, so it is not waited for
    // twice. At 2 with delay 0.5 and two loops of 1 s, the child spans 2.5 to 4.5.
    double start = std::max(0.0, at) + child->takeDelay();
    double end = start + child->fullDuration();
    children_.push_back({std::move(child), start, end});
    duration = std::max(duration, end);
    return true;
}

bool SequenceCore::addCallback(double at, Callback fn) {
    auto step = std::make_shared<CallbackStep>();
    // Reaching the step completes it and calls fn. Going backwards fires other callbacks, which
    // the step lacks.
    step->onComplete = std::move(fn);
    return add(std::move(step), at);
}

bool SequenceCore::extend(double seconds) {
    if (locked()) return false;
    duration += std::max(0.0, seconds);
    return true;
}

void SequenceCore::startup() {
    const size_t n = children_.size();
    byStart_.resize(n);
    // Indices, not pointers; stable sorting keeps placement order among equal times.
    std::iota(byStart_.begin(), byStart_.end(), 0u);
    byEnd_ = byStart_;
    std::stable_sort(byStart_.begin(), byStart_.end(), [&](uint32_t a, uint32_t b) {
        return children_[a].start < children_[b].start;
    });
    std::stable_sort(byEnd_.begin(), byEnd_.end(),
                     [&](uint32_t a, uint32_t b) { return children_[a].end < children_[b].end; });
    std::vector<double> ends, starts;
    for (auto& c : children_) {
        ends.push_back(c.end);
        starts.push_back(c.start);
    }
    ends_ = distinct(std::move(ends));
    starts_ = distinct(std::move(starts));
}

void SequenceCore::apply(int loop, double t, bool forward, bool fire) {
    // Odd Yoyo loops are mirrored before easing: t = 0.25 moving forwards becomes 0.75 moving
    // backwards.
    if (loopType == LoopType::Yoyo && (loop & 1)) {
        t = 1 - t;
        forward = !forward;
    }
    double e = ease == Ease::Linear ? t : evaluateEase(ease, static_cast<float>(t));
    e = std::clamp(e, 0.0, 1.0);  // overshooting curves cannot run the timeline past its ends
    moveTo(e >= 1 ? duration : duration * e, forward, fire);
}

void SequenceCore::enterLoop(int, bool forward) {
    // A Yoyo loop begins at the edge where the last one ended, so the children already stand
    // right.
    if (loopType == LoopType::Yoyo) return;
    // Restart: the children go back (or, going backwards, on) silently to the loop's edge.
    if (forward)
        moveTo(0, false, false);
    else
        moveTo(duration, true, false);
}

void SequenceCore::moveTo(double to, bool forward, bool fire) {
    double from = timeline_;
    timeline_ = to;
    // The times decide the direction, since an ease may dip while the loop advances. The forward
    // flag settles only a move of no length, such as the first one at 0, which must still fire the
    // steps placed there.
    if (to > from || (to == from && forward))
        runForward(from, to, fire);
    else
        runBackward(from, to, fire);
}

void SequenceCore::runForward(double from, double to, bool fire) {
    // The first end strictly after from. With ends 1 and 2, a move from 0.5 to 2.5 stops at 1, 2
    // and 2.5.
    size_t b = std::upper_bound(ends_.begin(), ends_.end(), from) - ends_.begin();
    for (;;) {
        double next = b < ends_.size() ? std::min(to, ends_[b]) : to;
        for (size_t j = firstPending_; j < byStart_.size(); ++j) {
            Child& c = children_[byStart_[j]];
            if (c.start > next) break;
            TweenCore& k = *c.core;
            if (k.isKilled() || k.isComplete()) {
                // Only an unbroken run of ended children from the front may be skipped for good;
                // one that ended behind a longer child is passed over here each time.
                if (j == firstPending_) ++firstPending_;
                continue;
            }
            // At its end a child gets its exact full length, as next - c.start could round to just
            // short of it and leave it incomplete.
            k.seekForward(next >= c.end ? k.fullDuration() : next - c.start, fire);
            if (isKilled() || isComplete()) return;  // a callback ended the sequence itself
            if (j == firstPending_ && (k.isKilled() || k.isComplete())) ++firstPending_;
        }
        if (next >= to) return;
        ++b;
    }
}

void SequenceCore::runBackward(double from, double to, bool fire) {
    // Ended children may be reopened below, so the next forward run has to look at them all again.
    firstPending_ = 0;
    // The last start strictly before from, or -1 when there is none, hence the signed type. With
    // starts 0 and 1, a move from 1.5 to 0 stops at 1, then 0.
    ptrdiff_t b = (std::lower_bound(starts_.begin(), starts_.end(), from) - starts_.begin()) - 1;
    for (;;) {
        double next = b >= 0 ? std::max(to, starts_[b]) : to;
        for (auto it = byEnd_.rbegin(); it != byEnd_.rend(); ++it) {
            Child& c = children_[*it];
            // Children that end at or before next keep their end state; a full rewind (to 0)
            // also resets the zero-length steps at 0, so they fire again in the next loop.
            if (c.end < next || (c.end == next && next > 0)) break;
            TweenCore& k = *c.core;
            // seekBackward would start a child that has not run yet, reading its start values too
            // early.
            if (k.isKilled() || k.atStart()) continue;
            k.seekBackward(next <= c.start ? 0 : next - c.start, fire);
            if (isKilled()) return;
        }
        if (next <= to) return;
        --b;
    }
}

void SequenceCore::onKilled() {
    // Children are not driven by anything else once the sequence stops, so they end with it.
    for (auto& c : children_) c.core->kill();
}

int SequenceCore::killNestedWhere(const Predicate& match, bool complete) {
    int n = 0;
    // The sequence goes on without the killed children; their time slots stay.
    for (auto& c : children_) n += c.core->killWhere(match, complete);
    return n;
}

bool SequenceCore::animates(const Object* target) const {
    if (isKilled()) return false;
    if (TweenCore::animates(target)) return true;
    for (auto& c : children_)
        if (c.core->animates(target)) return true;
    return false;
}

}  // namespace engine
