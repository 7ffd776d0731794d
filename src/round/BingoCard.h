#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/base/Random.h"
#include "round/BingoCondition.h"

// Highest numbers of the columns B, I, N, G and O; maxO is also the highest ball of the room.
struct ColumnRanges {
    int maxB = 15, maxI = 30, maxN = 45, maxG = 60, maxO = 75;

    // Column 0 (B) to 4 (O) of a ball.
    int columnOf(int number) const {
        if (number <= maxB) return 0;
        if (number <= maxI) return 1;
        if (number <= maxN) return 2;
        if (number <= maxG) return 3;
        return 4;
    }
    int first(int column) const;  // lowest number of the column
    int last(int column) const;   // highest number of the column
    // Every column holds at least five numbers and the balls fit a card's lookup table.
    bool valid() const;
};

// The 25 numbers of a card, cell by cell.
using CardNumbers = std::array<uint8_t, 25>;

// The numbers of one 5 x 5 card and which of its cells are daubed. Cell c is column c / 5 and row
// c % 5, so cells 0 to 4 are the B column from the top.
struct BingoCard {
    static constexpr int kMaxNumber = 127;
    static constexpr int kNoCell = 0xFF;

    CardNumbers numbers{};
    std::array<uint8_t, kMaxNumber + 1> cellOfNumber{};  // kNoCell where the number is not on it
    uint32_t daubed = 0;                                 // bit per cell

    static constexpr int cell(int col, int row) { return col * 5 + row; }
    int number(int col, int row) const { return numbers[cell(col, row)]; }
    // The cell holding the number, or -1.
    int cellOf(int number) const {
        if (number < 0 || number > kMaxNumber) return -1;
        const int c = cellOfNumber[static_cast<size_t>(number)];
        return c == kNoCell ? -1 : c;
    }
    bool isDaubed(int col, int row) const { return (daubed >> cell(col, row)) & 1u; }
    void daub(int col, int row) { daubed |= 1u << cell(col, row); }
    void setNumber(int c, int number);

    // A card as the round deals it: each cell takes a number drawn uniformly from what is left
    // of its column, so a column never repeats a number.
    static BingoCard deal(engine::Rng& rng, const ColumnRanges& ranges);
    // A card as the draw simulation deals it: the lowest number left in a column is never taken
    // (unless it is the only one left).
    static BingoCard dealForSimulation(engine::Rng& rng, const ColumnRanges& ranges);
};

// Deals the numbers of many cards of one set of column ranges, as BingoCard's deals do, with
// what the ranges ask worked out once.
class CardDealer {
  public:
    // lowestNeverTaken: the draw simulation's deal.
    CardDealer(const ColumnRanges& ranges, bool lowestNeverTaken);
    void deal(engine::Rng& rng, CardNumbers& numbers) const;

    // The deal in two halves, for a caller that makes many draws at once: a card draws
    // range(0, bound) for each of these bounds in turn, and place turns those positions into
    // its numbers. place reads kPositionsRead bytes (those past the drawn ones whatever they
    // hold).
    std::span<const uint8_t> bounds() const {
        return std::span(bounds_).first(static_cast<size_t>(draws_));
    }
    static constexpr size_t kPositionsRead = 32;
    void place(const uint8_t* positions, CardNumbers& numbers) const;

  private:
    std::array<uint8_t, 25> bounds_{};  // of the cells that draw, in cell order
    int draws_ = 0;
    std::array<bool, 25> drawn_{};  // per cell: whether its position is drawn
    // per cell, with whole vectors' room: added to the drawn position, the column's lowest number
    alignas(32) std::array<uint8_t, 32> offsets_{};
    alignas(32) std::array<uint8_t, 32> firsts_{};
};

// --- lines ---

enum class LineKind : uint8_t { corner, col, row, diagonal };

struct CardLine {
    LineKind kind = LineKind::corner;
    int index = 0;

    bool operator==(const CardLine&) const = default;
};

// "corner", "col", "row", "diagonal".
std::string_view lineKindName(LineKind kind);
// The cells of a line as a bit mask over BingoCard cells.
uint32_t lineMask(CardLine line);

// The lines the daub of (col, row) completes that were not scored yet, checked in this order:
// the four corners, the cell's column, the cell's row, then the main diagonal when col == row and
// the anti-diagonal otherwise (whether or not the cell lies on it). Each line found is marked in
// the condition. Returns how many were written to out (at most 4).
int scoreNewLines(uint32_t daubed, int col, int row, BingoCondition& scored,
                  std::span<CardLine, 4> out);

// The same for a cell index (col * 5 + row), with the line masks from tables so that the draw
// simulation's inner loop stays short.
namespace linetables {
struct CellLines {
    uint32_t col, row, diagonal;
    uint8_t column, rowIndex, diagonalIndex;
};
constexpr uint32_t kCorners = (1u << 0) | (1u << 4) | (1u << 20) | (1u << 24);
constexpr std::array<CellLines, 25> kCells = [] {
    std::array<CellLines, 25> t{};
    for (int c = 0; c < 25; ++c) {
        const int col = c / 5, row = c % 5;
        t[static_cast<size_t>(c)] = {0x1Fu << (5 * col),
                                     0x108421u << row,
                                     col == row ? 0x1041041u : 0x111110u,
                                     static_cast<uint8_t>(col),
                                     static_cast<uint8_t>(row),
                                     static_cast<uint8_t>(col == row ? 0 : 1)};
    }
    return t;
}();
}  // namespace linetables

inline int scoreNewLinesAt(uint32_t daubed, int cell, BingoCondition& scored,
                           std::span<CardLine, 4> out) {
    const linetables::CellLines& l = linetables::kCells[static_cast<size_t>(cell)];
    int n = 0;
    if ((daubed & linetables::kCorners) == linetables::kCorners && !scored.isCorner) {
        scored.isCorner = true;
        out[static_cast<size_t>(n++)] = {LineKind::corner, 0};
    }
    if ((daubed & l.col) == l.col && !scored.isRow[l.column]) {
        scored.isRow[l.column] = true;
        out[static_cast<size_t>(n++)] = {LineKind::col, l.column};
    }
    if ((daubed & l.row) == l.row && !scored.isCol[l.rowIndex]) {
        scored.isCol[l.rowIndex] = true;
        out[static_cast<size_t>(n++)] = {LineKind::row, l.rowIndex};
    }
    if ((daubed & l.diagonal) == l.diagonal && !scored.isDiagonal[l.diagonalIndex]) {
        scored.isDiagonal[l.diagonalIndex] = true;
        out[static_cast<size_t>(n++)] = {LineKind::diagonal, l.diagonalIndex};
    }
    return n;
}
