/*
 * Drives StartupSequence::runOnce through a normal start, a start whose tables cannot be loaded,
 * and a start on a fake iPhone host. The sequence leaves its results in process-wide state
 * (tables, broadcasts, player data, settings), so the fixture clears that state both before and
 * after each test. SetUp prepares the folders but does not choose a data folder: each test must
 * call setDataDir before runOnce.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "app/StartupSequence.h"
#include "core/BroadcastCenter.h"
#include "core/GameData.h"
#include "core/Global.h"
#include "engine/base/Files.h"
#include "engine/base/Resources.h"
#include "engine/base/Settings.h"
#include "engine/host/Host.h"
#include "engine/host/RecordingHost.h"
#include "engine/scene/Engine.h"
#include "player/IOSBrige.h"
#include "player/PlayerData.h"

namespace {

// Runs the start-up steps against the shipped data, or against a data folder without tables,
// in a fresh user folder; no web service answers (the request fails and is ignored).
class StartupSequenceTest : public ::testing::Test {
  protected:
    // The process id in its name keeps test processes running side by side out of each other's
    // files.
    std::filesystem::path dir;
    engine::Component* owner = nullptr;

    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("bingo-startup-test-" + std::to_string(getpid()));
        // Process ids are reused, so a folder left by an earlier run may still be here.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "user");
        // The table folder exists but holds no files, so a start from it fails on its first
        // missing table.
        std::filesystem::create_directories(dir / "emptyData/xmlData");
        engine::Engine::reset();
        engine::Files::setUserDir(dir / "user");
        engine::Settings::resetForTests();
        // Nothing listens there: the date request fails at once and never leaves the machine.
        for (const char* key : {"serverTimeHost", "backupHost", "fansHost", "giftCodeHost"})
            engine::Settings::setString(key, "http://127.0.0.1:1");
        engine::Host::useDesktop();
        reset();
        Global::mWritePath.clear();
        owner = engine::Node::create("root")->addComponent<engine::Component>();
    }

    void TearDown() override {
        engine::Engine::reset();
        reset();
        // A test may have pointed the data folder into dir, which is deleted below.
        engine::Resources::setDataDir(BINGO_DATA_DIR);
        engine::Settings::resetForTests();
        // With an error code, a failed removal is ignored instead of throwing out of TearDown.
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    static void reset() {
        // runOnce does its work once per process; without this, later tests would only see the
        // first one's result.
        StartupSequence::resetForTests();
        GameData::clearAll();
        zub::BroadcastCenter::clearAllBroadCasts();
        Global::m_initRes = false;
        PlayerData::resetState();
    }

    // Must match the name the player data is saved under: the first test expects a file here, and
    // the second plants one here.
    std::string savePath() const { return (dir / "user" / "playerDatagamedata.assets").string(); }
};

}  // namespace

TEST_F(StartupSequenceTest, LoadsTheTablesThenThePlayerOnce) {
    engine::Resources::setDataDir(BINGO_DATA_DIR);
    ASSERT_TRUE(StartupSequence::runOnce(*owner)) << StartupSequence::lastError();
    EXPECT_TRUE(Global::m_initRes);
    EXPECT_FALSE(GameData::mLevelData.empty());
    EXPECT_TRUE(zub::BroadcastCenter::isRegistered(Global::FLUSH_RESOURCES));
    EXPECT_TRUE(PlayerData::isSaveEnabled());
    EXPECT_TRUE(engine::Files::exists(savePath()));  // a new player is saved at once
    EXPECT_EQ(engine::Engine::get().targetFrameRate(), 60);

    // A second scene start runs nothing again.
    const size_t rooms = GameData::mLevelData.size();
    EXPECT_TRUE(StartupSequence::runOnce(*owner));
    EXPECT_EQ(GameData::mLevelData.size(), rooms);
}

TEST_F(StartupSequenceTest, AFailedTableLoadStopsAndNeverOverwritesTheSave) {
    // The bytes need not form a valid save: the test only compares them with the file at the end.
    const std::vector<uint8_t> existing = {1, 2, 3, 4, 5, 6, 7, 8};
    ASSERT_TRUE(engine::Files::writeAtomic(savePath(), std::span<const uint8_t>(existing)));
    engine::Resources::setDataDir(dir / "emptyData");

    EXPECT_FALSE(StartupSequence::runOnce(*owner));
    EXPECT_NE(StartupSequence::lastError().find("level"), std::string::npos);
    EXPECT_FALSE(PlayerData::isSaveEnabled());
    // The broadcast is registered in a successful start, so its absence shows that the sequence
    // stopped early.
    EXPECT_FALSE(zub::BroadcastCenter::isRegistered(Global::FLUSH_RESOURCES));

    PlayerData::addMoney(100, true);  // the periodic and quit saves must not write defaults
    PlayerData::saveToFile();
    EXPECT_EQ(engine::Files::readAll(savePath()).value(), existing);
}

TEST_F(StartupSequenceTest, OnAnIphoneTheBridgeStartsAndTheHostGivesTheVersion) {
    auto iPhone = std::make_shared<engine::RecordingNativeHost>();
    iPhone->platformValue = engine::HostPlatform::IPhone;
    iPhone->version = "2.5.0";
    // Has to be in place before runOnce, which reads the platform and version from the host.
    engine::Host::setNative(iPhone);
    engine::Resources::setDataDir(BINGO_DATA_DIR);
    const bool ran = StartupSequence::runOnce(*owner);
    // Cleared before the ASSERT, which leaves the test at once on failure and would otherwise
    // leave the fake host installed.
    engine::Host::setNative(nullptr);
    ASSERT_TRUE(ran) << StartupSequence::lastError();

    EXPECT_EQ(Global::m_gameVesion, "2.5.0");
    int bridges = 0;
    // Counts the roots instead of stopping at the first match, so a bridge created twice fails as
    // well.
    for (engine::Node* root : engine::Engine::get().roots())
        if (root->getComponent<IOSBrige>()) ++bridges;
    EXPECT_EQ(bridges, 1);
}
