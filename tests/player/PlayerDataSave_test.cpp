#include <functional>

#include "PlayerTestSupport.h"
#include "SaveTestData.h"

using namespace save_test;
using engine::DateTime;

namespace {

// The image a start-up read begins from: static defaults, one completion slot per city item.
SaveImage freshImage() {
    SaveImage image;
    image.player.mItemGetTime.assign(PlayerFixture::kCities * 6, 0);
    return image;
}

}  // namespace

class SaveFileTest : public PlayerFixture {};

TEST_F(SaveFileTest, FullyPopulatedStateReadsBackUnchanged) {
    const SaveImage source{populatedState(), populatedLevels(), populatedAlbum()};
    const std::vector<uint8_t> bytes = PlayerData::encodeSave(source);

    SaveImage read = freshImage();
    std::string error;
    ASSERT_TRUE(PlayerData::parseSave(bytes, read, &error)) << error;
    EXPECT_TRUE(read.player == source.player);
    EXPECT_TRUE(read.levels == source.levels);
    EXPECT_TRUE(read.album == source.album);
    EXPECT_EQ(PlayerData::encodeSave(read), bytes);
}

TEST_F(SaveFileTest, AnEmptyImageHasRoomForEveryCityItem) {
    SaveImage read;  // as a caller that only checks a downloaded file would make it
    ASSERT_TRUE(PlayerData::parseSave(PlayerData::encodeSave({populatedState(), {}, {}}), read));
    EXPECT_EQ(read.player.mItemGetTime, populatedState().mItemGetTime);
}

TEST_F(SaveFileTest, SmallStateHasTheGoldenLayout) {
    const std::vector<uint8_t> bytes = PlayerData::encodeSave(goldenImage());
    const std::vector<uint8_t> golden = goldenBytesThrough(148);
    ASSERT_EQ(bytes.size(), golden.size());
    // Name the first row that differs, so a drift is easy to find.
    size_t offset = 0;
    for (const Row& row : goldenRows()) {
        const std::vector<uint8_t> part(
            bytes.begin() + static_cast<std::ptrdiff_t>(offset),
            bytes.begin() + static_cast<std::ptrdiff_t>(offset + row.bytes.size()));
        ASSERT_EQ(part, row.bytes) << "row " << row.row << " at offset " << offset;
        offset += row.bytes.size();
    }
}

TEST_F(SaveFileTest, GoldenFileReadsBackIntoTheSameState) {
    SaveImage read = freshImage();
    ASSERT_TRUE(PlayerData::parseSave(goldenBytesThrough(145), read));
    SaveImage expected = goldenImage();
    PlayerState& e = expected.player;
    e.mCreateTime = 61;  // whole seconds in the file
    e.mLastRecoveTime = 100;
    e.mCollect.resize(kCities * 6, 0);           // padded to the collect table
    e.mItemGetTime.resize(kCities * 6, 0);       // stored by position
    e.playNewModePassCount.resize(kCities + 1);  // one map per room row
    EXPECT_TRUE(read.player == e);
    EXPECT_TRUE(read.levels == expected.levels);
    EXPECT_TRUE(read.album == expected.album);
}

