/*
 * Tests what a server date does to the player's daily state. timeCallBack parses the reply into
 * Global::m_serverTime, where 2000-01-01 stands for no date, and then runs the checks:
 * DailyRewardInit for sign-in, tasks and weekly chests, and smaller ones for wheel videos, the
 * rating prompt and shop videos. A check compares that date with one stored in PlayerData, refills
 * what was used up and saves. Saving is therefore switched on, and the presence of the save file
 * tells whether a check acted.
 */
#include <climits>
#include <functional>

#include "PlayerTestSupport.h"

using engine::DateTime;

class RollOverTest : public PlayerFixture {
  protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        PlayerData::setSaveEnabled(true);
        // A player part-way through the week; today's counters and allowances are used up.
        PlayerData::mLastSignInTime = DateTime::ymd(2026, 3, 10);
        PlayerData::continuousSignInDay = 2;
        PlayerData::isGetDailySignRew = true;
        PlayerData::taskList = {0, 1, 2, 3, 4, 0, 0, 0};
        PlayerData::taskListState = {0, 2, 2, 2, 2, 0, 0, 0};
        PlayerData::AddEarnCoins(0, 100);
        PlayerData::WatchAdsGetDoubleChip = 0;
        PlayerData::freeChiptime = 2;
        PlayerData::m_getVipToday = true;
        PlayerData::adsCount = 0;
        PlayerData::mTodayGiftId = 3;
        PlayerData::OnlineTimeCount = 4;
        PlayerData::weeklyPoint = 900;
        PlayerData::IsLingquFirstWeeklyPresent = true;
        PlayerData::m_popVipToday = true;
        engine::Settings::setInt("popVipToday", 1);
    }

    // Runs the roll-over on a server date; true when it saved.
    bool rollOverOn(DateTime server) {
        // An older file is removed first, so one that exists afterwards was written by this call.
        engine::Files::remove(savePath());
        Global::m_serverTime = server;
        Global::DailyRewardInit();
        return engine::Files::exists(savePath());
    }
};

