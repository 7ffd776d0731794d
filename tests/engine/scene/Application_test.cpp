#include "engine/scene/Application.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <vector>

#include "engine/TempDir.h"
#include "engine/base/Clock.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Resources.h"
#include "engine/scene/Engine.h"

using namespace engine;

namespace {

// Notes the device clock every frame.
struct ClockProbe : Component {
    static std::vector<DateTime>& seen() {
        static std::vector<DateTime> s;
        return s;
    }
    void update(float) override { seen().push_back(Clock::now()); }
};

}  // namespace

TEST(ApplicationTest, FixedFrameTimeMovesTheDeviceClockGivenByNow) {
    TempDir tmp;
    const std::filesystem::path userDir = Files::userDir();
    ClockProbe::seen().clear();
    Application::Hooks hooks;
    hooks.firstScene = "ClockProbe";
    hooks.registerScenes = [] {
        SceneManager::registerScene("ClockProbe",
                                    [] { Node::create("probe")->addComponent<ClockProbe>(); });
    };
    int code = Application::run(
        {"--headless", "--frames", "65", "--dt", "0.015625", "--now", "1/5/2027 11:59:59 PM",
         "--user-dir", (tmp.path() / "user").string(), "--data-dir", BINGO_DATA_DIR},
        hooks);
    DateTime after = Clock::now();
    Clock::useSystem();
    SceneManager::clearForTests();
    Log::setFile({});
    Files::setUserDir(userDir);
    Resources::setDataDir(BINGO_DATA_DIR);
    ASSERT_EQ(code, 0);
    const DateTime start = DateTime::ymd(2027, 1, 5, 23, 59, 59);
    ASSERT_EQ(ClockProbe::seen().size(), 65u);
    EXPECT_EQ(ClockProbe::seen().front(), start);
    EXPECT_EQ(ClockProbe::seen().back(), DateTime::ymd(2027, 1, 6));  // past midnight
    EXPECT_EQ(after, start.addSeconds(65.0 / 64));
}

TEST(ApplicationTest, AUserFolderThatCannotBeCreatedGivesOneWholeMessage) {
    TempDir tmp;
    const std::filesystem::path userDir = Files::userDir();
    { std::ofstream(tmp.path() / "plain") << "a file where a folder should be"; }
    const std::filesystem::path wanted = tmp.path() / "plain" / "user";
    Application::Hooks hooks;
    hooks.firstScene = "Never";
    testing::internal::CaptureStderr();
    int code = Application::run({"--headless", "--frames", "1", "--user-dir", wanted.string(),
                                 "--data-dir", BINGO_DATA_DIR},
                                hooks);
    const std::string said = testing::internal::GetCapturedStderr();
    Log::setFile({});
    Files::setUserDir(userDir);
    Resources::setDataDir(BINGO_DATA_DIR);
    EXPECT_EQ(code, 2);
    EXPECT_EQ(said.rfind("bingo: cannot create the user folder " + wanted.string() + ": ", 0), 0u)
        << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
}
