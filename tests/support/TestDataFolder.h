#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/base/Files.h"
#include "engine/base/Resources.h"
#include "support/TempDir.h"

namespace testsupport {

// A fresh temporary folder made the data folder, for the files a test writes itself; the shipped
// data folder is back when it goes.
class TestDataFolder {
  public:
    TestDataFolder() { engine::Resources::setDataDir(dir_.path()); }
    ~TestDataFolder() { engine::Resources::setDataDir(BINGO_DATA_DIR); }
    TestDataFolder(const TestDataFolder&) = delete;
    TestDataFolder& operator=(const TestDataFolder&) = delete;

    const std::filesystem::path& path() const { return dir_.path(); }

    // Writes a file below the folder, with the folders it needs.
    void put(const std::string& rel, std::string_view bytes) const {
        const std::filesystem::path file = dir_.path() / rel;
        std::filesystem::create_directories(file.parent_path());
        ASSERT_TRUE(engine::Files::writeAtomic(file, bytes)) << rel;
    }

  private:
    TempDir dir_;
};

}  // namespace testsupport
