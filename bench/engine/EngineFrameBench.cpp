#include <benchmark/benchmark.h>

#include "FrameCounters.h"
#include "engine/scene/Engine.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

using namespace engine;

namespace {

// A component that does a little work every frame, like a window's counters.
struct Spinner : Component {
    float angle = 0;
    void update(float dt) override { angle += dt * 90; }
};

// A routine that waits, works and waits again, like the round's ball timer.
struct Ticker : Component {
    int ticks = 0;
    Routine run(double interval) {
        for (;;) {
            co_await WaitSeconds{interval};
            ++ticks;
        }
    }
};

// 2,000 nodes (20 windows of 100), a component on every fifth, 300 looping tweens and 100
// routines with staggered waits.
void buildWorld() {
    Engine::reset();
    int made = 0;
    for (int w = 0; w < 20; ++w) {
        Node* window = Node::create("window " + std::to_string(w));
        ++made;
        Node* parent = window;
        for (int i = 1; i < 100; ++i) {
            Node* n = Node::create("item(" + std::to_string(i) + ")", parent);
            if (i % 10 == 0) parent = n;  // some depth, as real windows have
            if (++made % 5 == 0) n->addComponent<Spinner>();
            if (made % 20 == 0) {
                auto* t = n->addComponent<Ticker>();
                t->startRoutine(t->run(0.05 + 0.01 * (made % 7)));
            }
            if (made % 6 == 0 && TweenManager::get().count() < 300)
                Tweens::moveLocal(n, {float(i), float(w), 0}, 0.5f + 0.1f * (i % 5))
                    .setLoops(-1, LoopType::Yoyo);
        }
    }
}

void BM_FrameStep(benchmark::State& state) {
    buildWorld();
    Engine& e = Engine::get();
    for (int i = 0; i < 10; ++i) e.step(1.0 / 60);  // starts and first waits
    bench::FramePhases phases;
    for (auto _ : state) phases.step([&e] { e.step(1.0 / 60); });
    phases.report(state);
    state.counters["nodes"] = static_cast<double>(e.nodeCount());
    state.counters["tweens"] = static_cast<double>(TweenManager::get().count());
    Engine::reset();
}
BENCHMARK(BM_FrameStep)->Unit(benchmark::kMicrosecond);

}  // namespace
