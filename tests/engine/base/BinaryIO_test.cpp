/*
 * Pins down the byte format shared by BinaryWriter and BinaryReader, and how the reader treats
 * damaged input. Values carry no type tags, so reads must follow the order of the writes. Round
 * trips cover the good cases, while hand-built byte lists and shortened records cover the bad
 * ones. Whatever is wrong with a length, a count or the remaining size, the reader must answer
 * with ReadError and not run past its buffer.
 */
#include "engine/base/BinaryIO.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using engine::BinaryReader;
using engine::BinaryWriter;
using engine::ReadError;

namespace {

// One value of each basic kind, 33 bytes in all. The accented letter takes two bytes in UTF-8, so
// the text has 6 bytes after its one-byte length. Keep the order in step with readSmallRecord.
std::vector<uint8_t> smallRecord() {
    BinaryWriter w;
    w.writeI32(-7);
    w.writeString("héllo");
    w.writeBool(true);
    w.writeF32(1.5f);
    w.writeI64(-1234567890123LL);
    w.writeF64(0.1);
    w.writeByte(0xAB);
    return w.take();
}

// Uses EXPECT checks, not ASSERT, so a ReadError from a shortened record travels straight up to
// the caller that waits for it.
void readSmallRecord(BinaryReader& r) {
    EXPECT_EQ(r.readI32(), -7);
    EXPECT_EQ(r.readString(), "héllo");
    EXPECT_TRUE(r.readBool());
    EXPECT_EQ(r.readF32(), 1.5f);
    EXPECT_EQ(r.readI64(), -1234567890123LL);
    EXPECT_EQ(r.readF64(), 0.1);
    EXPECT_EQ(r.readByte(), 0xAB);
}

}  // namespace

TEST(BinaryIO, RoundTripIsLittleEndian) {
    BinaryWriter w;
    w.writeI32(0x01020304);
    w.writeF32(1.0f);
    // 1.0f has the bit pattern 0x3F800000, which comes out as 00 00 80 3F, low byte first.
    EXPECT_EQ(w.bytes(), (std::vector<uint8_t>{0x04, 0x03, 0x02, 0x01, 0x00, 0x00, 0x80, 0x3F}));

    std::vector<uint8_t> bytes = smallRecord();
    BinaryReader r(bytes);
    readSmallRecord(r);
    EXPECT_TRUE(r.atEnd());
}