TEST_F(RollOverTest, ServerReplyGivesTheDateWithTheMonthCountedFromZero) {
    struct Case {
        int stage;
        const char* reply;
        DateTime expected;
    };
    // The reply's month runs from 0 to 11, so 2026,11,26 means 26 December. Stage 0, a month out
    // of range or a number of parts other than three gives 2000-01-01, which also replaces a date
    // received before. Adding one to 2147483647 would overflow, so the range has to be checked
    // before the month is shifted.
    const Case cases[] = {
        {1, "2026,11,26", DateTime::ymd(2026, 12, 26)},
        {1, "2026,0,31", DateTime::ymd(2026, 1, 31)},
        {0, "2026,0,31", DateTime::ymd(2000, 1, 1)},
        {1, "2026,12,1", DateTime::ymd(2000, 1, 1)},  // no thirteenth month
        {1, "2026,-1,1", DateTime::ymd(2000, 1, 1)},
        {1, "2026,2147483647,1", DateTime::ymd(2000, 1, 1)},
        {1, "2026,1", DateTime::ymd(2000, 1, 1)},
        {1, "2026,1,2,3", DateTime::ymd(2000, 1, 1)},
        {1, "error", DateTime::ymd(2000, 1, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        Global::timeCallBack(c.stage, c.reply);
        EXPECT_EQ(Global::m_serverTime, c.expected);
    }
}

TEST_F(RollOverTest, AFailedRequestChangesNothing) {
    // The whole image is compared, so a single counter refilled by mistake would show.
    const SaveImage before = PlayerData::liveImage();
    Global::timeCallBack(0, "");
    EXPECT_TRUE(PlayerData::liveImage() == before);
    EXPECT_FALSE(engine::Files::exists(savePath()));
}

TEST_F(RollOverTest, NewDayAfterAClaimedSignIn) {
    EXPECT_TRUE(rollOverOn(DateTime::ymd(2026, 3, 11)));
    EXPECT_EQ(PlayerData::continuousSignInDay, 3);
    EXPECT_FALSE(PlayerData::isGetDailySignRew);
    EXPECT_EQ(PlayerData::mLastSignInTime, DateTime::ymd(2026, 3, 11));
    EXPECT_EQ(PlayerData::taskListState, (std::array<int32_t, 8>{}));  // drawn anew
    EXPECT_EQ(PlayerData::GetEarnCoins(0), 0);
    // The coins move down one slot: the 100 earned on the last day leave slot 0 for slot 1, and
    // the new day starts at 0.
    EXPECT_EQ(PlayerData::GetEarnCoins(1), 100);
    EXPECT_EQ(PlayerData::WatchAdsGetDoubleChip, 3);
    EXPECT_EQ(PlayerData::freeChiptime, 0);
    EXPECT_FALSE(PlayerData::m_getVipToday);
    EXPECT_EQ(PlayerData::adsCount, 5);
    EXPECT_EQ(PlayerData::mTodayGiftId, -1);
    EXPECT_EQ(PlayerData::OnlineTIme, engine::TimeSpan::fromMinutes(5));
    EXPECT_EQ(PlayerData::OnlineTimeCount, 0);
    EXPECT_EQ(PlayerData::weeklyPoint, 900);  // a Wednesday within the week
    EXPECT_FALSE(PlayerData::m_popVipToday);
    // The default of -1 tells a stored 0 from a missing entry.
    EXPECT_EQ(engine::Settings::getInt("popVipToday", -1), 0);
}

TEST_F(RollOverTest, DatesThatAreNotANewDay) {
    struct Case {
        const char* what;
        DateTime lastSignIn, server;
    };
    // SetUp has already made the claim, so the date alone holds the roll-over back. The same-day
    // case has a sign-in at 8:00 and a server date at midnight, so the time of day must not count;
    // 2000-01-01 is refused although it is later than the stored 1999 date.
    const Case cases[] = {
        {"same day", DateTime::ymd(2026, 3, 11, 8, 0, 0), DateTime::ymd(2026, 3, 11)},
        {"server date not received", DateTime::ymd(1999, 3, 11), DateTime::ymd(2000, 1, 1)},
        {"server date before the sign-in", DateTime::ymd(2026, 3, 12), DateTime::ymd(2026, 3, 11)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerData::mLastSignInTime = c.lastSignIn;
        EXPECT_FALSE(rollOverOn(c.server));
        EXPECT_EQ(PlayerData::continuousSignInDay, 2);
        EXPECT_EQ(PlayerData::GetEarnCoins(0), 100);
        EXPECT_EQ(PlayerData::adsCount, 0);
    }
}

TEST_F(RollOverTest, SameDayOfTheMonthInAnotherMonthOrYearIsANewDay) {
    // Both dates share day 11 with the server date, so comparing the day number alone would miss
    // them.
    for (DateTime last : {DateTime::ymd(2026, 2, 11), DateTime::ymd(2025, 3, 11)}) {
        PlayerData::mLastSignInTime = last;
        // The first pass clears the claim, and without one the sign-in date would stay where it
        // is.
        PlayerData::isGetDailySignRew = true;
        EXPECT_TRUE(rollOverOn(DateTime::ymd(2026, 3, 11)));
        EXPECT_EQ(PlayerData::mLastSignInTime, DateTime::ymd(2026, 3, 11));
    }
    EXPECT_EQ(PlayerData::weeklyPoint, 0);  // more than seven days passed
}

TEST_F(RollOverTest, UnclaimedDayStaysCurrentButAllowancesRefill) {
    PlayerData::isGetDailySignRew = false;
    EXPECT_TRUE(rollOverOn(DateTime::ymd(2026, 3, 11)));
    EXPECT_EQ(PlayerData::continuousSignInDay, 2);
    // With the date left in place, a later check still measures from 10 March, and the unclaimed
    // day is not skipped.
    EXPECT_EQ(PlayerData::mLastSignInTime, DateTime::ymd(2026, 3, 10));
    EXPECT_EQ(PlayerData::GetEarnCoins(0), 100);  // the day's tasks carry on
    EXPECT_EQ(PlayerData::taskListState[1], 2);
    EXPECT_TRUE(PlayerData::m_getVipToday);
    EXPECT_EQ(PlayerData::adsCount, 5);
}

TEST_F(RollOverTest, TheDayAfterTheSeventhClaimRestartsTheCycle) {
    // Day 6 is the seventh; a day far beyond it (only in a damaged file) restarts as well.
    for (int32_t day : {6, INT_MAX}) {
        SCOPED_TRACE(day);
        PlayerData::continuousSignInDay = day;
        PlayerData::isGetDailySignRew = true;
        PlayerData::mLastSignInTime = DateTime::ymd(2026, 3, 10);
        EXPECT_TRUE(rollOverOn(DateTime::ymd(2026, 3, 11)));
        EXPECT_EQ(PlayerData::continuousSignInDay, 0);
        EXPECT_FALSE(PlayerData::isGetDailySignRew);
        // The sign-in lands on the day before the server date, not on it as after an ordinary
        // claim, and its time of day comes from the clock.
        EXPECT_EQ(PlayerData::mLastSignInTime,
                  DateTime::ymd(2026, 3, 10, 10, 0, 0));  // now - 1 day
        EXPECT_EQ(PlayerData::taskListState[1], 2);       // tasks not redrawn that day
        EXPECT_EQ(PlayerData::GetEarnCoins(0), 100);
    }
}

TEST_F(RollOverTest, WeeklyChestsRestartOnSundayAndMonday) {
    struct Case {
        DateTime lastSignIn, server;
        bool restarts;
    };
    // Sunday and Monday restart the week by themselves. On another day more than seven days must
    // have passed, as from 9 to 17 March, a Tuesday eight days later.
    const Case cases[] = {
        {DateTime::ymd(2026, 3, 14), DateTime::ymd(2026, 3, 15), true},   // Sunday
        {DateTime::ymd(2026, 3, 15), DateTime::ymd(2026, 3, 16), true},   // Monday
        {DateTime::ymd(2026, 3, 16), DateTime::ymd(2026, 3, 17), false},  // Tuesday
        {DateTime::ymd(2026, 3, 9), DateTime::ymd(2026, 3, 17), true},    // eight days later
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.server.toShortDateString());
        PlayerData::weeklyPoint = 900;
        PlayerData::IsLingquFirstWeeklyPresent = true;
        PlayerData::mLastSignInTime = c.lastSignIn;
        // The first pass uses up the claim from SetUp, so the later ones run unclaimed: the weekly
        // restart does not depend on a claim.
        rollOverOn(c.server);
        EXPECT_EQ(PlayerData::weeklyPoint == 0, c.restarts);
        EXPECT_EQ(!PlayerData::IsLingquFirstWeeklyPresent, c.restarts);
    }
}

TEST_F(RollOverTest, AllowanceChecks) {
    // One row describes one check: setStored puts the date it compares with, useUp drains what it
    // guards, and refilled tells whether run restored it.
    struct Check {
        const char* name;
        std::function<void(DateTime)> setStored;
        std::function<void()> run;
        std::function<void()> useUp;
        std::function<bool()> refilled;
    };
    const std::vector<Check> checks = {
        {"wheel videos", [](DateTime d) { PlayerData::mLastSpinBounsTime = d; },
         Global::spinBonusVideoInit, [] { PlayerData::spinBonusDailyVideo = 0; },
         [] { return PlayerData::spinBonusDailyVideo == 3; }},
        {"rating prompt", [](DateTime d) { PlayerData::lastKeyNoThx = d; }, Global::RateCounterInit,
         [] {
             PlayerData::noMoreRateToday = true;
             PlayerData::maybeLaterCounter = 2;
         },
         [] { return !PlayerData::noMoreRateToday && PlayerData::maybeLaterCounter == 0; }},
        {"shop videos", [](DateTime d) { PlayerData::mLastShopVideoTime = d; },
         Global::videoCounterInit, [] { PlayerData::mShopVideoCount = 0; },
         [] { return PlayerData::mShopVideoCount == 3; }},
    };
    struct Case {
        const char* what;
        DateTime stored, server;
        bool refills;
    };
    // Another month or year refills even when the stored date is the later one, as with 2 April
    // against 11 March. Within one month the server's day has to be later, so 20 March against 11
    // March changes nothing.
    const Case cases[] = {
        {"the next day", DateTime::ymd(2026, 3, 10, 22, 0, 0), DateTime::ymd(2026, 3, 11), true},
        {"the same day", DateTime::ymd(2026, 3, 11, 9, 0, 0), DateTime::ymd(2026, 3, 11), false},
        {"a year later", DateTime::ymd(2025, 3, 11), DateTime::ymd(2026, 3, 11), true},
        {"earlier in another month", DateTime::ymd(2026, 4, 2), DateTime::ymd(2026, 3, 11), true},
        {"earlier in the month", DateTime::ymd(2026, 3, 20), DateTime::ymd(2026, 3, 11), false},
        {"not received", DateTime::ymd(1999, 12, 1), DateTime::ymd(2000, 1, 1), false},
    };
    for (const Check& check : checks) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(check.name) + ", " + c.what);
            engine::Files::remove(savePath());
            check.setStored(c.stored);
            check.useUp();
            Global::m_serverTime = c.server;
            check.run();
            EXPECT_EQ(check.refilled(), c.refills);
            EXPECT_EQ(engine::Files::exists(savePath()), c.refills);
        }
    }
}

