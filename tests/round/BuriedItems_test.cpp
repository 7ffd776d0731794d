// What lies under a round's cells, where a new item may go and what a found one gives, without
// a card on screen.

#include "round/BuriedItems.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

using buriedItems::freeSlots;

// Column 0 is filled with one reason per cell: row 0 is daubed, row 1 shows a mark, row 2 a line
// mark, row 3 holds an item and row 4 is in the ignore list. Only the item depends on the last
// argument, which is true when something is to be buried.
TEST(BuriedItems, TakenMarkedAndIgnoredCellsAreNotFree) {
    RoundCard c;
    c.card.daub(0, 0);
    // Both masks hold one bit per cell, at the position BingoCard::cell gives.
    c.pointShown = 1u << BingoCard::cell(0, 1);
    c.checkShown = 1u << BingoCard::cell(0, 2);
    c.buried[static_cast<size_t>(BingoCard::cell(0, 3))] = buriedItems::kBomb;
    // Four cells of column 0 and the centre drop out, which leaves 20. The first free cell is
    // column 0, row 3 and not column 1, row 0, so the list runs down each column before it moves
    // to the next.
    const std::vector<CellRef> free = freeSlots(c, 1, GameMode_normal, {{1, 0, 4}}, false);
    ASSERT_EQ(free.size(), 25u - 5) << "taken, mark, line mark, ignored, centre";
    EXPECT_EQ(free.front(), (CellRef{1, 0, 3})) << "an item does not keep a power-up off";
    for (const CellRef& f : free) EXPECT_EQ(f.board, 1);

    // A bury also skips the cell with the bomb, so 19 remain and column 0 has none left.
    const std::vector<CellRef> bury = freeSlots(c, 1, GameMode_normal, {{1, 0, 4}}, true);
    EXPECT_EQ(bury.size(), 25u - 6) << "one item per cell";
    EXPECT_EQ(bury.front(), (CellRef{1, 1, 0}));
}

// These modes are not simply the reverse of cardDeal::freeCentre: treasure 3 is true in both and
// treasure 4 false in both, so neither list can be derived from the other.
TEST(BuriedItems, TheCentreTakesItemsOnlyInTheModesThatLeaveItOpen) {
    RoundCard c;
    struct Case {
        GameMode mode;
        bool centreFree;
    };
    for (const Case& m : {Case{GameMode_normal, false}, Case{GameMode_treasure1, true},
                          Case{GameMode_treasure2, false}, Case{GameMode_treasure3, true},
                          Case{GameMode_treasure4, false}}) {
        // The card is fresh and nothing is daubed, so the mode alone keeps the centre out: 24
        // cells without it, 25 with it.
        const std::vector<CellRef> free = freeSlots(c, 0, m.mode, {}, true);
        const bool hasCentre = std::find(free.begin(), free.end(), CellRef{0, 2, 2}) != free.end();
        EXPECT_EQ(hasCentre, m.centreFree) << m.mode;
        EXPECT_EQ(free.size(), m.centreFree ? 25u : 24u);
    }
}

TEST(BuriedItems, AChoiceIsAFreeCellDrawnFromTheRandomSource) {
    RoundCard c;
    // All but two cells are daubed, so each pick has to be one of these two.
    for (int i = 0; i < 25; ++i)
        if (i != BingoCard::cell(3, 3) && i != BingoCard::cell(4, 4)) c.card.daubed |= 1u << i;
    engine::Rng rng(7);
    std::set<int> seen;
    // The seed is fixed, so the 64 picks are the same on each run; they are enough for both cells
    // to turn up.
    for (int i = 0; i < 64; ++i) {
        auto pick = buriedItems::chooseSlot(rng, c, 0, GameMode_normal, {}, false);
        ASSERT_TRUE(pick);
        seen.insert(BingoCard::cell(pick->col, pick->row));
    }
    EXPECT_EQ(seen, (std::set<int>{BingoCard::cell(3, 3), BingoCard::cell(4, 4)}));

    // Two generators with the same seed stay in step only while both sides draw equally often over
    // the same range. The second one indexes the free list directly, which pins the choice to a
    // single draw with the list's size as its excluded upper end. Another cell order or an extra
    // draw would change which cell a given seed picks.
    engine::Rng a(11), b(11);
    const auto first = buriedItems::chooseSlot(a, RoundCard{}, 0, GameMode_normal, {}, true);
    const std::vector<CellRef> all = freeSlots(RoundCard{}, 0, GameMode_normal, {}, true);
    EXPECT_EQ(first, all[static_cast<size_t>(b.range(0, static_cast<int>(all.size())))])
        << "one draw over the free cells in cell order, as a replay expects";

    // Of the two open cells one now holds a chest and the other is ignored. A bury finds no cell
    // and returns nullopt, while a power-up may still go on the chest's cell.
    c.buried[static_cast<size_t>(BingoCard::cell(3, 3))] = buriedItems::kChest;
    EXPECT_EQ(buriedItems::chooseSlot(rng, c, 0, GameMode_normal, {{0, 4, 4}}, true), std::nullopt);
    EXPECT_EQ(buriedItems::chooseSlot(rng, c, 0, GameMode_normal, {{0, 4, 4}}, false),
              (CellRef{0, 3, 3}));
}

