// The draw order: the shuffle, the numbers moved to the front and the choice of the play's row.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "engine/base/Cpu.h"
#include "round/DrawOrder.h"

namespace {

// Sizes 2 and 1 are the edges: with 2 the only possible order is 1, 2, and with 1 there is nothing
// to choose.
TEST(Shuffle, IsAPermutationWithTheHighestNumberLast) {
    for (int maxO : {75, 60, 2, 1}) {
        engine::Rng rng(static_cast<uint64_t>(maxO));
        std::vector<int> order;
        for (int i = 0; i < 50; ++i) {
            DrawOrder::shuffle(rng, maxO, order);
            ASSERT_EQ(order.size(), static_cast<size_t>(maxO));
            EXPECT_EQ(order.back(), maxO);
            std::vector<int> sorted = order;
            std::sort(sorted.begin(), sorted.end());
            for (int k = 0; k < maxO; ++k) EXPECT_EQ(sorted[static_cast<size_t>(k)], k + 1);
        }
    }
}

// The shuffle as its rule reads: take a uniformly chosen entry of the list, never the last one
// while another remains.
std::vector<int> shuffleByList(engine::Rng& rng, int maxO) {
    // This is the slow reference, kept simple enough to check by eye.
    std::vector<int> left, out;
    for (int n = 1; n <= maxO; ++n) left.push_back(n);
    while (!left.empty()) {
        // The upper bound is exclusive, so range(0, size - 1) cannot reach the last entry, and
        // maxO stays in the list until it is alone. The final entry is taken without a draw, which
        // the quick version has to copy to keep the generator in step.
        const int at = left.size() == 1 ? 0 : rng.range(0, static_cast<int>(left.size()) - 1);
        out.push_back(left[static_cast<size_t>(at)]);
        // Erasing keeps the remaining entries in order, and that order decides which number a
        // later index means.
        left.erase(left.begin() + at);
    }
    return out;
}

TEST(Shuffle, EqualsTakingEntriesFromTheList) {
    // sizes around the 16-number vectors the quick version works in
    for (bool wide : {true, false}) {
        // The optional limits the switch to the second pass: the object is made only when wide is
        // false and lives until that pass has gone through its sizes and seeds.
        std::optional<engine::cpu::WithoutAvx2> plain;
        if (!wide) plain.emplace();
        for (int maxO : {1, 2, 3, 15, 16, 17, 18, 31, 32, 33, 60, 75, 112, 127}) {
            for (uint64_t seed = 1; seed <= 40; ++seed) {
                // Two generators with one seed give both versions the same random stream.
                engine::Rng a(seed), b(seed);
                std::vector<int> got;
                DrawOrder::shuffle(a, maxO, got);
                ASSERT_EQ(got, shuffleByList(b, maxO))
                    << "maxO " << maxO << " seed " << seed << " wide " << wide;
                // Equal orders are not enough. A version that used one draw more or less would
                // shift everything drawn after the shuffle, so the next value of both generators
                // is compared too.
                ASSERT_EQ(a.nextU64(), b.nextU64()) << "maxO " << maxO << ": the draws went apart";
            }
        }
    }
}

// The 74 candidates are each expected about 40 times in 3000 shuffles, so a missing one points to
// the shuffle and not to chance.
TEST(Shuffle, EveryOtherNumberCanComeFirst) {
    engine::Rng rng(5);
    std::set<int> firsts;
    std::vector<int> order;
    for (int i = 0; i < 3000; ++i) {
        DrawOrder::shuffle(rng, 75, order);
        firsts.insert(order.front());
    }
    EXPECT_EQ(firsts.size(), 74u);
    EXPECT_FALSE(firsts.contains(75));
}

// Direction 1 goes down column b and direction 2 along row b; d is the starting position and cells
// are (column, row) pairs.
struct PieceCase {
    int direction, b, d, length;
    std::vector<std::pair<int, int>> cells;
};

TEST(LinePieces, RunDownAColumnOrAlongARowAndWrap) {
    const std::vector<PieceCase> cases = {
        {1, 0, 0, 5, {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}}},
        {2, 3, 1, 2, {{1, 3}, {2, 3}}},
        {1, 4, 4, 3, {{4, 4}, {4, 0}, {4, 1}}},  // start 4 of length 3: rows 4, 0, 1
        {1, 1, 5, 2, {{1, 0}, {1, 1}}},          // start 5 is start 0
        {2, 1, 3, 4, {{3, 1}, {4, 1}, {0, 1}, {1, 1}}},
    };
    // The position along the line is (d + k) % 5. For direction 2, b 1, d 3 and length 4, the
    // columns are 3, 4, 0, 1 in row 1.
    for (const PieceCase& c : cases) {
        std::vector<std::pair<int, int>> got;
        for (int k = 0; k < c.length; ++k)
            got.push_back(DrawOrder::pieceCell(c.direction, c.b, c.d, k));
        EXPECT_EQ(got, c.cells) << "direction " << c.direction << " b " << c.b << " d " << c.d;
    }
}

