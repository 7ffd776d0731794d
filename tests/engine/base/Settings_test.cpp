#include "engine/base/Settings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/TempDir.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"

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
        Log::removeListener(listener_);
        Settings::resetForTests();
    }

    void writeFile(std::string_view bytes) {
        ASSERT_TRUE(Files::writeAtomic(tmp_.path() / "settings.dat", bytes));
    }

    TempDir tmp_;
    int listener_ = 0;
    std::vector<std::string> warnings_;
};

}  // namespace

TEST_F(SettingsTest, RoundTripThroughTheFile) {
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

    Settings::resetForTests();
    EXPECT_FALSE(Settings::hasKey("coins"));
    Settings::load();
    EXPECT_TRUE(warnings_.empty());
    EXPECT_EQ(Settings::getInt("coins"), -42);
    EXPECT_EQ(Settings::getInt("max"), std::numeric_limits<int>::max());
    EXPECT_EQ(Settings::getFloat("volume"), 0.1f);
    EXPECT_EQ(Settings::getFloat("huge"), 3.4e38f);
    EXPECT_EQ(Settings::getString("name"), awkward);
    EXPECT_EQ(Settings::getString("key\twith\ntabs\\"), "v");
    EXPECT_EQ(Settings::getString(""), "empty key");
    EXPECT_TRUE(Settings::hasKey("blank"));
    EXPECT_EQ(Settings::getString("blank", "fallback"), "");
    EXPECT_EQ(Settings::keys().size(), 8u);
}

TEST_F(SettingsTest, ValuesKeepTheirKind) {
    Settings::setString("s", "12");
    Settings::setInt("i", 7);
    Settings::setFloat("f", 2.5f);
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
    EXPECT_TRUE(Settings::keys().empty());
    EXPECT_TRUE(warnings_.empty());
}

TEST_F(SettingsTest, MissingFileGivesDefaultsSilently) {
    Settings::setInt("stale", 1);
    Settings::load();
    EXPECT_TRUE(Settings::keys().empty());
    EXPECT_TRUE(warnings_.empty());
}

TEST_F(SettingsTest, DamagedFileGivesDefaultsAndOneWarning) {
    static const char kJunk[] = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe";
    struct Case {
        const char* what;
        std::string bytes;
    };
    const std::vector<Case> cases = {
        {"unknown kind", "i\tgood\t1\nx\tkey\t1\n"},
        {"bad int", "i\tcoins\t12abc\n"},
        {"int overflow", "i\tcoins\t99999999999\n"},
        {"bad float", "f\tvolume\t0.5.5\n"},
        {"empty number", "i\tcoins\t\n"},
        {"missing value field", "s\tname\n"},
        {"bad escape", "s\tname\t\\q\n"},
        {"cut escape", "s\tname\tab\\\n"},
        {"bad hex escape", "s\tname\t\\x4G\n"},
        {"cut last line", "i\ta\t1\ni\tb\t2"},
        {"raw control byte",
         "s\tname\tab\x01"
         "c\n"},
        {"long kind", "int\tcoins\t1\n"},
        {"binary junk", std::string(kJunk, sizeof kJunk - 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        warnings_.clear();
        writeFile(c.bytes);
        Settings::setInt("stale", 1);
        Settings::load();
        EXPECT_TRUE(Settings::keys().empty());
        EXPECT_EQ(warnings_.size(), 1u);
        EXPECT_EQ(Settings::getInt("good", -1), -1);
    }
}

TEST_F(SettingsTest, ReadsWhatTheFormatPromises) {
    writeFile("i\tcoins\t-5\nf\tvol\t1e3\ns\tname\ta\\tb\\x41\\\\\ns\tsame\tx\\ny\n");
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
    EXPECT_TRUE(std::isnan(Settings::getFloat("nan")));
}
