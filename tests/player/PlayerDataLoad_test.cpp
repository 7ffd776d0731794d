/*
 * Follows the save file through start-up, restore and saving. loadFromFile reads the file into a
 * separate image, brings values into range, makes it live, runs the steps an existing or new
 * player needs and then permits saving. A damaged file is first copied aside, and if that fails,
 * or the configuration is missing, saving stays off so that the file on disk survives.
 * loadFromBackup replaces the live state by the same reading rules, but only when the whole backup
 * parses.
 */
#include <climits>
#include <functional>

#include "PlayerTestSupport.h"
#include "SaveTestData.h"

#include "engine/base/Log.h"
#include "player/PlayerDataDetail.h"

using namespace save_test;
using engine::DateTime;

namespace {

// Reads the file on disk into a fresh image.
SaveImage readBack(const std::vector<uint8_t>& bytes) {
    SaveImage image;
    // The date list has to be at full length before parsing, as it is in the live state.
    image.player.mItemGetTime.assign(PlayerFixture::kCities * 6, 0);
    EXPECT_TRUE(PlayerData::parseSave(bytes, image));
    return image;
}

// A piece count far past the end of the data.
std::vector<uint8_t> goldenWith12Huge() {
    // The count reads as 0x3fffffff, over a billion pieces, while a single number follows. The
    // reader has to reject it as damage and not trust it as a size.
    return goldenWith(12, h("ffffff3f 01000000"));
}

}  // namespace

// Collects error messages during a test, so that a clean load can be told from one that reported
// damage.
class LoadTest : public PlayerFixture {
  protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        // The listener holds a pointer to this fixture, so TearDown must remove it before the
        // fixture is destroyed.
        logId_ = engine::Log::addListener([this](engine::LogLevel level, std::string_view msg) {
            if (level == engine::LogLevel::Error) errors_.emplace_back(msg);
        });
    }
    void TearDown() override {
        engine::Log::removeListener(logId_);
        PlayerFixture::TearDown();
    }

    int logId_ = 0;
    std::vector<std::string> errors_;
};

TEST_F(LoadTest, NothingIsSavedBeforeTheStartUpLoad) {
    PlayerData::addMoney(5, true);
    // Both ways of saving are tried, a grant that asks for it and a direct call. Writing now would
    // replace a real save with the empty state that exists before loading.
    PlayerData::saveToFile();
    EXPECT_FALSE(engine::Files::exists(savePath()));
}

TEST_F(LoadTest, FreshInstallStartsANewPlayerAndWritesTheFirstFile) {
    PlayerData::loadFromFile();
    EXPECT_EQ(PlayerData::Money(), 500);
    EXPECT_EQ(PlayerData::Chip(), 1000);
    EXPECT_EQ(PlayerData::Level(), 1);
    // A new player gets 5 of each power-up except 6, 7, 10 and 11.
    EXPECT_EQ(PlayerData::mItemNum, (std::array<int32_t, 12>{5, 5, 5, 5, 5, 5, 0, 0, 5, 5, 0, 0}));
    EXPECT_EQ(PlayerData::isOldPlayer, 1);
    EXPECT_TRUE(PlayerData::mIsGiftOver);
    EXPECT_NE(LevelManager::getLevel(0), nullptr);
    // Four cities with six pieces each. The lists must be at full length from the start, because
    // other code reads them by index.
    EXPECT_EQ(PlayerData::mCollect.size(), 24u);
    EXPECT_EQ(PlayerData::mOverFlowCollect.size(), 24u);
    EXPECT_EQ(PlayerData::mItemGetTime.size(), 24u);
    EXPECT_EQ(PlayerData::playNewModePassCount.size(), 5u);
    EXPECT_EQ(PlayerData::OnlineTIme, engine::TimeSpan::fromMinutes(5));
    // Two days before the fixed clock.
    EXPECT_EQ(PlayerData::mLastSpinBounsTime, DateTime::ymd(2026, 3, 9, 10, 0, 0));
    EXPECT_NE(PlayerData::taskList, (std::array<int32_t, 8>{}));
    EXPECT_EQ(PlayerData::mHeadFrame, "box_top01");
    EXPECT_EQ(engine::Settings::getInt("VideoCount"), 15);
    EXPECT_TRUE(PlayerData::mTeach);
    EXPECT_FALSE(PlayerData::mTeachLastStep);
    EXPECT_TRUE(PlayerData::mTeachGame4);
    EXPECT_FALSE(PlayerData::mTeachGame3);
    // The load itself wrote this file; the test has not asked for a save.
    const SaveImage onDisk = readBack(fileBytes());
    EXPECT_EQ(onDisk.player.mChip.get(), 1000);
    EXPECT_EQ(onDisk.player.UsePropTimesInIslandDic.size(), 10u);  // maps filled from the lists
}

