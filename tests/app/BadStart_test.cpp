// The whole start-up, headless, on what a player could end up with: a save or a settings store
// cut short by a crash, a data folder with one table broken, a full disk, no network, a service
// that answers garbage. Each says what went wrong and keeps the player's files.

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/DesktopHostUi.h"
#include "app/GameApp.h"
#include "core/GameLoader.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Resources.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Application.h"
#include "engine/scene/Engine.h"
#include "lobby/LobbyTestSupport.h"
#include "player/SaveFailureNotice.h"
#include "support/LogCapture.h"
#include "support/ScriptedServer.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

std::string contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::map<std::string, std::string> folderContents(const fs::path& dir) {
    std::map<std::string, std::string> out;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.is_regular_file()) out[e.path().filename().string()] = contents(e.path());
    return out;
}

// The file in dir whose name holds "damaged", or an empty path.
fs::path damagedCopy(const fs::path& dir, const std::string& stem) {
    for (const auto& e : fs::directory_iterator(dir)) {
        const std::string name = e.path().filename().string();
        if (name.find("damaged") != std::string::npos && name.find(stem) != std::string::npos)
            return e.path();
    }
    return {};
}

// Each run starts as a fresh process would: the run-wide state of the one before is cleared.
class BadStartTest : public lobbytest::LobbyTest {
  protected:
    static constexpr const char* kSave = "playerDatagamedata.assets";

    void SetUp() override {
        LobbyTest::SetUp();
        resetRun();
        userDirBefore_ = engine::Files::userDir();
        fs::create_directories(user());
        // No service answers: the start-up goes on offline.
        std::ofstream(user() / "settings.dat") << "i\tcompleteGameNum\t41\n"
                                               << "s\tserverTimeHost\thttp://127.0.0.1:1\n"
                                               << "s\tbackupHost\thttp://127.0.0.1:1\n";
    }
    void TearDown() override {
        DesktopHostUi::uninstall();
        engine::Application::setBackendFactory(nullptr);
        engine::Engine::reset();
        engine::Log::setFile({});
        engine::Resources::setDataDir(BINGO_DATA_DIR);
        engine::Files::setUserDir(userDirBefore_);
        engine::Files::setWriteFault(nullptr);
        LobbyTest::TearDown();
    }

    fs::path user() const { return tmp_.path() / "user"; }

    // Runs the game for these frames; what it said on stderr is kept.
    int run(int frames, const fs::path& dataDir = BINGO_DATA_DIR) {
        resetRun();
        testing::internal::CaptureStderr();
        int code = GameApp::run({"--headless", "--frames", std::to_string(frames), "--dt", "0.05",
                                 "--data-dir", dataDir.string(), "--user-dir", user().string()});
        said_ = testing::internal::GetCapturedStderr();
        return code;
    }

    // The shipped data folder with one table replaced by these bytes; the rest are links.
    fs::path dataWithTable(const std::string& table, const std::string& bytes) {
        const fs::path data = tmp_.path() / "data";
        const fs::path shipped = BINGO_DATA_DIR;
        fs::create_directories(data / "xmlData");
        for (const auto& e : fs::directory_iterator(shipped))
            if (e.path().filename() != "xmlData")
                fs::create_directory_symlink(e.path(), data / e.path().filename());
        for (const auto& e : fs::directory_iterator(shipped / "xmlData"))
            if (e.path().filename() != table)
                fs::create_symlink(e.path(), data / "xmlData" / e.path().filename());
        std::ofstream(data / "xmlData" / table) << bytes;
        return data;
    }

    bool logged(const testsupport::LogCapture& log, const std::string& part) const {
        for (const std::string& line : log.lines())
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    // The toasts the host showed since the last call.
    std::vector<std::string> toasts() {
        std::vector<std::string> out;
        for (const std::string& call : native->calls)
            if (call.rfind("toast:", 0) == 0) out.push_back(call.substr(6));
        native->calls.clear();
        return out;
    }

    // Writes into the user folder fail as on a full disk while full is set.
    void diskFullWhile(const bool& full) {
        engine::Files::setWriteFault([&full, dir = user()](const fs::path& file) {
            return full && file.parent_path() == dir ? ENOSPC : 0;
        });
    }

    TempDir tmp_;
    fs::path userDirBefore_;
    std::string said_;
};

}  // namespace

