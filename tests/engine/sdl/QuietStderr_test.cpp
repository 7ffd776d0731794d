#include "engine/sdl/QuietStderr.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "support/TempDir.h"

// What libraries print while the game probes its devices goes nowhere; what comes before and
// after reaches the standard error as usual.
TEST(QuietStderr, SwallowsOnlyWhatIsWrittenWhileItLives) {
    TempDir dir;
    const std::string file = (dir.path() / "stderr.txt").string();
    std::fflush(stderr);
    const int saved = ::dup(STDERR_FILENO);
    ASSERT_GE(saved, 0);
    ASSERT_NE(std::freopen(file.c_str(), "w", stderr), nullptr);
    std::fputs("before\n", stderr);
    {
        engine::QuietStderr quiet;
        std::fputs("ALSA lib: cannot find card\n", stderr);
        const char raw[] = "raw write\n";
        EXPECT_EQ(::write(STDERR_FILENO, raw, sizeof raw - 1),
                  static_cast<ssize_t>(sizeof raw - 1));
    }
    std::fputs("after\n", stderr);
    std::fflush(stderr);
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
    std::ifstream in(file);
    const std::string got((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(got, "before\nafter\n");
}
