// The sign-in's rules on the player's state and the daily roll-over: one claim a day dated by
// the server, the cycle moving on only after a claim, whatever the clock does.

#include "rewards/SignInCalendar.h"

#include "DailyRulesFixture.h"

using engine::DateTime;
using Day = SignInCalendar::Day;

class SignInCalendarTest : public DailyRulesFixture {
  protected:
    void SetUp() override {
        DailyRulesFixture::SetUp();
        PlayerData::mLastSignInTime = DateTime::ymd(2026, 3, 10);
        PlayerData::continuousSignInDay = 0;
        PlayerData::isGetDailySignRew = false;
        PlayerData::saveToFile();
    }
};

TEST_F(SignInCalendarTest, NothingIsClaimedBeforeTheServerDateArrives) {
    ASSERT_TRUE(SignInCalendar::waitingForDate());
    const int money = PlayerData::Money();
    EXPECT_FALSE(SignInCalendar::canClaim());
    EXPECT_TRUE(SignInCalendar::claim(1).empty());
    EXPECT_FALSE(PlayerData::isGetDailySignRew);
    EXPECT_EQ(PlayerData::Money(), money);
    EXPECT_EQ(SignInCalendar::dayState(0), Day::Today);  // the days still show
}

TEST_F(SignInCalendarTest, TodayIsClaimedOnceAndTheMarkIsSavedWithTheGrant) {
    serverDate(2026, 3, 11);
    PlayerData::continuousSignInDay = 2;
    const int money = PlayerData::Money();
    const RewardMap paid = SignInCalendar::claim(1);
    EXPECT_EQ(paid, (RewardMap{{11, 3000}}));  // days 1 to 6 pay their first pair only
    EXPECT_TRUE(SignInCalendar::claim(1).empty());
    EXPECT_TRUE(SignInCalendar::claim(2).empty());
    restart();
    EXPECT_EQ(PlayerData::Money(), money + 3000);
    EXPECT_TRUE(PlayerData::isGetDailySignRew);
    EXPECT_EQ(PlayerData::mLastSignInTime, DateTime::ymd(2026, 3, 11));
    EXPECT_FALSE(SignInCalendar::canClaim());
}

TEST_F(SignInCalendarTest, TheDoubledClaimAndTheSeventhDayPayTheirWholeRows) {
    struct Case {
        int day;
        int ratio;
        RewardMap paid;
    };
    const Case cases[] = {
        {0, 2, {{11, 2000}}},
        {6, 1, {{11, 5000}, {12, 2000}, {17, 3}}},
        {6, 2, {{11, 10000}, {12, 4000}, {17, 6}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day * 10 + c.ratio);
        Global::m_serverTime = DateTime::ymd(2026, 3, 11);
        PlayerData::continuousSignInDay = c.day;
        PlayerData::isGetDailySignRew = false;
        const int money = PlayerData::Money();
        const int chips = PlayerData::Chip();
        EXPECT_EQ(SignInCalendar::claim(c.ratio), c.paid);
        const int* chipsPaid = c.paid.find(12);
        EXPECT_EQ(PlayerData::Money(), money + *c.paid.find(11));
        EXPECT_EQ(PlayerData::Chip(), chips + (chipsPaid ? *chipsPaid : 0));
    }
}

TEST_F(SignInCalendarTest, DaysShowClaimedTodayAndLocked) {
    PlayerData::continuousSignInDay = 3;
    const Day open[] = {Day::Claimed, Day::Claimed, Day::Claimed, Day::Today,
                        Day::Locked,  Day::Locked,  Day::Locked};
    for (int d = 0; d < 7; ++d) EXPECT_EQ(SignInCalendar::dayState(d), open[d]) << d;
    PlayerData::isGetDailySignRew = true;
    EXPECT_EQ(SignInCalendar::dayState(3), Day::Claimed);
    PlayerData::continuousSignInDay = 40;  // a damaged save still shows a week
    EXPECT_EQ(SignInCalendar::currentDay(), 6);
}

// One player's fortnight: each step is a start of the game on a server date, then maybe a
// claim. The calendar moves on only the day after a claim, and at most one day per start.
TEST_F(SignInCalendarTest, TheCycleFollowsClaimedDaysAcrossMissedDaysAndClockChanges) {
    struct Step {
        const char* what;
        DateTime server;
        bool claim;
        int day;    // the current day after the start
        bool paid;  // the claim paid
    };
    const Step steps[] = {
        {"first day", DateTime::ymd(2026, 3, 11), true, 0, true},
        {"second start the same day", DateTime::ymd(2026, 3, 11), true, 0, false},
        {"next day", DateTime::ymd(2026, 3, 12), true, 1, true},
        {"clock moved back", DateTime::ymd(2026, 3, 9), true, 1, false},
        {"two days missed", DateTime::ymd(2026, 3, 15), false, 2, false},
        {"an unclaimed day stays", DateTime::ymd(2026, 3, 16), true, 2, true},
        {"clock moved a month on", DateTime::ymd(2026, 4, 16), true, 3, true},
        {"back to the real date", DateTime::ymd(2026, 3, 17), true, 3, false},
        {"day 5", DateTime::ymd(2026, 4, 17), true, 4, true},
        {"day 6", DateTime::ymd(2026, 4, 18), true, 5, true},
        {"day 7", DateTime::ymd(2026, 4, 19), true, 6, true},
        {"a new week", DateTime::ymd(2026, 4, 20), true, 0, true},
    };
    int claims = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        restart();
        serverDate(s.server.year(), s.server.month(), s.server.day());
        EXPECT_EQ(SignInCalendar::currentDay(), s.day);
        if (s.claim) {
            const bool paid = !SignInCalendar::claim(1).empty();
            EXPECT_EQ(paid, s.paid);
            claims += paid;
        }
    }
    EXPECT_EQ(claims, 8);
}
