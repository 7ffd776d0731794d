// The draw simulation's core: whole rounds of a perfect player against the rivals on the shipped
// rival table, with the tool's debug log off.

#include <benchmark/benchmark.h>

#include <optional>

#include "core/GameLoader.h"
#include "engine/base/Cpu.h"
#include "engine/base/Random.h"
#include "engine/base/Resources.h"
#include "round/DrawSimulation.h"

namespace {

void BM_DrawSimulationRound(benchmark::State& state) {
    // plain: the versions for any x86-64 processor, as where AVX2 is missing
    std::optional<engine::cpu::WithoutAvx2> plain;
    if (state.range(1) != 0) plain.emplace();
    engine::Resources::setDataDir(BINGO_DATA_DIR);
    LeftBingoMap rivals;  // a table of its own: the process-wide store stays as it was
    if (!zub::Common::GameLoader::ParserLeftBingo(rivals)) {
        state.SkipWithError("the shipped leftbingo table did not load");
        return;
    }
    SimulationRules rules;
    rules.boardNum = static_cast<int>(state.range(0));
    rules.groups = {1, 2, 3};
    rules.lineCounts = rules.boardNum == 4 ? std::vector<int>{0, 2, 2}
                                           : std::vector<int>{0, 1, 1};  // scripted third play
    DrawSimulation sim(rules, rivals);
    engine::Rng rng(20260101);
    long long balls = 0;
    for (auto _ : state) {
        const SimulatedRound r = sim.playRound(rng);
        balls += r.balls;
        benchmark::DoNotOptimize(r);
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["rounds/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["balls/round"] =
        static_cast<double>(balls) / static_cast<double>(std::max<int64_t>(state.iterations(), 1));
}
BENCHMARK(BM_DrawSimulationRound)->ArgsProduct({{1, 2, 4}, {0, 1}})->ArgNames({"cards", "plain"});

}  // namespace
