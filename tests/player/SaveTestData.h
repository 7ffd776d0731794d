#pragma once

// Save-file test data: a fully populated state, and a small hand-built state with its file
// bytes written out row by row.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "player/PlayerData.h"

namespace save_test {

// Bytes from hex digits; blanks are ignored.
inline std::vector<uint8_t> h(std::string_view hex) {
    std::vector<uint8_t> out;
    int high = -1;
    for (char c : hex) {
        if (c == ' ') continue;
        const int v = c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10;
        if (high < 0) {
            high = v;
        } else {
            out.push_back(static_cast<uint8_t>(high << 4 | v));
            high = -1;
        }
    }
    return out;
}

// A short text: its one-byte length, then its characters.
inline std::vector<uint8_t> txt(std::string_view text) {
    std::vector<uint8_t> out(text.size() + 1);
    out[0] = static_cast<uint8_t>(text.size());
    for (size_t i = 0; i < text.size(); ++i) out[i + 1] = static_cast<uint8_t>(text[i]);
    return out;
}

inline std::vector<uint8_t> zeros(size_t n) {
    return std::vector<uint8_t>(n, 0);
}

inline std::vector<uint8_t> cat(std::initializer_list<std::vector<uint8_t>> parts) {
    std::vector<uint8_t> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// The bytes of one row (or block) of the file.
struct Row {
    int row;
    std::vector<uint8_t> bytes;
};

// Every stored field set to a value other than its default; whole seconds and minutes only,
// since the file keeps no finer time. Expects the fixture's world (24 items, 5 room rows).
PlayerState populatedState();
LevelMap populatedLevels();
Collection populatedAlbum();

// The small state of the golden file; the clock must be fixed on 11 March 2026 10:00:00.
SaveImage goldenImage();
// Its file, row by row as the format lays it out.
std::vector<Row> goldenRows();
// The golden file up to and including row `last`.
std::vector<uint8_t> goldenBytesThrough(int last);
// The golden file with one row's bytes replaced, up to and including row `last`.
std::vector<uint8_t> goldenWith(int row, const std::vector<uint8_t>& bytes, int last = 145);

}  // namespace save_test
