// Writes the save file of a player well into the game, so that the lobby can be looked at and
// photographed as a returning player sees it:
//
//   build/release/tools/samplesave --user-dir DIR [--level N]
//   build/release/src/bingo --user-dir DIR --scene Mission ...

#include <cstdio>
#include <filesystem>
#include <string>

#include "core/GameData.h"
#include "core/GameLoader.h"
#include "core/Global.h"
#include "engine/base/Files.h"
#include "engine/base/Resources.h"
#include "player/LevelManager.h"
#include "player/PlayerData.h"

namespace {

int usage() {
    std::fprintf(stderr, "usage: samplesave --user-dir DIR [--level N] [--data-dir DIR]\n");
    return 2;
}

// The first city's star is claimed the way the map claims it: its pieces start over, and the
// next star is under way (two collectibles complete again, the rest half-way), so the map's
// percentage and the album's count describe the same pieces.
void claimFirstStar() {
    LevelManager::setCollectNum(0);
    LevelManager::setCollectLevel(0);
    const auto* rows = GameData::mCollectReward.find(0);
    if (!rows || rows->size() < 2) return;
    const auto& caps = (*rows)[1]->m_condition;
    for (size_t k = 0; k < 6 && k < caps.size(); ++k)
        PlayerData::mCollect[k] = k < 2 ? caps[k] : caps[k] / 2;
}

// Cities up to the level unlocked; the older ones part or fully built.
void fillProgress(int level) {
    int cities = 0;
    for (int c = 0; c < Global::mMaxLevel; ++c) {
        const levelData* room = GameData::mLevelData.find(c);
        if (!room || room->mLevel > level) continue;
        LevelManager::addLevel(c);
        ++cities;
        const auto* rows = GameData::mCollectReward.find(c);
        if (!rows || rows->empty()) continue;
        const auto& caps = (*rows)[0]->m_condition;
        for (int k = 0; k < 6; ++k) {
            const size_t key = static_cast<size_t>(c * 6 + k);
            // Each older city has one building more than the next one.
            const bool built = k < 6 - c;
            PlayerData::mCollect[key] = built ? caps[static_cast<size_t>(k)] : caps[k] / 2;
            PlayerData::mCollectBuildItem[key] = built;
        }
    }
    PlayerData::mCityCount = cities;
    PlayerData::mCityPreviewCount = cities;
    if (cities > 0) claimFirstStar();
}

}  // namespace

int main(int argc, char** argv) {
    std::string userDir, dataDir;
    int level = 12;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (i + 1 >= argc) return usage();
        if (a == "--user-dir")
            userDir = argv[++i];
        else if (a == "--data-dir")
            dataDir = argv[++i];
        else if (a == "--level")
            level = std::max(1, std::atoi(argv[++i]));
        else
            return usage();
    }
    if (userDir.empty()) return usage();
    std::filesystem::create_directories(userDir);
    engine::Files::setUserDir(userDir);
    if (dataDir.empty()) {
        auto found =
            engine::Resources::findDefaultDataDir(std::filesystem::absolute(argv[0]).parent_path());
        if (!found) {
            std::fprintf(stderr, "samplesave: no data folder found\n");
            return 1;
        }
        dataDir = found->string();
    }
    engine::Resources::setDataDir(dataDir);
    std::string error;
    if (!zub::Common::GameLoader::initData(&error)) {
        std::fprintf(stderr, "samplesave: %s\n", error.c_str());
        return 1;
    }
    PlayerData::loadFromFile();
    PlayerData::mTeach = false;
    PlayerData::mTeachGame2 = false;
    PlayerData::mTeachGame3 = false;
    PlayerData::mTeachGame4 = false;
    PlayerData::mTeachLastStep = true;
    PlayerData::mLevel = level;
    PlayerData::setExp(level * 50 * 2 / 3);
    PlayerData::setMoney(48250);
    PlayerData::setChip(3120);
    PlayerData::setTicket(6);
    for (int k = 0; k < 10; ++k) PlayerData::mItemNum[static_cast<size_t>(k)] = 2 + k % 4;
    PlayerData::mTipTimes = 25;
    fillProgress(level);
    PlayerData::setSaveEnabled(true);
    PlayerData::saveToFile();
    std::printf("wrote %s\n", PlayerData::savePath().c_str());
    return 0;
}
