/*
 * Runs the game's start-up with folders it cannot use and checks the exit code, the text on stderr
 * and the player's files, then checks that a round scene without a round refunds its stake. The
 * start-up tests share a fixture that seeds a user folder, passes both folders to the game as
 * command-line options and resets the process-wide engine state afterwards. The scene test has no
 * fixture, so it resets the shared player, charge and scene state itself, before and after its
 * steps.
 */
#include "app/GameApp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/DesktopHostUi.h"
#include "core/Global.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Resources.h"
#include "engine/scene/Application.h"
#include "engine/scene/Engine.h"
#include "player/PlayerData.h"
#include "player/RoundCharge.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "support/TestDataFolder.h"
#include "support/TestUserFolder.h"

namespace fs = std::filesystem;

namespace {

// Maps each entry's name to its bytes, so comparing two results shows a file added, removed or
// rewritten. It does not descend into subfolders, and a folder that cannot be opened gives an
// empty map because the error goes to ec.
std::map<std::string, std::string> folderContents(const fs::path& dir) {
    std::map<std::string, std::string> out;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir, ec)) {
        std::ifstream in(e.path(), std::ios::binary);
        out[e.path().filename().string()] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    return out;
}

// A start-up that cannot work ends at once with one message and a failing exit code, before
// the first scene, and leaves the player's files as they were.
class GameAppStartTest : public ::testing::Test {
  protected:
    void SetUp() override {
        userDirBefore_ = engine::Files::userDir();
        fs::create_directories(tmp_.path() / "user");
        // The temporary stream closes at the end of the statement, so the bytes are on disk before
        // a test takes its snapshot.
        std::ofstream(tmp_.path() / "user" / "playerDatagamedata.assets") << "a long-played save";
        std::ofstream(tmp_.path() / "user" / "settings.dat") << "i\tcompleteGameNum\t41\n";
    }
    void TearDown() override {
        DesktopHostUi::uninstall();
        engine::Application::setBackendFactory(nullptr);
        engine::Engine::reset();
        engine::Log::setFile({});
        engine::Resources::setDataDir(BINGO_DATA_DIR);
        // The temporary folder is deleted with the fixture, after this, so the global path must
        // not still point into it.
        engine::Files::setUserDir(userDirBefore_);
    }

    // Returns the exit code and leaves the captured stderr in said_, which each call overwrites;
    // check it before the next run.
    int run(const fs::path& dataDir, const fs::path& userDir) {
        testing::internal::CaptureStderr();
        int code = GameApp::run({"--headless", "--frames", "2", "--dt", "0.0166", "--data-dir",
                                 dataDir.string(), "--user-dir", userDir.string()});
        said_ = testing::internal::GetCapturedStderr();
        return code;
    }

    TempDir tmp_;
    fs::path userDirBefore_;
    std::string said_;
};

}  // namespace

TEST_F(GameAppStartTest, ADataFolderWithoutTheTablesIsAStartFailure) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
    };
    const Case cases[] = {
        {"no table folder", [](const fs::path&) {}},
        {"an empty table folder", [](const fs::path& d) { fs::create_directories(d / "xmlData"); }},
        {"no tables in the table folder",
         [](const fs::path& d) {
             fs::create_directories(d / "xmlData" / "level.xml");  // a folder, not a table
             std::ofstream(d / "xmlData" / "notes.txt") << "tables go here";
         }},
    };
    // Taken once, before the loop, so every case is held to the files as first seeded.
    const auto before = folderContents(tmp_.path() / "user");
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Gives data0, data1 and data2, so no case sees the xmlData folder of an earlier one.
        const fs::path data = tmp_.path() / ("data" + std::to_string(n++));
        fs::create_directories(data);
        c.make(data);
        EXPECT_EQ(run(data, tmp_.path() / "user"), 2);
        // Full equality, so any further output on stderr fails the case too.
        EXPECT_EQ(said_, "bingo: the data folder " + data.string() +
                             " holds no configuration tables (xmlData/*.xml); use --data-dir "
                             "with the game's data folder\n");
        EXPECT_EQ(folderContents(tmp_.path() / "user"), before) << "the save stays untouched";
    }
}

TEST_F(GameAppStartTest, AUserFolderThatCannotBeWrittenIsAStartFailure) {
    // It exists, but not even the superuser can create a file in it.
    EXPECT_EQ(run(BINGO_DATA_DIR, "/proc/self"), 2);
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    EXPECT_EQ(said_.rfind("bingo: the user folder cannot be written (", 0), 0u) << said_;
    EXPECT_NE(said_.find("/proc/self"), std::string::npos) << said_;
    EXPECT_NE(said_.find("use --user-dir"), std::string::npos) << said_;
    EXPECT_EQ(std::count(said_.begin(), said_.end(), '\n'), 1) << said_;
}

// A round scene that comes up without its round gives PLAY's stake back and returns to the
// lobby, as a round that cannot be set up does.
TEST(GameAppScenesTest, ARoundSceneWithoutItsRoundGivesTheStakeBack) {
    testsupport::TestUserFolder user;
    Global::mWritePath = (engine::Files::userDir() / "playerData").string();
    PlayerData::resetState();
    PlayerData::setSaveEnabled(true);
    RoundCharge::resetForTests();
    engine::Engine::reset();
    engine::SceneManager::clearForTests();
    testsupport::TestDataFolder data;
    data.put("Scenes/Game.xml", "<Scene>\n  <Node name=\"Canvas\"/>\n</Scene>\n");
    data.put("Scenes/Mission.xml", "<Scene>\n  <Node name=\"Lobby\"/>\n</Scene>\n");
    GameApp::registerScenes();
    PlayerData::setChip(100);
    // Records a stake of 400 without lowering the balance of 100 set above, so the refund must
    // bring it to 100 + 400 = 500.
    RoundCharge::take(400, false);
    testsupport::LogCapture log(engine::LogLevel::Error);
    engine::SceneManager::loadScene("Game");
    engine::Engine::get().step(1.0 / 60);
    EXPECT_EQ(PlayerData::Chip(), 500);
    EXPECT_FALSE(RoundCharge::pending());
    // The refund is checked after the first step, the lobby scene only after this second one.
    engine::Engine::get().step(1.0 / 60);
    EXPECT_EQ(engine::SceneManager::currentScene(), "Mission");
    EXPECT_TRUE(log.contains("400 chips given back")) << log.joined();
    EXPECT_FALSE(RoundCharge::takeNotice().empty());
    engine::Engine::reset();
    engine::SceneManager::clearForTests();
    PlayerData::resetState();
}
