// The card states of the treasure modes, without a round: placing, finding, completion, the
// mode 2 queue and the mode 4 points.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "round/AStar.h"
#include "round/TreasureModeGameData.h"
#include "round/TreasureModeGameData2.h"
#include "round/TreasureModeGameData3.h"
#include "round/TreasureModeGameData4.h"

namespace {

// A kind is an index into these lists: 0 to 2 for kThree, 0 and 1 for kTwo.
const std::vector<std::string> kThree{"a", "b", "c"};
const std::vector<std::string> kTwo{"coin", "gem"};

// Cells are numbered row by row, five to a row, so 14 is column 4 of row 2 and the centre is 12.
// The call goes straight to the mode's state, with no round behind it.
void daub(NewModeGame& game, int board, int pos) {
    game.onNumTrigged(board, NewModeGame::colOf(pos), NewModeGame::rowOf(pos));
}
// A refused placement fails the test, but ASSERT_TRUE returns only from this helper; the calling
// test runs on.
void put(NewModeGame& game, int board, int pos, int kind) {
    ASSERT_TRUE(game.addCollectPos(board, NewModeGame::colOf(pos), NewModeGame::rowOf(pos), kind));
}

}  // namespace

// Mind the argument order: addCollectPos takes the card first, getCollectIndexInBoardPos takes it
// last. The refused second placement must leave kind 2 in the cell.
TEST(TreasureMode1, ACellHoldsOneCollectible) {
    TreasureModeGameData game(2, kThree);
    EXPECT_TRUE(game.addCollectPos(0, 1, 3, 2));
    EXPECT_FALSE(game.addCollectPos(0, 1, 3, 0));
    EXPECT_EQ(game.getCollectIndexInBoardPos(1, 3, 0), 2);
    EXPECT_EQ(game.getCollectIndexInBoardPos(1, 3, 1), -1) << "cards are apart";
    EXPECT_EQ(game.m_collectPos[0].size(), 1u);
}

// Kind 0 lies under cells 0 and 1, kind 1 under 2 and kind 2 under 24. Cell 7 holds nothing, so
// daubing it must not advance the card.
TEST(TreasureMode1, ACardIsCompleteOnceEveryKindIsFound) {
    TreasureModeGameData game(2, kThree);
    put(game, 0, 0, 0);
    put(game, 0, 1, 0);
    put(game, 0, 2, 1);
    put(game, 0, 24, 2);
    struct Step {
        int pos;
        bool complete;
    };
    // A second find of a kind changes nothing; the last missing kind completes the card.
    for (Step s :
         {Step{0, false}, Step{1, false}, Step{7, false}, Step{2, false}, Step{24, true}}) {
        daub(game, 0, s.pos);
        EXPECT_EQ(game.checkBingo(0), s.complete) << "after cell " << s.pos;
    }
    // Both finds of kind 0 are counted, although one was enough for completion.
    EXPECT_EQ(game.m_collectedNum[0][0], 2);
    EXPECT_FALSE(game.checkAllBingo()) << "card 1 has found nothing";
    EXPECT_FALSE(game.checkBingo(1));
}

TEST(TreasureMode1, NoKindsMeansEveryCardIsComplete) {
    TreasureModeGameData game(2, {});
    EXPECT_TRUE(game.checkBingo(0));
    EXPECT_TRUE(game.checkAllBingo());
}

// The set-up draws: one of each kind off the centre first, then the rest anywhere; a count the
// cells cannot hold ends the placing instead of drawing for ever.
TEST(TreasureMode1, PlacingStopsWhenTheCardIsFull) {
    // The seed makes the draws repeatable, but the expected counts rest on the 25 cells alone and
    // hold for any seed.
    engine::Rng rng(3);
    std::vector<std::string> many(30, "x");
    TreasureModeGameData game(1, many);
    int placed = 0;
    // Adds up the successes: 24 cells lie off the centre, so the last six of the 30 calls must be
    // refused.
    for (int k = 0; k < 30; ++k) placed += game.placeKindOffCentre(rng, 0, k);
    EXPECT_EQ(placed, 24);
    EXPECT_EQ(game.getCollectIndexInBoardPos(2, 2, 0), -1) << "the centre stays free";
    EXPECT_TRUE(game.placeAnyKindAnywhere(rng, 0, 30)) << "the centre is left";
    EXPECT_EQ(game.getCollectIndexInBoardPos(2, 2, 0) >= 0, true);
    EXPECT_FALSE(game.placeAnyKindAnywhere(rng, 0, 30));
    EXPECT_FALSE(game.placeAnyKindOffCentre(rng, 0, 30));
}

// The daubed points live in AStar, outside any game object, so they are reset after each test;
// otherwise one test's daubs could link treasures in the next.
class TreasureMode2 : public ::testing::Test {
  protected:
    void TearDown() override { AStar::init(); }
};

// With only 14 daubed there is no way to the centre, so it counts as found but does not wait.
// Daubing 13 closes the row 14, 13, 12, which means a daub must also look again at treasures found
// earlier.
TEST_F(TreasureMode2, ATreasureWaitsUntilAPathLinksIt) {
    TreasureModeGameData2 game(1, kTwo);
    put(game, 0, 14, 1);  // right edge of the middle row
    daub(game, 0, 14);
    EXPECT_FALSE(game.hasBingoWaitEffect(0)) << "13 is not daubed yet";
    EXPECT_EQ(game.mCollected[0].size(), 1u);
    daub(game, 0, 13);
    EXPECT_TRUE(game.hasBingoWaitEffect(0));
    EXPECT_EQ(game.mBingosWaitForEffect[0], std::vector<int>{14});
    EXPECT_FALSE(game.checkBingo(0)) << "queued once";
}

