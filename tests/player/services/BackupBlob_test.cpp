#include "player/services/BackupBlob.h"

#include <gtest/gtest.h>

#include "engine/base/Settings.h"

namespace {

class BackupSettingsTest : public ::testing::Test {
  protected:
    void SetUp() override { engine::Settings::resetForTests(); }
    void TearDown() override { engine::Settings::resetForTests(); }
};

std::vector<uint8_t> bytes(std::initializer_list<int> values) {
    std::vector<uint8_t> out;
    for (int v : values) out.push_back(static_cast<uint8_t>(v));
    return out;
}

}  // namespace

TEST(BackupBlob, LayoutIsLengthThenSaveThenPrefixedText) {
    const auto blob = BackupBlob::encode(bytes({0xAA, 0x00, 0xBB}), "version,1.2");
    const auto expected = bytes({3,   0,   0,   0,   0,   0,   0,   0,   0xAA, 0x00, 0xBB, 11,
                                 'v', 'e', 'r', 's', 'i', 'o', 'n', ',', '1',  '.',  '2'});
    EXPECT_EQ(blob, expected);

    std::string error;
    const auto decoded = BackupBlob::decode(blob, &error);
    ASSERT_TRUE(decoded) << error;
    EXPECT_EQ(decoded->save, bytes({0xAA, 0x00, 0xBB}));
    EXPECT_EQ(decoded->settings, "version,1.2");

    // A settings text of 200 bytes takes a two-byte length.
    const std::string longText(200, 'x');
    const auto longBlob = BackupBlob::encode({}, longText);
    ASSERT_EQ(longBlob.size(), 8u + 2 + 200);
    EXPECT_EQ(longBlob[8], 0xC8);
    EXPECT_EQ(longBlob[9], 0x01);
    EXPECT_EQ(BackupBlob::decode(longBlob, &error)->settings, longText);
}

TEST(BackupBlob, LengthsThatDoNotFitAreRefused) {
    struct Case {
        const char* why;
        std::vector<uint8_t> blob;
    };
    const Case cases[] = {
        {"empty", {}},
        {"length cut off", bytes({1, 0, 0})},
        {"negative save length", bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0})},
        {"save longer than the blob", bytes({9, 0, 0, 0, 0, 0, 0, 0, 1, 2, 0})},
        {"huge save length", bytes({0, 0, 0, 0, 0, 0, 0, 0x7F, 1})},
        {"no settings text", bytes({1, 0, 0, 0, 0, 0, 0, 0, 7})},
        {"text longer than the rest", bytes({0, 0, 0, 0, 0, 0, 0, 0, 5, 'a', 'b'})},
        {"bytes after the text", bytes({0, 0, 0, 0, 0, 0, 0, 0, 1, 'a', 'z'})},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(BackupBlob::decode(c.blob, &error)) << c.why;
        EXPECT_FALSE(error.empty()) << c.why;
    }
}

TEST_F(BackupSettingsTest, TextListsTheVersionThenTheSettingsThatExist) {
    EXPECT_EQ(BackupBlob::settingsText(), "version,");
    engine::Settings::setString("version", "1.4.0");
    EXPECT_EQ(BackupBlob::settingsText(), "version,1.4.0");

    engine::Settings::setInt("VideoCount", 7);
    engine::Settings::setString("lastVideoTime", "3/10/2026 9:05:00 AM");
    engine::Settings::setInt("popVipToday", 1);
    engine::Settings::setInt("completeGameNum", 3);
    engine::Settings::setString("lastShopVideoTime", "3/9/2026 8:00:00 PM");
    engine::Settings::setInt("adsLimit", 9);  // not backed up
    EXPECT_EQ(BackupBlob::settingsText(),
              "version,1.4.0;popVipToday,1;lastVideoTime,3/10/2026 9:05:00 AM;"
              "lastShopVideoTime,3/9/2026 8:00:00 PM;completeGameNum,3;VideoCount,7");
}

TEST_F(BackupSettingsTest, RestoreSetsOnlyTheBackedUpSettings) {
    engine::Settings::setInt("adsLimit", 2);
    std::string error;
    const auto pairs = BackupBlob::parseSettingsText(
        "version,1.4.0;popVipToday,1;adsLimit,99;m_fbUserId,evil;completeGameNum,3;"
        "VideoCount,7;lastVideoTime,3/10/2026 9:05:00 AM;",
        &error);
    ASSERT_TRUE(pairs) << error;
    BackupBlob::storeSettings(*pairs);
    EXPECT_EQ(engine::Settings::getString("version"), "1.4.0");
    EXPECT_EQ(engine::Settings::getInt("popVipToday"), 1);
    EXPECT_EQ(engine::Settings::getInt("completeGameNum"), 3);
    EXPECT_EQ(engine::Settings::getInt("VideoCount"), 7);
    EXPECT_EQ(engine::Settings::getString("lastVideoTime"), "3/10/2026 9:05:00 AM");
    EXPECT_EQ(engine::Settings::getInt("adsLimit"), 2);
    EXPECT_FALSE(engine::Settings::hasKey("m_fbUserId"));
}

TEST_F(BackupSettingsTest, MalformedSettingsTextIsRefused) {
    for (const char* text : {"version,1;VideoCount,many", "version,1;popVipToday", "VideoCount,"}) {
        std::string error;
        EXPECT_FALSE(BackupBlob::parseSettingsText(text, &error)) << text;
    }
}
