/*
 * Converts between values and a little-endian byte stream, with matching write and read methods
 * for each format. The writer appends to a growing buffer; the reader moves a cursor over a span
 * it does not own, so those bytes must outlive it. Reads go through need before touching data, and
 * a failure surfaces as ReadError. Values carry no type tags, so they must be read in the order
 * they were written.
 */
#include "engine/base/BinaryIO.h"

#include <bit>
#include <cstring>

namespace engine {

// ---- BinaryWriter ----

void BinaryWriter::writeLE(uint64_t v, size_t width) {
    // Lowest byte first whatever the machine's byte order: the 32-bit value 300 becomes 2C 01 00
    // 00.
    for (size_t i = 0; i < width; ++i) bytes_.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void BinaryWriter::writeI32(int32_t v) {
    writeLE(static_cast<uint32_t>(v), 4);
}
void BinaryWriter::writeI64(int64_t v) {
    writeLE(static_cast<uint64_t>(v), 8);
}
void BinaryWriter::writeF32(float v) {
    // The bit pattern is stored rather than a converted number, so negative zero and infinities
    // survive the round trip.
    writeLE(std::bit_cast<uint32_t>(v), 4);
}
void BinaryWriter::writeF64(double v) {
    writeLE(std::bit_cast<uint64_t>(v), 8);
}
void BinaryWriter::writeBool(bool v) {
    bytes_.push_back(v ? 1 : 0);
}
void BinaryWriter::writeByte(uint8_t v) {
    bytes_.push_back(v);
}

void BinaryWriter::write7BitLength(uint32_t n) {
    // Seven bits per byte, lowest group first, with the high bit meaning that more follow: 300
    // becomes AC 02, and 0 is a single 00.
    while (n >= 0x80) {
        bytes_.push_back(static_cast<uint8_t>(n | 0x80));
        n >>= 7;
    }
    bytes_.push_back(static_cast<uint8_t>(n));
}

void BinaryWriter::writeString(std::string_view utf8) {
    // Checked before the cast below, which would otherwise cut the length short and write a wrong
    // prefix.
    if (utf8.size() > UINT32_MAX) throw std::length_error("BinaryWriter: text too long");
    write7BitLength(static_cast<uint32_t>(utf8.size()));
    bytes_.insert(bytes_.end(), utf8.begin(), utf8.end());
}

void BinaryWriter::writeBytes(std::span<const uint8_t> data) {
    bytes_.insert(bytes_.end(), data.begin(), data.end());
}

std::vector<uint8_t> BinaryWriter::take() {
    std::vector<uint8_t> out;
    // The swap hands the buffer over without copying and leaves the writer empty, ready for reuse.
    out.swap(bytes_);
    return out;
}

// ---- BinaryReader ----

void BinaryReader::need(size_t n, const char* what) const {
    // Compared with what is left, since pos_ + n could wrap around for a huge n.
    if (n > remaining()) {
        throw ReadError(std::string("unexpected end of data reading ") + what + " at byte " +
                        std::to_string(pos_));
    }
}

uint64_t BinaryReader::readLE(size_t width, const char* what) {
    need(width, what);
    uint64_t v = 0;
    for (size_t i = 0; i < width; ++i) v |= static_cast<uint64_t>(data_[pos_ + i]) << (8 * i);
    pos_ += width;
    return v;
}

int32_t BinaryReader::readI32() {
    return static_cast<int32_t>(static_cast<uint32_t>(readLE(4, "int32")));
}
int64_t BinaryReader::readI64() {
    return static_cast<int64_t>(readLE(8, "int64"));
}
float BinaryReader::readF32() {
    return std::bit_cast<float>(static_cast<uint32_t>(readLE(4, "float")));
}
double BinaryReader::readF64() {
    return std::bit_cast<double>(readLE(8, "double"));
}
bool BinaryReader::readBool() {
    return readLE(1, "bool") != 0;
}
uint8_t BinaryReader::readByte() {
    return static_cast<uint8_t>(readLE(1, "byte"));
}

uint32_t BinaryReader::read7BitLength() {
    // Five groups carry 35 bits, so the sum is kept in 64 bits to notice overflow: FF FF FF FF 0F
    // is exactly UINT32_MAX, while a last byte of 10 is too large.
    uint64_t value = 0;
    for (int i = 0; i < 5; ++i) {
        uint8_t b = static_cast<uint8_t>(readLE(1, "length"));
        value |= static_cast<uint64_t>(b & 0x7F) << (7 * i);
        if ((b & 0x80) == 0) {
            if (value > UINT32_MAX) throw ReadError("bad 7-bit length: too large");
            return static_cast<uint32_t>(value);
        }
    }
    throw ReadError("bad 7-bit length: more than 5 bytes");
}

std::string BinaryReader::readString(size_t maxBytes) {
    size_t start = pos_;
    uint32_t n = read7BitLength();
    // Both the limit and the remaining data are checked before the string is allocated, so a false
    // length cannot cause a large allocation.
    if (n > maxBytes) {
        throw ReadError("text length " + std::to_string(n) + " above limit " +
                        std::to_string(maxBytes) + " at byte " + std::to_string(start));
    }
    need(n, "text");
    std::string out(reinterpret_cast<const char*>(data_.data() + pos_), n);
    pos_ += n;
    return out;
}

std::vector<uint8_t> BinaryReader::readBytes(size_t n) {
    need(n, "bytes");
    std::vector<uint8_t> out(data_.begin() + static_cast<ptrdiff_t>(pos_),
                             data_.begin() + static_cast<ptrdiff_t>(pos_ + n));
    pos_ += n;
    return out;
}

int32_t BinaryReader::readCount(int32_t maxCount, size_t minBytesEach) {
    size_t start = pos_;
    int32_t count = readI32();
    auto fail = [&](const char* why) {
        throw ReadError("bad count " + std::to_string(count) + " (" + why + ") at byte " +
                        std::to_string(start));
    };
    // Has to come before the cast to size_t below, where -1 would turn into a huge count.
    if (count < 0) fail("negative");
    if (count > maxCount) fail("above limit");
    // Divide rather than multiply so a huge count cannot overflow the check.
    if (minBytesEach > 0 && static_cast<size_t>(count) > remaining() / minBytesEach)
        fail("more than the remaining data");
    return count;
}

}  // namespace engine
