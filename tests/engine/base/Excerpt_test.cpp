#include "engine/base/Excerpt.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::excerpt;

TEST(ExcerptTest, MakesEveryControlAndStrayByteVisible) {
    struct Case {
        std::string text;
        std::string logged;
    };
    const Case cases[] = {
        {"playTime=5|saveTime=1.5", "playTime=5|saveTime=1.5"},
        {"", ""},
        // A reply may not start a log line of its own nor forge one.
        {"ok\n[error] forged\r\n", "ok\\n[error] forged\\r\\n"},
        // Terminal escapes and other C0 controls, DEL, NUL.
        {"\x1b]0;title\x07\x1b[2J", "\\x1b]0;title\\x07\\x1b[2J"},
        {std::string("a\0b\x7f", 4), "a\\x00b\\x7f"},
        {"tab\there", "tab\\there"},
        // A backslash is doubled, so an escape in the excerpt always came from a byte.
        {"C:\\x1b", "C:\\\\x1b"},
        // Text in other scripts stays readable.
        {"Münze 金币", "Münze 金币"},
        // C1 controls, line separators and direction overrides.
        {"a\xc2\x85z", "a\\u0085z"},
        {"a\xe2\x80\xa8z\xe2\x80\xaez", "a\\u2028z\\u202ez"},
        // Bytes that are not UTF-8: a lone continuation, a cut sequence, an overlong form,
        // a surrogate.
        {"\x80\xe4\xb8", "\\x80\\xe4\\xb8"},
        {"\xc0\xaf", "\\xc0\\xaf"},
        {"\xed\xa0\x80", "\\xed\\xa0\\x80"},
    };
    for (const Case& c : cases) EXPECT_EQ(excerpt(c.text), c.logged) << c.logged;
}

TEST(ExcerptTest, ALongTextIsCutWithItsWholeLength) {
    const std::string huge(30u << 20, 'A');
    const std::string cut = excerpt(huge, 40);
    EXPECT_EQ(cut, std::string(40, 'A') + "... (31457280 bytes)");

    // Never inside an escape or a character.
    EXPECT_EQ(excerpt("ab\x1b"
                      "cd",
                      4),
              "ab... (5 bytes)");
    EXPECT_EQ(excerpt("ab金c", 4), "ab... (6 bytes)");
    EXPECT_EQ(excerpt("ab金c", 5), "ab金... (6 bytes)");
    EXPECT_EQ(excerpt("abcd", 4), "abcd");
}

TEST(ExcerptTest, BytesReadAsText) {
    const std::vector<uint8_t> body = {'n', 'u', 'l', 'l', '\n', 0xff};
    EXPECT_EQ(excerpt(body), "null\\n\\xff");
}
