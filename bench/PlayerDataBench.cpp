// Saving and loading the player file of a long-played state. The game saves after every
// change, so each must stay well under a millisecond, the atomic replace included.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "BenchSupport.h"
#include "core/GameData.h"
#include "core/Global.h"
#include "engine/base/Files.h"
#include "player/PlayerData.h"

namespace {

void fillLongPlay() {
    PlayerData::mLevel = 80;
    PlayerData::setMoney(2'000'000'000);
    PlayerData::setChip(1'500'000);
    PlayerData::mCityCount = Global::mMaxLevel;
    for (int c = 0; c < Global::mMaxLevel; ++c) {
        LevelManager::addLevel(c);
        for (int i = 0; i < 3; ++i) LevelManager::setCollectLevel(c);
    }
    for (size_t i = 0; i < PlayerData::mCollect.size(); ++i) {
        PlayerData::mCollect[i] = 20;
        PlayerData::mOverFlowCollect[i] = 3;
    }
    for (auto& t : PlayerData::mItemGetTime) t = 12262026;
    PlayerData::mCollectBuildItem.fill(true);
    int room = 0;
    for (const auto& entry : GameData::mLevelData) {
        room = entry.first;
        PlayerData::AddEarnCoins(room, 1'000'000);
        PlayerData::AddEarnCredits(room, 50'000);
        PlayerData::AddUsePropTimes(room, 900);
        PlayerData::AddDaubBingos(room, 4'000);
        PlayerData::AddPlaymatchs(room, 2'000);
        PlayerData::AddGetDoubleBingo(room, 300);
        PlayerData::AddGetTrippleBingo(room, 100);
        PlayerData::AddGetQuadBingo(room, 30);
        PlayerData::AddGetJackporBingo(room, 10);
        PlayerData::AddGetCollection(room, 700);
    }
    for (const auto& entry : Global::getAchievementTask())
        PlayerData::newachievementListState.set(entry.second->id, 2);
    for (auto& rooms : PlayerData::playNewModePassCount) {
        for (int mode = 1; mode <= 4; ++mode) rooms.set(static_cast<GameMode>(mode), 50);
    }
    PlayerData::playCustomsPassCount.fill(500);
    for (int i = 0; i < 20; ++i) PlayerData::mReceivedInviteReward.push_back(i);
    PlayerData::setActiveTime(3);
    for (int r = 0; r < 3; ++r)
        Collection::Instance().correspondingPageReward.set(r, std::vector<int32_t>(8, 5));
    PlayerData::mAccountId = "10223344556677889";
    PlayerData::mAccountType = "Facebook";
    PlayerData::mAccountName = "A long-time player";
}

// The world of one benchmark: the shipped configuration and a long-played save in a temporary
// user folder on the same disk as the real one; all of it goes when the benchmark ends.
class World {
  public:
    World() {
        std::string error;
        if (!scope_.ok()) {
            error_ = "no temporary user folder";
        } else if (!scope_.loadConfiguration(&error)) {
            error_ = "the configuration did not load: " + error;
        } else {
            PlayerData::loadFromFile();  // a new player
            fillLongPlay();
            PlayerData::saveToFile();
        }
    }
    // True when ready; otherwise the benchmark is marked failed.
    bool ready(benchmark::State& state) {
        if (!error_.empty()) state.SkipWithError(error_.c_str());
        return error_.empty();
    }

  private:
    bench::Scope scope_;
    std::string error_;
};

void BM_SaveToFile(benchmark::State& state) {
    World world;
    if (!world.ready(state)) return;
    for (auto _ : state) PlayerData::saveToFile();
    state.counters["bytes"] =
        static_cast<double>(PlayerData::encodeSave(PlayerData::liveImage()).size());
}
BENCHMARK(BM_SaveToFile)->Unit(benchmark::kMicrosecond);

void BM_LoadFromFile(benchmark::State& state) {
    World world;
    if (!world.ready(state)) return;
    for (auto _ : state) PlayerData::loadFromFile();
}
BENCHMARK(BM_LoadFromFile)->Unit(benchmark::kMicrosecond);

// The same without the disk: the encoding and the parse alone.
void BM_EncodeSave(benchmark::State& state) {
    World world;
    if (!world.ready(state)) return;
    const SaveImage image = PlayerData::liveImage();
    for (auto _ : state) benchmark::DoNotOptimize(PlayerData::encodeSave(image));
}
BENCHMARK(BM_EncodeSave)->Unit(benchmark::kMicrosecond);

void BM_ParseSave(benchmark::State& state) {
    World world;
    if (!world.ready(state)) return;
    const auto bytes = PlayerData::encodeSave(PlayerData::liveImage());
    const SaveImage base = PlayerData::liveImage();
    for (auto _ : state) {
        SaveImage image = base;
        benchmark::DoNotOptimize(PlayerData::parseSave(bytes, image));
    }
}
BENCHMARK(BM_ParseSave)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// The floor under BM_SaveToFile: one atomic replace of a file of the same size.
void BM_AtomicReplaceOnly(benchmark::State& state) {
    World world;
    if (!world.ready(state)) return;
    const auto bytes = PlayerData::encodeSave(PlayerData::liveImage());
    const std::string path = PlayerData::savePath() + ".bench";
    for (auto _ : state) engine::Files::writeAtomic(path, std::span<const uint8_t>(bytes));
    engine::Files::remove(path);
}
BENCHMARK(BM_AtomicReplaceOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
