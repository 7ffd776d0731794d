#pragma once

#include <array>
#include <cstdint>

// The numbers 1 to 127 still to be handed out, as a bit set, so that taking the k-th smallest
// costs a few word operations instead of moving the rest of a list: the card deal and the
// shuffle take entries of an ascending list by position, which this reproduces exactly.
class NumberPool {
  public:
    // first to last, both included (1 <= first <= last <= 127).
    void fill(int first, int last) {
        lo_ = span(first - 1, last - 1, 0);
        hi_ = span(first - 1, last - 1, 64);
        lowCount_ = __builtin_popcountll(lo_);
    }
    // Removes and returns the k-th smallest number (k from 0, below the pool's size). Written
    // without branches: which word holds it is as random as the draw, and a mispredicted jump
    // costs more than the select itself.
    int take(int k) {
        const bool low = k < lowCount_;
        const uint64_t word = low ? lo_ : hi_;
        const int bit = select(word, low ? k : k - lowCount_);
        const uint64_t clear = 1ull << bit;
        lo_ &= low ? ~clear : ~0ull;
        hi_ &= low ? ~0ull : ~clear;
        lowCount_ -= low ? 1 : 0;
        return bit + (low ? 1 : 65);
    }

  private:
    // Bits from..to (inclusive) of the 64-bit word that starts at bit base.
    static uint64_t span(int from, int to, int base) {
        const int a = from - base < 0 ? 0 : from - base;
        const int b = to - base > 63 ? 63 : to - base;
        if (b < a) return 0;
        const uint64_t upTo = b == 63 ? ~0ull : (1ull << (b + 1)) - 1;
        return upTo & ~((1ull << a) - 1);
    }

    // Position of the k-th set bit of w (k below its count).
    static int select(uint64_t w, int k) {
        // bytes of s: set bits per byte of w; times 0x01..01: byte i holds those of bytes 0 to i
        uint64_t s = w - ((w >> 1) & 0x5555555555555555ull);
        s = (s & 0x3333333333333333ull) + ((s >> 2) & 0x3333333333333333ull);
        s = (s + (s >> 4)) & 0x0F0F0F0F0F0F0F0Full;
        const uint64_t prefix = s * 0x0101010101010101ull;
        // high bit of a byte set where prefix >= k + 1 (prefix bytes stay below 128)
        const uint64_t kk = static_cast<uint64_t>(k + 1) * 0x0101010101010101ull;
        const uint64_t ge = ((prefix | 0x8080808080808080ull) - kk) & 0x8080808080808080ull;
        const int shift = __builtin_ctzll(ge) - 7;  // 8 x the byte holding the bit
        const int before = static_cast<int>(((prefix << 8) >> shift) & 0xFF);
        return shift + kSelectInByte[((w >> shift) & 0xFF) * 8 + static_cast<unsigned>(k - before)];
    }

    // kSelectInByte[b * 8 + j]: position of the j-th set bit of byte b.
    static constexpr std::array<uint8_t, 256 * 8> kSelectInByte = [] {
        std::array<uint8_t, 256 * 8> t{};
        for (int b = 0; b < 256; ++b)
            for (int bit = 0, j = 0; bit < 8; ++bit)
                if ((b >> bit) & 1) t[static_cast<size_t>(b * 8 + j++)] = static_cast<uint8_t>(bit);
        return t;
    }();

    uint64_t lo_ = 0, hi_ = 0;
    int lowCount_ = 0;
};
