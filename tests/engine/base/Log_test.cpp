/*
 * Tests how a log line travels to stderr, to registered listeners and to the log file. The minimum
 * level restricts stderr alone: listeners and the file get lines of lower levels as well. Log
 * keeps its settings in static state, so the fixture records what a test registers and resets it
 * afterwards. Tests that read the file close it first with an empty path.
 */
#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

using engine::Log;
using engine::LogLevel;

namespace {

// Undoes what a test did to the shared logger; tests register through listen() and take folders
// from tempDir() so that TearDown knows what to clean up.
class LogTest : public ::testing::Test {
  protected:
    void TearDown() override {
        // Listeners go first because they refer to locals of the finished test body, and nothing
        // may be logged to them now. An id that the test has removed itself is passed again, so
        // removeListener has to accept an unknown one.
        for (int id : listeners_) Log::removeListener(id);
        Log::setFile({});
        Log::setMinLevel(LogLevel::Info);
        // dir_ stays empty unless tempDir() was called. The log file was closed above, before its
        // folder is deleted.
        if (!dir_.empty()) std::filesystem::remove_all(dir_);
    }

    int listen(Log::Listener l) {
        int id = Log::addListener(std::move(l));
        listeners_.push_back(id);
        return id;
    }

    std::filesystem::path tempDir() {
        // The process id keeps test processes that run side by side apart; repeated calls within
        // one process give the same folder.
        dir_ = std::filesystem::temp_directory_path() / ("log_test_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        return dir_;
    }

    // Gives an empty string for a file that cannot be opened, so size checks fail instead of
    // crashing.
    static std::string readAll(const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }

    std::vector<int> listeners_;
    std::filesystem::path dir_;
};

}  // namespace

TEST_F(LogTest, ListenersSeeEveryLevelUntilRemoved) {
    Log::setMinLevel(LogLevel::Error);  // keeps stderr quiet; listeners are not filtered
    std::vector<std::pair<LogLevel, std::string>> seen;
    // The message arrives as a view and is stored as a std::string, so the list stays valid after
    // the call returns.
    const int id = listen([&](LogLevel level, std::string_view m) { seen.emplace_back(level, m); });

    Log::debug("d");
    Log::info("i");
    Log::warning("w");
    Log::write(LogLevel::Error, "e");
    Log::removeListener(id);
    Log::error("after");

    const std::vector<std::pair<LogLevel, std::string>> expected = {{LogLevel::Debug, "d"},
                                                                    {LogLevel::Info, "i"},
                                                                    {LogLevel::Warning, "w"},
                                                                    {LogLevel::Error, "e"}};
    EXPECT_EQ(seen, expected);
}

TEST_F(LogTest, ListenerMayLogAndRemoveItself) {
    Log::setMinLevel(LogLevel::Error);
    int count = 0;
    // Declared before the lambda, which reads it by reference when the first message arrives; by
    // then the assignment below has stored the real id.
    int id = 0;
    id = listen([&](LogLevel, std::string_view m) {
        ++count;
        if (m == "first") {
            // Both calls re-enter the logger from inside a callback. A plain lock held around
            // listeners would deadlock here, and the nested message must not come back to the
            // listener just removed.
            Log::removeListener(id);
            Log::debug("from listener");
        }
    });
    Log::debug("first");
    Log::debug("second");
    EXPECT_EQ(count, 1);
}

TEST_F(LogTest, FileIsAppendedWhateverTheStderrLevel) {
    const auto file = tempDir() / "game.log";
    { std::ofstream(file) << "older run\n"; }
    Log::setMinLevel(LogLevel::Error);
    Log::setFile(file);
    Log::debug("cache warm");
    Log::warning("disk almost full");
    Log::setFile({});
    Log::warning("after closing");

    const std::string text = readAll(file);
    // Opening must append: the line of the older run is still at the very start.
    EXPECT_EQ(text.rfind("older run\n", 0), 0u);
    EXPECT_NE(text.find("[debug] cache warm\n"), std::string::npos);
    EXPECT_NE(text.find("[warning] disk almost full\n"), std::string::npos);
    EXPECT_EQ(text.find("after closing"), std::string::npos);
}

TEST_F(LogTest, UnopenableFileIsReported) {
    Log::setMinLevel(LogLevel::Error);
    std::vector<std::string> warnings;
    listen([&](LogLevel level, std::string_view m) {
        if (level == LogLevel::Warning) warnings.emplace_back(m);
    });
    // The listener is registered before this call because the warning is raised during it. The
    // folder "missing" does not exist, and setFile must not create it.
    Log::setFile(tempDir() / "missing" / "game.log");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("cannot open log file"), std::string::npos);
    Log::info("still works");
}

TEST_F(LogTest, ConcurrentWritersLoseNothing) {
    Log::setMinLevel(LogLevel::Error);
    const auto file = tempDir() / "threads.log";
    Log::setFile(file);
    // Atomic because the writing threads may run the listener at the same time.
    std::atomic<int> count{0};
    listen([&](LogLevel, std::string_view) { ++count; });

    constexpr int kThreads = 4, kEach = 200;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t] {
            for (int i = 0; i < kEach; ++i) {
                Log::warning("thread " + std::to_string(t) + " line " + std::to_string(i));
            }
        });
    }
    for (auto& th : threads) th.join();
    Log::setFile({});

    EXPECT_EQ(count.load(), kThreads * kEach);
    std::ifstream in(file);
    int lines = 0;
    for (std::string line; std::getline(in, line);) {
        // Lines written into one another would lose this prefix or change the total of 4 * 200 =
        // 800.
        EXPECT_NE(line.find("[warning] thread "), std::string::npos) << line;
        ++lines;
    }
    EXPECT_EQ(lines, kThreads * kEach);
}

TEST_F(LogTest, FileStaysBoundedAndKeepsOneOlderFile) {
    Log::setMinLevel(LogLevel::Error);
    const std::filesystem::path file = tempDir() / "bingo.log";
    const std::filesystem::path older = file.string() + ".1";
    {
        std::ofstream(file) << std::string(500, 'x') << "\n";  // a big log of an earlier run
    }
    Log::setFile(file, 300);
    // 500 characters and the newline make 501 bytes, above the limit of 300, so the move happens
    // on opening, before anything is logged.
    EXPECT_EQ(readAll(older).size(), 501u) << "an oversized file is moved aside at once";
    // A line takes at least 24 bytes, so 40 lines come to 960 or more. That forces further
    // rotations, which push the old x lines out of the ".1" file.
    for (int i = 0; i < 40; ++i) Log::info("message number " + std::to_string(i));
    Log::setFile({});

    EXPECT_LE(std::filesystem::file_size(file), 300u);
    EXPECT_LE(std::filesystem::file_size(older), 300u);
    EXPECT_NE(readAll(file).find("message number 39\n"), std::string::npos);
    EXPECT_EQ(readAll(older).find("xxx"), std::string::npos) << "only one older file is kept";
    size_t files = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir_)) ++files;
    EXPECT_EQ(files, 2u);
    // Lines are never split across the two files.
    for (const std::string& text : {readAll(file), readAll(older)}) {
        ASSERT_FALSE(text.empty());
        EXPECT_EQ(text.back(), '\n');
        // Looks at the first line: a rotation in the middle of a message would leave its tail
        // there, without the level.
        EXPECT_NE(text.substr(0, text.find('\n')).find("[info] message number "),
                  std::string::npos);
    }
}
