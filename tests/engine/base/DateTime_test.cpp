/*
 * Covers DateTime, a moment between the years 1 and 9999 counted in ticks, and TimeSpan, a signed
 * length in the same ticks. Text goes through three written forms and a parser that accepts some
 * looser variants; the tables list what it takes and what it refuses. Building from fields and
 * parsing report bad input with an empty result, whereas arithmetic never fails: it stops at the
 * nearest end of the range. Many rows sit at midnight, noon, leap days and the ends of the range.
 */
#include "engine/base/DateTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using engine::DateTime;
using engine::TimeSpan;

// The three strings are the 12-hour form, the date alone and the zero-padded 24-hour form of the
// same value.
struct FormatCase {
    DateTime value;
    const char* general;
    const char* shortDate;
    const char* invariant;
};

class DateTimeFormat : public ::testing::TestWithParam<FormatCase> {};

TEST_P(DateTimeFormat, WritesAndReadsBack) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(c.value.toString(), c.general);
    EXPECT_EQ(c.value.toShortDateString(), c.shortDate);
    EXPECT_EQ(c.value.toInvariantString(), c.invariant);
    EXPECT_EQ(DateTime::parse(c.general), c.value);
    EXPECT_EQ(DateTime::parse(c.invariant), c.value);
    // The short form drops the time, so it reads back as midnight of that day.
    EXPECT_EQ(DateTime::parse(c.shortDate), c.value.date());
}

// On the 12-hour clock, hour 0 is written as 12 AM and hour 12 as 12 PM, so 00:30 becomes 12:30:00
// AM. The written forms stop at seconds, so each row is a whole second; the last one stops at
// 23:59:59 because maxValue() would lose its fraction and not read back equal.
INSTANTIATE_TEST_SUITE_P(
    Table, DateTimeFormat,
    ::testing::Values(FormatCase{DateTime::ymd(2024, 1, 5, 13, 7, 9), "1/5/2024 1:07:09 PM",
                                 "1/5/2024", "01/05/2024 13:07:09"},
                      FormatCase{DateTime::ymd(2024, 3, 7, 16, 5, 9), "3/7/2024 4:05:09 PM",
                                 "3/7/2024", "03/07/2024 16:05:09"},
                      FormatCase{DateTime::ymd(2024, 12, 31), "12/31/2024 12:00:00 AM",
                                 "12/31/2024", "12/31/2024 00:00:00"},
                      FormatCase{DateTime::ymd(2024, 6, 1, 12, 0, 0), "6/1/2024 12:00:00 PM",
                                 "6/1/2024", "06/01/2024 12:00:00"},
                      FormatCase{DateTime::ymd(2024, 6, 1, 0, 30, 0), "6/1/2024 12:30:00 AM",
                                 "6/1/2024", "06/01/2024 00:30:00"},
                      FormatCase{DateTime::ymd(2024, 6, 1, 11, 59, 59), "6/1/2024 11:59:59 AM",
                                 "6/1/2024", "06/01/2024 11:59:59"},
                      FormatCase{DateTime::ymd(2024, 6, 1, 12, 59, 59), "6/1/2024 12:59:59 PM",
                                 "6/1/2024", "06/01/2024 12:59:59"},
                      FormatCase{DateTime::ymd(2020, 2, 29, 23, 59, 59), "2/29/2020 11:59:59 PM",
                                 "2/29/2020", "02/29/2020 23:59:59"},
                      FormatCase{DateTime::minValue(), "1/1/0001 12:00:00 AM", "1/1/0001",
                                 "01/01/0001 00:00:00"},
                      FormatCase{DateTime::ymd(9999, 12, 31, 23, 59, 59), "12/31/9999 11:59:59 PM",
                                 "12/31/9999", "12/31/9999 23:59:59"}));

