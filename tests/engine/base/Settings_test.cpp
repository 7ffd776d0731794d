/*
 * Drives the settings store through its file: values are set, saved, forgotten and loaded again,
 * and bytes written by hand show how damage is handled. An entry is one line with a kind letter, a
 * key and a value, separated by tabs, with backslash escapes in strings. Settings, Files and Log
 * keep static state, so the fixture redirects the user folder, empties the store and collects
 * warnings for each test. A damaged file should yield one warning, the entries that still parse
 * and a copy set aside.
 */
#include "engine/base/Settings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "support/TempDir.h"

using engine::Files;
using engine::Log;
using engine::LogLevel;
using engine::Settings;

namespace {

class SettingsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Files::setUserDir(tmp_.path());
        Settings::resetForTests();
        listener_ = Log::addListener([this](LogLevel level, std::string_view message) {
            if (level == LogLevel::Warning) warnings_.emplace_back(message);
        });
    }
    void TearDown() override {
        // The listener captures this fixture, so it must be removed before the fixture dies, or a
        // later warning would be added to a destroyed vector.
        Log::removeListener(listener_);
        Settings::resetForTests();
    }

    static void writeFile(const std::filesystem::path& dir, std::string_view bytes) {
        ASSERT_TRUE(Files::writeAtomic(dir / "settings.dat", bytes));
    }
    // An absent file gives "<missing>", which keeps it apart from an empty file, read as "".
    static std::string readText(const std::filesystem::path& file) {
        auto bytes = Files::readAll(file);
        return bytes ? std::string(bytes->begin(), bytes->end()) : "<missing>";
    }

    TempDir tmp_;
    int listener_ = 0;
    std::vector<std::string> warnings_;
};

}  // namespace

TEST_F(SettingsTest, RoundTripThroughTheFile) {
    // Tabs and newlines separate fields and lines in the file, so they must be escaped. The
    // backslash followed by n must come back as two characters, not as a newline.
    const std::string awkward = "tab\there\nnew line \\n back\\slash \x01 ctrl, héllo";
    Settings::setInt("coins", -42);
    Settings::setInt("max", std::numeric_limits<int>::max());
    Settings::setFloat("volume", 0.1f);
    Settings::setFloat("huge", 3.4e38f);
    Settings::setString("name", awkward);
    Settings::setString("key\twith\ntabs\\", "v");
    Settings::setString("", "empty key");
    Settings::setString("blank", "");
    Settings::save();

    // Empties the store in memory but leaves the file, so everything checked after load() must
    // have come from disk.
    Settings::resetForTests();
    EXPECT_FALSE(Settings::hasKey("coins"));
    Settings::load();
    EXPECT_TRUE(warnings_.empty());
    EXPECT_EQ(Settings::getInt("coins"), -42);
    EXPECT_EQ(Settings::getInt("max"), std::numeric_limits<int>::max());
    // The comparison is exact, so the saved text needs enough digits to restore the same float; 9
    // significant digits always suffice.
    EXPECT_EQ(Settings::getFloat("volume"), 0.1f);
    EXPECT_EQ(Settings::getFloat("huge"), 3.4e38f);
    EXPECT_EQ(Settings::getString("name"), awkward);
    EXPECT_EQ(Settings::getString("key\twith\ntabs\\"), "v");
    EXPECT_EQ(Settings::getString(""), "empty key");
    EXPECT_TRUE(Settings::hasKey("blank"));
    // A stored empty string counts as present, so the fallback must not be used.
    EXPECT_EQ(Settings::getString("blank", "fallback"), "");
    EXPECT_EQ(Settings::keys().size(), 8u);
}

