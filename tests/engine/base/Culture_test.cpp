/*
 * Fixes the text forms of numbers so that they do not depend on the user's locale: a point for
 * decimals, a comma only in grouped output. Formatting is checked by tables of exact strings, and
 * doubles are also parsed back to the same value. The parsers return a success flag and write
 * through an output argument, which must stay untouched when they refuse the text. They trim white
 * space at both ends but accept nothing else around the number.
 */
#include "engine/base/Culture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace culture = engine::culture;

TEST(Culture, FormatIntegers) {
    EXPECT_EQ(culture::formatInt(0), "0");
    EXPECT_EQ(culture::formatInt(-1234), "-1234");
    // The smallest value has no positive counterpart in 64 bits, so code that negates first and
    // then prints the digits would overflow.
    EXPECT_EQ(culture::formatInt(INT64_MIN), "-9223372036854775808");

    struct Case {
        int64_t v;
        const char* text;
    };
    // Groups of three are counted from the right, and the sign is not a digit: -123456 becomes
    // -123,456 with no comma after the minus.
    const Case cases[] = {{0, "0"},
                          {999, "999"},
                          {1000, "1,000"},
                          {-1000, "-1,000"},
                          {1234567, "1,234,567"},
                          {-123456, "-123,456"},
                          {INT64_MAX, "9,223,372,036,854,775,807"},
                          {INT64_MIN, "-9,223,372,036,854,775,808"}};
    for (const Case& c : cases) EXPECT_EQ(culture::formatGrouped(c.v), c.text) << c.v;
}

TEST(Culture, FormatFloatIsShortestRoundTrip) {
    struct Case {
        double v;
        const char* text;
    };
    // Plain digits are used up to 15 places before the point and down to 0.0001. Beyond that, at
    // 1e15 and 0.00001, the form changes to an exponent with a sign and at least two digits.
    const Case cases[] = {{0.5, "0.5"},
                          {12, "12"},
                          {-0.25, "-0.25"},
                          {4.99, "4.99"},
                          {0.1, "0.1"},
                          {100000000, "100000000"},
                          {123456789012345, "123456789012345"},
                          {1e15, "1E+15"},
                          {1.5e20, "1.5E+20"},
                          {0.0001, "0.0001"},
                          {0.00001, "1E-05"},
                          {0, "0"},
                          {std::numeric_limits<double>::infinity(), "Infinity"},
                          {std::nan(""), "NaN"}};
    for (const Case& c : cases) EXPECT_EQ(culture::formatFloat(c.v), c.text) << c.text;

    // Floats are written with their own shortest digits, not those of the widened double.
    EXPECT_EQ(culture::formatFloat(4.99f), "4.99");
    // The nearest float to 4.99 widens to about 4.98999977, so going through double would show the
    // wrong digits.
    EXPECT_EQ(culture::formatFloat(499 / 100.0f), "4.99");
    EXPECT_EQ(culture::formatFloat(19.99f), "19.99");
    EXPECT_EQ(culture::formatFloat(5.0f), "5");
    // Floats change to an exponent at 1E+07, much earlier than doubles do.
    EXPECT_EQ(culture::formatFloat(1e7f), "1E+07");

    // These values need many digits: 0.1 + 0.2 is 0.30000000000000004. Exact equality after
    // parsing shows that none was dropped.
    for (double v : {0.1 + 0.2, 1.0 / 3, 6.02214076e23, -2.5e-300}) {
        double back = 0;
        ASSERT_TRUE(culture::parseDouble(culture::formatFloat(v), back)) << v;
        EXPECT_EQ(back, v);
    }
}

struct IntCase {
    const char* text;
    std::optional<int64_t> value;  // nullopt: rejected
};

TEST(Culture, ParseIntegers) {
    // One leading sign and leading zeros are fine, but a space after the sign, grouping commas and
    // hex are not. The limits are tested on both sides: 2147483647 is read and 2147483648 is
    // refused, not wrapped or clamped.
    const IntCase cases[] = {
        {"0", 0},
        {"1234", 1234},
        {"  42 ", 42},
        {"\t-7\n", -7},
        {"+15", 15},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"-", std::nullopt},
        {"+-5", std::nullopt},
        {"- 5", std::nullopt},
        {"1.0", std::nullopt},
        {"1,000", std::nullopt},
        {"12abc", std::nullopt},
        {"abc", std::nullopt},
        {"1 2", std::nullopt},
        {"0x10", std::nullopt},
    };
    for (const IntCase& c : cases) {
        // The value -99 appears in no row, so finding it afterwards proves that a failed parse did
        // not write to the output.
        int32_t out = -99;
        EXPECT_EQ(culture::parseInt(c.text, out), c.value.has_value()) << '"' << c.text << '"';
        EXPECT_EQ(out, c.value.value_or(-99)) << '"' << c.text << '"';
    }
}

TEST(Culture, ParseInt64Limits) {
    int64_t out = 0;
    EXPECT_TRUE(culture::parseInt64("9223372036854775807", out));
    EXPECT_EQ(out, INT64_MAX);
    EXPECT_TRUE(culture::parseInt64(" -9223372036854775808 ", out));
    EXPECT_EQ(out, INT64_MIN);
    EXPECT_TRUE(culture::parseInt64("2147483648", out));
    EXPECT_EQ(out, 2147483648LL);
    EXPECT_FALSE(culture::parseInt64("9223372036854775808", out));
    EXPECT_FALSE(culture::parseInt64("-9223372036854775809", out));
    // Still the value from the last successful call, since the two failures in between wrote
    // nothing.
    EXPECT_EQ(out, 2147483648LL);
}

// An empty value marks text that must be refused, as in IntCase.
struct RealCase {
    const char* text;
    std::optional<double> value;
};

TEST(Culture, ParseReals) {
    // Digits may be missing on one side of the point but not on both, so ".5" and "5." are read
    // and "." is not. Words for infinity and NaN, hex floats and values too large for a double are
    // refused, although the C function strtod accepts them.
    const RealCase cases[] = {
        {"1", 1},
        {"1.5", 1.5},
        {"-0.25", -0.25},
        {"+2.5", 2.5},
        {" 3.75 ", 3.75},
        {"1e3", 1000},
        {"1E-2", 0.01},
        {".5", 0.5},
        {"5.", 5},
        {"", std::nullopt},
        {".", std::nullopt},
        {"1,5", std::nullopt},
        {"1.5.2", std::nullopt},
        {"1e", std::nullopt},
        {"abc", std::nullopt},
        {"inf", std::nullopt},
        {"-infinity", std::nullopt},
        {"nan", std::nullopt},
        {"0x1p3", std::nullopt},
        {"1e999", std::nullopt},
        {"--1", std::nullopt},
    };
    for (const RealCase& c : cases) {
        double d = -99;
        EXPECT_EQ(culture::parseDouble(c.text, d), c.value.has_value()) << '"' << c.text << '"';
        EXPECT_EQ(d, c.value.value_or(-99)) << '"' << c.text << '"';
        float f = -99;
        EXPECT_EQ(culture::parseFloat(c.text, f), c.value.has_value()) << '"' << c.text << '"';
        // The expected double is narrowed first, because 0.01 as a float is not equal to 0.01 as a
        // double.
        EXPECT_EQ(f, static_cast<float>(c.value.value_or(-99))) << '"' << c.text << '"';
    }
    float f = 0;
    // The largest float is about 3.4e38.
    EXPECT_FALSE(culture::parseFloat("1e39", f));  // beyond float, although a fine double
}
