#pragma once

// Counts the heap allocations and the dynamic casts each thread makes, so that a benchmark can
// show how many one steady frame costs (both are meant to be none on the drawing path).

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace bench {

struct CountSnapshot {
    uint64_t allocations = 0;
    uint64_t casts = 0;
    double ms = 0;  // how long it took
};

// The middle value (the upper one of an even count); 0 for none.
double median(std::vector<double> v);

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
// frames where something new was laid out or cached), and the median times of the drawing
// ("drawMs") and of the whole frame ("frameMs": step and drawing).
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
    // The allocations of the median step: what a steady frame of the game costs (meant to be
    // none).
    uint64_t steadyStepAllocations() const;
    void report(benchmark::State& state) const {
        put(state, "draw", draw_);
        put(state, "step", step_);
        state.counters["drawMs"] = drawMs();
        state.counters["frameMs"] = frameMs();
    }
    // Medians over the frames so far.
    double drawMs() const;
    double frameMs() const;

  private:
    template <class F>
    static CountSnapshot measure(F& f) {
        Counting c;
        auto start = std::chrono::steady_clock::now();
        f();
        std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        return {c.allocations(), c.casts(), took.count()};
    }
    static void put(benchmark::State& state, const std::string& phase,
                    const std::vector<CountSnapshot>& frames);
    std::vector<CountSnapshot> step_, draw_;
};

}  // namespace bench
