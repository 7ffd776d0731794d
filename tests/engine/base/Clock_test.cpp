/*
 * Tests Clock in its three modes: fixed, started from a given time, and following the system. The
 * mode is global state, so the fixture puts the system clock back after each test. Tests that
 * depend on the time zone hold a ScopedZone, which changes TZ for the whole process and undoes it
 * when the test body ends, before TearDown runs.
 */
#include "engine/base/Clock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

using engine::Clock;
using engine::DateTime;
using engine::TimeSpan;

namespace {

class ClockTest : public ::testing::Test {
  protected:
    void TearDown() override { Clock::useSystem(); }
};

// Sets TZ for one test and restores it.
class ScopedZone {
  public:
    explicit ScopedZone(const char* zone) {
        // The value is copied because the pointer from getenv may go stale once setenv changes the
        // variable.
        if (const char* old = std::getenv("TZ")) old_ = old;
        setenv("TZ", zone, 1);
        // Makes the C library read TZ again, so that the change takes effect at once.
        tzset();
    }
    ~ScopedZone() {
        // An unset TZ differs from an empty one, so a variable that was absent is removed again,
        // not set to an empty string.
        if (old_) {
            setenv("TZ", old_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

  private:
    std::optional<std::string> old_;
};

}  // namespace

TEST_F(ClockTest, FixedClockStandsUntilAdvanced) {
    const DateTime local = DateTime::ymd(2024, 12, 31, 23, 30);
    Clock::setFixed(local, TimeSpan::fromHours(2));
    EXPECT_EQ(Clock::now(), local);
    EXPECT_EQ(Clock::now(), local);
    // UTC is local time minus the offset: 23:30 less two hours is 21:30.
    EXPECT_EQ(Clock::utcNow(), DateTime::ymd(2024, 12, 31, 21, 30));
    EXPECT_EQ(Clock::utcOffset(), TimeSpan::fromHours(2));

    Clock::advance(TimeSpan::fromMinutes(45));
    // Advancing moves both readings together; 45 minutes after 23:30 is 00:15 in the new year.
    EXPECT_EQ(Clock::now(), DateTime::ymd(2025, 1, 1, 0, 15));
    EXPECT_EQ(Clock::utcNow(), DateTime::ymd(2024, 12, 31, 22, 15));

    Clock::setFixed(DateTime::maxValue());
    Clock::advance(TimeSpan::fromDays(1));
    // Advancing past the last representable moment stays there instead of wrapping.
    EXPECT_EQ(Clock::now(), DateTime::maxValue());
    EXPECT_EQ(Clock::utcNow(), DateTime::maxValue());
}

TEST_F(ClockTest, SystemClockUsesTheZoneOffset) {
    ScopedZone zone("XST-3");  // POSIX sign: three hours east of UTC
    EXPECT_EQ(Clock::utcOffset(), TimeSpan::fromHours(3));
    const TimeSpan diff = Clock::now() - Clock::utcNow();
    EXPECT_LT((diff - TimeSpan::fromHours(3)).totalSeconds(), 1.0);
    EXPECT_GE((diff - TimeSpan::fromHours(3)).totalSeconds(), 0.0);

    const double unixNow = static_cast<double>(std::time(nullptr));
    // time() counts whole seconds and is read separately, hence the two-second margin.
    EXPECT_NEAR(Clock::utcNow().toUnixSeconds(), unixNow, 2.0);
}

TEST_F(ClockTest, WestOfUtcIsNegative) {
    ScopedZone zone("YST5");
    EXPECT_EQ(Clock::utcOffset(), -TimeSpan::fromHours(5));
}

TEST_F(ClockTest, StartedClockRunsOnFromTheGivenTime) {
    // A zone without an offset lets local and UTC readings be compared with the same start.
    ScopedZone zone("UTC0");
    const DateTime start = DateTime::ymd(2030, 6, 1, 9, 0);
    Clock::setStart(start);
    const DateTime a = Clock::now();
    const DateTime b = Clock::now();
    EXPECT_GE(a, start);
    EXPECT_GE(b, a);
    EXPECT_LT(b - start, TimeSpan::fromMinutes(1));
    EXPECT_LT(Clock::utcNow() - start, TimeSpan::fromMinutes(1));
    EXPECT_EQ(Clock::utcOffset(), TimeSpan());

    Clock::advance(TimeSpan::fromDays(1));
    EXPECT_GE(Clock::now(), start.addDays(1));

    Clock::useSystem();
    EXPECT_LT(Clock::now(), start.addDays(-1000));  // back on the real clock
}