TEST_F(SettingsTest, ValuesKeepTheirKind) {
    Settings::setString("s", "12");
    Settings::setInt("i", 7);
    Settings::setFloat("f", 2.5f);
    // No conversion takes place between kinds: the string "12" is not parsed and the int 7 is not
    // widened, so the caller's default comes back.
    EXPECT_EQ(Settings::getInt("s", -1), -1);
    EXPECT_EQ(Settings::getFloat("i", -1), -1);
    EXPECT_EQ(Settings::getString("f", "x"), "x");
    EXPECT_EQ(Settings::getInt("missing", 5), 5);
    Settings::setInt("s", 3);  // a new kind replaces the old value
    EXPECT_EQ(Settings::getInt("s"), 3);
    EXPECT_EQ(Settings::getString("s", "gone"), "gone");
}

TEST_F(SettingsTest, DeleteKeyAndDeleteAllPersist) {
    Settings::setInt("a", 1);
    Settings::setInt("b", 2);
    Settings::deleteKey("a");
    Settings::deleteKey("never there");
    Settings::save();
    Settings::load();
    EXPECT_FALSE(Settings::hasKey("a"));
    EXPECT_EQ(Settings::getInt("b"), 2);
    Settings::deleteAll();
    Settings::save();
    Settings::load();
    // After deleteAll() the file holds no entries, and loading it counts as normal, not as damage.
    EXPECT_TRUE(Settings::keys().empty());
    EXPECT_TRUE(warnings_.empty());
}

TEST_F(SettingsTest, MissingFileGivesDefaultsSilently) {
    // load() replaces what is in memory, even when there is no file, so this unsaved value has to
    // vanish.
    Settings::setInt("stale", 1);
    Settings::load();
    EXPECT_TRUE(Settings::keys().empty());
    EXPECT_TRUE(warnings_.empty());
}

TEST_F(SettingsTest, DamagedFileKeepsEveryLineThatParsesAndACopy) {
    // The bytes contain zeros, so the table builds its string with an explicit length; sizeof
    // minus 1 leaves out the terminator.
    static const char kJunk[] = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe";
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<std::string> kept;
    };
    // Each damaged line sits between two good ones that must survive it.
    auto between = [](std::string bad) { return "i\tbefore\t1\n" + bad + "s\tafter\tyes\n"; };
    // keys() returns sorted names, so "after" comes first although "before" stands first in the
    // file.
    const std::vector<std::string> both = {"after", "before"};
    // A number must parse as a whole, so 12abc is dropped, not read as 12. A last line without its
    // newline is damage too: "b" is kept because its line still parses, while "na" has no value
    // field and is lost.
    const std::vector<Case> cases = {
        {"unknown kind", between("x\tkey\t1\n"), both},
        {"bad int", between("i\tcoins\t12abc\n"), both},
        {"int overflow", between("i\tcoins\t99999999999\n"), both},
        {"bad float", between("f\tvolume\t0.5.5\n"), both},
        {"empty number", between("i\tcoins\t\n"), both},
        {"missing value field", between("s\tname\n"), both},
        {"bad escape", between("s\tname\t\\q\n"), both},
        {"cut escape", between("s\tname\tab\\\n"), both},
        {"bad hex escape", between("s\tname\t\\x4G\n"), both},
        {"raw control byte",
         between("s\tname\tab\x01"
                 "c\n"),
         both},
        {"long kind", between("int\tcoins\t1\n"), both},
        {"empty line", between("\n"), both},
        {"cut last line", "i\ta\t1\ni\tb\t2", {"a", "b"}},
        {"cut inside the last line", "i\ta\t1\ns\tna", {"a"}},
        {"binary junk", std::string(kJunk, sizeof kJunk - 1), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case has its own folder, so copies set aside by earlier cases are not counted.
        TempDir dir;
        Files::setUserDir(dir.path());
        warnings_.clear();
        writeFile(dir.path(), c.bytes);
        Settings::setInt("stale", 1);
        Settings::load();
        EXPECT_EQ(Settings::keys(), c.kept);
        // One warning per load, not per bad line: the binary junk has several bad lines and still
        // gives one.
        EXPECT_EQ(warnings_.size(), 1u);

        std::vector<std::filesystem::path> copies;
        for (const auto& e : std::filesystem::directory_iterator(dir.path()))
            if (e.path().filename().string().starts_with("settings.dat.damaged-"))
                copies.push_back(e.path());
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(readText(copies[0]), c.bytes);
        // The quit save writes what was read; the copy keeps the damaged original.
        Settings::save();
        Settings::load();
        EXPECT_EQ(Settings::keys(), c.kept);
        EXPECT_EQ(readText(copies[0]), c.bytes);
        // The count stays at one because the file written by save() parses in full on the second
        // load.
        EXPECT_EQ(warnings_.size(), 1u);
    }
    // The folder of the last case is gone by now, so the user folder must point at a living one
    // again.
    Files::setUserDir(tmp_.path());
}

