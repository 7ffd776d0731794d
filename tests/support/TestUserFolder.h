#pragma once

#include <filesystem>

#include "engine/base/Files.h"
#include "engine/base/Settings.h"
#include "support/TempDir.h"

namespace testsupport {

// A fresh temporary folder made the game's user folder, with a fresh settings store over it.
// When it goes, the settings store is reset again and the folder removed with everything in it.
class TestUserFolder {
  public:
    TestUserFolder() {
        engine::Files::setUserDir(dir_.path());
        engine::Settings::resetForTests();
    }
    ~TestUserFolder() { engine::Settings::resetForTests(); }
    TestUserFolder(const TestUserFolder&) = delete;
    TestUserFolder& operator=(const TestUserFolder&) = delete;

    const std::filesystem::path& path() const { return dir_.path(); }

  private:
    TempDir dir_;
};

}  // namespace testsupport
