/*
 * Does date and time arithmetic on a single int64_t tick count and converts it to calendar fields
 * and text. Year, month and day are not stored but worked out through std::chrono, whose day count
 * starts in 1970 and is therefore shifted by kUnixEpochDays. Additions to a DateTime first
 * saturate at the int64_t range and are then clamped to the calendar range. Parsing moves a
 * Scanner over the text, collects the fields and leaves the final range check to make().
 */
#include "engine/base/DateTime.h"

#include <algorithm>
#include <cassert>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>

namespace engine {

namespace {

constexpr int64_t kUnixEpochDays = 719'162;  // days from 0001-01-01 to 1970-01-01

int64_t saturatingAdd(int64_t a, int64_t b) {
    int64_t r = 0;
    if (!__builtin_add_overflow(a, b, &r)) return r;
    // A sum overflows only when both operands have the same sign, so the sign of b tells which end
    // was passed.
    return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

// Nearest whole tick of value * ticksPerUnit, saturating at the int64 range.
int64_t scaledTicks(double value, double ticksPerUnit) {
    if (std::isnan(value)) return 0;
    const double ticks = value * ticksPerUnit;
    constexpr double limit = 9.2e18;  // just inside the int64 range
    // The limit lies below 2^63, about 9.223e18, so llround gets only values it can represent.
    // Infinities end up here as well.
    if (ticks >= limit) return std::numeric_limits<int64_t>::max();
    if (ticks <= -limit) return std::numeric_limits<int64_t>::min();
    return std::llround(ticks);
}

int64_t clampTicks(int64_t ticks) {
    return std::clamp<int64_t>(ticks, 0, DateTime::MaxTicks);
}

// The fields must already form a real date, because the chrono conversion does not reject an
// invalid one.
int64_t daysFromCivil(int y, int m, int d) {
    using namespace std::chrono;
    const sys_days days{year{y} / month{static_cast<unsigned>(m)} / day{static_cast<unsigned>(d)}};
    return days.time_since_epoch().count() + kUnixEpochDays;
}

// Cursor over the text being parsed.
struct Scanner {
    std::string_view text;
    size_t pos = 0;

    bool atEnd() const { return pos == text.size(); }
    // Bytes of the blank at pos, 0 if none: a space, a tab, or the no-break spaces U+00A0 and
    // U+202F that newer runtimes write before AM/PM.
    size_t blank() const {
        // At the end of the text substr gives an empty view, which matches no prefix, so
        // skipBlanks stops there.
        const std::string_view rest = text.substr(pos);
        if (rest.starts_with(' ') || rest.starts_with('\t')) return 1;
        if (rest.starts_with("\xC2\xA0")) return 2;
        if (rest.starts_with("\xE2\x80\xAF")) return 3;
        return 0;
    }
    // Returns the bytes skipped, which parse() uses to tell whether a blank separates the date
    // from what follows.
    size_t skipBlanks() {
        size_t start = pos;
        while (size_t n = blank()) pos += n;
        return pos - start;
    }
    bool take(char c) {
        if (atEnd() || text[pos] != c) return false;
        ++pos;
        return true;
    }
    // Reads minDigits..maxDigits decimal digits.
    bool number(int minDigits, int maxDigits, int& out) {
        int count = 0;
        out = 0;
        while (!atEnd() && count < maxDigits && text[pos] >= '0' && text[pos] <= '9') {
            out = out * 10 + (text[pos] - '0');
            ++pos;
            ++count;
        }
        // The loop ends at a non-digit, at the end or after maxDigits. A further digit means the
        // field is too long, so "123/1/2024" fails instead of giving month 12.
        if (atEnd() || text[pos] < '0' || text[pos] > '9') return count >= minDigits;
        return false;  // more digits than allowed
    }
    // "AM" or "PM" in any case: 0 for AM, 1 for PM, -1 if absent.
    int designator() {
        // pos never passes the end of the text, so this subtraction cannot wrap around.
        if (text.size() - pos < 2) return -1;
        // Setting bit 0x20 turns an ASCII capital into its lower-case letter and leaves lower case
        // unchanged.
        const char a = static_cast<char>(text[pos] | 0x20);
        const char m = static_cast<char>(text[pos + 1] | 0x20);
        if (m != 'm' || (a != 'a' && a != 'p')) return -1;
        pos += 2;
        return a == 'p' ? 1 : 0;
    }
};

struct TimeFields {
    int hour = 0, minute = 0, second = 0;
};

// Reads the time from the scanner and turns the hour into 0 to 23. Minutes and seconds are limited
// only to two digits here; make() rejects values such as 75.
bool parseTime(Scanner& sc, TimeFields& t) {
    // Minutes and seconds as the "en-US" parser reads them: one digit is enough.
    if (!sc.number(1, 2, t.hour) || !sc.take(':') || !sc.number(1, 2, t.minute)) return false;
    // Seconds are optional and stay 0 when there is no second colon, but a colon without digits
    // after it fails.
    if (sc.take(':') && !sc.number(1, 2, t.second)) return false;
    sc.skipBlanks();
    const int pm = sc.designator();
    if (pm < 0) return t.hour < 24;
    if (t.hour > 12) return false;
    // On the 12-hour clock 12 comes before 1: 12 AM becomes 0, and 12 PM becomes 0 and then 12.
    if (t.hour == 12) t.hour = 0;
    if (pm == 1) t.hour += 12;
    return true;
}

std::string twoDigits(int v) {
    char buf[4];
    std::snprintf(buf, sizeof buf, "%02d", v);
    return buf;
}

}  // namespace

// ---- TimeSpan

TimeSpan TimeSpan::fromDays(double v) {
    return TimeSpan(scaledTicks(v, TicksPerDay));
}
TimeSpan TimeSpan::fromHours(double v) {
    return TimeSpan(scaledTicks(v, TicksPerHour));
}
TimeSpan TimeSpan::fromMinutes(double v) {
    return TimeSpan(scaledTicks(v, TicksPerMinute));
}
TimeSpan TimeSpan::fromSeconds(double v) {
    return TimeSpan(scaledTicks(v, TicksPerSecond));
}
TimeSpan TimeSpan::fromMilliseconds(double v) {
    return TimeSpan(scaledTicks(v, TicksPerMillisecond));
}

TimeSpan TimeSpan::operator+(TimeSpan o) const {
    return TimeSpan(saturatingAdd(ticks_, o.ticks_));
}

TimeSpan TimeSpan::operator-(TimeSpan o) const {
    return *this + -o;
}

TimeSpan TimeSpan::operator-() const {
    // The minimum has no positive counterpart in int64_t, so negating it would overflow.
    if (ticks_ == std::numeric_limits<int64_t>::min()) {
        return TimeSpan(std::numeric_limits<int64_t>::max());
    }
    return TimeSpan(-ticks_);
}

// ---- DateTime: construction and fields

DateTime DateTime::fromTicks(int64_t ticks) {
    return DateTime(clampTicks(ticks));
}

bool DateTime::isLeapYear(int year) {
    // Century years count only when divisible by 400: 2000 is a leap year, 1900 is not.
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DateTime::daysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

std::optional<DateTime> DateTime::make(int y, int mo, int d, int h, int mi, int s, int ms) {
    // daysInMonth gives 0 for a month outside 1 to 12, so the day test also rejects a bad month
    // before daysFromCivil sees it.
    if (y < 1 || y > 9999 || d < 1 || d > daysInMonth(y, mo)) return std::nullopt;
    if (h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59 || ms < 0 || ms > 999) {
        return std::nullopt;
    }
    // The tick constants are int64_t, so each product is computed in 64 bits and not in int.
    const int64_t ticks = daysFromCivil(y, mo, d) * TicksPerDay + h * TimeSpan::TicksPerHour +
                          mi * TimeSpan::TicksPerMinute + s * TicksPerSecond +
                          ms * TimeSpan::TicksPerMillisecond;
    return DateTime(ticks);
}

DateTime DateTime::ymd(int y, int mo, int d, int h, int mi, int s) {
    auto value = make(y, mo, d, h, mi, s);
    assert(value && "DateTime::ymd: invalid date");
    // Where NDEBUG removes the assertion, an invalid date falls through to this default.
    return value.value_or(DateTime());
}

void DateTime::civil(int& y, int& m, int& d) const {
    using namespace std::chrono;
    // Ticks are not negative, so the division drops the time of day; 0 ticks gives day -719162 for
    // chrono, which is 0001-01-01.
    const sys_days days{std::chrono::days{ticks_ / TicksPerDay - kUnixEpochDays}};
    const year_month_day ymd{days};
    y = static_cast<int>(ymd.year());
    m = static_cast<int>(static_cast<unsigned>(ymd.month()));
    d = static_cast<int>(static_cast<unsigned>(ymd.day()));
}

int DateTime::year() const {
    int y, m, d;
    civil(y, m, d);
    return y;
}

int DateTime::month() const {
    int y, m, d;
    civil(y, m, d);
    return m;
}

int DateTime::day() const {
    int y, m, d;
    civil(y, m, d);
    return d;
}

int DateTime::dayOfWeek() const {
    // Day 0 must give 1 for Monday, hence the added 1. For 1970-01-01, 719163 % 7 is 4, a
    // Thursday.
    return static_cast<int>((ticks_ / TicksPerDay + 1) % 7);  // 0001-01-01 was a Monday
}

int DateTime::dayOfYear() const {
    return static_cast<int>(ticks_ / TicksPerDay - daysFromCivil(year(), 1, 1)) + 1;
}

// ---- arithmetic

DateTime DateTime::addScaled(double value, double ticksPerUnit) const {
    return add(TimeSpan(scaledTicks(value, ticksPerUnit)));
}

DateTime DateTime::addDays(double v) const {
    return addScaled(v, TicksPerDay);
}
DateTime DateTime::addHours(double v) const {
    return addScaled(v, TimeSpan::TicksPerHour);
}
DateTime DateTime::addMinutes(double v) const {
    return addScaled(v, TimeSpan::TicksPerMinute);
}
DateTime DateTime::addSeconds(double v) const {
    return addScaled(v, TicksPerSecond);
}
DateTime DateTime::addMilliseconds(double v) const {
    return addScaled(v, TimeSpan::TicksPerMillisecond);
}

DateTime DateTime::add(TimeSpan span) const {
    // The sum saturates before it is clamped; a plain addition could overflow on a huge span
    // instead of stopping at maxValue().
    return DateTime(clampTicks(saturatingAdd(ticks_, span.ticks())));
}

DateTime DateTime::unixEpoch() {
    return DateTime(kUnixEpochDays * TicksPerDay);
}

double DateTime::toUnixSeconds() const {
    // Subtracting as integers first keeps the difference exact until the conversion to double.
    // Dates before 1970 give negative seconds.
    return static_cast<double>(ticks_ - unixEpoch().ticks_) / TicksPerSecond;
}

DateTime DateTime::fromUnixSeconds(double seconds) {
    return unixEpoch().addScaled(seconds, TicksPerSecond);
}

// ---- text

std::string DateTime::toShortDateString() const {
    int y, m, d;
    civil(y, m, d);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%d/%d/%04d", m, d, y);
    return buf;
}

std::string DateTime::toString() const {
    const int h = hour();
    // Hours 0 and 12 both show as 12, and 13 shows as 1.
    const int h12 = h % 12 == 0 ? 12 : h % 12;
    char buf[32];
    std::snprintf(buf, sizeof buf, " %d:%02d:%02d %s", h12, minute(), second(),
                  h < 12 ? "AM" : "PM");
    return toShortDateString() + buf;
}

std::string DateTime::toInvariantString() const {
    int y, m, d;
    civil(y, m, d);
    char buf[24];
    std::snprintf(buf, sizeof buf, "%04d", y);
    return twoDigits(m) + "/" + twoDigits(d) + "/" + buf + " " + twoDigits(hour()) + ":" +
           twoDigits(minute()) + ":" + twoDigits(second());
}

std::optional<DateTime> DateTime::parse(std::string_view text) {
    Scanner sc{text};
    sc.skipBlanks();
    int m = 0, d = 0, y = 0;
    if (!sc.number(1, 2, m) || !sc.take('/') || !sc.number(1, 2, d) || !sc.take('/') ||
        !sc.number(4, 4, y)) {
        return std::nullopt;
    }
    TimeFields t;
    // Blanks followed by the end of the text leave the time at midnight. Without a blank no time
    // is read, and any remaining text fails the atEnd() check below.
    if (sc.skipBlanks() > 0 && !sc.atEnd() && !parseTime(sc, t)) return std::nullopt;
    sc.skipBlanks();
    if (!sc.atEnd()) return std::nullopt;
    // Dates that only look right, such as 2/30/2024, are rejected here.
    return make(y, m, d, t.hour, t.minute, t.second);
}

}  // namespace engine
