// The lobby as a returning player sees it: one frame stepped and drawn by the software
// renderer, ten seconds after entering (its windows and islands settled, its tweens running),
// beside the same frame's SDL calls replayed through SDL alone.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <string>
#include <thread>

#include "BenchSupport.h"
#include "DrawnScene.h"
#include "core/GameData.h"
#include "core/Global.h"
#include "engine/audio/Audio.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/sdl/Renderer.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/template/Templates.h"
#include "player/LevelManager.h"
#include "player/PlayerData.h"
#include "rewards/UI_GeneralRewardWindow.h"

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kSpell = 60;  // frames the idle comparison runs each side before it turns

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

// The clock of the lobby's day, fixed while a benchmark runs.
struct LobbyDay {
    LobbyDay() { engine::Clock::setFixed(engine::DateTime::ymd(2026, 3, 11, 10, 0, 0)); }
    ~LobbyDay() { engine::Clock::useSystem(); }
    LobbyDay(const LobbyDay&) = delete;
    LobbyDay& operator=(const LobbyDay&) = delete;
};

// The lobby ten seconds in; false (the benchmark skipped) when it cannot be.
bool enterLobby(benchmark::State& state, bench::Scope& scope) {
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
    return true;
}

void BM_LobbyFrameRendered(benchmark::State& state) {
    bench::Scope scope;
    LobbyDay day;
    bench::DrawnScene scene;
    if (!scene.open(state, [&] { return enterLobby(state, scope); })) return;
    bench::runDrawnFrames(state, scene, [] { engine::Engine::get().step(kFrame); });
    state.counters["nodes"] = static_cast<double>(engine::Engine::get().nodeCount());
}
BENCHMARK(BM_LobbyFrameRendered)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The SDL calls of one lobby frame ten seconds in, issued again and again through SDL alone.
void BM_LobbyFrameReplayed(benchmark::State& state) {
    bench::Scope scope;
    LobbyDay day;
    bench::DrawnScene scene;
    if (!scene.open(state, [&] { return enterLobby(state, scope); })) return;
    bench::runReplayedFrames(state, scene);
}
BENCHMARK(BM_LobbyFrameReplayed)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// A reward window over the lobby, the kind of screen a journey finds slowest: its backdrop dims
// the whole lobby in a blend, over which the window draws.
bool enterRewardWindow(benchmark::State& state, bench::Scope& scope) {
    if (!enterLobby(state, scope)) return false;
    RewardMap rewards;
    rewards.add(11, 1000);
    rewards.add(12, 500);
    rewards.add(17, 3);
    if (!UI_GeneralRewardWindow::showBeerDialog(rewards, nullptr, false, false)) {
        state.SkipWithError("the reward window did not open");
        return false;
    }
    for (int i = 0; i < 90; ++i) engine::Engine::get().step(kFrame);  // past its opening
    return true;
}

void BM_RewardWindowFrameRendered(benchmark::State& state) {
    bench::Scope scope;
    LobbyDay day;
    bench::DrawnScene scene;
    if (!scene.open(state, [&] { return enterRewardWindow(state, scope); })) return;
    bench::runDrawnFrames(state, scene, [] { engine::Engine::get().step(kFrame); });
}
BENCHMARK(BM_RewardWindowFrameRendered)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_RewardWindowFrameReplayed(benchmark::State& state) {
    bench::Scope scope;
    LobbyDay day;
    bench::DrawnScene scene;
    if (!scene.open(state, [&] { return enterRewardWindow(state, scope); })) return;
    bench::runReplayedFrames(state, scene);
}
BENCHMARK(BM_RewardWindowFrameReplayed)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// --- the lobby left alone in a window ---

double threadCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// The frames of one measured window (BINGO_IDLE_SECONDS seconds at 60 a second, 1 by default).
int idleFrames() {
    const char* s = std::getenv("BINGO_IDLE_SECONDS");
    double seconds = s ? std::atof(s) : 1.0;
    return std::max(1, static_cast<int>(seconds * 60));
}

