#pragma once

// Counts the heap allocations and the dynamic casts each thread makes, so that a benchmark can
// show how many one steady frame costs (both are meant to be none on the drawing path).

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

namespace bench {

struct CountSnapshot {
    uint64_t allocations = 0;
    uint64_t casts = 0;
};

// What the calling thread has made so far.
CountSnapshot counts();

// Counts made between its construction and the calls to its readers.
class Counting {
  public:
    Counting() : start_(counts()) {}
    uint64_t allocations() const { return counts().allocations - start_.allocations; }
    uint64_t casts() const { return counts().casts - start_.casts; }

  private:
    CountSnapshot start_;
};

// The allocations and casts of each frame's two phases, the game's step and the drawing,
// reported as benchmark counters: those of the median frame ("drawAllocs", "drawCasts",
// "stepAllocs", "stepCasts": a steady frame) and the mean over all frames ("...Mean": with the
// frames where something new was laid out or cached).
class FramePhases {
  public:
    FramePhases() {
        step_.reserve(1 << 16);
        draw_.reserve(1 << 16);
    }
    template <class F>
    void step(F&& f) {
        step_.push_back(measure(f));
    }
    template <class F>
    void draw(F&& f) {
        draw_.push_back(measure(f));
    }
    void report(benchmark::State& state) const {
        put(state, "draw", draw_);
        put(state, "step", step_);
    }

  private:
    template <class F>
    static CountSnapshot measure(F& f) {
        Counting c;
        f();
        return {c.allocations(), c.casts()};
    }
    static void put(benchmark::State& state, const std::string& phase,
                    const std::vector<CountSnapshot>& frames);
    std::vector<CountSnapshot> step_, draw_;
};

}  // namespace bench
