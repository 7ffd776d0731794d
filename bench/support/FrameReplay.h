#pragma once

// One drawn frame's SDL calls, recorded and then issued again through SDL alone: the reference
// a rendered frame is held to, since no drawing of the same picture can cost SDL less.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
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

// The median time (ms) of one replay of the recording, over `times` of them.
inline double replayMs(engine::OffscreenTarget& target, const engine::DrawRecorder& recording,
                       int times) {
    std::vector<double> took;
    took.reserve(static_cast<size_t>(times));
    for (int i = 0; i < times; ++i) {
        auto start = std::chrono::steady_clock::now();
        replayFrame(target, recording);
        took.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    return median(std::move(took));
}

// Records the frame the scene stands at now and replays it beside the frames just timed:
// "replayMs", "frameRatio" (a whole frame over its replay) and "drawRatio" (the drawing alone
// over its replay), all in this run.
inline void reportReplay(benchmark::State& state, const FramePhases& phases,
                         engine::OffscreenTarget& target) {
    engine::DrawRecorder recording;
    recordFrame(target, recording);
    int times =
        static_cast<int>(std::clamp<benchmark::IterationCount>(state.iterations(), 100, 1000));
    double replay = replayMs(target, recording, times);
    state.counters["replayMs"] = replay;
    state.counters["calls"] = static_cast<double>(recording.calls().size());
    if (replay <= 0) return;
    state.counters["frameRatio"] = phases.frameMs() / replay;
    state.counters["drawRatio"] = phases.drawMs() / replay;
}

}  // namespace bench