TEST_F(SettingsTest, ProgressSurvivesWindowsLineEnds) {
    // The carriage return has to be cut off before parsing; otherwise "41\r" would fail as a
    // number and "p1\r" would hold a control byte.
    writeFile(tmp_.path(), "i\tcompleteGameNum\t41\r\ns\taccount\tp1\r\n");
    Settings::load();
    EXPECT_EQ(Settings::getInt("completeGameNum"), 41);
    EXPECT_EQ(Settings::getString("account"), "p1");
    EXPECT_TRUE(warnings_.empty()) << "nothing was lost, so nothing is kept aside";
}

TEST_F(SettingsTest, ADamagedFileThatCannotBeKeptAsideIsNeverOverwritten) {
    // The copy's name is built from the load time, so a fixed clock lets the test occupy that very
    // name beforehand.
    engine::Clock::setFixed(engine::DateTime::ymd(2026, 3, 7, 16, 5, 9));
    const std::string damaged = "i\tcompleteGameNum\t41\nbroken\n";
    writeFile(tmp_.path(), damaged);
    // An earlier copy of this very second holds the name, and copies are never replaced.
    ASSERT_TRUE(Files::writeAtomic(tmp_.path() / "settings.dat.damaged-20260307-160509", "old"));
    Settings::load();
    engine::Clock::useSystem();
    EXPECT_EQ(Settings::getInt("completeGameNum"), 41);
    Settings::setInt("completeGameNum", 0);
    // This save must write nothing: the file on disk is the only place that still holds the broken
    // line.
    Settings::save();
    EXPECT_EQ(readText(tmp_.path() / "settings.dat"), damaged);
    EXPECT_EQ(readText(tmp_.path() / "settings.dat.damaged-20260307-160509"), "old");

    Settings::resetForTests();  // a fresh run saves again
    Settings::save();
    // The reset left no entries, so the save produces an empty file in place of the damaged one.
    EXPECT_EQ(readText(tmp_.path() / "settings.dat"), "");
}

TEST_F(SettingsTest, ReadsWhatTheFormatPromises) {
    // Written by hand, so the reader is checked without help from save(). In the file the name
    // reads a\tb\x41\\, which decodes to a, tab, b, A and one backslash.
    writeFile(tmp_.path(), "i\tcoins\t-5\nf\tvol\t1e3\ns\tname\ta\\tb\\x41\\\\\ns\tsame\tx\\ny\n");
    Settings::load();
    EXPECT_TRUE(warnings_.empty());
    EXPECT_EQ(Settings::getInt("coins"), -5);
    EXPECT_EQ(Settings::getFloat("vol"), 1000.0f);
    EXPECT_EQ(Settings::getString("name"), "a\tbA\\");
    EXPECT_EQ(Settings::getString("same"), "x\ny");
}

TEST_F(SettingsTest, NonFiniteFloatsRoundTrip) {
    Settings::setFloat("inf", std::numeric_limits<float>::infinity());
    Settings::setFloat("nan", std::numeric_limits<float>::quiet_NaN());
    Settings::save();
    Settings::load();
    EXPECT_TRUE(warnings_.empty());
    EXPECT_EQ(Settings::getFloat("inf"), std::numeric_limits<float>::infinity());
    // NaN is unequal to itself, so an equality check could never pass here.
    EXPECT_TRUE(std::isnan(Settings::getFloat("nan")));
}
