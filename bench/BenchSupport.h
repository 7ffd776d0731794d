#pragma once

// Every benchmark leaves the process as it found it, so that a plain run of the program runs
// them all, in any order and any selection: the shipped configuration is loaded for one
// benchmark and cleared after it, in a temporary user folder that goes with it.

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "core/BroadcastCenter.h"
#include "core/GameData.h"
#include "core/GameLoader.h"
#include "core/Global.h"
#include "engine/base/Files.h"
#include "engine/base/Resources.h"
#include "engine/base/Settings.h"
#include "player/PlayerData.h"

namespace bench {

// What the configuration load fills; emptied before and after each benchmark.
inline void clearConfiguration() {
    GameData::clearAll();
    zub::BroadcastCenter::clearAllBroadCasts();
    Global::m_initRes = false;
    Global::mWritePath.clear();
    Global::mMaxLevel = 0;
    Global::m_newGameIdDic.clear();
}

// A temporary user folder and the shipped data for one benchmark; the player state, the
// settings and the configuration are empty when it starts and again when it ends.
class Scope {
  public:
    Scope() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "bingo-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) dir_ = pattern;
        engine::Files::setUserDir(dir_.empty() ? std::filesystem::temp_directory_path() : dir_);
        engine::Resources::setDataDir(BINGO_DATA_DIR);
        engine::Settings::resetForTests();
        clearConfiguration();
        PlayerData::resetState();
    }
    ~Scope() {
        PlayerData::resetState();
        clearConfiguration();
        engine::Settings::resetForTests();
        engine::Files::setUserDir({});
        std::error_code ec;
        if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
    }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

    bool ok() const { return !dir_.empty(); }
    // Loads the shipped tables; false with the loader's error.
    bool loadConfiguration(std::string* error) {
        clearConfiguration();
        return zub::Common::GameLoader::initData(error);
    }

  private:
    std::filesystem::path dir_;
};

}  // namespace bench
