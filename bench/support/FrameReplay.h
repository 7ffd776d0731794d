#pragma once

// One drawn frame's SDL calls, recorded and then issued again through SDL alone: the reference
// a rendered frame is held to, since no drawing of the same picture can cost SDL less.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "FrameCounters.h"
#include "engine/sdl/DrawRecorder.h"
#include "engine/sdl/OffscreenTarget.h"

namespace bench {

// The SDL calls of the next frame the target draws (drawn as usual).
inline void recordFrame(engine::OffscreenTarget& target, engine::DrawRecorder& recording) {
    recording.clear();
    target.renderer().setRecorder(&recording);
    target.renderer().render();
    target.renderer().setRecorder(nullptr);
    SDL_RenderFlush(target.sdlRenderer());
}

inline void replayFrame(engine::OffscreenTarget& target, const engine::DrawRecorder& recording) {
    recording.replay(target.sdlRenderer());
    SDL_RenderFlush(target.sdlRenderer());
}

// Replays of the frames a benchmark draws, timed between them (outside the benchmark's own
// timing) so that both see the same machine: every 64th frame is recorded again as the scene
// moves on. Reports "replayMs" (the median replay), "frameRatio" (the median whole frame over
// it) and "drawRatio" (the median drawing alone over it).
class ReplayBeside {
  public:
    explicit ReplayBeside(engine::OffscreenTarget& target) : target_(target) {
        took_.reserve(1 << 16);
    }
    // Call with the benchmark's timing paused, right after a frame is drawn.
    void sample() {
        if (took_.size() % 64 == 0) recordFrame(target_, recording_);
        auto start = std::chrono::steady_clock::now();
        replayFrame(target_, recording_);
        took_.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    void report(benchmark::State& state, const FramePhases& phases) const {
        double replay = median(took_);
        state.counters["replayMs"] = replay;
        state.counters["calls"] = static_cast<double>(recording_.calls().size());
        if (replay <= 0) return;
        state.counters["frameRatio"] = phases.frameMs() / replay;
        state.counters["drawRatio"] = phases.drawMs() / replay;
    }

  private:
    engine::OffscreenTarget& target_;
    engine::DrawRecorder recording_;
    std::vector<double> took_;
};

}  // namespace bench