TEST(DateTime, ParseAcceptsTheOtherForms) {
    struct Case {
        const char* text;
        DateTime value;
    };
    // Missing seconds count as zero, and without AM or PM the hour is read on the 24-hour clock.
    // With a marker, 12:15 AM turns into 00:15 while 12:15 PM stays 12:15. The marker may be in
    // lower case or follow the digits directly.
    const Case cases[] = {
        {"1/5/2024 1:07 PM", DateTime::ymd(2024, 1, 5, 13, 7, 0)},
        {"1/5/2024 12:15 AM", DateTime::ymd(2024, 1, 5, 0, 15, 0)},
        {"1/5/2024 12:15 PM", DateTime::ymd(2024, 1, 5, 12, 15, 0)},
        {"  3/7/2024 4:05:09 pm  ", DateTime::ymd(2024, 3, 7, 16, 5, 9)},
        {"3/7/2024 4:05:09PM", DateTime::ymd(2024, 3, 7, 16, 5, 9)},
        {"3/7/2024 16:05", DateTime::ymd(2024, 3, 7, 16, 5, 0)},
        {"03/07/2024", DateTime::ymd(2024, 3, 7)},
        {"12/31/2024 23:59:59", DateTime::ymd(2024, 12, 31, 23, 59, 59)},
        // As the "en-US" parser reads them: one-digit minutes and seconds, and the no-break
        // spaces that newer runtimes write before AM/PM.
        {"3/7/2024 4:5:09 PM", DateTime::ymd(2024, 3, 7, 16, 5, 9)},
        {"3/7/2024 4:05:9 PM", DateTime::ymd(2024, 3, 7, 16, 5, 9)},
        {"1/5/2024 1:5", DateTime::ymd(2024, 1, 5, 1, 5, 0)},
        {"3/7/2024 4:05:09\u202FPM", DateTime::ymd(2024, 3, 7, 16, 5, 9)},
        {"3/7/2024 4:05:09\u00A0PM", DateTime::ymd(2024, 3, 7, 16, 5, 9)},
        {"3/7/2024\u202F4:05:09\u202FAM", DateTime::ymd(2024, 3, 7, 4, 5, 9)},
    };
    for (const Case& c : cases) EXPECT_EQ(DateTime::parse(c.text), c.value) << c.text;
}

TEST(DateTime, ParseRejectsJunkAndOutOfRange) {
    // Fields must have the right number of digits and be in range for the actual month, so
    // 2/29/1900 fails because 1900 was not a leap year. A marker needs at least hours and minutes
    // before it, and an hour of 13 cannot carry PM. The rows with raw bytes hold the start of a
    // UTF-8 no-break space without its last byte, which must not count as a space.
    const char* const rejected[] = {
        "",
        "   ",
        "junk",
        "1/5/2024x",
        "1/5/2024 1:05:09 PM extra",
        "1-5-2024",
        "2024/1/5",
        "/5/2024",
        "1//2024",
        "1/5/",
        "111/5/2024",
        "1/5/24",
        "1/5/20245",
        "-1/5/2024",
        "0/1/2024",
        "13/1/2024",
        "1/0/2024",
        "1/32/2024",
        "4/31/2024",
        "2/30/2024",
        "2/29/2023",
        "2/29/1900",
        "1/1/0000",
        "1/5/2024 PM",
        "1/5/2024 1 PM",
        "1/5/2024 1:",
        "1/5/2024 1:05:",
        "1/5/2024 1:005",
        "1/5/2024 1:05:009",
        "1/5/2024 1:05:09\xE2\x80PM",
        "1/5/2024 1:05:09\xC2PM",
        "1/5/2024 24:00:00",
        "1/5/2024 13:00 PM",
        "1/5/2024 1:60 PM",
        "1/5/2024 1:05:60",
        "1/5/2024 1:05 XM",
        "1/5/2024 1:05:09 PMX",
        "1/5/2024 1:05:09 AM PM",
        "1/5/2024 123:05",
    };
    // parse() returns an optional, so false here means that no value was produced.
    for (const char* text : rejected) EXPECT_FALSE(DateTime::parse(text)) << '"' << text << '"';
}