TEST(BinaryIO, ExtremeValuesRoundTrip) {
    BinaryWriter w;
    w.writeI32(std::numeric_limits<int32_t>::min());
    w.writeI64(std::numeric_limits<int64_t>::max());
    w.writeF64(-std::numeric_limits<double>::infinity());
    w.writeF32(std::numeric_limits<float>::quiet_NaN());
    std::vector<uint8_t> bytes = w.take();
    // take() hands over the bytes and leaves the writer empty.
    EXPECT_EQ(w.size(), 0u);
    BinaryReader r(bytes);
    EXPECT_EQ(r.readI32(), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(r.readI64(), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(r.readF64(), -std::numeric_limits<double>::infinity());
    // NaN is not equal to itself, so an equality check would fail even after a perfect round trip.
    EXPECT_TRUE(std::isnan(r.readF32()));
}

TEST(BinaryIO, EveryCutPointOfARecordThrows) {
    const std::vector<uint8_t> full = smallRecord();
    // Runs from an empty buffer to one byte short of the full record, so cuts fall between fields
    // as well as inside them.
    for (size_t cut = 0; cut < full.size(); ++cut) {
        SCOPED_TRACE("cut at " + std::to_string(cut));
        std::vector<uint8_t> part(full.begin(), full.begin() + static_cast<ptrdiff_t>(cut));
        BinaryReader r(part);
        EXPECT_THROW(
            {
                readSmallRecord(r);
                r.readByte();  // reaches here only if the record somehow fit
            },
            ReadError);
        // A failed read must not leave the position beyond the data it was given.
        EXPECT_LE(r.position(), part.size());
    }
}

TEST(BinaryIO, SevenBitLengthPrefix) {
    struct Case {
        size_t length;
        std::vector<uint8_t> prefix;
    };
    // Each prefix byte holds seven bits of the length, lowest first, with the top bit set when
    // more follow. For 200 the low seven bits are 72, written as 72 + 128 = 0xC8, and the rest is
    // 200 >> 7 = 1. So 127 is the last length with one byte, and 16384 (2 to the power 14) the
    // first with three.
    const std::vector<Case> cases = {{0, {0x00}},
                                     {127, {0x7F}},
                                     {128, {0x80, 0x01}},
                                     {200, {0xC8, 0x01}},
                                     {16384, {0x80, 0x80, 0x01}}};
    for (const Case& c : cases) {
        SCOPED_TRACE("length " + std::to_string(c.length));
        const std::string text(c.length, 'x');
        BinaryWriter w;
        w.writeString(text);
        ASSERT_EQ(w.size(), c.prefix.size() + c.length);
        EXPECT_EQ(std::vector<uint8_t>(w.bytes().begin(),
                                       w.bytes().begin() + static_cast<ptrdiff_t>(c.prefix.size())),
                  c.prefix);
        BinaryReader r(w.bytes());
        EXPECT_EQ(r.readString(), text);
        EXPECT_TRUE(r.atEnd());
    }
}

TEST(BinaryIO, BadTextLengthsThrow) {
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    // A length may use at most five bytes and 32 bits. Five bytes ending in 0x0F make exactly
    // 4294967295, a legal number but far more than the buffer holds, while a fifth byte of 0x7F
    // sets bits above the 32nd. The six-byte case is refused although its value would be zero.
    const std::vector<Case> cases = {
        {"length past the end", {0x05, 'a', 'b'}},
        {"huge length", {0xFF, 0xFF, 0xFF, 0xFF, 0x0F}},
        {"six-byte length", {0x80, 0x80, 0x80, 0x80, 0x80, 0x00}},
        {"fifth byte overflows 32 bits", {0xFF, 0xFF, 0xFF, 0xFF, 0x7F}},
        {"unterminated length", {0x80, 0x80}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BinaryReader r(c.bytes);
        EXPECT_THROW(r.readString(), ReadError);
    }
}

TEST(BinaryIO, TextAboveMaxBytesThrows) {
    BinaryWriter w;
    w.writeString("abcdef");
    BinaryReader ok(w.bytes());
    // The limit is inclusive: six bytes pass with a limit of 6 and fail with 5.
    EXPECT_EQ(ok.readString(6), "abcdef");
    BinaryReader r(w.bytes());
    EXPECT_THROW(r.readString(5), ReadError);
}

TEST(BinaryIO, CountsAreBounded) {
    struct Case {
        const char* what;
        int32_t count;
        size_t payload;  // bytes after the count
        int32_t maxCount;
        size_t minBytesEach;
        bool ok;
    };
    // Each rejected row breaks one rule and satisfies the others. Three items of 4 bytes fit 12
    // bytes exactly, while four would need 16. In the last row the count equals its maximum, so
    // only the size check can refuse it, and count times size is too large for size_t.
    const std::vector<Case> cases = {
        {"fits", 3, 12, 10, 4, true},
        {"zero", 0, 0, 10, 4, true},
        {"negative", -1, 16, 10, 1, false},
        {"above max", 11, 100, 10, 1, false},
        {"more than remaining", 4, 12, 10, 4, false},
        {"huge count, no overflow in the check", std::numeric_limits<int32_t>::max(), 8,
         std::numeric_limits<int32_t>::max(), SIZE_MAX / 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BinaryWriter w;
        w.writeI32(c.count);
        w.writeBytes(std::vector<uint8_t>(c.payload, 0));
        BinaryReader r(w.bytes());
        if (c.ok) {
            EXPECT_EQ(r.readCount(c.maxCount, c.minBytesEach), c.count);
        } else {
            EXPECT_THROW(r.readCount(c.maxCount, c.minBytesEach), ReadError);
        }
    }
}

TEST(BinaryIO, ReadBytesIsBounded) {
    const std::vector<uint8_t> data = {1, 2, 3};
    BinaryReader r(data);
    EXPECT_THROW(r.readBytes(SIZE_MAX), ReadError);
    EXPECT_THROW(r.readBytes(4), ReadError);
    // The two refused reads consumed nothing, so reading still starts at the first byte.
    EXPECT_EQ(r.readBytes(2), (std::vector<uint8_t>{1, 2}));
    EXPECT_EQ(r.remaining(), 1u);
}

TEST(BinaryIO, AnyNonZeroByteIsTrue) {
    const std::vector<uint8_t> data = {0x00, 0x01, 0x02, 0xFF};
    BinaryReader r(data);
    EXPECT_FALSE(r.readBool());
    EXPECT_TRUE(r.readBool());
    EXPECT_TRUE(r.readBool());
    EXPECT_TRUE(r.readBool());
    // At the end of the data a bool read throws; it does not pass for false.
    EXPECT_THROW(r.readBool(), ReadError);

    BinaryWriter w;
    w.writeBool(true);
    w.writeBool(false);
    // The writer is stricter than the reader and emits only 1 or 0.
    EXPECT_EQ(w.bytes(), (std::vector<uint8_t>{1, 0}));
}
