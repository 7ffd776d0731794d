// A running four-card round: one frame step with its effects (headless, nothing drawn), and one
// frame stepped and drawn by the software renderer. A bot daubs every called number, so daub
// marks, covers, claims, the rail and the rivals' entries are all in play, and the power-up
// meter, its power-ups and buried items and the daub alert's hints with them. The reference of
// a drawn frame is its own SDL calls, recorded and replayed through SDL alone.

#include <benchmark/benchmark.h>

#include <string>

#include "BenchSupport.h"
#include "DrawnScene.h"
#include "core/GameData.h"
#include "core/Global.h"
#include "engine/base/Random.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/template/Templates.h"
#include "player/PlayerData.h"
#include "round/GameManager.h"

namespace {

constexpr double kFrame = 1.0 / 60;

class BenchRound {
  public:
    bool start() {
        engine::Engine::reset();
        engine::Templates::clearCache();
        engine::Random::seed(99);
        Global::mCurFightLevel = 0;
        Global::mCurGameMode = GameMode_normal;
        Global::mBoradNum = 4;
        Global::mRatioNum = 1;
        Global::m_initRes = true;  // the tables are loaded: no start-up sequence
        // The meter uses every power-up it readies and the daub alert blinks after every ball.
        PlayerData::mTeach = false;  // a player past the tutorial: no lesson pauses the round
        PlayerData::mTeachGame2 = false;
        PlayerData::mTeachLastStep = true;
        PlayerData::mItemNum.fill(1000);
        PlayerData::mAutoUseItem = true;
        PlayerData::isOpenTip = true;
        if (engine::Templates::loadSceneFile("Scenes/Game").empty()) return false;
        engine::Engine::get().step(kFrame);
        engine::Node* canvas = engine::Node::findInScene("Canvas");
        gm_ = canvas ? canvas->getComponent<GameManager>() : nullptr;
        if (!gm_) return false;
        Global::mBingoCount = 100000;  // the room never empties: the round keeps running
        for (int i = 0; i < 60 * 20; ++i) frame();  // twenty seconds in: balls, daubs, rivals
        return true;
    }
    bool over() const { return !gm_ || gm_->mGameOver; }
    // One frame of play: the bot's touch, then the engine's step.
    void frame() {
        daubOne();
        engine::Engine::get().step(kFrame);
    }
    // One timed frame; a round that has ended is started again outside the timing.
    void timedFrame(benchmark::State& state) {
        if (over()) {
            state.PauseTiming();
            start();
            state.ResumeTiming();
        }
        frame();
    }

  private:
    void daubOne() {
        if (!gm_->isCanClick) return;
        for (int k = 0; k < static_cast<int>(gm_->mCards.size()); ++k) {
            const BingoCard& card = gm_->mCards[static_cast<size_t>(k)].card;
            for (int c = 0; c < 25; ++c)
                if (!((card.daubed >> c) & 1u) &&
                    gm_->isCalled(card.numbers[static_cast<size_t>(c)])) {
                    gm_->touchCell(k, c / 5, c % 5);
                    return;
                }
        }
    }
    GameManager* gm_ = nullptr;
};

// Loads the tables and starts the round; false (the benchmark skipped) when either fails.
bool prepare(benchmark::State& state, bench::Scope& scope, BenchRound& round) {
    std::string error;
    if (!scope.ok() || !scope.loadConfiguration(&error)) {
        state.SkipWithError(("the shipped tables did not load: " + error).c_str());
        return false;
    }
    if (!round.start()) {
        state.SkipWithError("the round scene did not start");
        return false;
    }
    return true;
}

void BM_RoundFrameStep(benchmark::State& state) {
    bench::Scope scope;
    BenchRound round;
    if (!prepare(state, scope, round)) return;
    for (auto _ : state) {
        round.timedFrame(state);
    }
    state.counters["nodes"] = static_cast<double>(engine::Engine::get().nodeCount());
    engine::Engine::reset();
}
BENCHMARK(BM_RoundFrameStep)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_RoundFrameRendered(benchmark::State& state) {
    bench::Scope scope;
    bench::DrawnScene scene;
    BenchRound round;
    if (!scene.open(state, [&] { return prepare(state, scope, round); })) return;
    bench::runDrawnFrames(state, scene, [&] { round.timedFrame(state); });
}
BENCHMARK(BM_RoundFrameRendered)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The SDL calls of one frame twenty seconds in, issued again and again through SDL alone.
void BM_RoundFrameReplayed(benchmark::State& state) {
    bench::Scope scope;
    bench::DrawnScene scene;
    BenchRound round;
    if (!scene.open(state, [&] { return prepare(state, scope, round); })) return;
    bench::runReplayedFrames(state, scene);
}
BENCHMARK(BM_RoundFrameReplayed)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