TEST(DateTime, MakeValidatesEveryField) {
    EXPECT_TRUE(DateTime::make(2024, 2, 29));
    EXPECT_TRUE(DateTime::make(9999, 12, 31, 23, 59, 59, 999));
    // The day is checked against its month and year, not just against 31.
    EXPECT_FALSE(DateTime::make(2023, 2, 29));
    EXPECT_FALSE(DateTime::make(10000, 1, 1));
    EXPECT_FALSE(DateTime::make(2024, 1, 1, 24));
    EXPECT_FALSE(DateTime::make(2024, 1, 1, 0, 60));
    EXPECT_FALSE(DateTime::make(2024, 1, 1, 0, 0, -1));
    EXPECT_FALSE(DateTime::make(2024, 1, 1, 0, 0, 0, 1000));
    EXPECT_EQ(DateTime::make(2024, 1, 1, 0, 0, 0, 250)->millisecond(), 250);
}

TEST(DateTime, FieldsAndLeapYears) {
    // ymd() is called with whole seconds, and the half second is added afterwards.
    const DateTime d = DateTime::ymd(2024, 2, 29, 13, 7, 9).addMilliseconds(500);
    EXPECT_EQ(d.year(), 2024);
    EXPECT_EQ(d.month(), 2);
    EXPECT_EQ(d.day(), 29);
    EXPECT_EQ(d.hour(), 13);
    EXPECT_EQ(d.minute(), 7);
    EXPECT_EQ(d.second(), 9);
    EXPECT_EQ(d.millisecond(), 500);
    // January has 31 days, so February 29 is day 31 + 29 = 60.
    EXPECT_EQ(d.dayOfYear(), 60);
    EXPECT_EQ(DateTime::ymd(2024, 12, 31).dayOfYear(), 366);
    EXPECT_EQ(DateTime::ymd(2023, 12, 31).dayOfYear(), 365);

    // Years divisible by 100 are leap years only if 400 divides them too, which separates 1600 and
    // 2000 from 1700, 1900 and 2100.
    for (int y : {1600, 2000, 2004, 2024}) EXPECT_TRUE(DateTime::isLeapYear(y)) << y;
    for (int y : {1700, 1900, 2023, 2100}) EXPECT_FALSE(DateTime::isLeapYear(y)) << y;
    EXPECT_EQ(DateTime::daysInMonth(2024, 2), 29);
    EXPECT_EQ(DateTime::daysInMonth(2100, 2), 28);
    // A month that does not exist has 0 days; callers get no other sign of the mistake.
    EXPECT_EQ(DateTime::daysInMonth(2024, 13), 0);
    // The maximum is the very last tick of 9999, one tick before the midnight that would start
    // year 10000.
    EXPECT_EQ(DateTime::maxValue().ticks(),
              DateTime::ymd(9999, 12, 31).ticks() + DateTime::TicksPerDay - 1);
}

TEST(DateTime, DayOfWeek) {
    struct Case {
        DateTime d;
        int weekday;
    };
    // Sunday is 0 and Saturday is 6. Rows at 23:00 show that the time of day does not push the
    // result to the next weekday.
    const Case cases[] = {{DateTime::minValue(), 1},           {DateTime::ymd(1970, 1, 1), 4},
                          {DateTime::ymd(2000, 2, 29), 2},     {DateTime::ymd(2024, 1, 5), 5},
                          {DateTime::ymd(2024, 1, 7, 23), 0},  {DateTime::ymd(2024, 1, 6), 6},
                          {DateTime::ymd(9999, 12, 31, 23), 5}};
    for (const Case& c : cases) EXPECT_EQ(c.d.dayOfWeek(), c.weekday) << c.d.toString();
}

