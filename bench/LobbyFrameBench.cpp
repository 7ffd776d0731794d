// The lobby as a returning player sees it: one frame stepped and drawn by the software
// renderer, ten seconds after entering (its windows and islands settled, its tweens running),
// beside the same frame's SDL calls replayed through SDL alone.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <string>

#include "BenchSupport.h"
#include "FrameCounters.h"
#include "FrameReplay.h"
#include "core/GameData.h"
#include "core/Global.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Screen.h"
#include "engine/sdl/OffscreenTarget.h"
#include "engine/template/Templates.h"
#include "player/LevelManager.h"
#include "player/PlayerData.h"

namespace {

constexpr double kFrame = 1.0 / 60;

// A player past the tutorials at level 10, with the cities and modes up to it open.
void returningPlayer() {
    PlayerData::resetState();
    PlayerData::mSpinTeach = true;
    PlayerData::mTeach = false;
    PlayerData::mTeachGame2 = false;
    PlayerData::mTeachLastStep = true;
    PlayerData::mLevel = 10;
    int cities = 0;
    for (int c = 0; c < Global::mMaxLevel; ++c)
        if (const levelData* row = GameData::mLevelData.find(c); row && row->mLevel <= 10) {
            LevelManager::addLevel(c);
            ++cities;
        }
    PlayerData::mCityCount = cities;
    PlayerData::mCityPreviewCount = cities;
    for (const auto& [bit, room] : Global::m_newGameIdDic)  // the new modes already announced
        if (const levelData* row = GameData::mLevelData.find(room); row && row->mLevel <= 10)
            PlayerData::m_showOpenNewGame |= 1 << (bit % 32);
}

// The lobby ten seconds in, drawn once to warm the caches; false (the benchmark skipped) when
// it cannot be.
bool enterLobby(benchmark::State& state, bench::Scope& scope, engine::OffscreenTarget& target) {
    if (!target.ok()) {
        state.SkipWithError("no offscreen renderer");
        return false;
    }
    engine::Clock::setFixed(engine::DateTime::ymd(2026, 3, 11, 10, 0, 0));
    engine::Random::seed(11);
    std::string error;
    if (!scope.loadConfiguration(&error)) {
        state.SkipWithError(("the shipped tables did not load: " + error).c_str());
        return false;
    }
    returningPlayer();
    engine::Engine::reset();
    engine::Templates::clearCache();
    if (engine::Templates::loadSceneFile("Scenes/Mission").empty()) {
        state.SkipWithError("the lobby scene did not load");
        return false;
    }
    for (int i = 0; i < 60 * 10; ++i) engine::Engine::get().step(kFrame);
    target.renderer().render();  // warms the caches
    SDL_RenderFlush(target.sdlRenderer());
    return true;
}

void leaveLobby() {
    engine::Engine::reset();
    engine::Screen::reset();
    engine::Clock::useSystem();
}

void BM_LobbyFrameRendered(benchmark::State& state) {
    bench::Scope scope;
    engine::Screen::reset();
    engine::OffscreenTarget target(960, 540);
    if (!enterLobby(state, scope, target)) return leaveLobby();
    bench::FramePhases phases;
    for (auto _ : state) {
        phases.step([] { engine::Engine::get().step(kFrame); });
        phases.draw([&] {
            target.renderer().render();
            SDL_RenderFlush(target.sdlRenderer());
        });
    }
    phases.report(state);
    bench::reportReplay(state, phases, target);
    if (phases.steadyStepAllocations() != 0) state.SkipWithError("a steady step allocates");
    state.counters["nodes"] = static_cast<double>(engine::Engine::get().nodeCount());
    if (const char* out = std::getenv("BINGO_BENCH_SHOT")) target.renderer().savePng(out, nullptr);
    leaveLobby();
}
BENCHMARK(BM_LobbyFrameRendered)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The SDL calls of one lobby frame ten seconds in, issued again and again through SDL alone.
void BM_LobbyFrameReplayed(benchmark::State& state) {
    bench::Scope scope;
    engine::Screen::reset();
    engine::OffscreenTarget target(960, 540);
    if (!enterLobby(state, scope, target)) return leaveLobby();
    engine::DrawRecorder recording;
    bench::recordFrame(target, recording);
    for (auto _ : state) bench::replayFrame(target, recording);
    state.counters["calls"] = static_cast<double>(recording.calls().size());
    leaveLobby();
}
BENCHMARK(BM_LobbyFrameReplayed)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
