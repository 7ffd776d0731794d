// The whole configuration load of the shipped tables, as the start-up sequence runs it.

#include <benchmark/benchmark.h>

#include <filesystem>

#include <string>

#include "BenchSupport.h"
#include "core/GameLoader.h"

namespace {

uintmax_t shippedTableBytes() {
    uintmax_t total = 0;
    for (const auto& e :
         std::filesystem::directory_iterator(std::filesystem::path(BINGO_DATA_DIR) / "xmlData"))
        if (e.is_regular_file()) total += e.file_size();
    return total;
}

void BM_InitData(benchmark::State& state) {
    bench::Scope scope;
    if (!scope.ok()) return state.SkipWithError("no temporary user folder");
    for (auto _ : state) {
        state.PauseTiming();
        bench::clearConfiguration();
        state.ResumeTiming();
        std::string error;
        bool ok = zub::Common::GameLoader::initData(&error);
        if (!ok) return state.SkipWithError(("the shipped tables did not load: " + error).c_str());
        benchmark::DoNotOptimize(ok);
    }
    state.counters["tableBytes"] = static_cast<double>(shippedTableBytes());
}
BENCHMARK(BM_InitData)->Unit(benchmark::kMillisecond);

}  // namespace
