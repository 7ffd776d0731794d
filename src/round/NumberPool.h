#pragma once

#include <array>
#include <cstdint>

// Pools of numbers still to be handed out, as bit sets, so that taking the k-th smallest costs a
// few word operations instead of moving the rest of a list: the card deal and the shuffle take
// entries of an ascending list by position, which these reproduce exactly. Every step is written
// without branches (where the taken number lies is as random as the draw, and a mispredicted
// jump costs more than the step), and the running counts of set bits per byte are kept up to date
// rather than counted again, which shortens the chain from one take to the next.
namespace poolbits {

constexpr uint64_t kOnes = 0x0101010101010101ull;
constexpr uint64_t kHighs = 0x8080808080808080ull;

// The set bits of each byte of w, in that byte.
constexpr uint64_t bytePopcounts(uint64_t w) {
    w = w - ((w >> 1) & 0x5555555555555555ull);
    w = (w & 0x3333333333333333ull) + ((w >> 2) & 0x3333333333333333ull);
    return (w + (w >> 4)) & 0x0F0F0F0F0F0F0F0Full;
}

// kSelectInByte[b * 8 + j]: position of the j-th set bit of byte b.
constexpr std::array<uint8_t, 256 * 8> kSelectInByte = [] {
    std::array<uint8_t, 256 * 8> t{};
    for (int b = 0; b < 256; ++b)
        for (int bit = 0, j = 0; bit < 8; ++bit)
            if ((b >> bit) & 1) t[static_cast<size_t>(b * 8 + j++)] = static_cast<uint8_t>(bit);
    return t;
}();

// Running counts: byte i holds the set bits of bytes 0 to i of w (at most 64: bit 7 stays free).
constexpr uint64_t prefixCounts(uint64_t w) {
    return bytePopcounts(w) * kOnes;
}

// Position of the k-th set bit of word (k below its count), with prefix its running counts;
// shift receives 8 x the index of the byte that holds it. Keeping the running counts rather
// than the per-byte ones spares a multiplication on the chain from one take to the next.
inline int select(uint64_t word, uint64_t prefix, int k, int& shift) {
    const uint64_t kk = static_cast<uint64_t>(k + 1) * kOnes;
    // the high bit of a byte is set where prefix >= k + 1: the first such byte holds the bit
    const uint64_t ge = ((prefix | kHighs) - kk) & kHighs;
    shift = __builtin_ctzll(ge) - 7;
    const int before = static_cast<int>(((prefix << 8) >> shift) & 0xFF);
    return shift + kSelectInByte[((word >> shift) & 0xFF) * 8 + static_cast<unsigned>(k - before)];
}

// Bits from..to (inclusive) of the 64-bit word that starts at bit base.
constexpr uint64_t span(int from, int to, int base) {
    const int a = from - base < 0 ? 0 : from - base;
    const int b = to - base > 63 ? 63 : to - base;
    if (b < a) return 0;
    const uint64_t upTo = b == 63 ? ~0ull : (1ull << (b + 1)) - 1;
    return upTo & ~((1ull << a) - 1);
}

}  // namespace poolbits

// Up to 127 consecutive numbers within 1 to 127.
class NumberPool {
  public:
    // first to first + size - 1 (1 <= first, size >= 1, first + size - 1 <= 127).
    void fill(int first, int size) {
        const int last = first + size - 1;
        lo_ = poolbits::span(first - 1, last - 1, 0);
        hi_ = poolbits::span(first - 1, last - 1, 64);
        lowPrefix_ = poolbits::prefixCounts(lo_);
        highPrefix_ = poolbits::prefixCounts(hi_);
        lowCount_ = static_cast<int>(lowPrefix_ >> 56);
    }
    // Removes and returns the k-th smallest number (k from 0, below the pool's size).
    int take(int k) {
        const bool low = k < lowCount_;
        int shift = 0;
        const int bit = poolbits::select(low ? lo_ : hi_, low ? lowPrefix_ : highPrefix_,
                                         low ? k : k - lowCount_, shift);
        // the taken bit's byte and every later one count one fewer
        const uint64_t clear = 1ull << bit, fewer = poolbits::kOnes << shift;
        lo_ &= low ? ~clear : ~0ull;
        hi_ &= low ? ~0ull : ~clear;
        lowPrefix_ -= low ? fewer : 0;
        highPrefix_ -= low ? 0 : fewer;
        lowCount_ -= low ? 1 : 0;
        return bit + (low ? 1 : 65);
    }

  private:
    uint64_t lo_ = 0, hi_ = 0;
    uint64_t lowPrefix_ = 0, highPrefix_ = 0;
    int lowCount_ = 0;
};

// Up to 64 consecutive numbers in one word: a wide card column's pool.
class SmallPool {
  public:
    // first to first + size - 1 (size 1 to 64).
    void fill(int first, int size) {
        first_ = first;
        bits_ = size >= 64 ? ~0ull : (1ull << size) - 1;
        prefix_ = poolbits::prefixCounts(bits_);
    }
    int take(int k) {
        int shift = 0;
        const int bit = poolbits::select(bits_, prefix_, k, shift);
        bits_ &= ~(1ull << bit);
        prefix_ -= poolbits::kOnes << shift;
        return first_ + bit;
    }

  private:
    uint64_t bits_ = 0, prefix_ = 0;
    int first_ = 1;
};

// Up to 16 consecutive numbers, one per 4-bit slot of a word in ascending order: taking the k-th
// closes the gap with a shift, a few instructions with no table and no counts to keep. A card
// column of the usual 15 numbers is served this way.
class NibblePool {
  public:
    static constexpr int kMaxSize = 16;

    // first to first + size - 1 (size 1 to 16).
    void fill(int first, int size) {
        first_ = first;
        slots_ = size >= kMaxSize ? kAscending : kAscending & ((1ull << (4 * size)) - 1);
    }
    int take(int k) {
        const int at = 4 * k;
        const uint64_t below = (1ull << at) - 1;  // k < 16, so at most bit 60
        const int offset = static_cast<int>((slots_ >> at) & 0xF);
        slots_ = (slots_ & below) | ((slots_ >> 4) & ~below);
        return first_ + offset;
    }

  private:
    static constexpr uint64_t kAscending = 0xFEDCBA9876543210ull;
    uint64_t slots_ = 0;
    int first_ = 1;
};
