// The whole configuration load of the shipped tables, as the start-up sequence runs it, and its
// floor: the same files read, checked, parsed and walked (every element, every attribute) with
// nothing built from them. The load is meant to stay within 1.3x of the floor.

#include <benchmark/benchmark.h>

#include <pugixml.hpp>

#include <algorithm>
#include <filesystem>
#include <string>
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

// The tables the load reads, in its order (the albums' table is read twice: by the event looks
// and by the albums).
std::vector<std::string> loadedTables() {
    std::vector<std::string> out;
    for (const char* name : {"level",
                             "Collects",
                             "collectReward",
                             "shop",
                             "dailyReward",
                             "spinBonus",
                             "slots",
                             "levelUpReward",
                             "",
                             "rewardItems",
                             "leftbingo",
                             "ballsline",
                             "UIresource",
                             "robotname",
                             "levelPuzzleReward",
                             "Task",
                             "taskkey",
                             "PassBundle",
                             "ActiveEventData",
                             "activityUI",
                             "tradeEventData",
                             "scoreReward",
                             "eventreward",
                             "event_ballsline",
                             "playtime",
                             "activityUI",
                             "Fbfans",
                             "dailyFreeGift"})
        out.push_back("xmlData/" +
                      (*name ? std::string(name) : zub::Common::GameLoader::shopListTableName()));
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
void BM_TablesCheckParseWalk(benchmark::State& state) {
    bench::Scope scope;
    engine::Resources::setDataDir(BINGO_DATA_DIR);
    const std::vector<std::string> tables = loadedTables();
    if (tables.empty()) return state.SkipWithError("no tables under the data folder");
    for (auto _ : state) {
        size_t seen = 0;
        for (const std::string& path : tables) {
            auto text = engine::Resources::loadText(path);
            if (!text) return state.SkipWithError(("cannot read " + path).c_str());
            engine::XmlDocument doc;
            std::string error;
            if (!doc.parse(*text, &error))
                return state.SkipWithError((path + ": " + error).c_str());
            engine::Resources::releaseText(path);
            seen += walk(doc.root().node());
        }
        benchmark::DoNotOptimize(seen);
    }
    state.counters["tables"] = static_cast<double>(tables.size());
}
BENCHMARK(BM_TablesCheckParseWalk)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
