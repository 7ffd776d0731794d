/*
 * Exercises file reading, atomic writing, copying, rotation, cleanup of temporaries and the choice
 * of the user folder on a real file system. A typical test creates a scratch folder, makes one
 * call succeed or fail, then checks the returned value, the error text, the surviving contents and
 * the number of entries, so that a leftover temporary is caught. The user folder, the write fault,
 * the clock and the environment are state of the whole process, so tests that change them put them
 * back or leave a harmless value before they end.
 */
#include "engine/base/Files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <span>
#include <string>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/base/Settings.h"
#include "main/TestFolder.h"
#include "support/TempDir.h"

using engine::Files;
namespace fs = std::filesystem;

namespace {

// Turns an unreadable file into a marker text, so a comparison fails with a readable message
// instead of dereferencing an empty optional.
std::string readText(const fs::path& p) {
    auto bytes = Files::readAll(p);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string("<missing>");
}

// Counts direct children, folders included, without descending; a temporary left beside the target
// raises the number.
size_t entryCount(const fs::path& dir) {
    size_t n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir)) ++n;
    return n;
}

}  // namespace

TEST(Files, WriteAtomicReplacesAndLeavesNoTemporary) {
    TempDir tmp;
    const fs::path file = tmp.path() / "save.dat";
    std::string error;
    ASSERT_TRUE(Files::writeAtomic(file, std::string_view("first version, long"), &error)) << error;
    ASSERT_TRUE(Files::writeAtomic(file, std::string_view("second"), &error)) << error;
    EXPECT_EQ(readText(file), "second");
    // The count of 1 is the target itself, so neither the first nor the second write left its
    // temporary behind.
    EXPECT_EQ(entryCount(tmp.path()), 1u);
}

TEST(Files, WriteAtomicGetsPastTemporariesLeftByACrashedRun) {
    TempDir tmp;
    const fs::path file = tmp.path() / "save.dat";
    // A crashed run with the same process id left temporaries of every name this one may pick.
    for (int n = 0; n < 4096; ++n)
        std::ofstream(tmp.path() /
                      ("save.dat.tmp" + std::to_string(getpid()) + "-" + std::to_string(n)))
            << "stale";
    std::string error;
    // The writer has to step over the 4096 occupied names to a free one; giving up at the first
    // collision would fail here, and the stale contents must not end up in the target.
    ASSERT_TRUE(Files::writeAtomic(file, std::string_view("fresh"), &error)) << error;
    EXPECT_EQ(readText(file), "fresh");
}