// A cell holds one kind, so laying again overwrites it and the coin bag is lost. Taking returns
// the kind and empties the cell in the same call, which is why the second take finds nothing.
TEST(BuriedItems, AnItemIsFoundOnceAndALaterOneReplacesAnEarlierOne) {
    RoundCard c;
    buriedItems::lay(c, 1, 2, buriedItems::kCoinBag);
    buriedItems::lay(c, 1, 2, buriedItems::kEventPiece);
    EXPECT_EQ(buriedItems::kindAt(c, 1, 2), buriedItems::kEventPiece);
    EXPECT_EQ(buriedItems::take(c, 1, 2), buriedItems::kEventPiece);
    EXPECT_EQ(buriedItems::take(c, 1, 2), buriedItems::kNone) << "found once";
    EXPECT_EQ(buriedItems::kindAt(c, 1, 2), buriedItems::kNone);

    buriedItems::lay(c, 5, 0, buriedItems::kBomb);  // off the card: nothing happens
    buriedItems::lay(c, 0, -1, buriedItems::kBomb);
    // The whole array is compared, since a write that slipped onto some other cell would not show
    // when only the bad position is asked.
    EXPECT_EQ(c.buried, (std::array<uint8_t, 25>{}));
    EXPECT_EQ(buriedItems::kindAt(c, -1, 0), buriedItems::kNone);
    EXPECT_EQ(buriedItems::take(c, 0, 5), buriedItems::kNone);
    EXPECT_EQ(c.buried, (std::array<uint8_t, 25>{}));
}

// The amount counts for a coin bag only: a chest adds one to boxCount even with 0, and the
// remaining kinds leave the winnings alone even with 99. Each bag keeps its own entry and is not
// summed with the others.
TEST(BuriedItems, CoinBagsAndChestsAddToTheWinningsAndNothingElseDoes) {
    UsedItem won;
    buriedItems::collect(won, buriedItems::kCoinBag, 23);
    buriedItems::collect(won, buriedItems::kChest, 0);
    buriedItems::collect(won, buriedItems::kCoinBag, 10);
    for (int other : {buriedItems::kNone, buriedItems::kBomb, buriedItems::kInstantBingo,
                      buriedItems::kEventPiece})
        buriedItems::collect(won, other, 99);
    EXPECT_EQ(won.usedMoneyBouns, (std::vector<int32_t>{23, 10})) << "in the order found";
    EXPECT_EQ(won.boxCount, 1);

    // Both ends belong to the range, so a bag gives 10 to 49 coins.
    engine::Rng rng(3);
    for (int i = 0; i < 200; ++i) {
        const int coins = buriedItems::coinBagAmount(rng);
        EXPECT_GE(coins, 10);
        EXPECT_LE(coins, 49);
    }
}

