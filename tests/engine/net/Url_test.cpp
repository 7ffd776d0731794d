/*
 * Compares whole output strings against tables of inputs. Encoding works byte by byte, so a
 * multi-byte UTF-8 character becomes one %XX group for each of its bytes, with upper-case hex
 * digits.
 */
#include "engine/net/Url.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;

TEST(Url, PercentEncodingKeepsOnlyUnreservedCharacters) {
    // The embedded zero byte needs the explicit length 3: a bare literal would convert to a string
    // ending after "a".
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"ABCXYZabcxyz0189-._~", "ABCXYZabcxyz0189-._~"},
        {" ", "%20"},
        {"a&b=c?d#e", "a%26b%3Dc%3Fd%23e"},
        {"1+1/2", "1%2B1%2F2"},
        {"100%", "100%25"},
        {"!*'();:@$,[]", "%21%2A%27%28%29%3B%3A%40%24%2C%5B%5D"},
        {std::string("a\0b", 3), "a%00b"},
        {"\x7F", "%7F"},
        {"\xC3\xA9", "%C3%A9"},                // é
        {"\xE2\x82\xAC", "%E2%82%AC"},         // €
        {"\xF0\x9F\x98\x80", "%F0%9F%98%80"},  // an emoji, four bytes
    };
    for (const auto& [text, encoded] : cases) EXPECT_EQ(percentEncode(text), encoded) << text;
}

TEST(Url, QueryKeepsTheFieldOrderAndEncodesKeysAndValues) {
    EXPECT_EQ(buildQuery({}), "");
    EXPECT_EQ(buildQuery({{"platom", "android"}, {"game", "x"}}), "platom=android&game=x");
    EXPECT_EQ(buildQuery({{"b", "2"}, {"a", "1"}}), "b=2&a=1");
    EXPECT_EQ(buildQuery({{"user name", "a&b=c d"}, {"empty", ""}}),
              "user%20name=a%26b%3Dc%20d&empty=");
}