TEST_F(LoadTest, ExistingPlayerStepsAfterTheRead) {
    // Each change below makes one start-up step due, so a single load shows that they all run and
    // do not disturb each other.
    PlayerState s = populatedState();
    s.mIsGiftOver = false;       // the old player's chip gift is still owed
    s.mGift = int64_t{1} << 31;  // offer 31 implies 33
    s.mDefenTime = 1.0;          // long expired
    s.mLastDay = 0;              // video allowance due
    s.m_month = 1;               // another month
    s.mCollectBuildItem.fill(false);
    s.UsePropTimesInIslandDic.clear();  // an older file: maps come from the lists
    s.isOldPlayer = 0;
    s.mTeachGame2 = false;
    // The city records and the album are left empty, so the records found after the load must have
    // been created by it.
    writeFile(PlayerData::encodeSave(SaveImage{s, {}, {}}));

    PlayerData::loadFromFile();
    EXPECT_TRUE(errors_.empty());
    // The stored 7890 chips plus the gift of 3000.
    EXPECT_EQ(PlayerData::Chip(), 7890 + 3000);
    EXPECT_TRUE(PlayerData::mIsGiftOver);
    EXPECT_TRUE(PlayerData::isBuyShopItem(33));
    EXPECT_EQ(PlayerData::mDefenTime, 0);
    EXPECT_EQ(PlayerData::mVideoCount, 15);
    EXPECT_EQ(PlayerData::freeChiptime, 0);
    EXPECT_EQ(PlayerData::m_month, 3);
    EXPECT_EQ(PlayerData::m_monthDailyCount, 0);
    // The player is at level 12 with the level-up flag set, so the window starts from 11.
    EXPECT_EQ(Global::m_preLv, 11);              // a level-up window is pending
    EXPECT_EQ(PlayerData::m_weekendCount, 0);    // a Wednesday resets the weekend gift
    EXPECT_EQ(PlayerData::mCityCount, kCities);  // level 12 has reached every city
    for (int c = 0; c < kCities; ++c) EXPECT_NE(LevelManager::getLevel(c), nullptr) << c;
    EXPECT_TRUE(PlayerData::mCollectBuildItem[3]);   // 3 pieces, 1 needed
    EXPECT_FALSE(PlayerData::mCollectBuildItem[2]);  // 2 pieces, 3 needed
    EXPECT_TRUE(PlayerData::mTeachLastStep);
    EXPECT_EQ(PlayerData::mHeadIcon, "head_7");

    // The save that paid the gift also recorded it, and classified the player.
    const SaveImage onDisk = readBack(fileBytes());
    // The chips and the flag must reach the disk in the same save. With the chips alone, the next
    // start would pay the gift again.
    EXPECT_TRUE(onDisk.player.mIsGiftOver);
    EXPECT_EQ(onDisk.player.mChip.get(), 7890 + 3000);
    EXPECT_EQ(onDisk.player.isOldPlayer, 2);
    EXPECT_EQ(onDisk.player.UsePropTimesInIslandDic.size(), 10u);
}