TEST(DateTime, AddAcrossMonthAndYearEnds) {
    struct Case {
        DateTime from;
        double days;
        DateTime to;
    };
    // January 31, 2024 plus 30 days uses up the 29 days of February and lands on March 1.
    // Fractions count as well: half a day is 12 hours.
    const Case cases[] = {
        {DateTime::ymd(2023, 12, 31, 18), 1, DateTime::ymd(2024, 1, 1, 18)},
        {DateTime::ymd(2024, 1, 1), -1, DateTime::ymd(2023, 12, 31)},
        {DateTime::ymd(2024, 2, 28), 1, DateTime::ymd(2024, 2, 29)},
        {DateTime::ymd(2023, 2, 28), 1, DateTime::ymd(2023, 3, 1)},
        {DateTime::ymd(2024, 3, 1), -1, DateTime::ymd(2024, 2, 29)},
        {DateTime::ymd(2024, 1, 31), 30, DateTime::ymd(2024, 3, 1)},
        {DateTime::ymd(2024, 1, 1), 366, DateTime::ymd(2025, 1, 1)},
        {DateTime::ymd(2024, 1, 1), 0.5, DateTime::ymd(2024, 1, 1, 12)},
    };
    for (const Case& c : cases) EXPECT_EQ(c.from.addDays(c.days), c.to) << c.from.toString();

    const DateTime t = DateTime::ymd(2024, 12, 31, 23, 59, 30);
    EXPECT_EQ(t.addSeconds(30), DateTime::ymd(2025, 1, 1));
    EXPECT_EQ(t.addMinutes(1), DateTime::ymd(2025, 1, 1, 0, 0, 30));
    EXPECT_EQ(t.addHours(-24), DateTime::ymd(2024, 12, 30, 23, 59, 30));
    EXPECT_EQ(t + TimeSpan::fromHours(12), DateTime::ymd(2025, 1, 1, 11, 59, 30));
    // Subtracting two moments gives a span: 23:59:30 is 86400 - 30 = 86370 seconds after midnight.
    EXPECT_EQ(t - DateTime::ymd(2024, 12, 31), TimeSpan::fromSeconds(86370));
}

TEST(DateTime, AddClampsAtTheEnds) {
    const DateTime max = DateTime::maxValue(), min = DateTime::minValue();
    EXPECT_EQ(max.addDays(1), max);
    EXPECT_EQ(max.addMilliseconds(1), max);
    EXPECT_EQ(min.addSeconds(-1), min);
    // A span built from a bare number counts ticks, so this is the smallest possible step below
    // the minimum.
    EXPECT_EQ(min - TimeSpan(1), min);
    // Such a number does not fit in 64 bits, and converting it to an integer directly would be
    // undefined behaviour, so the range has to be settled first.
    EXPECT_EQ(min.addDays(1e300), max);
    EXPECT_EQ(max.addDays(-1e300), min);
    // The sum of the two tick counts would overflow a signed 64-bit integer; the result must still
    // be the maximum.
    EXPECT_EQ(max + TimeSpan(std::numeric_limits<int64_t>::max()), max);
    EXPECT_EQ(min + TimeSpan(std::numeric_limits<int64_t>::min()), min);
    EXPECT_EQ(min.addDays(std::numeric_limits<double>::infinity()), max);
    const DateTime d = DateTime::ymd(2024, 1, 1);
    // NaN has no direction to clamp to, so the date stays as it was.
    EXPECT_EQ(d.addDays(std::nan("")), d);
    EXPECT_EQ(DateTime::fromTicks(-5), min);
    EXPECT_EQ(DateTime::fromTicks(std::numeric_limits<int64_t>::max()), max);
    // A default-made value is the minimum, January 1 of year 1, not the Unix epoch.
    EXPECT_EQ(DateTime(), min);
}

TEST(DateTime, WholeDayTruncation) {
    const DateTime d = DateTime::ymd(2024, 7, 4, 23, 59, 59).addMilliseconds(999);
    EXPECT_EQ(d.date(), DateTime::ymd(2024, 7, 4));
    // The time of day is one millisecond short of a full day, and date() still rounds down to the
    // same day.
    EXPECT_EQ(d.timeOfDay(), TimeSpan::fromDays(1) - TimeSpan::fromMilliseconds(1));
    EXPECT_EQ(DateTime::ymd(2024, 7, 4).date(), DateTime::ymd(2024, 7, 4));
    EXPECT_EQ(DateTime::maxValue().date(), DateTime::ymd(9999, 12, 31));
}