TEST(Files, WriteAtomicFailureKeepsTargetAndCleansUp) {
    TempDir tmp;
    // A folder in the target's place makes the rename fail after the temporary was written.
    const fs::path target = tmp.path() / "taken";
    fs::create_directories(target / "inside");
    std::string error;
    EXPECT_FALSE(Files::writeAtomic(target, std::string_view("data"), &error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(fs::is_directory(target / "inside"));
    // The one remaining entry is the folder "taken"; the temporary written beside it must be gone
    // although the rename failed.
    EXPECT_EQ(entryCount(tmp.path()), 1u);

    EXPECT_FALSE(
        Files::writeAtomic(tmp.path() / "no-such-folder" / "x", std::string_view("d"), &error));
    // The message has to name the path, since the caller gets nothing else that tells which write
    // failed.
    EXPECT_NE(error.find("no-such-folder"), std::string::npos) << error;
}

// A full disk: the write fails with the disk's reason, the old file stays whole and no
// temporary is left; once there is room again the same write goes through.
TEST(Files, AWriteFaultFailsTheWriteAndKeepsTheOldFile) {
    TempDir tmp;
    const fs::path file = tmp.path() / "save.dat";
    ASSERT_TRUE(Files::writeAtomic(file, std::string_view("old")));
    std::vector<fs::path> asked;
    // The hook receives the target path and returns an errno value that the write then reports as
    // its own failure. It captures a local by reference, so it must be cleared before this test
    // returns.
    Files::setWriteFault([&](const fs::path& target) {
        asked.push_back(target);
        return ENOSPC;
    });
    std::string error;
    EXPECT_FALSE(Files::writeAtomic(file, std::string_view("new"), &error));
    EXPECT_FALSE(Files::copy(file, tmp.path() / "copy.dat", &error));
    Files::setWriteFault(nullptr);
    EXPECT_NE(error.find(std::strerror(ENOSPC)), std::string::npos) << error;
    // One entry for each call, in call order; for the copy it is the destination that is asked
    // about, not the source.
    EXPECT_EQ(asked, (std::vector<fs::path>{file, tmp.path() / "copy.dat"}));
    EXPECT_EQ(readText(file), "old");
    EXPECT_EQ(entryCount(tmp.path()), 1u);

    ASSERT_TRUE(Files::writeAtomic(file, std::string_view("new"), &error)) << error;
    EXPECT_EQ(readText(file), "new");
}

TEST(Files, WriteAtomicInReadOnlyFolderFails) {
    if (geteuid() == 0) GTEST_SKIP() << "root ignores folder permissions";
    TempDir tmp;
    const fs::path dir = tmp.path() / "ro";
    fs::create_directories(dir);
    ASSERT_TRUE(Files::writeAtomic(dir / "a", std::string_view("old")));
    // Read and execute still allow listing the folder and opening its files, but creating the
    // temporary needs write permission.
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
    std::string error;
    EXPECT_FALSE(Files::writeAtomic(dir / "a", std::string_view("new"), &error));
    // Put back before the checks, because without write permission the entries of the folder could
    // not be deleted either.
    fs::permissions(dir, fs::perms::owner_all);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(readText(dir / "a"), "old");
    EXPECT_EQ(entryCount(dir), 1u);
}

TEST(Files, ReadAllMissingOrFolderIsNullopt) {
    TempDir tmp;
    EXPECT_FALSE(Files::readAll(tmp.path() / "missing"));
    EXPECT_FALSE(Files::readAll(tmp.path()));
    ASSERT_TRUE(Files::writeAtomic(tmp.path() / "empty", std::string_view()));
    // An empty file gives an engaged optional with no bytes; an empty optional is kept for what
    // could not be read.
    auto empty = Files::readAll(tmp.path() / "empty");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->empty());
}

// Sizes around the first read's and around a doubling, and bytes a text may hold (NUL too).
TEST(Files, ReadsWholeFilesOfAnySize) {
    TempDir tmp;
    for (size_t size :
         {size_t{1}, size_t{2}, size_t{4095}, size_t{4096}, size_t{65537}, size_t{300000}}) {
        // Adds the size to the message of a failure inside the loop, which would otherwise not
        // tell which file length broke.
        SCOPED_TRACE(size);
        std::string text(size, '\0');
        // 131 is odd, so a run of 256 indexes takes on all 256 byte values; the first NUL is at
        // index 211, as 211 * 131 + 7 = 27648 = 108 * 256. Code that stopped at a NUL would return
        // a short text.
        for (size_t i = 0; i < size; ++i) text[i] = static_cast<char>((i * 131 + 7) % 256);
        ASSERT_TRUE(Files::writeAtomic(tmp.path() / "f", text));
        EXPECT_EQ(Files::readText(tmp.path() / "f"), text);
        auto bytes = Files::readAll(tmp.path() / "f");
        ASSERT_TRUE(bytes);
        EXPECT_EQ(std::string(bytes->begin(), bytes->end()), text);
    }
}

TEST(Files, ReadTextOfWhatIsNoFile) {
    TempDir tmp;
    EXPECT_FALSE(Files::readText(tmp.path() / "missing"));
    EXPECT_FALSE(Files::readText(tmp.path()));
    // Nobody opens the other end of this pipe, so a plain blocking open for reading would hang the
    // test here.
    const fs::path pipe = tmp.path() / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_FALSE(Files::readText(pipe));  // refused, not waited on for a writer
    EXPECT_FALSE(Files::readAll(pipe));
    ASSERT_TRUE(Files::writeAtomic(tmp.path() / "empty", std::string_view()));
    EXPECT_EQ(Files::readText(tmp.path() / "empty"), "");
}

// Files the system writes as they are read say they are empty: read on to their end.
TEST(Files, ReadsOnPastTheSizeAFileGives) {
    // Files under /proc report a size of 0 yet deliver text, so a reader that trusted the size
    // would return nothing.
    auto status = Files::readText("/proc/self/status");
    ASSERT_TRUE(status);
    // rfind with start position 0 can match only at the beginning, which makes this a prefix test.
    EXPECT_EQ(status->rfind("Name:", 0), 0u);
    EXPECT_NE(status->find("\nPid:"), std::string::npos);
}

TEST(Files, CopyAndRemove) {
    TempDir tmp;
    const std::vector<uint8_t> data = {0, 1, 2, 255};
    ASSERT_TRUE(Files::writeAtomic(tmp.path() / "a", data));
    std::string error;
    ASSERT_TRUE(Files::copy(tmp.path() / "a", tmp.path() / "b", &error)) << error;
    EXPECT_EQ(Files::readAll(tmp.path() / "b"), data);
    EXPECT_FALSE(Files::copy(tmp.path() / "missing", tmp.path() / "c", &error));
    // A copy whose source is missing must not leave an empty destination behind.
    EXPECT_FALSE(Files::exists(tmp.path() / "c"));

    EXPECT_TRUE(Files::remove(tmp.path() / "a"));
    EXPECT_FALSE(Files::exists(tmp.path() / "a"));
    // The result tells whether something was removed, so a second removal of the same path gives
    // false.
    EXPECT_FALSE(Files::remove(tmp.path() / "a"));
}

TEST(Files, UserDirIsCreatedOnFirstUse) {
    TempDir tmp;
    const fs::path dir = tmp.path() / "user" / "nested";
    Files::setUserDir(dir);
    // Setting the folder merely records the path; the call to userDir() below creates it together
    // with its missing parents.
    EXPECT_FALSE(fs::exists(dir));
    EXPECT_EQ(Files::userDir(), dir);
    EXPECT_TRUE(fs::is_directory(dir));
    Files::setUserDir(dir.string() + "/");
    // The trailing slash given above is dropped, so callers can append their own separator without
    // doubling it.
    EXPECT_EQ(Files::persistentDataPath(), dir.string());
}

TEST(Files, DefaultUserDirFollowsXdgDataHome) {
    TempDir tmp;
    const char* old = std::getenv("XDG_DATA_HOME");
    // Copied because the pointer from getenv may no longer be valid once setenv changes the
    // variable; afterwards old is used just to tell whether it was set.
    const std::string saved = old ? old : "";
    setenv("XDG_DATA_HOME", tmp.path().c_str(), 1);
    // An empty path selects the default folder, which is worked out from the environment.
    Files::setUserDir({});
    EXPECT_EQ(Files::userDir(), tmp.path() / "bingo");
    EXPECT_TRUE(fs::is_directory(tmp.path() / "bingo"));
    // An unset variable and an empty one are different states, so the unset one is restored with
    // unsetenv.
    if (old) {
        setenv("XDG_DATA_HOME", saved.c_str(), 1);
    } else {
        unsetenv("XDG_DATA_HOME");
    }
    // Never leave later tests pointing at the real home folder.
    Files::setUserDir(tmp.path() / "gone");
}

namespace {

// Tells whether a path lies at or below the test root. weakly_canonical resolves links but accepts
// a tail that does not exist yet. With the root /tmp/t, /tmp/t/user becomes "user" and passes,
// while /home/x becomes "../../home/x" and is refused; an empty result means no relative path
// could be formed.
bool insideTestFolder(const fs::path& p) {
    const fs::path rel =
        fs::weakly_canonical(p).lexically_relative(fs::weakly_canonical(testmain::root()));
    return !rel.empty() && *rel.begin() != "..";
}

}  // namespace

// A test that saves the settings without choosing a user folder, as many do.
TEST(TestUserFolder, SettingsSavedByATestLandInTheTemporaryFolder) {
    // Remembered so that the last line can hand later tests the same folder again.
    const fs::path before = Files::userDir();
    ASSERT_TRUE(insideTestFolder(before)) << before;
    Files::setUserDir({});  // the default folder, as a run without --user-dir has it
    engine::Settings::resetForTests();
    engine::Settings::setString("probe", "from a test");
    engine::Settings::save();
    const fs::path saved = Files::userDir() / "settings.dat";
    EXPECT_TRUE(insideTestFolder(saved)) << saved;
    EXPECT_NE(readText(saved).find("from a test"), std::string::npos);
    engine::Settings::resetForTests();
    Files::setUserDir(before);
}

TEST(TestUserFolderDeathTest, ADefaultFolderOutsideTheTestFolderEndsTheProcess) {
    const std::string style = GTEST_FLAG_GET(death_test_style);
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // other tests may have started threads
    // The block runs in a child process, so the changed HOME, the unset variable and the new user
    // folder do not reach the other tests. The text below is matched against what the child writes
    // to stderr.
    EXPECT_DEATH(
        {
            unsetenv("XDG_DATA_HOME");
            setenv("HOME", "/root-of-a-real-player", 1);
            Files::setUserDir({});
            Files::userDir();
        },
        "outside the test folder");
    GTEST_FLAG_SET(death_test_style, style);
}

TEST(Files, WritableFolderIsProbedWithoutLeavingAFile) {
    TempDir tmp;
    std::string error;
    EXPECT_TRUE(Files::isWritableFolder(tmp.path(), &error)) << error;
    // The probe may create something to find out, but it has to be gone when the call returns.
    EXPECT_EQ(entryCount(tmp.path()), 0u);
    EXPECT_FALSE(Files::isWritableFolder(tmp.path() / "missing", &error));
    std::ofstream(tmp.path() / "plain") << "x";
    EXPECT_FALSE(Files::isWritableFolder(tmp.path() / "plain", &error));
    // Even the superuser cannot create files there.
    EXPECT_FALSE(Files::isWritableFolder("/proc/self", &error));
    EXPECT_NE(error.find("/proc/self"), std::string::npos) << error;
}

TEST(Files, CopyAsideKeepsEveryEarlierCopy) {
    TempDir tmp;
    // The stamp in the copy's name comes from the clock, so a fixed time makes the expected names
    // exact; single-digit fields are padded with zero. The clock is shared, hence useSystem() at
    // the end.
    engine::Clock::setFixed(engine::DateTime::ymd(2026, 3, 7, 16, 5, 9));
    const std::string file = (tmp.path() / "settings.dat").string();
    std::ofstream(file) << "first";
    std::string error;
    EXPECT_EQ(Files::copyAside(file, "damaged", false, &error), file + ".damaged-20260307-160509");
    // With false as the third argument a taken name is an error; with true, as below, a counter is
    // appended and both copies survive.
    EXPECT_EQ(Files::copyAside(file, "damaged", false, &error), std::nullopt);
    EXPECT_NE(error.find("exists already"), std::string::npos);
    std::ofstream(file) << "second";
    EXPECT_EQ(Files::copyAside(file, "damaged", true, &error), file + ".damaged-20260307-160509-1");
    EXPECT_EQ(readText(file + ".damaged-20260307-160509"), "first");
    EXPECT_EQ(readText(file + ".damaged-20260307-160509-1"), "second");
    EXPECT_EQ(Files::copyAside(file + ".missing", "damaged", true, &error), std::nullopt);
    engine::Clock::useSystem();
}

TEST(Files, RotateWhenFullKeepsOneOlderFile) {
    TempDir tmp;
    const fs::path file = tmp.path() / "bingo.log";
    EXPECT_FALSE(Files::rotateWhenFull(file, 10, 5)) << "no file yet";
    std::ofstream(file) << "12345678";
    // The third argument is the size about to be added: 8 + 2 = 10 still fits the limit of 10,
    // while 8 + 3 = 11 on the next line moves the file aside.
    EXPECT_FALSE(Files::rotateWhenFull(file, 10, 2)) << "exactly full still fits";
    EXPECT_TRUE(Files::rotateWhenFull(file, 10, 3));
    EXPECT_FALSE(Files::exists(file));
    EXPECT_EQ(readText(file.string() + ".1"), "12345678");
    std::ofstream(file) << "abcdefghijk";
    EXPECT_TRUE(Files::rotateWhenFull(file, 10, 1));
    EXPECT_EQ(readText(file.string() + ".1"), "abcdefghijk") << "the older file is replaced";
    // Rotation moves the file and creates no new one, so just the ".1" file is left.
    EXPECT_EQ(entryCount(tmp.path()), 1u);
}

TEST(Files, StaleTemporariesOfEndedRunsAreRemoved) {
    TempDir tmp;
    // No process can have an id above the system's limit.
    long pidMax = 4194304;
    // If the file cannot be opened, the extraction leaves pidMax untouched and the value above
    // serves as the limit.
    std::ifstream("/proc/sys/kernel/pid_max") >> pidMax;
    const std::string dead = std::to_string(pidMax + 1);
    const std::string alive = std::to_string(getpid());
    const std::string stale[] = {"settings.dat.tmp" + dead + "-0",
                                 "playerDatagamedata.assets.tmp" + dead + "-17"};
    // Names that come close to the pattern of base name, ".tmp", process id, "-" and number but
    // miss a part of it: no id, no number, letters for the number or no base name. The one full
    // match belongs to a process that is still running.
    const std::string kept[] = {
        "settings.dat",
        "playerDatagamedata.assets.tmp" + alive + "-3",  // a write going on now
        "notes.tmp",
        "notes.tmp" + dead,
        "notes.tmp" + dead + "-",
        "notes.tmp" + dead + "-x",
        ".tmp" + dead + "-1",
    };
    // The arrays have different lengths and thus different types; spans give them one type, so a
    // single loop can go over both.
    for (const auto& names :
         {std::span<const std::string>(stale), std::span<const std::string>(kept)})
        for (const std::string& name : names) std::ofstream(tmp.path() / name) << "x";
    // A planted link goes as a link; what it points at stays.
    const fs::path target = tmp.path() / "elsewhere";
    std::ofstream(target) << "keep";
    fs::create_symlink(target, tmp.path() / ("bingo.log.tmp" + dead + "-2"));
    fs::create_directory(tmp.path() / ("folder.tmp" + dead + "-4"));

    // Two stale files and the link make 3; the folder whose name fits the pattern is neither
    // counted nor removed.
    EXPECT_EQ(Files::removeStaleTemporaries(tmp.path()), 3u);
    for (const std::string& name : stale) EXPECT_FALSE(fs::exists(tmp.path() / name)) << name;
    for (const std::string& name : kept) EXPECT_TRUE(fs::exists(tmp.path() / name)) << name;
    EXPECT_EQ(readText(target), "keep");
    EXPECT_TRUE(fs::is_directory(tmp.path() / ("folder.tmp" + dead + "-4")));
    EXPECT_EQ(Files::removeStaleTemporaries(tmp.path() / "missing"), 0u);
}
