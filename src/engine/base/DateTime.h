#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A signed length of time in 100 ns ticks. Arithmetic saturates instead of overflowing.
class TimeSpan {
  public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    explicit constexpr TimeSpan(int64_t ticks) : ticks_(ticks) {}

    // Rounded to the nearest tick; NaN gives zero, values beyond the range saturate.
    static TimeSpan fromDays(double v);
    static TimeSpan fromHours(double v);
    static TimeSpan fromMinutes(double v);
    static TimeSpan fromSeconds(double v);
    static TimeSpan fromMilliseconds(double v);

    constexpr int64_t ticks() const { return ticks_; }
    double totalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
    double totalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
    double totalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
    double totalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
    double totalMilliseconds() const { return static_cast<double>(ticks_) / TicksPerMillisecond; }

    // Components; each carries the sign of the whole span (-1.5 h: hours() -1, minutes() -30).
    int days() const { return static_cast<int>(ticks_ / TicksPerDay); }
    int hours() const { return static_cast<int>(ticks_ / TicksPerHour % 24); }
    int minutes() const { return static_cast<int>(ticks_ / TicksPerMinute % 60); }
    int seconds() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }
    int milliseconds() const { return static_cast<int>(ticks_ / TicksPerMillisecond % 1000); }

    constexpr auto operator<=>(const TimeSpan&) const = default;
    TimeSpan operator+(TimeSpan o) const;
    TimeSpan operator-(TimeSpan o) const;
    TimeSpan operator-() const;
    TimeSpan& operator+=(TimeSpan o) { return *this = *this + o; }
    TimeSpan& operator-=(TimeSpan o) { return *this = *this - o; }

  private:
    int64_t ticks_ = 0;
};

// A date and time of day in 100 ns ticks since 0001-01-01 00:00 of the proleptic Gregorian
// calendar, up to 9999-12-31 23:59:59.9999999. It holds no time zone. Every operation that
// would leave the range clamps to minValue() or maxValue().
class DateTime {
  public:
    static constexpr int64_t TicksPerSecond = TimeSpan::TicksPerSecond;
    static constexpr int64_t TicksPerDay = TimeSpan::TicksPerDay;
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;

    constexpr DateTime() = default;  // == minValue()

    static constexpr DateTime minValue() { return DateTime(); }
    static constexpr DateTime maxValue() { return DateTime(MaxTicks); }
    static DateTime fromTicks(int64_t ticks);  // clamped to the range
    // nullopt unless 1 <= y <= 9999, a real day of the month, h < 24, mi < 60, s < 60, ms < 1000.
    static std::optional<DateTime> make(int y, int mo, int d, int h = 0, int mi = 0, int s = 0,
                                        int ms = 0);
    // For literal dates in code and tests; asserts the date is valid (minValue() if not).
    static DateTime ymd(int y, int mo, int d, int h = 0, int mi = 0, int s = 0);

    static bool isLeapYear(int year);
    static int daysInMonth(int year, int month);  // 0 for an invalid month

    constexpr int64_t ticks() const { return ticks_; }
    int year() const;
    int month() const;
    int day() const;
    int hour() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24); }
    int minute() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60); }
    int second() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }
    int millisecond() const {
        return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000);
    }
    int dayOfWeek() const;  // 0 = Sunday .. 6 = Saturday
    int dayOfYear() const;  // 1 .. 366
    DateTime date() const { return DateTime(ticks_ - ticks_ % TicksPerDay); }
    TimeSpan timeOfDay() const { return TimeSpan(ticks_ % TicksPerDay); }

    DateTime addDays(double v) const;
    DateTime addHours(double v) const;
    DateTime addMinutes(double v) const;
    DateTime addSeconds(double v) const;
    DateTime addMilliseconds(double v) const;
    DateTime add(TimeSpan span) const;

    static DateTime unixEpoch();   // 1970-01-01 00:00
    double toUnixSeconds() const;  // seconds since 1970-01-01 (the caller decides the zone)
    static DateTime fromUnixSeconds(double seconds);

    std::string toString() const;           // "M/d/yyyy h:mm:ss AM", e.g. "1/5/2024 1:07:09 PM"
    std::string toShortDateString() const;  // "M/d/yyyy"
    std::string toInvariantString() const;  // "MM/dd/yyyy HH:mm:ss"
    // Reads "M/d/yyyy", optionally followed by "h:m[:s] AM|PM" (12-hour clock, AM/PM in any
    // case) or "H:m[:s]" (24-hour clock); every field one or two digits, blanks (also U+00A0 and
    // U+202F) around the text and before AM/PM ignored. nullopt on junk or any field out of
    // range.
    static std::optional<DateTime> parse(std::string_view text);

    constexpr auto operator<=>(const DateTime&) const = default;
    TimeSpan operator-(DateTime o) const { return TimeSpan(ticks_ - o.ticks_); }
    DateTime operator+(TimeSpan span) const { return add(span); }
    DateTime operator-(TimeSpan span) const { return add(-span); }
    DateTime& operator+=(TimeSpan span) { return *this = add(span); }
    DateTime& operator-=(TimeSpan span) { return *this = add(-span); }

  private:
    explicit constexpr DateTime(int64_t ticks) : ticks_(ticks) {}
    DateTime addScaled(double value, double ticksPerUnit) const;
    void civil(int& y, int& m, int& d) const;

    int64_t ticks_ = 0;
};

}  // namespace engine