// The cards and the shuffles draw from the same generator, so adding a draw or changing the order
// of calls changes the later results of that test. Each test gets a new fixture and starts again
// from seed 21.
class InsertTest : public ::testing::Test {
  protected:
    void deal(int cards) {
        for (int k = 0; k < cards; ++k) cards_.push_back(BingoCard::deal(rng_, {}));
    }
    engine::Rng rng_{21};
    std::vector<BingoCard> cards_;
};

// Entry i of the list counts pieces of length 5 - i, so {0, 2} asks for two pieces of four. With
// the five random numbers at most 4 + 4 + 5 = 13 numbers move, and fewer when the pieces share
// cells.
TEST_F(InsertTest, MovesThePiecesAndFiveRandomNumbersToTheFront) {
    deal(2);
    const std::vector<int> lines = {0, 2};  // two pieces of four cells
    for (int i = 0; i < 200; ++i) {
        std::vector<int> order;
        DrawOrder::shuffle(rng_, 75, order);
        const std::vector<int> before = order;
        std::vector<int> picks;
        // The callback reports the card chosen for each piece, so two pieces must give two calls.
        DrawOrder::insertLineNumbers(rng_, lines, cards_, 75, order,
                                     [&](int card) { picks.push_back(card); });
        ASSERT_EQ(picks.size(), 2u);
        std::vector<int> sorted = order;
        std::sort(sorted.begin(), sorted.end());
        // Moving numbers must neither lose nor repeat one, so the sorted order has to be 1 to 75
        // again.
        ASSERT_EQ(sorted, [] {
            std::vector<int> v(75);
            for (int k = 0; k < 75; ++k) v[static_cast<size_t>(k)] = k + 1;
            return v;
        }());
        // the moved numbers come first, the rest keep their shuffled order
        const std::vector<int> rest(before.begin(), before.end());
        // The number of moved entries is not reported, so it is found from outside: the shortest
        // prefix after which the remainder stands in the same order as before the insert.
        size_t moved = 0;
        while (moved < order.size()) {
            std::vector<int> tail(order.begin() + static_cast<long>(moved), order.end());
            std::vector<int> kept;
            for (int n : rest)
                if (std::find(tail.begin(), tail.end(), n) != tail.end()) kept.push_back(n);
            if (kept == tail) break;
            ++moved;
        }
        // The bound is loose on purpose of the measure: the last moved numbers can happen to stand
        // in shuffled order and then count as part of the tail.
        EXPECT_GE(moved, 5u);
        EXPECT_LE(moved, 13u);
        // 75 can itself be moved to the front. Only when it is not in the moved prefix must it
        // still be the last ball.
        if (std::find(order.begin(), order.begin() + static_cast<long>(moved), 75) ==
            order.begin() + static_cast<long>(moved)) {
            EXPECT_EQ(order.back(), 75);
        }
    }
}

TEST_F(InsertTest, PiecesComeFromTheCardsAndLongerListsAddNothing) {
    deal(1);
    std::vector<int> order;
    DrawOrder::shuffle(rng_, 75, order);
    // one whole line and entries past the fifth that must add nothing
    DrawOrder::insertLineNumbers(rng_, std::vector<int>{1, 0, 0, 0, 0, 9}, cards_, 75, order);
    const BingoCard& card = cards_[0];
    // Five distinct line numbers and five others fill exactly the first ten places, in mixed
    // order, so a set is searched instead of positions.
    std::set<int> head(order.begin(), order.begin() + 10);
    // a whole line of the card is among the first ten: five line numbers and five random ones
    bool foundLine = false;
    // One pass tests column b and row b together, because the direction of the piece is random.
    for (int b = 0; b < 5 && !foundLine; ++b) {
        bool col = true, row = true;
        for (int k = 0; k < 5; ++k) {
            col = col && head.contains(card.number(b, k));
            row = row && head.contains(card.number(k, b));
        }
        foundLine = col || row;
    }
    EXPECT_TRUE(foundLine);
}

TEST_F(InsertTest, NeverUsesTheMiddleLine) {
    deal(1);
    // a single cell piece on a card numbered so that its middle column and row are known
    int middle = 0;
    for (int i = 0; i < 500; ++i) {
        std::vector<int> order;
        DrawOrder::shuffle(rng_, 75, order);
        // A list of {1} asks for one full line of five. A middle line can then be complete only if
        // the piece itself lies on it or the five random numbers fill what is lacking, and the
        // latter is very unlikely; the fixed seed makes the outcome repeatable.
        DrawOrder::insertLineNumbers(rng_, std::vector<int>{1}, cards_, 75, order);
        std::set<int> head(order.begin(), order.begin() + 10);
        bool col2 = true, row2 = true;
        for (int k = 0; k < 5; ++k) {
            col2 = col2 && head.contains(cards_[0].number(2, k));
            row2 = row2 && head.contains(cards_[0].number(k, 2));
        }
        middle += (col2 || row2) ? 1 : 0;
    }
    EXPECT_EQ(middle, 0);
}

// --- the row of the play ---