// The daub of 13 links both treasures at once. 14 still comes first, although 13 is nearer the
// centre.
TEST_F(TreasureMode2, ATreasureLinksThroughAnotherTreasure) {
    TreasureModeGameData2 game(1, kTwo);
    put(game, 0, 13, 0);
    put(game, 0, 14, 1);
    daub(game, 0, 14);
    daub(game, 0, 13);
    EXPECT_EQ(game.mBingosWaitForEffect[0], (std::vector<int>{14, 13})) << "in daub order";
}

// The queue is filled by hand, so no daubs or links matter here. Distance is columns plus rows
// from the cell passed in: from 17 (column 2, row 3) both 11 and 13 are 2 away and 4 is 5 away.
// Each call starts from the cell the last one returned, and -1 means nothing waits.
TEST_F(TreasureMode2, TheNearestWaitingTreasureGoesFirst) {
    TreasureModeGameData2 game(1, kTwo);
    game.mBingosWaitForEffect[0] = {4, 17, 11, 13};
    // From the centre 17, 11 and 13 are one step away: the first of them in the list wins.
    EXPECT_EQ(game.dequeueMinDisBingoPoint(0, 12), 17);
    EXPECT_EQ(game.mBingosAtPos[0], std::vector<int>{17});
    EXPECT_EQ(game.dequeueMinDisBingoPoint(0, 17), 11) << "distance 2, before 13 (2) by order";
    EXPECT_EQ(game.dequeueMinDisBingoPoint(0, 11), 13);
    EXPECT_EQ(game.dequeueMinDisBingoPoint(0, 13), 4);
    EXPECT_EQ(game.dequeueMinDisBingoPoint(0, 4), -1);
    EXPECT_FALSE(game.hasBingoWaitEffect(0));
}

// 13 stays linked to the centre after it is taken, and daubing 7, another neighbour of the centre,
// gives the game a fresh chance to queue it.
TEST_F(TreasureMode2, ATreasureSetOutForIsNeverQueuedAgain) {
    TreasureModeGameData2 game(1, kTwo);
    put(game, 0, 13, 0);
    daub(game, 0, 13);
    ASSERT_EQ(game.dequeueMinDisBingoPoint(0, 12), 13);
    daub(game, 0, 7);
    EXPECT_FALSE(game.hasBingoWaitEffect(0));
}

TEST_F(TreasureMode2, ANewRoundStartsWithOnlyTheCentres) {
    {
        TreasureModeGameData2 first(2, kTwo);
        daub(first, 0, 13);
    }
    TreasureModeGameData2 game(2, kTwo);
    EXPECT_EQ(AStar::mAllPoints[0].size(), 1u);
    EXPECT_TRUE(AStar::hasPoint(1, 12));
}

// 13 is daubed but is not on the card's edge, so it is missing from the ring list. The path runs
// from the goal to the centre, which makes front() the goal. At first 0 and 4 have no daubed
// neighbours, so 14 is the earliest ring cell with a way in.
TEST(TreasureMode3, RingCellsAreKeptInDaubOrderAndTheFirstLinkedOneIsTheGoal) {
    TreasureModeGameData3 game(1, {});
    for (int pos : {0, 4, 14, 13}) daub(game, 0, pos);
    EXPECT_EQ(game.m_numTriggedDic[0], (std::vector<int>{0, 4, 14}));
    EXPECT_EQ(game.mCheckPath(0, 12), (std::vector<int>{14, 13, 12}));
    daub(game, 0, 1);
    daub(game, 0, 2);
    daub(game, 0, 7);
    // Now 0 (daubed first) is linked through 1, 2, 7 as well.
    EXPECT_EQ(game.mCheckPath(0, 12).front(), 0);
    // A linked path alone does not complete the card; addBingoBoardState has to record it.
    EXPECT_FALSE(game.checkBingo(0));
    game.addBingoBoardState(0);
    EXPECT_TRUE(game.checkBingo(0));
    EXPECT_TRUE(game.checkAllBingo());
    // This test has no fixture to reset the shared points, so it does so itself.
    AStar::init();
}

// A card is complete from 20 points: 4 zeros and 4 ones give 4 + 16 = 20, while 3 and 4 give 19.
// With 3 and 6 the sum is 27, but the bar stays at 20.
TEST(TreasureMode4, KindZeroCountsOneAndTheOthersFour) {
    struct Case {
        int zeros, ones;
        bool complete;
        int bar;
    };
    for (Case c : {Case{0, 5, true, 20}, Case{4, 4, true, 20}, Case{3, 4, false, 19},
                   Case{8, 0, false, 8}, Case{3, 6, true, 20}}) {
        TreasureModeGameData4 game(1, kTwo);
        // The second argument is the kind. Identical repeated calls each count.
        for (int i = 0; i < c.zeros; ++i) game.collectItem(0, 0, 0, 0);
        for (int i = 0; i < c.ones; ++i) game.collectItem(0, 1, 0, 0);
        EXPECT_EQ(game.checkBingo(0), c.complete) << c.zeros << " + " << c.ones;
        EXPECT_EQ(game.getSingleBoardItemnum(0), c.bar) << "capped at 20";
    }
}

// The find of kind 1 under cell 12 brings 4 points to card 1; cell 11 is empty and adds none, and
// card 0 stays at 0.
TEST(TreasureMode4, AFindCountsThroughTheDaub) {
    TreasureModeGameData4 game(2, kTwo);
    put(game, 1, 12, 1);
    daub(game, 1, 12);
    daub(game, 1, 11);
    EXPECT_EQ(game.points(1), 4);
    EXPECT_EQ(game.points(0), 0);
    EXPECT_FALSE(game.checkAllBingo());
}
