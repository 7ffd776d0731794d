#pragma once

#include <array>

// The lines of one card that have already been scored; each line scores once a round.
// isRow is indexed by column (a complete column), isCol by row (a complete row).
struct BingoCondition {
    bool isCorner = false;
    std::array<bool, 2> isDiagonal{};  // [0] cells (k, k), [1] cells (k, 4 - k)
    std::array<bool, 5> isRow{};
    std::array<bool, 5> isCol{};
};
