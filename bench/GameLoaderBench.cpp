// The whole configuration load of the shipped tables, as the start-up sequence runs it.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "core/BroadcastCenter.h"
#include "core/GameData.h"
#include "core/GameLoader.h"
#include "core/Global.h"
#include "engine/base/Resources.h"

namespace {

uintmax_t shippedTableBytes() {
    uintmax_t total = 0;
    for (const auto& e :
         std::filesystem::directory_iterator(std::filesystem::path(BINGO_DATA_DIR) / "xmlData"))
        if (e.is_regular_file()) total += e.file_size();
    return total;
}

void BM_InitData(benchmark::State& state) {
    engine::Resources::setDataDir(BINGO_DATA_DIR);
    for (auto _ : state) {
        state.PauseTiming();
        GameData::clearAll();
        zub::BroadcastCenter::clearAllBroadCasts();
        Global::m_initRes = false;
        state.ResumeTiming();
        bool ok = zub::Common::GameLoader::initData();
        if (!ok) state.SkipWithError("the shipped tables did not load");
        benchmark::DoNotOptimize(ok);
    }
    state.counters["tableBytes"] = static_cast<double>(shippedTableBytes());
}
BENCHMARK(BM_InitData)->Unit(benchmark::kMillisecond);

}  // namespace