TEST_F(BadStartTest, ADamagedSaveIsKeptAsideAndTheGameGoesOnAsANewPlayer) {
    const std::string damaged = "{\"mLevel\": 14, \"mMoney\": 2500";  // cut by a crash
    std::ofstream(user() / kSave) << damaged;
    testsupport::LogCapture log(engine::LogLevel::Error);
    EXPECT_EQ(run(120), 0) << said_;
    EXPECT_TRUE(logged(log, "is damaged")) << "the log says what happened";
    const fs::path aside = damagedCopy(user(), "playerData");
    ASSERT_FALSE(aside.empty()) << "the damaged save is kept beside the new one";
    EXPECT_EQ(contents(aside), damaged);
}

TEST_F(BadStartTest, ADamagedSettingsStoreKeepsItsGoodLinesAndACopyOfTheOriginal) {
    const std::string store = contents(user() / "settings.dat") + "i\tmusicOn\tloud\n";
    std::ofstream(user() / "settings.dat") << store;
    testsupport::LogCapture log(engine::LogLevel::Warning);
    EXPECT_EQ(run(120), 0) << said_;
    const fs::path aside = damagedCopy(user(), "settings");
    ASSERT_FALSE(aside.empty()) << "the damaged store is kept aside";
    EXPECT_EQ(contents(aside), store);
    EXPECT_NE(contents(user() / "settings.dat").find("completeGameNum\t41"), std::string::npos)
        << "the lines that parsed are kept";
}

TEST_F(BadStartTest, ABrokenTableStopsTheStartWithItsNameAndTouchesNoSave) {
    std::ofstream(user() / kSave) << "a long-played save";
    const auto before = folderContents(user());
    const fs::path data = dataWithTable("level.xml", "<Root><level id=\"1\" bingo=");
    testsupport::LogCapture log(engine::LogLevel::Error);
    EXPECT_EQ(run(120, data), 2);  // the start-up runs once the logo has shown
    EXPECT_NE(said_.find("bingo: start-up stopped:"), std::string::npos) << said_;
    EXPECT_NE(said_.find("level"), std::string::npos) << "the message names the table: " << said_;
    EXPECT_EQ(folderContents(user())[kSave], before.at(kSave)) << "the save stays untouched";
}

TEST_F(BadStartTest, AFullDiskKeepsTheLastSaveWholeAndTellsThePlayerOnce) {
    ASSERT_EQ(run(200), 0) << said_;
    const std::string lastSave = contents(user() / kSave);
    ASSERT_FALSE(lastSave.empty()) << "a first run saves";
    const auto before = folderContents(user());
    toasts();

    bool full = true;
    diskFullWhile(full);
    testsupport::LogCapture log(engine::LogLevel::Error);
    EXPECT_EQ(run(200), 0) << "the game goes on without its saves: " << said_;
    EXPECT_TRUE(logged(log, "saving the player file failed")) << log.joined();
    EXPECT_TRUE(logged(log, std::strerror(ENOSPC))) << log.joined();
    const std::vector<std::string> told = toasts();
    ASSERT_EQ(told.size(), 1u) << "the player is told why";
    EXPECT_EQ(told[0], SaveFailureNotice::failedText(std::strerror(ENOSPC)));
    EXPECT_NE(told[0].find("No space left on device"), std::string::npos) << told[0];
    const auto after = folderContents(user());
    EXPECT_EQ(after.at(kSave), lastSave) << "the last save stays whole";
    EXPECT_EQ(after.at("settings.dat"), before.at("settings.dat"));
    for (const auto& [name, bytes] : after)
        EXPECT_TRUE(before.count(name) || name == "bingo.log")
            << name << " was left behind by a failed write";

    full = false;
    EXPECT_EQ(run(200), 0) << said_;
    EXPECT_TRUE(damagedCopy(user(), "playerData").empty()) << "the kept save loads as it is";
    EXPECT_TRUE(toasts().empty()) << "a run that saves says nothing";
}

namespace {

// The start-up from the logo in this process, its frames stepped by hand, against a web service
// that the test scripts. Replies come from a worker thread: after each frame the test waits on
// the web client, so every reply lands in the next frame.
class ServiceStartTest : public lobbytest::LobbyTest {
  protected:
    static constexpr int kPlayerCoins = 43210;
    static constexpr int kPlayerLevel = 14;

    void SetUp() override {
        LobbyTest::SetUp();
        installGameHooks();
        GameApp::registerScenes();
        ServerDateRequest::fetch = nullptr;  // the real request
        keepAReturningPlayer();
    }
    void TearDown() override {
        engine::HttpClient::shutdown();
        LobbyTest::TearDown();
    }