// A find does in one call what the tests above check apart: it empties the cell, draws the coins
// if there are any and adds to the totals. Each kind has at most one effect, so every total is
// checked for every kind, and one that leaks into another's counter fails.
TEST(BuriedItems, AFindLeavesItsCellAndAddsWhatItsKindGives) {
    struct Case {
        int kind;
        bool drawsCoins;
        int chests, lines, pieces;
    };
    for (const Case& k :
         {Case{buriedItems::kNone, false, 0, 0, 0}, Case{buriedItems::kCoinBag, true, 0, 0, 0},
          Case{buriedItems::kChest, false, 1, 0, 0}, Case{buriedItems::kBomb, false, 0, 0, 0},
          Case{buriedItems::kInstantBingo, false, 0, 1, 0},
          Case{buriedItems::kEventPiece, false, 0, 0, 1}}) {
        RoundCard card;
        buriedItems::lay(card, 3, 1, k.kind);
        UsedItem won;
        // The counts differ from card to card, so a line added at the wrong index shows. The item
        // lies on board 1, hence 5 becomes 6 for an instant bingo and the 2 and 0 stay.
        std::vector<int> lines{2, 5, 0};
        int roundPieces = 4, playerPieces = 10;
        // The twin starts from the same seed and is advanced by hand, only where a draw is
        // expected.
        engine::Rng rng(9), twin(9);
        // The totals are handed over by reference, and find changes these locals themselves. An
        // event piece raises both the round's and the player's count.
        const buriedItems::Found found =
            buriedItems::find(card, {1, 3, 1}, rng, {won, lines, roundPieces, playerPieces});

        EXPECT_EQ(found.kind, k.kind);
        EXPECT_EQ(buriedItems::kindAt(card, 3, 1), buriedItems::kNone) << k.kind;
        if (k.drawsCoins) {
            const int coins = buriedItems::coinBagAmount(twin);
            EXPECT_EQ(found.coins, coins);
            EXPECT_EQ(won.usedMoneyBouns, (std::vector<int32_t>{coins}));
        } else {
            EXPECT_EQ(found.coins, 0) << k.kind;
            EXPECT_TRUE(won.usedMoneyBouns.empty()) << k.kind;
        }
        // The next value from both generators agrees only if find drew exactly as often as the
        // twin did. A stray draw for a chest, say, would shift each later random choice of the
        // round.
        EXPECT_EQ(rng.range(0, 1 << 20), twin.range(0, 1 << 20))
            << k.kind << ": only a coin bag draws, once";
        EXPECT_EQ(won.boxCount, k.chests) << k.kind;
        EXPECT_EQ(lines, (std::vector<int>{2, 5 + k.lines, 0})) << "the line is its card's";
        EXPECT_EQ(roundPieces, 4 + k.pieces) << k.kind;
        EXPECT_EQ(playerPieces, 10 + k.pieces) << k.kind;

        // The same cell is searched again with the same totals, so a reward given twice would show
        // in the piece count.
        const buriedItems::Found again =
            buriedItems::find(card, {1, 3, 1}, rng, {won, lines, roundPieces, playerPieces});
        EXPECT_EQ(again.kind, buriedItems::kNone) << "found once";
        EXPECT_EQ(roundPieces, 4 + k.pieces);
    }
}

// The find is on board 3 while the list has a count for board 0 only. The kind is still reported,
// but the index has to be checked before the line is added, or the write would go past the end of
// the vector.
TEST(BuriedItems, AnInstantBingoOnACardWithoutACountAddsNoLine) {
    RoundCard card;
    buriedItems::lay(card, 0, 0, buriedItems::kInstantBingo);
    UsedItem won;
    std::vector<int> lines{1};
    int roundPieces = 0, playerPieces = 0;
    engine::Rng rng(1);
    EXPECT_EQ(buriedItems::find(card, {3, 0, 0}, rng, {won, lines, roundPieces, playerPieces}).kind,
              buriedItems::kInstantBingo);
    EXPECT_EQ(lines, (std::vector<int>{1}));
}

// The two marks may come in either order, so 4 and 2 must give the same numbers as 2 and 4. Both
// ends are included, and equal marks leave just one possible count.
TEST(BuriedItems, AnEventHidesBetweenItsTwoMarksOfPiecesInEitherOrder) {
    struct Case {
        int minMark, maxMark, lo, hi;
    };
    for (const Case& c : {Case{2, 4, 2, 4}, Case{4, 2, 2, 4}, Case{3, 3, 3, 3}, Case{0, 0, 0, 0}}) {
        engine::Rng rng(5), same(5);
        std::set<int> seen;
        for (int i = 0; i < 64; ++i) {
            const int n = buriedItems::eventPieceCount(rng, c.minMark, c.maxMark);
            EXPECT_EQ(n, same.rangeInclusive(c.lo, c.hi)) << "one draw per round";
            seen.insert(n);
        }
        // The set is sorted, so its first and last entries are the smallest and largest counts
        // drawn; both limits have to turn up within the 64 draws.
        EXPECT_EQ(*seen.begin(), c.lo) << c.minMark << "," << c.maxMark;
        EXPECT_EQ(*seen.rbegin(), c.hi) << c.minMark << "," << c.maxMark;
    }
}