// A file that ends after an optional group loads what it holds; everything else keeps the
// value it had before the read, and the steps tied to later groups run or not as the format says.
TEST_F(SaveFileTest, FileEndingAfterEachOptionalGroup) {
    struct Cut {
        int last;
        std::function<void(const SaveImage&)> check;
    };
    const std::vector<Cut> cuts = {
        {15,
         [](const SaveImage& r) {
             EXPECT_EQ(r.player.mMoney.get(), 10);
             EXPECT_EQ(r.player.mCollect.size(), 24u);  // the head pads its own list
             EXPECT_TRUE(r.player.mTeach);
             EXPECT_EQ(r.player.taskList, (std::array<int32_t, 8>{}));  // no task draw
             EXPECT_TRUE(r.player.newachievementListState.empty());     // no migration
             EXPECT_TRUE(r.player.playNewModePassCount.empty());        // no padding
             EXPECT_EQ(r.player.mTodayGiftId, 7);
         }},
        {17,
         [](const SaveImage& r) {
             EXPECT_EQ(r.player.mLastRecoveTime, 100);
             EXPECT_TRUE(r.player.mTeach);
             EXPECT_EQ(r.player.taskList, (std::array<int32_t, 8>{}));
             EXPECT_TRUE(r.player.newachievementListState.empty());
             EXPECT_EQ(r.player.mTodayGiftId, 7);
         }},
        {18,
         [](const SaveImage& r) {
             EXPECT_FALSE(r.player.mTeach);
             EXPECT_TRUE(r.player.mTeachGame2);                         // row 19 absent
             EXPECT_NE(r.player.taskList, (std::array<int32_t, 8>{}));  // drawn afresh
             EXPECT_EQ(r.player.newachievementListState.size(), 24u);   // rows 16 to 39
             EXPECT_EQ(r.player.playNewModePassCount.size(), 5u);
             EXPECT_EQ(r.player.mTodayGiftId, -1);
             EXPECT_FALSE(r.player.mIsShopDailyFreeGiftGet);
         }},
        {49,
         [](const SaveImage& r) {
             EXPECT_EQ(r.player.mTipTimes, 24);
             EXPECT_NE(r.player.taskList, (std::array<int32_t, 8>{}));
         }},
        {51,
         [](const SaveImage& r) {
             EXPECT_EQ(r.player.taskList, (std::array<int32_t, 8>{0, 1, 2, 3, 4, 0, 0, 0}));
             EXPECT_EQ(r.player.t_EarnCoins, 256);
             EXPECT_EQ(r.player.newachievementListState.size(), 24u);
         }},
        {63,
         [](const SaveImage& r) {
             ASSERT_EQ(r.player.newachievementListState.size(), 1u);
             EXPECT_EQ(r.player.newachievementListState.get(1016), 2);
         }},
        {76,
         [](const SaveImage& r) {
             ASSERT_EQ(r.player.playNewModePassCount.size(), 5u);
             EXPECT_TRUE(r.player.playNewModePassCount[0].empty());
         }},
        {77,
         [](const SaveImage& r) {
             ASSERT_EQ(r.player.playNewModePassCount.size(), 5u);
             EXPECT_EQ(r.player.playNewModePassCount[0].get(GameMode_treasure2), 4);
         }},
        {84,
         [](const SaveImage& r) {
             EXPECT_TRUE(r.player.UsePropTimesInIslandDic.empty());
             EXPECT_TRUE(r.levels.empty());
         }},
        {85,
         [](const SaveImage& r) {
             EXPECT_EQ(r.player.UsePropTimesInIslandDic.get(0), 1);
             EXPECT_TRUE(r.levels.empty());
         }},
        {86, [](const SaveImage& r) { EXPECT_TRUE(r.levels.contains(0)); }},
        {94,
         [](const SaveImage& r) {
             EXPECT_EQ(r.player.mOverFlowCollect.size(), 2u);
             EXPECT_EQ(r.album.version, 9);  // the album block is absent
         }},
        {95, [](const SaveImage& r) { EXPECT_EQ(r.album.version, 1); }},
        {143,
         [](const SaveImage& r) {
             EXPECT_EQ(r.player.mTodayGiftId, -1);
             EXPECT_FALSE(r.player.mIsShopDailyFreeGiftGet);
             EXPECT_EQ(r.player.exitActivityPageAdsCount, 5);
         }},
    };
    for (const Cut& cut : cuts) {
        SCOPED_TRACE("file ends after row " + std::to_string(cut.last));
        SaveImage read = freshImage();
        read.player.mTodayGiftId = 7;
        read.player.mIsShopDailyFreeGiftGet = true;
        read.album.version = 9;
        std::string error;
        ASSERT_TRUE(PlayerData::parseSave(goldenBytesThrough(cut.last), read, &error)) << error;
        cut.check(read);
    }
}

