// The whole configuration load of the shipped tables, as the start-up sequence runs it, and its
// floor: the same files read, checked, parsed and walked (every element, every attribute) with
// nothing built from them. The load is meant to stay within 1.3x of the floor. The floor comes
// three times: with a reading for every step; with every resource read once, as the load does;
// and read once again, each pass after a load and its clearing, as each timed load runs.

#include <benchmark/benchmark.h>

#include <pugixml.hpp>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "BenchSupport.h"
#include "core/GameLoader.h"
#include "engine/base/Resources.h"
#include "engine/base/Xml.h"

namespace {

std::filesystem::path tableFolder() {
    return std::filesystem::path(BINGO_DATA_DIR) / "xmlData";
}

uintmax_t shippedTableBytes() {
    uintmax_t total = 0;
    for (const auto& e : std::filesystem::directory_iterator(tableFolder()))
        if (e.is_regular_file()) total += e.file_size();
    return total;
}

// What each step of the load reads, in its order.
std::vector<std::string> stepTables() {
    std::vector<std::string> out;
    for (const std::string& table : zub::Common::GameLoader::tableOrder())
        out.push_back("xmlData/" + table);
    return out;
}

// The same, each resource once: the load keeps the event looks' table for the albums.
std::vector<std::string> distinctTables() {
    std::vector<std::string> out;
    for (const std::string& path : stepTables())
        if (std::find(out.begin(), out.end(), path) == out.end()) out.push_back(path);
    return out;
}

// Every element and attribute below n; what a reader must at least touch.
size_t walk(pugi::xml_node n) {
    size_t seen = 0;
    for (pugi::xml_attribute a = n.first_attribute(); a; a = a.next_attribute())
        seen += std::char_traits<char>::length(a.value()) + 1;
    for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element) seen += 1 + walk(c);
    return seen;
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
BENCHMARK(BM_InitData)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The floor of a checked load: read, check, parse and walk each table, as the loader reads it.
// before runs ahead of each pass; false stops the benchmark.
void checkParseWalk(benchmark::State& state, const std::vector<std::string>& tables,
                    const std::function<bool()>& before = {}) {
    bench::Scope scope;
    engine::Resources::setDataDir(BINGO_DATA_DIR);
    if (tables.empty()) return state.SkipWithError("no tables under the data folder");
    for (auto _ : state) {
        if (before && !before()) return state.SkipWithError("the shipped tables did not load");
        size_t seen = 0;
        for (const std::string& path : tables) {
            auto text = engine::Resources::takeText(path);
            if (!text) return state.SkipWithError(("cannot read " + path).c_str());
            engine::XmlDocument doc;
            std::string error;
            if (!doc.parseInPlace(std::move(*text), &error))
                return state.SkipWithError((path + ": " + error).c_str());
            seen += walk(doc.root().node());
        }
        benchmark::DoNotOptimize(seen);
    }
    state.counters["tables"] = static_cast<double>(tables.size());
}

// One reading for each of the 28 steps (the albums' table twice).
void BM_TablesCheckParseWalk(benchmark::State& state) {
    checkParseWalk(state, stepTables());
}
BENCHMARK(BM_TablesCheckParseWalk)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// One reading for each resource, as the load now reads them.
void BM_TablesCheckParseWalkOnce(benchmark::State& state) {
    checkParseWalk(state, distinctTables());
}
BENCHMARK(BM_TablesCheckParseWalkOnce)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The same, each pass starting where each timed load above starts: just after the tables of a
// load were freed, which leaves the caches and the heap of a load behind, not those of a pass.
void BM_TablesCheckParseWalkOnceAfterALoad(benchmark::State& state) {
    checkParseWalk(state, distinctTables(), [&state] {
        state.PauseTiming();
        std::string error;
        const bool ok = zub::Common::GameLoader::initData(&error);
        bench::clearConfiguration();
        state.ResumeTiming();
        return ok;
    });
}
BENCHMARK(BM_TablesCheckParseWalkOnceAfterALoad)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
