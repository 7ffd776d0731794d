/*
 * Converts numbers to and from text without consulting the machine locale, on top of std::to_chars
 * and std::from_chars. The parsers trim blanks, split off one sign, read the magnitude and write
 * the result once every check has passed. The formatters for real numbers take the shortest
 * scientific digits and lay them out again as fixed or "E" notation. No state is kept between
 * calls.
 */
#include "engine/base/Culture.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

namespace engine::culture {

namespace {

bool isBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

// Splits off one leading sign; from_chars itself takes only "-".
bool splitSign(std::string_view& s, bool& negative) {
    negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    return !s.empty();
}

template <typename Int>
bool parseInteger(std::string_view s, Int& out) {
    s = trim(s);
    bool negative = false;
    if (!splitSign(s, negative) || s.front() < '0' || s.front() > '9') return false;
    // Parse the magnitude as unsigned so that the minimum value is accepted.
    uint64_t magnitude = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), magnitude);
    // Stopping short of the last character means trailing text, so "12.5" and "12a" fail here.
    if (ec != std::errc() || end != s.data() + s.size()) return false;
    const uint64_t maxPositive = static_cast<uint64_t>(std::numeric_limits<Int>::max());
    // For int32_t the limit is 2147483647, or 2147483648 after a minus sign.
    if (magnitude > maxPositive + (negative ? 1 : 0)) return false;
    if (negative) {
        // The minimum is picked directly because its magnitude does not fit in Int and could not
        // be negated there.
        out = magnitude == maxPositive + 1 ? std::numeric_limits<Int>::min()
                                           : static_cast<Int>(-static_cast<Int>(magnitude));
    } else {
        out = static_cast<Int>(magnitude);
    }
    return true;
}

template <typename Real>
bool parseReal(std::string_view s, Real& out) {
    s = trim(s);
    bool negative = false;
    if (!splitSign(s, negative)) return false;
    // from_chars would also take "inf" and "nan"; number text starts with a digit or a point.
    if (s.front() != '.' && (s.front() < '0' || s.front() > '9')) return false;
    Real value{};
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(value)) return false;
    out = negative ? -value : value;
    return true;
}

// Lays out the shortest digits the way .NET's general format does: fixed notation while the
// decimal point stays within `maxDigits` places, else "d.dddE+XX".
template <typename Real>
std::string formatShortest(Real v, int maxDigits) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v < 0 ? "-Infinity" : "Infinity";
    if (v == 0) return std::signbit(v) ? "-0" : "0";
    char buf[64];
    // Without a precision, to_chars writes the fewest digits that read back to the same Real, so
    // 4.99f yields "4.99e+00".
    auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    std::string_view sci(buf, static_cast<size_t>(res.ptr - buf));  // "-d.ddde+XX"
    const size_t ePos = sci.find('e');
    int exponent = 0;
    const char* expBegin = sci.data() + ePos + 1;
    // from_chars takes a minus but no plus, so only the plus is skipped.
    if (*expBegin == '+') ++expBegin;
    std::from_chars(expBegin, sci.data() + sci.size(), exponent);

    std::string out;
    std::string digits;
    for (char c : sci.substr(0, ePos)) {
        if (c == '-') out.push_back(c);
        if (c >= '0' && c <= '9') digits.push_back(c);
    }
    const int scale = exponent + 1;  // digits before the decimal point
    // For a double, 1e15 has scale 16 and becomes "1E+15"; 0.0001 has scale -3 and stays fixed,
    // while 0.00001 has scale -4 and becomes "1E-05".
    if (scale > maxDigits || scale < -3) {
        out.push_back(digits[0]);
        if (digits.size() > 1) out.append(".").append(digits, 1);
        const std::string expDigits = std::to_string(std::abs(exponent));
        out += exponent < 0 ? "E-" : "E+";
        if (expDigits.size() < 2) out.push_back('0');
        return out + expDigits;
    }
    // 0.05 has the digit "5" and scale -1, so one zero goes between the point and the digit.
    if (scale <= 0) return out + "0." + std::string(static_cast<size_t>(-scale), '0') + digits;
    const auto intDigits = static_cast<size_t>(scale);
    // 1200 has the digits "12" and scale 4, so two zeros fill up the integer part.
    if (digits.size() <= intDigits)
        return out + digits + std::string(intDigits - digits.size(), '0');
    return out + digits.substr(0, intDigits) + "." + digits.substr(intDigits);
}

}  // namespace

std::string formatInt(int64_t v) {
    // The longest value, the int64_t minimum, takes 20 characters.
    char buf[24];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}

std::string formatGrouped(int64_t v) {
    std::string plain = formatInt(v);
    size_t start = plain[0] == '-' ? 1 : 0;
    std::string out = plain.substr(0, start);
    const size_t count = plain.size() - start;
    for (size_t i = 0; i < count; ++i) {
        // A comma goes where the digits left are a multiple of three: for 1234567, before i = 1
        // and i = 4.
        if (i > 0 && (count - i) % 3 == 0) out.push_back(',');
        out.push_back(plain[start + i]);
    }
    return out;
}

std::string formatFloat(double v) {
    // The limit only selects the notation; it does not round, so a value that needs 17 digits gets
    // them all.
    return formatShortest(v, 15);
}
std::string formatFloat(float v) {
    return formatShortest(v, 7);
}

bool parseInt(std::string_view s, int32_t& out) {
    return parseInteger(s, out);
}
bool parseInt64(std::string_view s, int64_t& out) {
    return parseInteger(s, out);
}
bool parseFloat(std::string_view s, float& out) {
    return parseReal(s, out);
}
bool parseDouble(std::string_view s, double& out) {
    return parseReal(s, out);
}

}  // namespace engine::culture
