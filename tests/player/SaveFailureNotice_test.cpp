/*
 * Runs the player's saves against a disk that can be made full at will, and checks the file left
 * behind as well as the toasts shown. The write-fault callback reads a flag of the fixture, a
 * recording host collects the toasts, and the coins are parsed back from the file rather than
 * taken from memory. A separate plain test covers the wording of the failure text.
 */
#include "player/SaveFailureNotice.h"

#include <cerrno>
#include <cstring>
#include <memory>

#include "PlayerTestSupport.h"
#include "engine/host/Host.h"
#include "engine/host/RecordingHost.h"
#include "support/LogCapture.h"

namespace {

// The player's saves on a disk that fills up and frees again.
class SaveOnAFullDiskTest : public PlayerFixture {
  protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        engine::Host::setNative(native);
        // The callback looks at full on each call, so a test switches the disk by setting the
        // flag. It captures this, so it has to be removed before the fixture goes away.
        engine::Files::setWriteFault(
            [this](const std::filesystem::path&) { return full ? ENOSPC : 0; });
        PlayerData::setSaveEnabled(true);
    }
    void TearDown() override {
        engine::Files::setWriteFault(nullptr);
        engine::Host::useDesktop();
        PlayerFixture::TearDown();
    }

    static int coinsOnDisk() {
        SaveImage read;
        read.player.mItemGetTime.assign(kCities * 6, 0);
        const auto bytes = engine::Files::readAll(PlayerData::savePath());
        // A missing or damaged file gives -1, which no balance expected in these tests equals.
        if (!bytes || !PlayerData::parseSave(*bytes, read)) return -1;
        return read.player.mMoney.get();
    }

    std::shared_ptr<engine::RecordingNativeHost> native =
        std::make_shared<engine::RecordingNativeHost>();
    bool full = false;
};

}  // namespace

TEST_F(SaveOnAFullDiskTest, TheLastSaveStaysAndTheNextOneThatFitsCarriesEverything) {
    PlayerData::setMoney(100);
    PlayerData::saveToFile();
    ASSERT_EQ(coinsOnDisk(), 100);

    full = true;
    testsupport::LogCapture log(engine::LogLevel::Error);
    PlayerData::addMoney(50, true);
    PlayerData::addMoney(25, true);
    EXPECT_EQ(coinsOnDisk(), 100) << "a failed save leaves the last one whole";
    EXPECT_TRUE(log.contains(std::strerror(ENOSPC))) << log.joined();
    EXPECT_EQ(
        native->calls,
        (std::vector<std::string>{"toast:" + SaveFailureNotice::failedText(std::strerror(ENOSPC))}))
        << "told once, not at every save";

    full = false;
    native->calls.clear();
    PlayerData::addMoney(1, true);
    // 100 was on disk, 50 and 25 were held only in memory, and this save adds 1: 176.
    EXPECT_EQ(coinsOnDisk(), 176) << "nothing earned meanwhile is lost";
    EXPECT_EQ(
        native->calls,
        (std::vector<std::string>{"toast:" + std::string(SaveFailureNotice::kSavedAgainText)}));
    native->calls.clear();
    PlayerData::saveToFile();
    EXPECT_TRUE(native->calls.empty()) << "a save that works says nothing";
}

TEST(SaveFailureNoticeText, NamesTheSystemsReasonWhenThereIsOne) {
    EXPECT_EQ(SaveFailureNotice::failedText("write /u/save.tmp1-0: No space left on device"),
              "Your progress could not be saved (No space left on device). Make room on the "
              "disk: the game saves again by itself.");
    EXPECT_EQ(SaveFailureNotice::failedText(""),
              "Your progress could not be saved. Make room on the disk: the game saves again by "
              "itself.");
}
