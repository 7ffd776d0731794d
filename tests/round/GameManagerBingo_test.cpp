// Line checks on the cards, the automatic claim of the bingo cover and the bingo button.

#include "engine/anim/SkeletonAnimation.h"
#include "round/RoundFixture.h"

namespace {

struct Cell {
    int col, row;
};

struct LineRoundCase {
    const char* name;
    std::vector<Cell> cells;  // daubed in this order; the last completes the lines
    int lines;
};

class LineRoundTest : public RoundTest, public ::testing::WithParamInterface<LineRoundCase> {
  protected:
    void SetUp() override {
        RoundTest::SetUp();
        noRivals();
        enterRound(2);
        skipReady();
        gm->mTime = gm->mTimeCount = 1000;
    }
    // Daubs through forced cells, as power-ups do, so no ball needs calling.
    void force(int board, Cell c) {
        gm->forceCell(board, c.col, c.row);
        gm->clickCell(board, c.col, c.row);
    }
};

TEST_P(LineRoundTest, CountsTheLinesAndClaimsOnce) {
    const LineRoundCase& c = GetParam();
    const int start = Global::mBingoCount;
    for (size_t i = 0; i + 1 < c.cells.size(); ++i) force(1, c.cells[i]);
    EXPECT_EQ(gm->mCanBingo[1], 0);
    force(1, c.cells.back());
    EXPECT_EQ(gm->mCanBingo[1], c.lines);
    EXPECT_EQ(gm->mBingoBoardNumDic.at(1), c.lines);
    EXPECT_FALSE(gm->mBingoBoardNumDic.contains(0));
    ASSERT_EQ(gm->m_boardWithBingoEffect.size(), 1u) << "one cover";
    // every cell of a counted line shows its line mark
    int marks = 0;
    for (int k = 0; k < 25; ++k) marks += (gm->mCards[1].checkShown >> k) & 1u;
    EXPECT_GE(marks, 4);
    EXPECT_EQ(Global::mBingoCount, start);
    run(0.12);
    EXPECT_EQ(Global::mBingoCount, start - 1);
    EXPECT_EQ(gm->mBingoNum, 1);
    auto* title = gm->m_boardWithBingoEffect[0].first->find("Image");
    ASSERT_NE(title, nullptr);
    // named by the lines when the cover started: its first line
    EXPECT_EQ(title->getComponent<engine::SkeletonAnimation>()->currentAnimation(), "bingo");
    run(3);
    EXPECT_TRUE(gm->m_boardWithBingoEffect.empty()) << "the cover goes when it has played";
}

INSTANTIATE_TEST_SUITE_P(
    Lines, LineRoundTest,
    ::testing::Values(
        LineRoundCase{"Row", {{0, 3}, {1, 3}, {3, 3}, {4, 3}, {2, 3}}, 1},
        LineRoundCase{"Column", {{4, 0}, {4, 1}, {4, 2}, {4, 4}, {4, 3}}, 1},
        // the centre is free: four daubs make a diagonal
        LineRoundCase{"MainDiagonal", {{0, 0}, {1, 1}, {4, 4}, {3, 3}}, 1},
        LineRoundCase{"AntiDiagonal", {{0, 4}, {3, 1}, {4, 0}, {1, 3}}, 1},
        LineRoundCase{"Corners", {{0, 0}, {4, 0}, {0, 4}, {4, 4}}, 1},
        LineRoundCase{"RowAndColumnAtOnce",
                      {{1, 0}, {1, 1}, {1, 3}, {1, 4}, {0, 2}, {3, 2}, {4, 2}, {1, 2}},
                      2},
        // a row finished on a main-diagonal cell counts the row only
        LineRoundCase{"RowOnTheDiagonal", {{0, 1}, {2, 1}, {3, 1}, {4, 1}, {1, 1}}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LineRoundTest, ACardWithFiveLinesPlaysTheJackpot) {
    for (Cell c : {Cell{0, 0}, Cell{1, 1}, Cell{3, 3}, Cell{4, 4}}) force(0, c);  // diagonal
    run(3);
    for (Cell c : {Cell{1, 0}, Cell{2, 0}, Cell{3, 0}, Cell{4, 0}}) force(0, c);  // top row
    run(3);
    for (Cell c : {Cell{0, 1}, Cell{0, 2}, Cell{0, 3}, Cell{0, 4}}) force(0, c);  // column B
    run(3);
    EXPECT_EQ(gm->mCanBingo[0], 4) << "the diagonal, the top row, column B and the corners";
    for (Cell c : {Cell{4, 1}, Cell{4, 2}, Cell{4, 3}}) force(0, c);  // column O and the corners
    EXPECT_EQ(gm->mCanBingo[0], 5);
    ASSERT_EQ(gm->m_boardWithBingoEffect.size(), 1u);
    run(0.12);
    EXPECT_EQ(gm->m_boardWithBingoEffect[0]
                  .first->find("Image")
                  ->getComponent<engine::SkeletonAnimation>()
                  ->currentAnimation(),
              "jackpot");
}

TEST_F(LineRoundTest, AClaimWithTheRoomEmptyStillCountsTheBingo) {
    Global::mBingoCount = 0;
    for (Cell c : {Cell{0, 0}, Cell{1, 1}, Cell{3, 3}, Cell{4, 4}}) force(0, c);
    run(0.12);
    EXPECT_EQ(Global::mBingoCount, 0);
    EXPECT_EQ(gm->mBingoNum, 1);
}

TEST_F(LineRoundTest, TheBingoButtonWithoutALineStartsTheTenSecondCountdown) {
    gm->keyBingo(0);
    engine::Node* bad = gm->cardNode(0)->find("bad_bingo");
    EXPECT_TRUE(bad->activeSelf());
    EXPECT_EQ(textAt(bad, "timer"), "10");
    run(3.02);
    EXPECT_EQ(textAt(bad, "timer"), "7");
    run(7.05);
    EXPECT_FALSE(bad->activeSelf());
    EXPECT_EQ(gm->mBingoNum, 0);
}

TEST_F(LineRoundTest, TheBingoButtonClaimsEachCountedLineOnceAndNeverEmptiesBelowZero) {
    for (Cell c : {Cell{0, 0}, Cell{1, 1}, Cell{3, 3}, Cell{4, 4}}) force(0, c);
    run(3);
    const int afterAuto = Global::mBingoCount;
    Global::mBingoCount = 1;
    gm->keyBingo(0);
    EXPECT_EQ(Global::mBingoCount, 0);
    EXPECT_EQ(gm->mBingoNum, 2);
    gm->keyBingo(0);  // the same line again: nothing
    EXPECT_EQ(Global::mBingoCount, 0);
    EXPECT_EQ(gm->mBingoNum, 2);
    EXPECT_FALSE(gm->cardNode(0)->find("bad_bingo")->activeSelf());
    EXPECT_GT(afterAuto, 0);
    EXPECT_TRUE(gm->mGameOver);
}

}  // namespace

namespace {

// A cover's claim counts its kind for the room once the tutorial is over, and not before; the
// kind is the card's lines when its cover starts, so a second line after the first cover is a
// double.
TEST_F(LineRoundTest, ASecondLineCountsInTheRoomsDoublesOnceTheTutorialIsOver) {
    for (bool tutorialOver : {false, true}) {
        SCOPED_TRACE(tutorialOver);
        PlayerData::mTeachLastStep = tutorialOver;
        const int board = tutorialOver ? 1 : 0;
        const int before = PlayerData::GetGetDoubleBingo(1);
        for (Cell c : {Cell{0, 3}, Cell{1, 3}, Cell{2, 3}, Cell{3, 3}, Cell{4, 3}}) force(board, c);
        run(3);
        EXPECT_EQ(PlayerData::GetGetDoubleBingo(1), before) << "a single bingo";
        for (Cell c : {Cell{4, 0}, Cell{4, 1}, Cell{4, 2}, Cell{4, 4}}) force(board, c);
        ASSERT_EQ(gm->mCanBingo[static_cast<size_t>(board)], 2);
        EXPECT_EQ(PlayerData::GetGetDoubleBingo(1), before + (tutorialOver ? 1 : 0));
        run(3);
    }
}

}  // namespace
