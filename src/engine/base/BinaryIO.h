#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ReadError : public std::runtime_error {
  public:
    using runtime_error::runtime_error;
};

// Little-endian writer; texts are a 7-bit-encoded byte length followed by UTF-8 bytes.
class BinaryWriter {
  public:
    void writeI32(int32_t v);
    void writeI64(int64_t v);
    void writeF32(float v);
    void writeF64(double v);
    void writeBool(bool v);
    void writeByte(uint8_t v);
    void writeString(std::string_view utf8);
    void writeBytes(std::span<const uint8_t> data);
    void write7BitLength(uint32_t n);

    const std::vector<uint8_t>& bytes() const { return bytes_; }
    std::vector<uint8_t> take();
    size_t size() const { return bytes_.size(); }

  private:
    void writeLE(uint64_t v, size_t width);

    std::vector<uint8_t> bytes_;
};

// Bounded reader over untrusted bytes: every read past the end, bad 7-bit length or
// oversized length throws ReadError.
class BinaryReader {
  public:
    explicit BinaryReader(std::span<const uint8_t> data) : data_(data) {}

    int32_t readI32();
    int64_t readI64();
    float readF32();
    double readF64();
    bool readBool();  // any non-zero byte reads true
    uint8_t readByte();
    std::string readString(size_t maxBytes = 1 << 20);
    std::vector<uint8_t> readBytes(size_t n);
    uint32_t read7BitLength();  // at most 5 bytes, value fits in 32 bits

    // i32 count; ReadError if < 0, > maxCount, or if count * minBytesEach > remaining().
    int32_t readCount(int32_t maxCount, size_t minBytesEach = 1);

    size_t position() const { return pos_; }
    size_t remaining() const { return data_.size() - pos_; }
    bool atEnd() const { return pos_ == data_.size(); }

  private:
    void need(size_t n, const char* what) const;
    uint64_t readLE(size_t width, const char* what);

    std::span<const uint8_t> data_;
    size_t pos_ = 0;
};

}  // namespace engine
