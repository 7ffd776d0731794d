// The treasure modes' path work per daub: one search across a card with every cell daubed, and
// the mode 2 queue check of a card whose treasures are all daubed but none set out for yet (the
// heaviest daub of a round: a search per treasure).

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "round/AStar.h"
#include "round/TreasureModeGameData2.h"

namespace {

void BM_SearchAcrossAFullCard(benchmark::State& state) {
    AStar::init();
    for (int p = 0; p < 25; ++p) AStar::addPoint(0, p);
    for (auto _ : state) {
        std::vector<int> path = AStar::findPath(0, 12, 0);
        benchmark::DoNotOptimize(path);
    }
    AStar::init();
}
BENCHMARK(BM_SearchAcrossAFullCard);

void BM_ModeTwoQueueCheckWithEveryTreasureDaubed(benchmark::State& state) {
    const std::vector<std::string> icons{"a", "b"};
    TreasureModeGameData2 game(1, icons);
    const int treasures = static_cast<int>(state.range(0));
    for (int p = 0, placed = 0; p < 25 && placed < treasures; ++p)
        if (p != 12 && game.addCollectPos(0, p % 5, p / 5, placed % 2)) ++placed;
    for (int p = 0; p < 25; ++p)
        if (p != 12) game.onNumTrigged(0, p % 5, p / 5);
    for (auto _ : state) {
        game.mBingosWaitForEffect[0].clear();
        benchmark::DoNotOptimize(game.checkBingo(0));
    }
    state.counters["searches/daub"] = treasures;
    AStar::init();
}
BENCHMARK(BM_ModeTwoQueueCheckWithEveryTreasureDaubed)->Arg(7)->Arg(24)->ArgName("treasures");

}  // namespace
