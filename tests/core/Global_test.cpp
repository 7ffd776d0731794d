/*
 * Checks Global's helpers one group at a time: fixed texts, duration formatting, week dates, shop
 * reward maps, table lookups, weighted draws and the support mail link. Many of them read
 * process-wide state, namely the clock, the random seed, the GameData tables, the settings and
 * Global's own static fields. Tests therefore set that state first, call the helper, and put back
 * what later tests depend on. Several helpers change their argument or a cache in place, so the
 * checks look at the state left behind as well as at the returned value.
 */
#include "core/Global.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/GameData.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/base/Settings.h"
#include "engine/host/Host.h"
#include "engine/host/RecordingHost.h"

using engine::Clock;
using engine::DateTime;
using engine::TimeSpan;

namespace {

// The texts are pinned letter by letter, lower case for the purchase keys and upper case for the
// animation and flush keys, so evening out the case of one of them fails here.
TEST(GlobalKeysTest, BusKeysHoldTheirTexts) {
    EXPECT_EQ(Global::BUY_SUCCESS, "buy_success");
    EXPECT_EQ(Global::BUY_SUCCESS_NEW, "buy_success_new");
    EXPECT_EQ(Global::BUY_SPINGIFT_SUCCESS, "buy_spingift_success");
    EXPECT_EQ(Global::BUY_GIFT, "buy_gift");
    EXPECT_EQ(Global::BUY_GIFT_IN_SHOP, Global::BUY_GIFT);  // one channel under two names
    EXPECT_EQ(Global::SHOW_COINTEXT_ANIMA, "SHOW_COINTEXT_ANIMA");
    EXPECT_EQ(Global::SHOW_CHIPTEXT_ANIMA, "SHOW_CHIPTEXT_ANIMA");
    EXPECT_EQ(Global::FLUSH_RESOURCES, "FLUSH_RESOURCES");
}

// The mark is spelled as its UTF-8 bytes, which keeps the check independent of the encoding of
// this source; an ASCII exclamation mark would not match.
TEST(GlobalKeysTest, ItemNamesUseTheFullWidthExclamationMark) {
    EXPECT_EQ(Global::itemsName[7], "Bingo\xEF\xBC\x81");
    EXPECT_EQ(Global::itemsName.size(), 11u);
    EXPECT_EQ(Global::itemsDes.back(), "Remind the number you need to click.");
    EXPECT_EQ(Global::bingoAniFileName[8], "bingo_sydney");
}

// ---------------------------------------------------------------- flushTime

struct FlushCase {
    const char* name;
    TimeSpan span;
    const char* text;
};

class FlushTimeTest : public ::testing::TestWithParam<FlushCase> {};

// The builder starts with old text because callers may reuse one string: flushTime has to clear it
// before writing. It returns that same string by reference, not a copy, which the address check
// confirms.
TEST_P(FlushTimeTest, FormatsOnlyThePartsAboveZero) {
    std::string builder = "left over from the last frame";
    std::string& out = Global::flushTime(GetParam().span, builder);
    EXPECT_EQ(&out, &builder);
    EXPECT_EQ(builder, GetParam().text);
}

// Adds the parts up in seconds: 1 day 2:03:04 is 26 hours, 1563 minutes, 93784 seconds. A negative
// part makes the span negative, so -5 minutes gives -300 seconds. The 24.0 makes the whole sum a
// double.
TimeSpan span(int d, int h, int m, int s) {
    return TimeSpan::fromSeconds(((d * 24.0 + h) * 60 + m) * 60 + s);
}

// Parts that are zero are left out, and days, hours and minutes keep their colon even at the end:
// two hours give "02h:", a day and five minutes "01d:05m:". Parts are padded to two digits but not
// cut, so 123 days stay "123d". Zero, negative and sub-second spans give an empty text.
INSTANTIATE_TEST_SUITE_P(
    Durations, FlushTimeTest,
    ::testing::Values(FlushCase{"zero", TimeSpan(), ""},
                      FlushCase{"underOneSecond", TimeSpan::fromMilliseconds(999), ""},
                      FlushCase{"negative", span(0, 0, -5, 0), ""},
                      FlushCase{"seconds", span(0, 0, 0, 59), "59s"},
                      FlushCase{"oneDigitSeconds", span(0, 0, 0, 9), "09s"},
                      FlushCase{"twoHoursExactly", span(0, 2, 0, 0), "02h:"},
                      FlushCase{"dayAndFiveMinutes", span(1, 0, 5, 0), "01d:05m:"},
                      FlushCase{"everyPart", span(1, 2, 3, 4), "01d:02h:03m:04s"},
                      FlushCase{"tens", span(10, 10, 10, 10), "10d:10h:10m:10s"},
                      FlushCase{"manyDays", span(123, 23, 0, 1), "123d:23h:01s"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- weeks

class GlobalClockTest : public ::testing::Test {
  protected:
    // Tests in this group fix the clock at their own dates, so only the way back to the system
    // time is shared.
    void TearDown() override { Clock::useSystem(); }
};

// 2024-03-06 is a Wednesday.
struct SundayCase {
    const char* name;
    DateTime now;
    // Supplies only the weekday; the count of days starts from now.
    DateTime someDay;
    DateTime expected;
};

class GetSundayDateTest : public GlobalClockTest,
                          public ::testing::WithParamInterface<SundayCase> {};

// The time of day has to drop out: 15:20 on the clock still gives midnight.
TEST_P(GetSundayDateTest, GivesMidnightDaysAfterToday) {
    Clock::setFixed(GetParam().now);
    EXPECT_EQ(Global::GetSundayDate(GetParam().someDay), GetParam().expected);
}

// When both dates agree, the result is midnight of the coming Monday: five days on from Wednesday,
// two from Saturday, one from Sunday, and a full seven from Monday itself. In otherDay, someDay is
// a Sunday and adds one day to today, the 6th, which gives the 7th.
INSTANTIATE_TEST_SUITE_P(
    Weekdays, GetSundayDateTest,
    ::testing::Values(SundayCase{"wednesday", DateTime::ymd(2024, 3, 6, 15, 20),
                                 DateTime::ymd(2024, 3, 6, 15, 20), DateTime::ymd(2024, 3, 11)},
                      SundayCase{"sunday", DateTime::ymd(2024, 3, 10, 9),
                                 DateTime::ymd(2024, 3, 10, 9), DateTime::ymd(2024, 3, 11)},
                      SundayCase{"saturday", DateTime::ymd(2024, 3, 9, 23, 59),
                                 DateTime::ymd(2024, 3, 9, 23, 59), DateTime::ymd(2024, 3, 11)},
                      SundayCase{"monday", DateTime::ymd(2024, 3, 4), DateTime::ymd(2024, 3, 4),
                                 DateTime::ymd(2024, 3, 11)},
                      SundayCase{"yearEnd", DateTime::ymd(2024, 12, 31, 8),
                                 DateTime::ymd(2024, 12, 31, 8), DateTime::ymd(2025, 1, 6)},
                      // The weekday comes from someDay, the start from today.
                      SundayCase{"otherDay", DateTime::ymd(2024, 3, 6, 10),
                                 DateTime::ymd(2024, 3, 3), DateTime::ymd(2024, 3, 7)}),
    [](const auto& info) { return std::string(info.param.name); });

// The cases sit on the edges of the weekend: the last second of Friday is out, Saturday midnight
// is in, the last second of Sunday is in, Monday midnight is out.
TEST_F(GlobalClockTest, IsWeekendOnSaturdayAndSundayOnly) {
    const struct {
        DateTime now;
        bool weekend;
    } cases[] = {{DateTime::ymd(2024, 3, 8, 23, 59, 59), false},
                 {DateTime::ymd(2024, 3, 9), true},
                 {DateTime::ymd(2024, 3, 10, 23, 59, 59), true},
                 {DateTime::ymd(2024, 3, 11), false},
                 {DateTime::ymd(2024, 3, 6, 12), false}};
    for (const auto& c : cases) {
        Clock::setFixed(c.now);
        EXPECT_EQ(Global::isWeekend(), c.weekend) << c.now.toString();
    }
}

// ---------------------------------------------------------------- shop rows and maps

shopItem makeShopItem(int id, std::vector<int> ids, std::vector<int> nums) {
    // The two lists may differ in length; the damaged-row test below builds such rows on purpose.
    shopItem item;
    item.id = id;
    item.rewardIds = std::move(ids);
    item.rewardNums = std::move(nums);
    return item;
}

// Copies the map in iteration order, so comparing the result also checks the order of the entries,
// which a lookup by key would miss.
std::vector<std::pair<int, int>> entries(const Global::IntMap& map) {
    return {map.begin(), map.end()};
}

// The ids 12, 11, 3 are deliberately unsorted: a map that sorted its keys would fail.
TEST(CaculateShopRewardTest, PairsIdsWithCountsInRowOrder) {
    const auto rewards = Global::caculateShopReward(makeShopItem(33, {12, 11, 3}, {5, 1000, 2}));
    EXPECT_EQ(entries(rewards), (std::vector<std::pair<int, int>>{{12, 5}, {11, 1000}, {3, 2}}));
}

// In the second row the later count 7 for id 11 is dropped; it neither replaces the 100 nor adds
// to it.
TEST(CaculateShopRewardTest, DamagedRowsDoNotCrash) {
    // Fewer counts than ids: the ids without a count are left out.
    EXPECT_EQ(entries(Global::caculateShopReward(makeShopItem(1, {11, 12, 13}, {100, 5}))),
              (std::vector<std::pair<int, int>>{{11, 100}, {12, 5}}));
    // A repeated id keeps its first count.
    EXPECT_EQ(entries(Global::caculateShopReward(makeShopItem(2, {11, 12, 11}, {100, 5, 7}))),
              (std::vector<std::pair<int, int>>{{11, 100}, {12, 5}}));
}

// The keys have to survive: the map is zeroed in place and handed back by reference, so its holder
// sees the change without assigning the result.
TEST(ResetListTest, ZeroesEveryEntryAndAddsNone) {
    Global::IntMap counters{{0, 4}, {1, 9}, {101, 2}};
    Global::IntMap& out = Global::resetList(counters);
    EXPECT_EQ(&out, &counters);
    EXPECT_EQ(entries(counters), (std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {101, 0}}));
}

// ---------------------------------------------------------------- featured modes and tasks

class GlobalTableTest : public ::testing::Test {
  protected:
    void SetUp() override {
        GameData::clearAll();
        savedLevel_ = Global::mCurFightLevel;
    }
    // The two task maps are caches that, once filled, are not refreshed from the table. Left
    // filled, they would hand this test's rows to the next one.
    void TearDown() override {
        GameData::clearAll();
        Global::mCurFightLevel = savedLevel_;
        Global::mTaskDailyDic.clear();
        Global::mTaskAchievementDic.clear();
    }

  private:
    // The level found before the test; SetUp overwrites the -1.
    int savedLevel_ = -1;
};

NewModeConfig mode(GameMode m) {
    NewModeConfig config;
    config.m_mode = m;
    return config;
}

// Rows 5 and 9 both carry GameMode_treasure2, and the first one wins. A mode that is not listed, a
// room without modes and a level without a row all give 1, which need not be a key of the table,
// as here.
TEST_F(GlobalTableTest, DataIdOfAModeIsTheKeyOfItsFirstRow) {
    levelData featured;
    featured.mId = 102;
    featured.m_newModeData = NewModeConfigMap{{5, mode(GameMode_treasure2)},
                                              {7, mode(GameMode_treasure3)},
                                              {9, mode(GameMode_treasure2)}};
    levelData city;
    city.mId = 3;
    GameData::mLevelData.add(102, featured);
    GameData::mLevelData.add(3, city);

    Global::mCurFightLevel = 102;
    EXPECT_EQ(Global::getDataIdByModeId(GameMode_treasure2), 5);
    EXPECT_EQ(Global::getDataIdByModeId(GameMode_treasure3), 7);
    EXPECT_EQ(Global::getDataIdByModeId(GameMode_treasure4), 1);
    Global::mCurFightLevel = 3;  // a room without modes
    EXPECT_EQ(Global::getDataIdByModeId(GameMode_treasure1), 1);
    Global::mCurFightLevel = 77;  // no row at all
    EXPECT_EQ(Global::getDataIdByModeId(GameMode_treasure1), 1);
}

std::shared_ptr<TaskData> task(int id, int type) {
    auto row = std::make_shared<TaskData>();
    row->id = id;
    row->type = type;
    return row;
}

// The size before the push is the index the row should have, so a gap or a different start in the
// keys is reported for that row.
std::vector<int> taskIds(const Global::TaskMap& map) {
    std::vector<int> ids;
    for (const auto& [index, row] : map) {
        EXPECT_EQ(index, static_cast<int>(ids.size()));  // keyed 0, 1, 2 ...
        ids.push_back(row->id);
    }
    return ids;
}

// Type 0 goes to the daily tasks; types 1 and 2 both go to the achievements. With types 0, 1, 0,
// 2, 0 on ids 100 to 104, the daily list is 100, 102, 104. Each list is numbered from 0 on its own
// instead of keeping the table's keys.
TEST_F(GlobalTableTest, TaskTableSplitsIntoDailyTasksAndAchievements) {
    const int types[] = {0, 1, 0, 2, 0};
    for (int i = 0; i < 5; ++i) GameData::mTaskDataDic.add(i, task(100 + i, types[i]));

    EXPECT_EQ(taskIds(Global::getDailyTask()), (std::vector<int>{100, 102, 104}));
    EXPECT_EQ(taskIds(Global::getAchievementTask()), (std::vector<int>{101, 103}));

    // The caches are built once; a later change of the table does not show.
    GameData::mTaskDataDic.add(5, task(105, 0));
    // Row 105 is in the table by now, yet the cached map still has three entries.
    // getDailyAndAchievementTask() rebuilds the caches, and the fourth appears.
    EXPECT_EQ(Global::getDailyTask().size(), 3u);
    Global::getDailyAndAchievementTask();
    EXPECT_EQ(Global::getDailyTask().size(), 4u);
}

// ---------------------------------------------------------------- random helpers

TEST(AverageRandomTest, TopsUpWeightsToOneHundredInPlace) {
    std::vector<int> weights{10, 20, 30};
    engine::Random::seed(7);
    const int pick = Global::AverageRandom(weights);
    EXPECT_EQ(weights, (std::vector<int>{23, 33, 44}));
    EXPECT_GE(pick, 0);
    EXPECT_LE(pick, 2);
}

// Weights that already sum to 100 stay untouched, and an entry of weight 0 must not be picked
// under any of the 50 seeds. A sum above 100, such as 50 + 150, still has to give a valid index,
// and an empty list gives -1.
TEST(AverageRandomTest, PicksByCumulativeWeight) {
    std::vector<int> lastOnly{0, 0, 100};
    std::vector<int> heavy{50, 150};
    std::vector<int> empty;
    for (uint64_t seed = 1; seed <= 50; ++seed) {
        engine::Random::seed(seed);
        EXPECT_EQ(Global::AverageRandom(lastOnly), 2);
        EXPECT_EQ(lastOnly, (std::vector<int>{0, 0, 100}));
        const int pick = Global::AverageRandom(heavy);
        EXPECT_TRUE(pick == 0 || pick == 1);
    }
    EXPECT_EQ(Global::AverageRandom(empty), -1);
}

TEST(GetBingoNumTest, ZeroWithoutCustomersOrBelowFourBalls) {
    // Everything below rests on this count, so the test stops here if another one left it changed.
    ASSERT_EQ(Global::mCustomerNum, 0);
    for (int num : {0, 3, 4, 9, 10, 40}) EXPECT_EQ(Global::getBingoNum(num), 0) << num;
}

TEST(GetBingoNumTest, GivesTheEstimateItsHalfOrZero) {
    const int saved = Global::mCustomerNum;
    // 12 / 53130 x 283360 is 64, whose sixth root is 2. The outcomes are then 2, its half 1, or 0,
    // and 200 seeds are enough to see all three.
    Global::mCustomerNum = 283360;  // with 4 to 9 balls the estimate is (12 / 53130 x c)^(1/6) = 2
    std::set<int> seen;
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        engine::Random::seed(seed);
        seen.insert(Global::getBingoNum(6));
    }
    // Put back right after the loop, because the test above needs the count to be 0 whatever order
    // the tests run in.
    Global::mCustomerNum = saved;
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
    EXPECT_EQ(Global::getBingoNum(3), 0);
}

// Searching with rfind from position 0 can match only at the very start, so this is a prefix test.
// The size check then asks for a subject that is not empty.
TEST(GlobalEmailTest, LinkCarriesAddressAndProductName) {
    const std::string link = Global::emailLink();
    EXPECT_EQ(link.rfind("mailto:" + Global::m_email + "?subject=", 0), 0u);
    EXPECT_GT(link.size(), ("mailto:" + Global::m_email + "?subject=").size());
}

TEST(GlobalEmailTest, TheAddressIsASettingWithTheBuiltInAddressAsFallback) {
    struct Case {
        const char* setting;  // nullptr: not set
        const char* address;
    };
    // A setting counts only if it looks like one plain address: exactly one @ with text before it,
    // and no space, ? or &. Those last two would start or extend the query part of the mailto
    // link. A plus sign or dots in the name are accepted.
    const Case cases[] = {
        {nullptr, "support@example.com"},
        {"help@cardhall.example", "help@cardhall.example"},
        {"first.last+bingo@mail.example", "first.last+bingo@mail.example"},
        {"", "support@example.com"},
        {"nobody", "support@example.com"},
        {"a@b.example?cc=c@d.example", "support@example.com"},
        {"a@b.example&body=hi", "support@example.com"},
        {"a b@c.example", "support@example.com"},
        {"a@@b.example", "support@example.com"},
        {"@b.example", "support@example.com"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting ? c.setting : "(not set)");
        // Clears the previous round's setting, without which the case that sets nothing would
        // depend on its place in the table.
        engine::Settings::resetForTests();
        if (c.setting) engine::Settings::setString("supportEmail", c.setting);
        EXPECT_EQ(Global::emailLink(), std::string("mailto:") + c.address + "?subject=Bingo");
        // emailLink() has to run first: it leaves the address it used in m_email.
        EXPECT_EQ(Global::m_email, c.address);
    }
    engine::Settings::resetForTests();
}

TEST(GlobalEmailTest, OpenEmailHandsTheLinkToTheHost) {
    auto host = std::make_shared<engine::RecordingNativeHost>();
    engine::Host::setNative(host);
    Global::OpenEmail();
    // The host is detached before the check, so a failure cannot leave it installed; the local
    // pointer keeps its recorded calls readable.
    engine::Host::setNative(nullptr);
    EXPECT_EQ(host->calls, (std::vector<std::string>{"openUrl:" + Global::emailLink()}));
}

}  // namespace