TEST_F(SaveFileTest, DamagedDataIsRejected) {
    struct Damage {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    const std::vector<uint8_t> full = goldenBytesThrough(145);
    const std::vector<Damage> cases = {
        {"empty file", {}},
        {"short head", std::vector<uint8_t>(full.begin(), full.begin() + 10)},
        {"huge power-up count", goldenWith(5, h("ffffff7f"))},
        {"power-up count beyond the 12 entries", goldenWith(5, cat({h("0d000000"), zeros(52)}))},
        {"negative piece count", goldenWith(12, h("ffffffff"))},
        {"piece count past the end", goldenWith(12, h("e8030000 01000000"))},
        {"text length past the end", goldenWith(11, cat({h("7f"), txt("head_0")}), 11)},
        {"bad text length", goldenWith(11, h("ffffffffff0f"))},
        {"completion days beyond the city items", goldenWith(16, cat({h("19000000"), zeros(100)}))},
        {"buildings beyond 96", goldenWith(53, cat({h("c8000000"), zeros(200)}))},
        {"three wheel slots",
         goldenWith(113, cat({h("03000000"), txt("1/1/2026"), txt("1/1/2026"), txt("1/1/2026")}))},
        {"bad date text", goldenWith(22, txt("yesterday"))},
        {"file cut inside a group", goldenBytesThrough(22)},
        {"file cut inside the task block",
         [&] {
             auto b = goldenBytesThrough(50);
             b.insert(b.end(), 100, 0);
             return b;
         }()},
        {"negative counter-map count", goldenWith(85, h("ffffffff"))},
        {"huge city record count", goldenWith(86, h("ffffff0f"))},
        {"album cut inside", goldenWith(95, h("01000000 00000000"), 95)},
        {"huge album page count", goldenWith(95, cat({h("01000000"), zeros(16), h("ffffff7f")}))},
    };
    for (const Damage& d : cases) {
        SCOPED_TRACE(d.what);
        SaveImage read = freshImage();
        std::string error;
        EXPECT_FALSE(PlayerData::parseSave(d.bytes, read, &error));
        EXPECT_FALSE(error.empty());
    }
}

TEST_F(SaveFileTest, PerEntryCheckedListsMayEndEarly) {
    // A file may stop inside a list whose every entry is checked (here the overflow pieces).
    auto bytes = goldenBytesThrough(93);
    const auto list = h("05000000 01000000 02000000");
    bytes.insert(bytes.end(), list.begin(), list.end());
    SaveImage read = freshImage();
    ASSERT_TRUE(PlayerData::parseSave(bytes, read));
    EXPECT_EQ(read.player.mOverFlowCollect, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(read.album.version, 1);
}

// A file of an older version holds the per-city totals in the lists; maps that already hold
// some keys (the counters of this run) must not keep their values over the lists' totals.
TEST_F(SaveFileTest, TheFirstSaveSetsEveryCityKeyFromItsList) {
    SaveImage image = goldenImage();
    PlayerState& s = image.player;
    s.UsePropTimesInIslandDic.clear();
    for (size_t city = 0; city < s.t_DaubBingosInIslandList.size(); ++city)
        s.t_DaubBingosInIslandList[city] = 100 + static_cast<int32_t>(city);
    s.t_DaubBingosInIslandDic.clear();
    s.t_DaubBingosInIslandDic.set(3, 1);
    s.t_DaubBingosInIslandDic.set(42, 5);  // a city the lists do not reach stays

    SaveImage read = freshImage();
    ASSERT_TRUE(PlayerData::parseSave(PlayerData::encodeSave(image), read));
    const CityCounterMap& totals = read.player.t_DaubBingosInIslandDic;
    for (int32_t city = 0; city < 10; ++city) EXPECT_EQ(totals.get(city, -1), 100 + city) << city;
    EXPECT_EQ(totals.get(42, -1), 5);
    EXPECT_EQ(read.player.UsePropTimesInIslandDic.size(), 10u);
}

// Dates that other writers of the "en-US" form produce read back; the file keeps its own form.
TEST_F(SaveFileTest, DatesWithOneDigitMinutesOrANarrowSpaceReadBack) {
    for (const char* date : {"3/7/2024 4:5:09 PM", "3/7/2024 4:05:09\u202FPM"}) {
        SCOPED_TRACE(date);
        SaveImage read = freshImage();
        std::string error;
        ASSERT_TRUE(PlayerData::parseSave(goldenWith(22, txt(date)), read, &error)) << error;
        EXPECT_EQ(read.player.mLastSignInTime, DateTime::ymd(2024, 3, 7, 16, 5, 9));
        const auto bytes = PlayerData::encodeSave(read);
        const auto written = txt("3/7/2024 4:05:09 PM");
        EXPECT_NE(std::search(bytes.begin(), bytes.end(), written.begin(), written.end()),
                  bytes.end());
    }
}

TEST_F(SaveFileTest, InvariantShopDateReadsBackAndModesAreSingleBytes) {
    SaveImage image = goldenImage();
    image.player.mNewPlayerShopTime = DateTime::ymd(2024, 3, 7, 16, 5, 9);
    const auto bytes = PlayerData::encodeSave(image);
    const auto invariant = txt("03/07/2024 16:05:09");
    EXPECT_NE(std::search(bytes.begin(), bytes.end(), invariant.begin(), invariant.end()),
              bytes.end());
    SaveImage read = freshImage();
    ASSERT_TRUE(PlayerData::parseSave(bytes, read));
    EXPECT_EQ(read.player.mNewPlayerShopTime, DateTime::ymd(2024, 3, 7, 16, 5, 9));
}

// An older file lacks the achievement map and still has a hint timer: the achievement states
// move from their positions to the ids of task rows 16 on (rows the table lacks are skipped), and
// the timer turns into 24 hint uses.
TEST_F(SaveFileTest, OlderFileMigrations) {
    PlayerState old;
    for (size_t p = 0; p < old.achievementListState.size(); ++p)
        old.achievementListState[p] = static_cast<int32_t>(p % 3);
    engine::BinaryWriter taskBlock;
    PlayerData::SaveTaskAndAchievementData(taskBlock, old);
    std::vector<uint8_t> bytes;
    for (const Row& row : goldenRows()) {
        if (row.row > 62) break;
        const std::vector<uint8_t>& part = row.row == 13   ? h("0000000000000040")  // 2.0
                                           : row.row == 51 ? taskBlock.bytes()
                                                           : row.bytes;
        bytes.insert(bytes.end(), part.begin(), part.end());
    }
    SaveImage read = freshImage();
    ASSERT_TRUE(PlayerData::parseSave(bytes, read));
    const auto& states = read.player.newachievementListState;
    ASSERT_EQ(states.size(), static_cast<size_t>(kTaskRows - 16));
    for (int p = 0; p < kTaskRows - 16; ++p)
        EXPECT_EQ(states.get(kAchievementIdBase + 16 + p, -1), p % 3) << p;
    EXPECT_EQ(read.player.mTipTime, -1.0);
    EXPECT_EQ(read.player.mTipTimes, 24);
}

// Saves asked for inside a held step reach the file once, when the outermost hold ends.
TEST_F(SaveFileTest, ASaveHeldTogetherReachesTheFileWholeWhenTheStepEnds) {
    PlayerData::setSaveEnabled(true);
    const auto coinsOnDisk = [] {
        SaveImage read = freshImage();
        const auto bytes = engine::Files::readAll(PlayerData::savePath());
        if (!bytes || !PlayerData::parseSave(*bytes, read)) return -1;
        return read.player.mMoney.get();
    };
    PlayerData::setMoney(100);
    PlayerData::saveToFile();
    {
        PlayerData::SaveTogether outer;
        PlayerData::addMoney(50, true);
        {
            PlayerData::SaveTogether inner;
            PlayerData::addMoney(25, true);
        }
        EXPECT_EQ(coinsOnDisk(), 100) << "an inner hold writes nothing";
    }
    EXPECT_EQ(coinsOnDisk(), 175);
}

TEST_F(SaveFileTest, OfferBitsFromSixtyFourOnKeepTheirOwnPlace) {
    SaveImage source = goldenImage();
    PlayerData::resetState();
    for (int id : {63, 64, 70}) PlayerData::setBuyShopItem(id);
    source.player.mGift = PlayerData::mGift;
    source.player.mGiftHigh = PlayerData::mGiftHigh;
    SaveImage read = freshImage();
    ASSERT_TRUE(PlayerData::parseSave(PlayerData::encodeSave(source), read));
    PlayerData::mGift = read.player.mGift;
    PlayerData::mGiftHigh = read.player.mGiftHigh;
    for (int id : {63, 64, 70}) EXPECT_TRUE(PlayerData::isBuyShopItem(id)) << id;
    // 64 and 70 no longer stand for bits 0 and 6, nor does 63 for anything above it.
    for (int id : {0, 6, 127, 128, 134}) EXPECT_FALSE(PlayerData::isBuyShopItem(id)) << id;
    EXPECT_EQ(static_cast<uint64_t>(read.player.mGift), uint64_t{1} << 63);

    // A file from before the group: no offer from 64 on is taken.
    SaveImage older = freshImage();
    ASSERT_TRUE(PlayerData::parseSave(goldenBytesThrough(145), older));
    EXPECT_EQ(older.player.mGiftHigh, (std::array<uint64_t, 2>{}));

    // A later file with more words than this build keeps: the known words are read.
    const std::vector<uint8_t> longer =
        cat({goldenBytesThrough(145), h("03000000"), h("0100000000000000"), h("0200000000000000"),
             h("0400000000000000")});
    SaveImage later = freshImage();
    ASSERT_TRUE(PlayerData::parseSave(longer, later));
    EXPECT_EQ(later.player.mGiftHigh, (std::array<uint64_t, 2>{1, 2}));
    PlayerData::resetState();
}