// The order is part of the result: next column, previous column, next row, previous row. Diagonals
// and the bomb's own cell are not in it, and a neighbour off the card is dropped, so a corner
// gives two cells and an edge three. The board number is carried through.
TEST(BuriedItems, ABombReachesItsNeighboursOnTheCardOnly) {
    using Cells = std::vector<CellRef>;
    EXPECT_EQ(buriedItems::bombNeighbours({1, 2, 2}),
              (Cells{{1, 3, 2}, {1, 1, 2}, {1, 2, 3}, {1, 2, 1}}));
    EXPECT_EQ(buriedItems::bombNeighbours({0, 0, 0}), (Cells{{0, 1, 0}, {0, 0, 1}}));
    EXPECT_EQ(buriedItems::bombNeighbours({3, 4, 4}), (Cells{{3, 3, 4}, {3, 4, 3}}));
    EXPECT_EQ(buriedItems::bombNeighbours({0, 4, 2}), (Cells{{0, 3, 2}, {0, 4, 3}, {0, 4, 1}}));
}

// The expected result is built with chooseSlot and lay, one item at a time, and layOnFree has to
// match it in cells, order and number of draws.
TEST(BuriedItems, ItemsLaidOnFreeCellsTakeOneDrawEachAndStopWhenTheCardIsFull) {
    struct Case {
        const char* what;
        int freeCells;  // cells left open on the card (not daubed), the centre always taken
        int count;
        size_t laid;
    };
    const Case cases[] = {
        {"room for all", 24, 4, 4}, {"room for some", 3, 5, 3},      {"a full card", 0, 2, 0},
        {"none asked", 24, 0, 0},   {"a negative count", 24, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RoundCard card;
        int open = 0;
        // The centre is tested first and short-circuits the count, so it never uses up one of the
        // open cells. With freeCells at 3, the first three other cells stay open and the rest are
        // daubed.
        for (int i = 0; i < 25; ++i)
            if (i == BingoCard::cell(2, 2) || open++ >= c.freeCells) card.card.daubed |= 1u << i;
        engine::Rng rng(9), replay(9);
        RoundCard expected = card;
        std::vector<CellRef> cells;
        // Each item is laid before the next choice, so the free list shrinks by one every time.
        // With three open cells and five asked for, the fourth choice finds nothing and the loop
        // ends with three laid. A count of 0 or -1 never enters it.
        for (int i = 0; i < c.count; ++i) {
            const auto pick =
                buriedItems::chooseSlot(replay, expected, 2, GameMode_normal, {}, true);
            if (!pick) break;
            buriedItems::lay(expected, pick->col, pick->row, buriedItems::kEventPiece);
            cells.push_back(*pick);
        }
        const std::vector<CellRef> laid = buriedItems::layOnFree(rng, card, 2, GameMode_normal,
                                                                 buriedItems::kEventPiece, c.count);
        EXPECT_EQ(laid.size(), c.laid);
        EXPECT_EQ(laid, cells) << "each one chosen as a bury, after the one before lies";
        EXPECT_EQ(card.buried, expected.buried);
        for (const CellRef& l : laid) EXPECT_EQ(l.board, 2);
        EXPECT_EQ(rng.range(0, 1000), replay.range(0, 1000)) << "the same draws";
    }
}

// The return value tells whether the item was laid. Column and row are checked separately, with
// values too high and too low.
TEST(BuriedItems, ACellOffTheCardTakesNoItem) {
    RoundCard c;
    EXPECT_TRUE(buriedItems::lay(c, 4, 4, buriedItems::kChest));
    for (const CellRef off : {CellRef{0, 5, 0}, CellRef{0, 0, -1}, CellRef{0, -1, 3}})
        EXPECT_FALSE(buriedItems::lay(c, off.col, off.row, buriedItems::kChest));
}

// The flag is passed by reference and belongs to the caller. The first call returns false and sets
// it, and from then on the call returns true and leaves it set, so a round has to start with the
// flag false.
TEST(BuriedItems, TheRoundsFirstBuryLandsWithoutItsEffectAndEachLaterOneWithIt) {
    bool landed = false;
    EXPECT_FALSE(buriedItems::landsWithEffect(landed)) << "the first lies at once";
    EXPECT_TRUE(landed);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(buriedItems::landsWithEffect(landed));
    EXPECT_TRUE(landed);
}

}  // namespace