    // A save from an earlier run, then the run-wide state of a process that has not started.
    static void keepAReturningPlayer() {
        std::string error;
        ASSERT_TRUE(zub::Common::GameLoader::initData(&error)) << error;
        PlayerData::loadFromFile();
        PlayerData::setSaveEnabled(true);
        PlayerData::setMoney(kPlayerCoins);
        PlayerData::mLevel = kPlayerLevel;
        PlayerData::saveToFile();
        resetRun();
    }

    void pointServicesAt(const std::string& url) {
        for (const char* key : {"serverTimeHost", "backupHost", "fansHost", "giftCodeHost"})
            engine::Settings::setString(key, url);
    }

    // Frames from the logo until the date request is over and the title is up.
    void startUp() {
        engine::SceneManager::loadScene("Logo");
        for (int frame = 0; frame < kFrameLimit; ++frame) {
            engine::Engine::get().step(kDt);
            while (social->completeInit(true)) {
            }
            if (engine::HttpClient::pending() > 0) {
                ASSERT_TRUE(engine::HttpClient::awaitReplies(std::chrono::seconds(20)))
                    << "a reply that never came";
            }
            if (Global::m_initRes && !ServerDateRequest::mInstance &&
                engine::SceneManager::currentScene() != "Logo")
                return;
        }
        ADD_FAILURE() << "the start-up is still on " << engine::SceneManager::currentScene();
    }

    static bool dateKnown() { return Global::m_serverTime.year() > 2000; }

    // Retries wait for seconds of frames: 2 + 4 + 8 at most.
    static constexpr int kFrameLimit = 64 * 60;
};

}  // namespace

TEST_F(ServiceStartTest, WithNoNetworkTheGameGoesOnWithThePlayersSave) {
    pointServicesAt("http://127.0.0.1:1");  // nothing listens there
    testsupport::LogCapture log(engine::LogLevel::Warning);
    startUp();
    EXPECT_TRUE(log.contains("server date request failed")) << log.joined();
    for (const auto& line : log.entries())
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
    EXPECT_FALSE(dateKnown()) << "no day rolls over on the device's word alone";
    EXPECT_EQ(PlayerData::Money(), kPlayerCoins);
    EXPECT_EQ(PlayerData::mLevel, kPlayerLevel);
}

// Whatever a service sends, the start-up says what it got and goes on with the player's save.
TEST_F(ServiceStartTest, AServiceThatAnswersGarbageIsNamedInTheLogAndChangesNothing) {
    testsupport::ScriptedServer service;
    ASSERT_TRUE(service.running());
    pointServicesAt(service.url());
    struct Case {
        const char* name;
        std::function<void()> script;
        const char* logged;
    };
    std::string binary(300, '\0');
    for (size_t i = 0; i < binary.size(); ++i) binary[i] = static_cast<char>(i * 37);
    const Case cases[] = {
        {"a web page", [&] { service.answer(200, "<html><body>It works!</body></html>"); },
         "server date reply not understood"},
        {"binary noise", [&] { service.answer(200, binary); }, "server date reply not understood"},
        {"a date out of range", [&] { service.answer(200, "2026,13,45"); },
         "server date reply not understood"},
        {"a megabyte", [&] { service.answer(200, std::string(size_t{1} << 20, '7')); },
         "server date request failed"},
        {"a reply cut short", [&] { service.answerCutShort("2026,2,1", 4096); },
         "server date request failed"},
        {"a server error", [&] { service.answer(500, "Internal Server Error"); },
         "server date request failed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetRun();
        engine::Engine::reset();
        installGameHooks();
        ServerDateRequest::fetch = nullptr;
        c.script();
        const int asked = service.requests();
        testsupport::LogCapture log(engine::LogLevel::Warning);
        startUp();
        EXPECT_GT(service.requests(), asked) << "the service was asked";
        EXPECT_TRUE(log.contains(c.logged)) << log.joined();
        for (const auto& line : log.entries())
            EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
        EXPECT_FALSE(dateKnown());
        EXPECT_EQ(PlayerData::Money(), kPlayerCoins);
        EXPECT_EQ(PlayerData::mLevel, kPlayerLevel);
        EXPECT_TRUE(damagedCopy(engine::Files::userDir(), "playerData").empty());
    }
}