// Runs frames at 60 a second, as the game's loop paces them; the CPU time the calling thread
// spent on them, in seconds.
template <class Frame>
double pacedCpuSeconds(int frames, Frame&& frame) {
    using clock = std::chrono::steady_clock;
    const auto period =
        std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(kFrame));
    const double cpu = threadCpuSeconds();
    auto next = clock::now();
    for (int i = 0; i < frames; ++i) {
        frame();
        next += period;
        std::this_thread::sleep_until(next);
    }
    return threadCpuSeconds() - cpu;
}

// Without a display the windows open on SDL's dummy driver, so that the comparison still runs.
void chooseVideoDriver() {
    if (std::getenv("SDL_VIDEODRIVER")) return;
    bool shows = false;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        shows = engine::SdlBackend::showsAWindow(SDL_GetCurrentVideoDriver(), nullptr);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    if (!shows) setenv("SDL_VIDEODRIVER", "dummy", 1);
}

// The least a window can cost: a program that clears an empty frame and presents it, in a
// window of its own beside the game's.
class MinimalProgram {
  public:
    MinimalProgram() {
        window_ = SDL_CreateWindow("minimal", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 960,
                                   540, 0);
        if (window_)
            r_ = SDL_CreateRenderer(window_, -1,
                                    SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (window_ && !r_) r_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    ~MinimalProgram() {
        if (r_) SDL_DestroyRenderer(r_);
        if (window_) SDL_DestroyWindow(window_);
    }
    MinimalProgram(const MinimalProgram&) = delete;
    MinimalProgram& operator=(const MinimalProgram&) = delete;

    bool ok() const { return r_ != nullptr; }
    void frame() {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
        SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
        SDL_RenderClear(r_);
        SDL_RenderPresent(r_);
    }

  private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* r_ = nullptr;
};

// The lobby ten seconds in, left alone in a window and run by the game's own frame loop (events,
// step, render phase, present, paced to 60 frames a second), against a minimal SDL program
// presenting an empty frame at 60 a second on the same display, in the same run: the CPU time
// of each loop's thread over the same frames ("idleCpu", "minimalCpu": per cent of a core), their
// ratio and how many of the lobby's frames were drawn. Sound is off: its mixing is not the loop's.
void BM_IdleLobbyInAWindow(benchmark::State& state) {
    bench::Scope scope;
    LobbyDay day;
    bench::DrawnScene scene;
    if (!scene.open(state, [&] { return enterLobby(state, scope); })) return;
    chooseVideoDriver();
    engine::SdlBackend backend;
    std::string error;
    if (!backend.open(engine::CommandLine{}, &error)) {
        state.SkipWithError(("no window: " + error).c_str());
        return;
    }
    engine::Audio::setBackend(nullptr);
    state.SetLabel(SDL_GetCurrentVideoDriver());
    auto loopFrame = [&backend] {
        backend.pumpEvents();
        engine::Engine::get().step(kFrame);
        backend.present();
    };
    for (int i = 0; i < 30; ++i) loopFrame();  // the window shown and the lobby drawn in it

    MinimalProgram minimal;
    if (!minimal.ok()) {
        state.SkipWithError(
            ("the minimal program has no window: " + std::string(SDL_GetError())).c_str());
        backend.close();
        return;
    }
    // Turn about in one-second spells, so that both meet the machine as it is.
    const int frames = idleFrames();
    double idle = 0, least = 0;
    uint64_t drawn = 0;
    for (auto _ : state) {
        const uint64_t before = backend.renderer()->framesDrawn();
        for (int done = 0; done < frames; done += kSpell) {
            const int n = std::min(kSpell, frames - done);
            idle += pacedCpuSeconds(n, loopFrame);
            least += pacedCpuSeconds(n, [&minimal] { minimal.frame(); });
        }
        drawn += backend.renderer()->framesDrawn() - before;
    }
    backend.close();
    const double windows = static_cast<double>(state.iterations());
    const double seconds = windows * frames * kFrame;
    state.counters["idleCpu"] = 100 * idle / seconds;
    state.counters["minimalCpu"] = 100 * least / seconds;
    state.counters["ratio"] = least > 0 ? idle / least : 0;
    state.counters["drawnFrames"] = static_cast<double>(drawn) / windows;
    state.counters["frames"] = frames;
}
BENCHMARK(BM_IdleLobbyInAWindow)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