TEST(DateTime, UnixSeconds) {
    EXPECT_EQ(DateTime::unixEpoch(), DateTime::ymd(1970, 1, 1));
    EXPECT_EQ(DateTime::unixEpoch().toUnixSeconds(), 0.0);
    // From the epoch to this date there are 19723 days, and 19723 times 86400 is 1704067200.
    EXPECT_EQ(DateTime::ymd(2024, 1, 1).toUnixSeconds(), 1704067200.0);
    // Moments before 1970 count down from zero, so one second earlier is -1.
    EXPECT_EQ(DateTime::ymd(1969, 12, 31, 23, 59, 59).toUnixSeconds(), -1.0);
    EXPECT_EQ(DateTime::fromUnixSeconds(1704067200), DateTime::ymd(2024, 1, 1));
    // One half is exact in binary, so the round trip can be compared without a tolerance.
    const DateTime half = DateTime::fromUnixSeconds(1704067200.5);
    EXPECT_EQ(half.millisecond(), 500);
    EXPECT_EQ(half.toUnixSeconds(), 1704067200.5);
    // Far earlier than year 1, so the result is clamped like the other arithmetic.
    EXPECT_EQ(DateTime::fromUnixSeconds(-1e20), DateTime::minValue());
}

TEST(TimeSpan, ComponentsAndTotals) {
    // The parts were chosen so that none carries into the next: the quarter second shows up as 250
    // milliseconds, and one day and six hours as 30 in the hour total.
    const TimeSpan s = TimeSpan::fromDays(1) + TimeSpan::fromHours(6) + TimeSpan::fromMinutes(7) +
                       TimeSpan::fromSeconds(8.25);
    EXPECT_EQ(s.days(), 1);
    EXPECT_EQ(s.hours(), 6);
    EXPECT_EQ(s.minutes(), 7);
    EXPECT_EQ(s.seconds(), 8);
    EXPECT_EQ(s.milliseconds(), 250);
    EXPECT_DOUBLE_EQ(s.totalHours(), 30 + 7 / 60.0 + 8.25 / 3600);
    EXPECT_DOUBLE_EQ(TimeSpan::fromHours(36).totalDays(), 1.5);
    // One tick is 100 nanoseconds, so a millisecond has 10,000.
    EXPECT_EQ(TimeSpan::fromMilliseconds(1).ticks(), 10'000);

    // Components of a negative span keep its sign.
    const TimeSpan neg = -TimeSpan::fromMinutes(90);
    // Division goes toward zero: -90 minutes splits into -1 hour and -30 minutes, not -2 hours and
    // +30.
    EXPECT_EQ(neg.hours(), -1);
    EXPECT_EQ(neg.minutes(), -30);
    EXPECT_EQ(neg.totalMinutes(), -90);
    EXPECT_LT(neg, TimeSpan());
}

// Spans stop at the ends of the 64-bit tick range. This matters because signed overflow is
// undefined in C++, and a wrapped span would also change its sign.
TEST(TimeSpan, SaturatesInsteadOfOverflowing) {
    const int64_t maxTicks = std::numeric_limits<int64_t>::max();
    const int64_t minTicks = std::numeric_limits<int64_t>::min();
    EXPECT_EQ((TimeSpan(maxTicks) + TimeSpan(1)).ticks(), maxTicks);
    EXPECT_EQ((TimeSpan(minTicks) - TimeSpan(1)).ticks(), minTicks);
    // The smallest 64-bit value has no exact negative, so negating it gives the largest value, one
    // tick short of the true result.
    EXPECT_EQ((-TimeSpan(minTicks)).ticks(), maxTicks);
    EXPECT_EQ(TimeSpan::fromDays(1e300).ticks(), maxTicks);
    EXPECT_EQ(TimeSpan::fromDays(-1e300).ticks(), minTicks);
    // NaN becomes an empty span, which fits with addDays(NaN) leaving a date unchanged.
    EXPECT_EQ(TimeSpan::fromSeconds(std::nan("")).ticks(), 0);
}
