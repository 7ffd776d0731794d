/*
 * Runs the whole application inside the test process with chosen arguments and hooks, then checks
 * the exit code, the text on stderr and what the components saw. A run changes process-wide state
 * such as the clock, the folders, the log file and the registered scenes, so the tests put it back
 * before they check results. The components are made inside scene callbacks, out of the tests'
 * reach, and report through static members that must be reset before each run.
 */
#include "engine/scene/Application.h"

#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Resources.h"
#include "engine/scene/Engine.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

// Notes the device clock every frame.
struct ClockProbe : Component {
    // Shared by all probes and kept after their nodes are gone, so a test can read it once the run
    // has returned.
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
    // A step of 0.015625 is exactly 1/64 s, so adding it up brings no rounding. Frame 1 sees the
    // start time, frame 65 sees it 64 steps later, exactly one second on at midnight, and the
    // clock stands at 65/64 s when the run returns.
    int code = Application::run(
        {"--headless", "--frames", "65", "--dt", "0.015625", "--now", "1/5/2027 11:59:59 PM",
         "--user-dir", (tmp.path() / "user").string(), "--data-dir", BINGO_DATA_DIR},
        hooks);
    // Has to be read before useSystem() takes the clock away from the time the run reached.
    DateTime after = Clock::now();
    // All of this comes before the first ASSERT, which leaves the test at once on failure and
    // would skip any later clean-up.
    Clock::useSystem();
    SceneManager::clearForTests();
    Log::setFile({});
    Files::setUserDir(userDir);
    Resources::setDataDir(BINGO_DATA_DIR);
    ASSERT_EQ(code, 0);
    const DateTime start = DateTime::ymd(2027, 1, 5, 23, 59, 59);
    // An ASSERT, because front() and back() on an empty vector are undefined.
    ASSERT_EQ(ClockProbe::seen().size(), 65u);
    EXPECT_EQ(ClockProbe::seen().front(), start);
    EXPECT_EQ(ClockProbe::seen().back(), DateTime::ymd(2027, 1, 6));  // past midnight
    EXPECT_EQ(after, start.addSeconds(65.0 / 64));
}

TEST(ApplicationTest, AUserFolderThatCannotBeCreatedGivesOneWholeMessage) {
    TempDir tmp;
    const std::filesystem::path userDir = Files::userDir();
    { std::ofstream(tmp.path() / "plain") << "a file where a folder should be"; }
    // A path below a regular file cannot become a folder whatever rights the user has, whereas a
    // read-only folder would not stop root.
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
    // rfind with position 0 can only match at the very start, so this is a "starts with" check.
    // The reason after the last colon is left open.
    EXPECT_EQ(said.rfind("bingo: cannot create the user folder " + wanted.string() + ": ", 0), 0u)
        << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
}

namespace {

// Raises a signal from the third frame, as a user's Ctrl-C or a `kill` would arrive.
struct Signaller : Component {
    // Set by the test for every case, since the scene callback that makes the component has no
    // argument to pass them in.
    static inline int signal = 0;
    static inline int frames = 0;
    void update(float) override {
        // raise() returns only after the handler has run, so the third update completes normally
        // and the run must stop before a fourth.
        if (++frames == 3) raise(signal);
    }
};

// A platform with a window, as far as the frame loop can tell.
struct WindowedBackend : NullBackend {};

// Runs the application on a fresh user folder and puts the process-wide state back after.
int runApplication(std::vector<std::string> args, const Application::Hooks& hooks,
                   const std::filesystem::path& userDir) {
    const std::filesystem::path before = Files::userDir();
    // The list is a by-value copy, so appending leaves the caller's arguments alone.
    args.insert(args.end(), {"--user-dir", userDir.string()});
    const int code = Application::run(args, hooks);
    Clock::useSystem();
    SceneManager::clearForTests();
    Log::setFile({});
    Files::setUserDir(before);
    Resources::setDataDir(BINGO_DATA_DIR);
    return code;
}

}  // namespace

