// The main of every test program: each process gets a fresh temporary folder of its own before
// anything runs, and the folder goes when the process ends.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>

#include "engine/base/Files.h"
#include "main/TestFolder.h"

namespace fs = std::filesystem;

namespace {

fs::path& rootPath() {
    static fs::path root;
    return root;
}

bool makeRoot() {
    std::error_code ec;
    const fs::path systemTemp = fs::temp_directory_path(ec);
    std::string pattern = ((ec ? fs::path("/tmp") : systemTemp) / "bingo-tests-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) return false;
    rootPath() = pattern;
    return true;
}

// Everything a test might resolve from the environment lands inside the folder too.
void pointTheEnvironmentInside(const fs::path& root) {
    const std::pair<const char*, const char*> folders[] = {
        {"HOME", "home"},
        {"XDG_DATA_HOME", "home/.local/share"},
        {"XDG_CONFIG_HOME", "home/.config"},
        {"XDG_CACHE_HOME", "home/.cache"},
        {"XDG_STATE_HOME", "home/.local/state"},
        {"TMPDIR", "tmp"},
    };
    for (const auto& [variable, folder] : folders) {
        std::error_code ec;
        fs::create_directories(root / folder, ec);
        setenv(variable, (root / folder).c_str(), 1);
    }
}

}  // namespace

const fs::path& testmain::root() {
    return rootPath();
}

int main(int argc, char** argv) {
    if (!makeRoot()) {
        std::perror("tests: cannot create a temporary folder");
        return 1;
    }
    pointTheEnvironmentInside(rootPath());
    engine::Files::confineDefaultUserDir(rootPath());
    engine::Files::setUserDir(rootPath() / "user");

    testing::InitGoogleTest(&argc, argv);
    const int code = RUN_ALL_TESTS();

    std::error_code ec;
    fs::remove_all(rootPath(), ec);
    return code;
}
