#pragma once

// What the drawn-frame benchmarks share: a scene set up on an offscreen 960 x 540 target and
// drawn once to warm the caches, then either stepped and drawn frame by frame beside replays of
// its SDL calls, or only its recorded SDL calls issued again.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "FrameCounters.h"
#include "FrameReplay.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Screen.h"
#include "engine/sdl/DrawRecorder.h"
#include "engine/sdl/OffscreenTarget.h"
#include "engine/sdl/Renderer.h"

namespace bench {

class DrawnScene {
  public:
    DrawnScene() = default;
    ~DrawnScene() {
        engine::Engine::reset();
        engine::Screen::reset();
    }
    DrawnScene(const DrawnScene&) = delete;
    DrawnScene& operator=(const DrawnScene&) = delete;

    // Sets the scene up by `setUp` (which skips the benchmark with its reason and returns false
    // when it cannot) and draws it once; false when the benchmark is skipped.
    template <class SetUp>
    bool open(benchmark::State& state, SetUp&& setUp) {
        if (!target_.ok()) {
            state.SkipWithError("no offscreen renderer");
            return false;
        }
        if (!setUp()) return false;
        draw();  // warms the caches
        return true;
    }
    void draw() {
        target_.renderer().render();
        SDL_RenderFlush(target_.sdlRenderer());
    }
    engine::OffscreenTarget& target() { return target_; }

  private:
    // The screen starts from its defaults before the target sizes it.
    struct FreshScreen {
        FreshScreen() { engine::Screen::reset(); }
    };
    FreshScreen fresh_;
    engine::OffscreenTarget target_{960, 540};
};

// Frames stepped by `step` and drawn, each followed (outside the timing) by a replay of its SDL
// calls; reports the phases' counters and the replay's, fails when a steady step allocates, and
// saves the last frame where BINGO_BENCH_SHOT names a file.
template <class Step>
void runDrawnFrames(benchmark::State& state, DrawnScene& scene, Step&& step) {
    FramePhases phases;
    ReplayBeside replay(scene.target());
    for (auto _ : state) {
        phases.step(step);
        phases.draw([&] { scene.draw(); });
        state.PauseTiming();
        replay.sample();
        state.ResumeTiming();
    }
    phases.report(state);
    replay.report(state, phases);
    if (phases.steadyStepAllocations() != 0) state.SkipWithError("a steady step allocates");
    if (const char* out = std::getenv("BINGO_BENCH_SHOT"))
        scene.target().renderer().savePng(out, nullptr);
}

// The SDL calls of the scene's next frame, issued again and again through SDL alone.
inline void runReplayedFrames(benchmark::State& state, DrawnScene& scene) {
    engine::DrawRecorder recording;
    recordFrame(scene.target(), recording);
    for (auto _ : state) replayFrame(scene.target(), recording);
    state.counters["calls"] = static_cast<double>(recording.calls().size());
}

}  // namespace bench