TEST(ApplicationTest, SigintAndSigtermEndTheRunWithTheQuitStepsWithOrWithoutAWindow) {
    for (const bool windowed : {false, true}) {
        for (const int sig : {SIGINT, SIGTERM}) {
            SCOPED_TRACE(std::string(windowed ? "windowed " : "headless ") + strsignal(sig));
            TempDir tmp;
            Signaller::signal = sig;
            Signaller::frames = 0;
            // Made anew for each of the four cases, so one run's quit hook cannot satisfy the next
            // one's check.
            bool quitSaved = false;
            Application::Hooks hooks;
            hooks.firstScene = "Signaller";
            hooks.registerScenes = [] {
                SceneManager::registerScene(
                    "Signaller", [] { Node::create("signaller")->addComponent<Signaller>(); });
            };
            hooks.onQuit = [&quitSaved] { quitSaved = true; };
            if (windowed)
                Application::setBackendFactory(
                    [](const CommandLine&) { return std::make_unique<WindowedBackend>(); });
            // The frame limit is far beyond the third frame: a run that swallowed the signal would
            // still end, but with 1000 counted frames instead of 3.
            std::vector<std::string> args = {"--frames", "1000",       "--dt",
                                             "0.01",     "--data-dir", BINGO_DATA_DIR};
            if (!windowed) args.insert(args.begin(), "--headless");
            const int code = runApplication(args, hooks, tmp.path() / "user");
            // An empty factory undoes the windowed one, which would otherwise stay set for later
            // runs.
            Application::setBackendFactory({});
            EXPECT_EQ(code, 0);
            EXPECT_TRUE(quitSaved);
            EXPECT_EQ(Signaller::frames, 3);
            // The run's handlers are gone with it.
            struct sigaction now {};
            // With a null new action sigaction() changes nothing and only reports the current
            // handler.
            sigaction(sig, nullptr, &now);
            EXPECT_EQ(now.sa_handler, SIG_DFL);
        }
    }
}

TEST(ApplicationTest, StartUpRemovesTheTemporariesOfWritesThatNeverEnded) {
    TempDir tmp;
    const std::filesystem::path user = tmp.path() / "user";
    std::filesystem::create_directories(user);
    // Used when the file below cannot be opened, as the failed read then leaves the value alone.
    // One above the limit is an id no live process can have, for example
    // "settings.dat.tmp4194305-0", so the writer of that temporary must be gone.
    long pidMax = 4194304;
    std::ifstream("/proc/sys/kernel/pid_max") >> pidMax;
    const std::filesystem::path stale =
        user / ("settings.dat.tmp" + std::to_string(pidMax + 1) + "-0");
    // The unnamed stream closes at the end of this statement, so the file is complete before the
    // run starts.
    std::ofstream(stale) << "half a settings file";
    Application::Hooks hooks;
    hooks.firstScene = "Empty";
    hooks.registerScenes = [] { SceneManager::registerScene("Empty", [] {}); };
    ASSERT_EQ(
        runApplication({"--headless", "--frames", "1", "--data-dir", BINGO_DATA_DIR}, hooks, user),
        0);
    EXPECT_FALSE(std::filesystem::exists(stale));
}

TEST(ApplicationTest, AnOverlongOrLoopingFolderIsReportedLikeAMissingOne) {
    TempDir tmp;
    const std::filesystem::path loop = tmp.path() / "loop";
    // The link points to itself, so resolving anything below it fails with an error other than
    // "not found".
    std::filesystem::create_symlink(loop, loop);
    // Longer than the 255 bytes that common file systems allow for one name.
    const std::string longName(300, 'd');
    std::string longPath;
    // Each part is a valid name, but 40 parts of 201 characters make 8040, over Linux's limit of
    // 4096 for a whole path.
    for (int i = 0; i < 40; ++i) longPath += "/" + std::string(200, 'p');
    struct Case {
        std::string option, folder;
    };
    const Case cases[] = {
        {"--data-dir", (loop / "data").string()},
        {"--data-dir", (tmp.path() / longName).string()},
        {"--data-dir", longPath},
        {"--user-dir", (loop / "user").string()},
        {"--user-dir", (tmp.path() / longName).string()},
        {"--user-dir", longPath},
    };
    const std::filesystem::path userDir = Files::userDir();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option + " " + c.folder.substr(0, 80));
        std::vector<std::string> args = {"--headless", "--frames", "1", c.option, c.folder};
        // A good data folder leaves the user folder as the one thing that can fail.
        if (c.option == "--user-dir") args.insert(args.end(), {"--data-dir", BINGO_DATA_DIR});
        testing::internal::CaptureStderr();
        // Stays -1 if run() throws, so the exit code check fails as well.
        int code = -1;
        EXPECT_NO_THROW(code = Application::run(args, {}));
        const std::string said = testing::internal::GetCapturedStderr();
        Log::setFile({});
        Files::setUserDir(userDir);
        Resources::setDataDir(BINGO_DATA_DIR);
        EXPECT_EQ(code, 2);
        EXPECT_NE(said.find(c.option == "--data-dir" ? "data folder not found"
                                                     : "cannot create the user folder"),
                  std::string::npos)
            << said.substr(0, 200);
    }
}