TEST_F(RollOverTest, RatingPromptDeclinedForeverStaysDeclined) {
    PlayerData::noMoreRateForever = true;
    PlayerData::noMoreRateToday = true;
    // This date is old enough that the prompt would come back if it had not been declined for
    // good.
    PlayerData::lastKeyNoThx = DateTime::ymd(2026, 1, 1);
    Global::m_serverTime = DateTime::ymd(2026, 3, 11);
    Global::RateCounterInit();
    EXPECT_TRUE(PlayerData::noMoreRateToday);
}

TEST_F(RollOverTest, ServerReplyRunsEveryCheck) {
    PlayerData::spinBonusDailyVideo = 0;
    PlayerData::mLastSpinBounsTime = DateTime::ymd(2026, 3, 10);
    PlayerData::mShopVideoCount = 0;
    PlayerData::mLastShopVideoTime = DateTime::ymd(2026, 3, 10);
    // Month 2 is March, so the reply is one day after the stored dates and moves all three: the
    // sign-in day from 2 to 3 and both video counts from 0 to 3.
    Global::timeCallBack(1, "2026,2,11");
    EXPECT_EQ(PlayerData::continuousSignInDay, 3);
    EXPECT_EQ(PlayerData::spinBonusDailyVideo, 3);
    EXPECT_EQ(PlayerData::mShopVideoCount, 3);
}
