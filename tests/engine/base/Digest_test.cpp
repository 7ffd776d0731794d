/*
 * Checks MD5 and Base64 against published test vectors, then against inputs those leave out. MD5
 * is compared both as hex text and as raw bytes, and encoder output is fed back to the decoder so
 * that a mistake in either direction shows. Malformed text has to give an empty optional, which is
 * distinct from the engaged but empty result for "".
 */
#include "engine/base/Digest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

std::vector<uint8_t> bytes(std::string_view s) {
    return {s.begin(), s.end()};
}

}  // namespace

TEST(Digest, Md5OfTheRfc1321Suite) {
    const std::pair<std::string, std::string> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"1234567890123456789012345678901234567890123456789012345678901234567890123456789"
         "0",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& [input, hex] : cases) {
        EXPECT_EQ(md5Hex(input), hex) << input;
        // The temporary vector lives until the end of this full expression, so the span stays
        // valid while md5Hex reads it.
        EXPECT_EQ(md5Hex(std::span<const uint8_t>(bytes(input))), hex) << input;
    }
}

TEST(Digest, RawMd5MatchesItsHexForm) {
    auto raw = md5("abc");
    // The hex form of "abc" starts with 90 and ends with 72, so index 0 is the first hex pair and
    // index 15 the last.
    EXPECT_EQ(raw[0], 0x90);
    EXPECT_EQ(raw[15], 0x72);
    // The cloud backup names its file by the Base64 of the raw digest.
    EXPECT_EQ(base64Encode(std::span<const uint8_t>(raw)), "kAFQmDzST7DWlj99KOF/cg==");
}

TEST(Digest, Base64OfTheRfc4648Vectors) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(base64Encode(plain), encoded);
        auto decoded = base64Decode(encoded);
        ASSERT_TRUE(decoded) << encoded;
        EXPECT_EQ(*decoded, bytes(plain)) << encoded;
    }
}

TEST(Digest, Base64RoundTripsEveryByteAndLongInputs) {
    std::vector<uint8_t> all(256);
    for (int i = 0; i < 256; ++i) all[i] = static_cast<uint8_t>(i);
    EXPECT_EQ(base64Decode(base64Encode(all)), all);
    // The bits 111110 111111 1111 plus two zero bits give 62, 63 and 60, which reaches both
    // non-alphanumeric characters, + and /.
    EXPECT_EQ(base64Encode(std::vector<uint8_t>{0xFB, 0xFF}), "+/8=");

    // Longer than one OpenSSL call takes, and not a multiple of 3.
    std::vector<uint8_t> big((size_t{5} << 20) + 1);
    // The i * 131 term repeats after 256 bytes; adding i >> 9 shifts the pattern from one 512-byte
    // block to the next, so swapped neighbouring blocks would be noticed.
    for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<uint8_t>(i * 131 + (i >> 9));
    std::string text = base64Encode(big);
    EXPECT_EQ(text.size(), (big.size() + 2) / 3 * 4);
    EXPECT_EQ(base64Decode(text), big);
}

TEST(Digest, Base64DecodeRejectsMalformedText) {
    const char* bad[] = {
        "Zg=",       // not a multiple of 4
        "Zg=a",      // padding inside
        "Z===",      // three pad characters
        "====",      // nothing but padding
        "Zm9v\n",    // whitespace
        "Zm 9",      // blank inside
        "Zm9v!A==",  // outside the alphabet
        "-_8=",      // the URL-safe alphabet is another encoding
        "Zg==Zg==",  // padding in the middle
    };
    for (const char* text : bad) EXPECT_FALSE(base64Decode(text)) << text;
    auto empty = base64Decode("");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->empty());
}