TEST_F(LoadTest, ExtremeLevelInAFileDoesNotWrap) {
    PlayerState s = populatedState();
    // Taking 1 from INT_MIN would wrap to a huge positive level. The level is raised to 1 first,
    // so the level before it is 0.
    s.mLevel = INT_MIN;  // m_isLevelUp is set: the level-up window wants the level before
    writeFile(PlayerData::encodeSave(SaveImage{s, {}, {}}));
    PlayerData::loadFromFile();
    EXPECT_EQ(PlayerData::mLevel, 1);
    EXPECT_EQ(Global::m_preLv, 0);
}

// Values out of their range in a file (damaged or edited) are brought into it as they are read;
// the rest of the file loads as it stands.
TEST_F(LoadTest, OutOfRangeValuesAreClampedWhenTheFileIsRead) {
    // edit damages a state before it is encoded, and check looks at the live state after the load.
    struct Case {
        const char* name;
        std::function<void(PlayerState&)> edit;
        std::function<void()> check;
    };
    const DateTime now = engine::Clock::now();
    const Case cases[] = {
        {"negative balances and stock",
         [](PlayerState& s) {
             s.mMoney.set(-500);
             s.mChip.set(INT_MIN);
             s.mTicket.set(-1);
             s.mItemNum[3] = -7;
             s.mTipTimes = -2;
         },
         [] {
             EXPECT_EQ(PlayerData::Money(), 0);
             EXPECT_EQ(PlayerData::Chip(), 0);
             EXPECT_EQ(PlayerData::Ticket(), 0);
             EXPECT_EQ(PlayerData::mItemNum[3], 0);
             EXPECT_EQ(PlayerData::mItemNum[4], 13) << "the others as stored";
             EXPECT_EQ(PlayerData::mTipTimes, 0);
         }},
        {"level 0", [](PlayerState& s) { s.mLevel = 0; }, [] { EXPECT_EQ(PlayerData::mLevel, 1); }},
        {"level 9999", [](PlayerState& s) { s.mLevel = 9999; },
         [] { EXPECT_EQ(PlayerData::mLevel, player_detail::kTopLevel); }},
        {"experience near the 32-bit limit", [](PlayerState& s) { s.mExp.set(INT_MAX - 10); },
         [] {
             // Experience is held just below what level 12 needs to advance, 12 * 50 - 1 = 599.
             EXPECT_EQ(PlayerData::Exp(), 12 * 50 - 1);
             // one more round takes level 12 to 13, not to thousands
             PlayerData::addExp(58, false);
             // 599 + 58 = 657, and the 600 for level 12 leave 57, far short of another level.
             EXPECT_EQ(PlayerData::mLevel, 13);
         }},
        {"negative experience", [](PlayerState& s) { s.mExp.set(-40); },
         [] { EXPECT_EQ(PlayerData::Exp(), 0); }},
        {"a sale date in year 9999",
         [](PlayerState& s) { s.mNewPlayerShopTime = DateTime::ymd(9999, 1, 1); },
         [now] { EXPECT_EQ(PlayerData::mNewPlayerShopTime, now); }},
        {"a sale date in the past",
         [](PlayerState& s) { s.mNewPlayerShopTime = DateTime::ymd(2026, 3, 1); },
         [] { EXPECT_EQ(PlayerData::mNewPlayerShopTime, DateTime::ymd(2026, 3, 1)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts from a fresh state, so one case's edit cannot reach the next.
        PlayerState s = populatedState();
        c.edit(s);
        writeFile(PlayerData::encodeSave(SaveImage{s, {}, {}}));
        PlayerData::loadFromFile();
        EXPECT_TRUE(errors_.empty());
        c.check();
        // Values out of range are corrected, not treated as damage: no error is logged and no copy
        // is set aside.
        EXPECT_TRUE(filesStartingWith("playerDatagamedata.assets.damaged-").empty());
    }
}

TEST_F(LoadTest, ABackupWithOutOfRangeValuesIsClampedToo) {
    PlayerState s = populatedState();
    s.mMoney.set(-1);
    s.mLevel = 0;
    // A restore takes its bytes from the caller and not from the file, so the same limits have to
    // be shown on this path as well.
    ASSERT_TRUE(PlayerData::loadFromBackup(PlayerData::encodeSave(SaveImage{s, {}, {}})));
    EXPECT_EQ(PlayerData::Money(), 0);
    EXPECT_EQ(PlayerData::mLevel, 1);
}

// Without the room table a sound file is left as it is: not read, not taken for damage.
TEST_F(LoadTest, WithoutTheRoomTableTheFileIsNeitherReadNorSetAside) {
    writeFile(PlayerData::encodeSave(SaveImage{populatedState(), {}, {}}));
    // Kept to compare byte by byte at the end, since the file must outlast both the load and an
    // attempt to save.
    const auto before = fileBytes();
    // The file is sound, but without the room table it cannot be interpreted. Treating that as
    // damage would set a good save aside and start the player over.
    GameData::mLevelData.clear();
    Global::mMaxLevel = 0;
    PlayerData::loadFromFile();
    EXPECT_TRUE(filesStartingWith("playerDatagamedata.assets.damaged-").empty());
    EXPECT_FALSE(PlayerData::isSaveEnabled());
    // Saving stayed off after the load, so this call must leave the file alone.
    PlayerData::saveToFile();
    EXPECT_EQ(fileBytes(), before);
}

TEST_F(LoadTest, LoadingTwiceDoesNotGrowTheAppendedLists) {
    PlayerData::loadFromFile();
    // Some lists are read by appending. If the second load added to the live list, this one would
    // come back as 1, 2, 1, 2.
    PlayerData::mReceivedInviteReward = {1, 2};
    PlayerData::saveToFile();
    PlayerData::loadFromFile();
    EXPECT_EQ(PlayerData::mOverFlowCollect.size(), 24u);
    EXPECT_EQ(PlayerData::mCollect.size(), 24u);
    EXPECT_EQ(PlayerData::playNewModePassCount.size(), 5u);
    EXPECT_EQ(PlayerData::mReceivedInviteReward, (std::vector<int32_t>{1, 2}));
    // One record for city 0: the second load replaces the records instead of adding to them.
    EXPECT_EQ(LevelManager::m_playerLevelData.size(), 1u);
}

TEST_F(LoadTest, ShortOldFileStillGetsFullLengthLists) {
    // The file stops early at a point where an older save could end, so it is valid and not
    // damaged. Lists that would have come later must still get their full length.
    writeFile(goldenBytesThrough(17));
    PlayerData::loadFromFile();
    EXPECT_TRUE(errors_.empty());
    EXPECT_EQ(PlayerData::Money(), 10);
    EXPECT_EQ(PlayerData::playNewModePassCount.size(), 5u);
    EXPECT_EQ(PlayerData::mOverFlowCollect.size(), 24u);
    EXPECT_EQ(PlayerData::m_canMakeBeerItem.size(), 5u);
}

TEST_F(LoadTest, DamagedFileIsKeptAsideBeforeStartingOver) {
    const auto damaged = goldenBytesThrough(22);  // ends inside a group
    writeFile(damaged);
    PlayerData::loadFromFile();

    const auto aside = filesStartingWith("playerDatagamedata.assets.damaged-");
    ASSERT_EQ(aside.size(), 1u);
    // The copy must match the damaged file byte for byte, so nothing is lost for a later attempt
    // to recover it.
    EXPECT_EQ(engine::Files::readAll(aside[0]).value(), damaged);
    ASSERT_EQ(errors_.size(), 1u);
    // The one error logged names the copy, so it can be found from the log.
    EXPECT_NE(errors_[0].find(aside[0].filename().string()), std::string::npos);
    EXPECT_EQ(PlayerData::Money(), 500);  // nothing of the damaged file was taken
    // Only after the copy exists may the new player's state take the place of the damaged file.
    EXPECT_EQ(readBack(fileBytes()).player.mMoney.get(), 500);
}

TEST_F(LoadTest, DamagedFileThatCannotBeKeptIsNeverOverwritten) {
    // The name carries the time from the fixed clock, which lets the test put an obstacle exactly
    // where the copy would go.
    const std::string asidePath = savePath() + ".damaged-20260311-100000";
    const std::vector<uint8_t> earlier = {1, 2, 3};
    struct Case {
        const char* what;
        std::function<void()> block;
    };
    // In both cases the copy cannot be made: a folder has the name, or an earlier copy does, which
    // must not be overwritten either.
    const Case cases[] = {
        {"a folder in the way", [&] { std::filesystem::create_directory(asidePath); }},
        {"a copy kept earlier",
         [&] { ASSERT_TRUE(engine::Files::writeAtomic(asidePath, std::span(earlier))); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Memory and the obstacle of the previous case are both cleared, so each case is a first
        // start with a damaged file.
        PlayerData::resetState();
        std::filesystem::remove_all(asidePath);
        const auto damaged = goldenWith12Huge();
        writeFile(damaged);
        c.block();
        PlayerData::loadFromFile();
        EXPECT_FALSE(PlayerData::isSaveEnabled());
        EXPECT_EQ(PlayerData::Money(), 500);  // playable as a new player for this run
        // A grant and a direct save both try to write; with saving off for this run, the damaged
        // file stays as it was.
        PlayerData::addMoney(5, true);
        PlayerData::saveToFile();
        EXPECT_EQ(fileBytes(), damaged);
    }
    // The last case left an earlier copy in place, and it still holds its own three bytes.
    EXPECT_EQ(engine::Files::readAll(asidePath).value_or(std::vector<uint8_t>{}), earlier);
}

TEST_F(LoadTest, SaveLeavesNoTemporaryFileAndWritesTheLiveState) {
    PlayerData::loadFromFile();
    PlayerData::addMoney(77, true);
    // The grant has already saved, so the file equals the live state encoded now.
    EXPECT_EQ(fileBytes(), PlayerData::encodeSave(PlayerData::liveImage()));
    EXPECT_EQ(filesStartingWith("playerDatagamedata.assets.tmp").size(), 0u);
    // One file in all, with neither a temporary nor a set-aside copy next to it.
    EXPECT_EQ(filesStartingWith("playerData").size(), 1u);
}

TEST_F(LoadTest, PlayTimeKeepsGrowingAfterWeeksOfPlay) {
    PlayerData::loadFromFile();
    PlayerData::mCreateTime = 30 * 86400.0;  // a month of play
    // 3600 frames of 1/60 second add one minute. Near 2.6 million seconds a float moves in steps
    // of 0.25, so each frame's share would be rounded away.
    for (int frame = 0; frame < 60 * 60; ++frame) PlayerData::mCreateTime += 1.0 / 60;
    PlayerData::saveToFile();
    // In single precision the sum would stay at the month; whole seconds are kept on disk.
    EXPECT_GE(readBack(fileBytes()).player.mCreateTime, 30 * 86400.0 + 59);
}

TEST_F(LoadTest, RestoreReplacesTheStateAndKeepsEveryListFull) {
    PlayerData::loadFromFile();
    // Fills the live state with data that the backup does not have, so anything wrongly kept from
    // it becomes visible below.
    PlayerData::commit(SaveImage{populatedState(), populatedLevels(), populatedAlbum()});
    // A backup of a level-12 player with short lists and one city record.
    const auto backup = goldenWith(4, h("0c000000"));
    ASSERT_TRUE(PlayerData::loadFromBackup(backup));
    EXPECT_EQ(PlayerData::Money(), 10);
    EXPECT_TRUE(PlayerData::mReceivedInviteReward.empty());  // nothing of the replaced state
    EXPECT_TRUE(PlayerData::m_activeTime.empty());
    EXPECT_EQ(PlayerData::newachievementListState.size(), 1u);
    EXPECT_EQ(PlayerData::mCollect.size(), 24u);
    EXPECT_EQ(PlayerData::mOverFlowCollect.size(), 24u);
    EXPECT_EQ(PlayerData::mItemGetTime.size(), 24u);
    // The slot exists but reads 0: the list was refilled, not left with the replaced player's
    // dates.
    EXPECT_EQ(PlayerData::mItemGetTime[1], 0);
    EXPECT_EQ(PlayerData::playNewModePassCount.size(), 5u);
    EXPECT_EQ(PlayerData::playCustomsPassCount[1], 0);
    EXPECT_EQ(PlayerData::m_canMakeBeerItem.size(), 5u);
    // The backup has one city record, but level 12 has reached every city, so the restore adds the
    // missing ones.
    EXPECT_EQ(LevelManager::m_playerLevelData.size(), static_cast<size_t>(kCities));
    EXPECT_EQ(LevelManager::getCollectLevel(1), 0);  // the replaced star level is gone
    EXPECT_EQ(PlayerData::mCityCount, kCities);
    EXPECT_TRUE(Collection::Instance().correspondingPageReward.empty());
    // Fields the backup does not reset keep their value where the file holds none.
    EXPECT_EQ(PlayerData::t_EarnCoinsInIslandDic.get(101),
              populatedState().t_EarnCoinsInIslandDic.get(101));
}

TEST_F(LoadTest, ShortBackupStillLeavesFullLists) {
    PlayerData::loadFromFile();
    // A restore must complete the lists itself, as the start-up load does, however early the
    // backup ends.
    ASSERT_TRUE(PlayerData::loadFromBackup(goldenBytesThrough(15)));
    EXPECT_EQ(PlayerData::playNewModePassCount.size(), 5u);
    EXPECT_EQ(PlayerData::mOverFlowCollect.size(), 24u);
    EXPECT_EQ(PlayerData::m_canMakeBeerItem.size(), 5u);
    EXPECT_NE(LevelManager::getLevel(0), nullptr);
}

TEST_F(LoadTest, DamagedBackupChangesNothing) {
    PlayerData::loadFromFile();
    PlayerData::commit(SaveImage{populatedState(), populatedLevels(), populatedAlbum()});
    PlayerData::saveToFile();
    // Both the live state and the file are remembered, because a failed restore may touch neither.
    const SaveImage before = PlayerData::liveImage();
    const auto fileBefore = fileBytes();
    // Three kinds of damage: data cut off inside a group, a piece count far past the end, and a
    // file that ends after an altered group 11.
    for (const auto& damaged : {goldenBytesThrough(22), goldenWith12Huge(),
                                goldenWith(11, cat({h("7f"), txt("head_0")}), 11)}) {
        // Parts of each backup are readable, so the whole of it has to parse before any live value
        // is replaced.
        EXPECT_FALSE(PlayerData::loadFromBackup(damaged));
        EXPECT_TRUE(PlayerData::liveImage() == before);
        EXPECT_EQ(fileBytes(), fileBefore);
    }
}

TEST_F(LoadTest, NoSaveForTheRunAfterAFailedConfiguration) {
    writeFile(goldenBytesThrough(145));
    const auto before = fileBytes();
    // The block is set before the load, which would otherwise turn saving on, and it must hold
    // against that.
    PlayerData::blockSavingForRun();
    PlayerData::loadFromFile();
    EXPECT_EQ(PlayerData::Money(), 10);  // the file still loads
    PlayerData::addMoney(5, true);
    PlayerData::saveToFile();
    EXPECT_EQ(fileBytes(), before);
}

TEST_F(LoadTest, LoadWithoutConfigurationNeverSaves) {
    GameData::clearAll();
    PlayerData::loadFromFile();
    EXPECT_FALSE(PlayerData::isSaveEnabled());
    // Without the configuration a new player's first file is not written either, in contrast to a
    // normal fresh install.
    EXPECT_FALSE(engine::Files::exists(savePath()));
}

// The weekend gift's state lasts one weekend, whether the next start falls on a weekday or
// only on the next weekend.
TEST_F(LoadTest, TheWeekendGiftLastsOneWeekendAcrossAWeekendOnlyPlayersVisits) {
    struct Visit {
        DateTime at;
        int32_t pointsFound;  // after the start-up with 300 points earned before it
    };
    // The first visit has no earlier one to compare with, so its expected points are not checked.
    const Visit firstSaturday{DateTime::ymd(2026, 3, 14, 9, 0, 0), 0};
    const std::vector<std::pair<const char*, std::vector<Visit>>> players = {
        {"back on Sunday: the same weekend",
         {firstSaturday, {DateTime::ymd(2026, 3, 15, 20, 0, 0), 300}}},
        {"back next Saturday: a new weekend",
         {firstSaturday, {DateTime::ymd(2026, 3, 21, 9, 0, 0), 0}}},
        {"back Sunday week: a new weekend",
         {firstSaturday, {DateTime::ymd(2026, 3, 22, 23, 0, 0), 0}}},
        {"back on Monday", {firstSaturday, {DateTime::ymd(2026, 3, 16, 0, 0, 0), 0}}},
        {"Saturday, Sunday, next Saturday",
         {firstSaturday,
          {DateTime::ymd(2026, 3, 15, 8, 0, 0), 300},
          {DateTime::ymd(2026, 3, 21, 8, 0, 0), 0}}},
    };
    for (const auto& [name, visits] : players) {
        SCOPED_TRACE(name);
        // Both the live state and the file are removed, so each player begins as a fresh install.
        PlayerData::resetState();
        std::filesystem::remove(savePath());
        for (size_t v = 0; v < visits.size(); ++v) {
            // The clock moves before the load, because the load compares the current time with the
            // end of the stored weekend. For a first visit on Saturday the 14th that end is Monday
            // the 16th at 00:00, so Sunday evening keeps the gift and Monday at midnight already
            // clears it.
            engine::Clock::setFixed(visits[v].at);
            PlayerData::loadFromFile();
            if (v > 0) {
                EXPECT_EQ(PlayerData::m_weekendItem, visits[v].pointsFound) << "visit " << v;
                // Only bits 0 to 4 belong to the gift. Bit 0, set at the previous visit, survives
                // exactly when the points do.
                EXPECT_EQ(PlayerData::m_weekReceiveState & 0x1F, visits[v].pointsFound ? 1 : 0)
                    << "visit " << v;
            }
            // Earns the same progress at every visit and saves it, so the next start finds 300
            // points and has to decide whether they still count.
            PlayerData::m_weekendItem = 300;
            PlayerData::m_weekReceiveState = 1;
            PlayerData::m_weekendCount = 2;
            PlayerData::saveToFile();
        }
    }
}

// A save from before the weekend was kept falls back to the day of the week.
TEST_F(LoadTest, AnOlderSaveKeepsItsWeekendGiftOnAWeekendStart) {
    PlayerState s = populatedState();
    s.m_weekendItem = 700;
    // minValue stands for a save that holds no end of the weekend. The gift is then kept because
    // the start falls on a weekend day.
    s.m_weekGiftEnd = DateTime::minValue();
    writeFile(PlayerData::encodeSave(SaveImage{s, {}, {}}));
    engine::Clock::setFixed(DateTime::ymd(2026, 3, 14, 9, 0, 0));  // a Saturday
    PlayerData::loadFromFile();
    EXPECT_EQ(PlayerData::m_weekendItem, 700);
    // The load also fills in the missing end, the Monday after this Saturday, so later starts can
    // compare dates.
    EXPECT_EQ(PlayerData::m_weekGiftEnd, DateTime::ymd(2026, 3, 16));
}
