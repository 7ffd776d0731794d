// Dealing cards and finding the lines a daub completes.

#include <gtest/gtest.h>

#include <bit>
#include <optional>
#include <set>
#include <vector>

#include "engine/base/Cpu.h"
#include "round/BingoCard.h"

namespace {

struct RangeCase {
    const char* name;
    // Holds the last number of each column; a column starts one above the end of the previous one,
    // so {15, 30, ...} gives 1 to 15, then 16 to 30.
    ColumnRanges ranges;
};

class DealTest : public ::testing::TestWithParam<RangeCase> {};

TEST_P(DealTest, EveryColumnHoldsFiveDifferentNumbersOfItsRange) {
    const ColumnRanges r = GetParam().ranges;
    ASSERT_TRUE(r.valid());
    engine::Rng rng(11);
    for (int round = 0; round < 200; ++round) {
        for (bool simulation : {false, true}) {
            const BingoCard card =
                simulation ? BingoCard::dealForSimulation(rng, r) : BingoCard::deal(rng, r);
            for (int col = 0; col < 5; ++col) {
                std::set<int> seen;
                for (int row = 0; row < 5; ++row) {
                    const int n = card.number(col, row);
                    EXPECT_GE(n, r.first(col));
                    EXPECT_LE(n, r.last(col));
                    EXPECT_EQ(r.columnOf(n), col);
                    // The lookup from number to cell must invert the deal, which works only
                    // because columns share no numbers.
                    EXPECT_EQ(card.cellOf(n), BingoCard::cell(col, row));
                    seen.insert(n);
                    // the tool never takes the lowest number left in a column, but for the
                    // last cell of a column of five
                    if (simulation && r.last(col) - r.first(col) + 1 > 5) {
                        EXPECT_NE(n, r.first(col));
                    }
                }
                EXPECT_EQ(seen.size(), 5u) << "column " << col;
            }
        }
    }
}

// In "tight" each column has exactly five numbers, so every card holds all of them and only their
// order varies. The last column of "wide" runs from 25 to 127, 103 numbers for five cells.
INSTANTIATE_TEST_SUITE_P(Ranges, DealTest,
                         ::testing::Values(RangeCase{"standard", {15, 30, 45, 60, 75}},
                                           RangeCase{"narrow", {6, 12, 18, 24, 30}},
                                           RangeCase{"uneven", {10, 40, 50, 90, 127}},
                                           RangeCase{"wide", {6, 12, 18, 24, 127}},
                                           RangeCase{"tight", {5, 10, 15, 20, 25}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The deals as their rules read: each cell takes a uniformly chosen entry of what is left of its
// column's list (the tool's never the first, unless it is the only one left).
BingoCard dealByLists(engine::Rng& rng, const ColumnRanges& r, bool simulation) {
    BingoCard card;
    for (int col = 0; col < 5; ++col) {
        std::vector<int> pool;
        for (int n = r.first(col); n <= r.last(col); ++n) pool.push_back(n);
        for (int row = 0; row < 5; ++row) {
            const int size = static_cast<int>(pool.size());
            // The upper bound of range is exclusive: with 5 entries left the game picks index 0 to
            // 4, the tool 1 to 4. For a column of 1 to 5 the tool therefore passes over 1 until it
            // alone is left, and the bottom cell gets it. The tool makes no draw for that last
            // entry.
            const int at = !simulation ? rng.range(0, size) : size > 1 ? rng.range(1, size) : 0;
            card.setNumber(BingoCard::cell(col, row), pool[static_cast<size_t>(at)]);
            // Erasing keeps the rest ascending, so index 0 stays the lowest number left.
            pool.erase(pool.begin() + at);
        }
    }
    return card;
}

TEST_P(DealTest, EqualsTakingEntriesFromTheColumnLists) {
    const ColumnRanges r = GetParam().ranges;
    for (bool wide : {true, false}) {
        // Held in an optional so that the guard, when made, lasts for the whole seed loop and is
        // gone at the end of this pass.
        std::optional<engine::cpu::WithoutAvx2> plain;
        if (!wide) plain.emplace();
        for (uint64_t seed = 1; seed <= 200; ++seed) {
            for (bool simulation : {false, true}) {
                // Two generators with the same seed, one for each way of dealing, so that both see
                // the same sequence of draws.
                engine::Rng a(seed), b(seed);
                const BingoCard got =
                    simulation ? BingoCard::dealForSimulation(a, r) : BingoCard::deal(a, r);
                const BingoCard want = dealByLists(b, r, simulation);
                ASSERT_EQ(got.numbers, want.numbers)
                    << "seed " << seed << " tool " << simulation << " wide " << wide;
                // Equal cards would not reveal a surplus draw at the end. Comparing the next raw
                // value shows that both deals used up the generator equally, so whatever is drawn
                // after a deal stays the same too.
                ASSERT_EQ(a.nextU64(), b.nextU64()) << "seed " << seed << ": the draws went apart";
            }
        }
    }
}

TEST(ColumnRanges, RefusesColumnsThatCannotFillACard) {
    // Here the first column has only four numbers, and in the next case the last has three, 61 to
    // 63. The third case has numbers enough but ends at 200, while an end of 127 is accepted by
    // the deals above.
    EXPECT_FALSE((ColumnRanges{4, 30, 45, 60, 75}.valid()));
    EXPECT_FALSE((ColumnRanges{15, 30, 45, 60, 63}.valid()));
    EXPECT_FALSE((ColumnRanges{15, 30, 45, 60, 200}.valid()));
}

TEST(Deal, BothDealsSpreadOverTheColumnsRange) {
    engine::Rng rng(3);
    std::set<int> game, tool;
    for (int i = 0; i < 400; ++i) {
        // Cell (0, 0) is the first taken from its column, so the full list of 15 is still there
        // for the game, and the tool misses only the 1.
        game.insert(BingoCard::deal(rng, {}).number(0, 0));
        tool.insert(BingoCard::dealForSimulation(rng, {}).number(0, 0));
    }
    EXPECT_EQ(game.size(), 15u);
    EXPECT_EQ(tool.size(), 14u);  // 2 to 15
}

// --- lines ---

struct Cell {
    int col, row;
};

struct LineCase {
    const char* name;
    // May already hold a complete line: each case starts with nothing scored, so such a line is
    // still reported if the last daub leads to its check.
    std::vector<Cell> before;  // daubed first
    Cell last;                 // the daub checked
    std::vector<CardLine> expected;
};

uint32_t maskOf(const std::vector<Cell>& cells) {
    uint32_t m = 0;
    // One bit per cell, numbered column by column: (3, 1) is bit 16. A cell listed twice sets the
    // same bit, so overlapping lists do no harm.
    for (Cell c : cells) m |= 1u << BingoCard::cell(c.col, c.row);
    return m;
}

// Unpacks a line's mask into cells. Leaving one out gives a line that lacks just the daub about to
// be checked.
std::vector<Cell> lineCells(CardLine line, std::optional<Cell> without = std::nullopt) {
    std::vector<Cell> cells;
    const uint32_t m = lineMask(line);
    for (int c = 0; c < 25; ++c)
        if ((m >> c) & 1u) {
            Cell cell{c / 5, c % 5};
            if (without && without->col == cell.col && without->row == cell.row) continue;
            cells.push_back(cell);
        }
    return cells;
}

std::vector<Cell> join(std::vector<Cell> a, const std::vector<Cell>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class LineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(LineTest, FindsTheNewLinesInCheckingOrder) {
    const LineCase& c = GetParam();
    // Carries the lines already found from the first call to the second, which is why the repeated
    // check returns 0.
    BingoCondition scored;
    const uint32_t daubed = maskOf(c.before) | maskOf({c.last});
    // Four places are enough: one daub can complete at most the corners, its column, its row and
    // one diagonal, as only one diagonal is checked per cell.
    std::array<CardLine, 4> out;
    const int n = scoreNewLines(daubed, c.last.col, c.last.row, scored, out);
    ASSERT_EQ(n, static_cast<int>(c.expected.size()));
    for (int i = 0; i < n; ++i)
        EXPECT_EQ(out[static_cast<size_t>(i)], c.expected[static_cast<size_t>(i)]);
    // each line scores once
    EXPECT_EQ(scoreNewLines(daubed, c.last.col, c.last.row, scored, out), 0);
}

// The main diagonal runs from (0, 0) to (4, 4), the other from (0, 4) to (4, 0); both pass through
// the centre (2, 2).
const CardLine kCorners{LineKind::corner, 0};
const CardLine kMain{LineKind::diagonal, 0};
const CardLine kAnti{LineKind::diagonal, 1};

// Expected lines are listed in the order they are found: corners, column, row, diagonal. The test
// compares position by position, so a new case must keep that order.
INSTANTIATE_TEST_SUITE_P(
    Lines, LineTest,
    ::testing::Values(
        LineCase{"Column", lineCells({LineKind::col, 3}, Cell{3, 1}), {3, 1}, {{LineKind::col, 3}}},
        LineCase{"Row", lineCells({LineKind::row, 4}, Cell{0, 4}), {0, 4}, {{LineKind::row, 4}}},
        LineCase{"MainDiagonal", lineCells(kMain, Cell{3, 3}), {3, 3}, {kMain}},
        LineCase{"AntiDiagonal", lineCells(kAnti, Cell{1, 3}), {1, 3}, {kAnti}},
        // checked on every daub off the main diagonal, on it or not
        LineCase{"AntiDiagonalSeenFromAnyOffDiagonalCell", lineCells(kAnti), {0, 2}, {kAnti}},
        // the centre lies on both diagonals but only the main one is checked from it
        LineCase{"AntiDiagonalNotSeenFromTheCentre", lineCells(kAnti, Cell{2, 2}), {2, 2}, {}},
        LineCase{"FourthCorner", {{0, 0}, {0, 4}, {4, 0}}, {4, 4}, {kCorners}},
        // the corners are checked whatever cell was daubed
        LineCase{"CornersSeenFromAnyCell", {{0, 0}, {0, 4}, {4, 0}, {4, 4}}, {2, 3}, {kCorners}},
        LineCase{"RowAndColumnAtOnce",
                 join(lineCells({LineKind::col, 1}, Cell{1, 2}),
                      lineCells({LineKind::row, 2}, Cell{1, 2})),
                 {1, 2},
                 {{LineKind::col, 1}, {LineKind::row, 2}}},
        LineCase{"AllFourFromOneCorner",
                 join(join(lineCells({LineKind::col, 0}, Cell{0, 0}),
                           lineCells({LineKind::row, 0}, Cell{0, 0})),
                      join(lineCells(kMain, Cell{0, 0}), {{4, 0}, {0, 4}, {4, 4}})),
                 {0, 0},
                 {kCorners, {LineKind::col, 0}, {LineKind::row, 0}, kMain}},
        LineCase{"NothingComplete", {{0, 0}, {1, 1}}, {2, 2}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LineMask, AFullCardScoresThirteenLines) {
    BingoCondition scored;
    std::array<CardLine, 4> out;
    int lines = 0;
    uint32_t daubed = 0;
    // Daubs column by column. The first four columns score one line each; (4, 0) adds row 0 and
    // the anti-diagonal, the next three cells a row each, and (4, 4) the corners, column 4, row 4
    // and the main diagonal: 4 + 2 + 3 + 4 = 13.
    for (int c = 0; c < 25; ++c) {
        daubed |= 1u << c;
        lines += scoreNewLines(daubed, c / 5, c % 5, scored, out);
    }
    // the anti-diagonal's last cell is (4, 0), off the main diagonal
    EXPECT_EQ(lines, 13);
}

}  // namespace