std::shared_ptr<PlayCountToRandom> rule(int id, int level, int times, float rate,
                                        std::vector<int> groups = {1, 2, 3}) {
    // A positive times value ties the row to that play, while -1 puts it into the pool, where rate
    // is its weight. The three card lists and the three groups belong to 1, 2 and 4 cards.
    auto r = std::make_shared<PlayCountToRandom>();
    r->ID = id;
    r->level = level;
    r->times = times;
    r->rate = rate;
    r->cardList1 = {1};
    r->cardList2 = {0, 1};
    r->cardList3 = {0, 0, 1};
    r->mGroupId = std::move(groups);
    return r;
}

// The rows cover each way of choosing: 2 and 6 compete for play 2, 3 to 5 form room 0's pool with
// one weight of 0, 7 is alone in room 1, and IDs above 10000 are the treasure family.
PlayCountToRandomMap table() {
    PlayCountToRandomMap rows;
    for (auto r : {rule(1, 0, 1, 0), rule(2, 0, 2, 0), rule(3, 0, -1, 30), rule(4, 0, -1, 0),
                   rule(5, 0, -1, 70), rule(6, 0, 2, 0, {4, 4, 4}), rule(7, 1, -1, 10),
                   rule(10001, 0, 1, 0), rule(10002, 0, -1, 5)})
        rows.add(r->ID, r);
    return rows;
}

struct ChoiceCase {
    const char* name;
    bool treasure;
    int room, play;
    std::set<int> allowed;  // ids that may come out (empty: none)
};

class RowChoiceTest : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(RowChoiceTest, PicksTheScriptedRowOrDrawsFromThePool) {
    const ChoiceCase& c = GetParam();
    const PlayCountToRandomMap rows = table();
    engine::Rng rng(9);
    std::set<int> seen;
    // Many draws are needed because the test compares whole sets: with a weight of 30 in 100,
    // missing row 3 in 400 draws is practically impossible.
    for (int i = 0; i < 400; ++i) {
        const PlayCountToRandom* row = DrawOrder::chooseRow(rng, rows, c.treasure, c.room, c.play);
        if (c.allowed.empty()) {
            EXPECT_EQ(row, nullptr);
            continue;
        }
        ASSERT_NE(row, nullptr);
        seen.insert(row->ID);
    }
    EXPECT_EQ(seen, c.allowed);
}

// A scripted row beats the pool. Play 3 in room 0 has no scripted row, so it draws from 3 and 5;
// the treasure cases see only rows above 10000, and a family without rows for the room gives null.
INSTANTIATE_TEST_SUITE_P(
    Rows, RowChoiceTest,
    ::testing::Values(ChoiceCase{"FirstPlayScripted", false, 0, 1, {1}},
                      // a later scripted row of the same play replaces an earlier one
                      ChoiceCase{"LaterScriptedRowWins", false, 0, 2, {6}},
                      // weight 0 is never drawn
                      ChoiceCase{"PoolByWeight", false, 0, 3, {3, 5}},
                      ChoiceCase{"OtherRoom", false, 1, 1, {7}},
                      ChoiceCase{"TreasureFamily", true, 0, 1, {10001}},
                      ChoiceCase{"TreasurePool", true, 0, 9, {10002}},
                      ChoiceCase{"NoRows", false, 5, 1, {}},
                      ChoiceCase{"TreasureFamilyOfARoomWithout", true, 1, 4, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Play 7 has no scripted row, so the weights 30 and 70 decide. Over 10000 draws the usual scatter
// is about 0.005, well inside the 0.03 allowed.
TEST(RowChoice, PoolWeightsSetTheShares) {
    const PlayCountToRandomMap rows = table();
    engine::Rng rng(4);
    std::map<int, int> counts;
    for (int i = 0; i < 10000; ++i) ++counts[DrawOrder::chooseRow(rng, rows, false, 0, 7)->ID];
    EXPECT_NEAR(counts[3] / 10000.0, 0.3, 0.03);
    EXPECT_NEAR(counts[5] / 10000.0, 0.7, 0.03);
}

// Groups are numbered from 1 in the row but returned from 0, so 1, 2, 3 become 0, 1, 2. Four cards
// use the third entry.
TEST(RowChoice, LinesAndGroupByCardCount) {
    const auto r = rule(1, 0, 1, 0, {1, 2, 3});
    struct Case {
        int cards;
        std::vector<int> lines;
        int group;
    };
    for (const Case& c : {Case{1, {1}, 0}, Case{2, {0, 1}, 1}, Case{4, {0, 0, 1}, 2}}) {
        EXPECT_EQ(DrawOrder::lineCountsFor(*r, c.cards), c.lines) << c.cards;
        EXPECT_EQ(DrawOrder::ballGroupFor(*r, c.cards), c.group) << c.cards;
    }
    // With only {2} in the row, one card gets group 1, while four cards have no third entry and
    // get -1.
    const auto shortRow = rule(2, 0, 1, 0, {2});
    EXPECT_EQ(DrawOrder::ballGroupFor(*shortRow, 1), 1);
    EXPECT_EQ(DrawOrder::ballGroupFor(*shortRow, 4), -1);
}

}  // namespace
