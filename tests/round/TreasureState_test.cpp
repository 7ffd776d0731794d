// The treasure part of a round as plain data: the set-up of each mode, what a daub finds and
// leads to, the flags' walks and when the treasure cards end the round.

#include "round/TreasureState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "round/AStar.h"
#include "round/TreasureModeGameData.h"
#include "round/TreasureModeGameData2.h"
#include "round/TreasureModeGameData3.h"
#include "round/TreasureModeGameData4.h"

namespace {

// A mode whose cards are all complete or not, as the test says.
class FixedMode : public NewModeGame {
  public:
    // The one flag answers both the single-card and the all-cards question, so a test can claim
    // that every card is complete without placing or daubing anything.
    explicit FixedMode(bool allDone) : allDone_(allDone) {}
    bool addCollectPos(int, int, int, int) override { return true; }
    bool checkBingo(int) override { return allDone_; }
    bool checkAllBingo() override { return allDone_; }
    // -1 is the answer for a cell without a collectible, so this mode looks empty to whoever asks
    // where treasures lie.
    int getCollectIndexInBoardPos(int, int, int) override { return -1; }
    void collectItem(int, int, int, int) override {}
    void onNumTrigged(int, int, int) override {}

  private:
    bool allDone_;
};

TEST(TreasureState, AFlagWalksOnceAtATimeAndStopsWhereItArrives) {
    TreasureState t;
    EXPECT_FALSE(treasure::flagsBusy(t));
    // The return value says whether this call began the walk. A second call for the same card is
    // refused and leaves the first walk running.
    EXPECT_TRUE(treasure::startWalk(t, 1));
    EXPECT_FALSE(treasure::startWalk(t, 1)) << "already on its way";
    EXPECT_TRUE(treasure::isWalking(t, 1));
    EXPECT_FALSE(treasure::isWalking(t, 0));
    EXPECT_TRUE(treasure::flagsBusy(t));
    // Arriving does two things in one call: it ends the walk and records the cell, here 17 for
    // card 1. Nothing was stored for the card before that.
    treasure::arrive(t, 1, 17);
    EXPECT_FALSE(treasure::isWalking(t, 1));
    EXPECT_EQ(t.flagCell.at(1), 17);
    EXPECT_FALSE(treasure::flagsBusy(t));
}

TEST(TreasureState, ARestingFlagHoldsTheRoundsEndUntilItWakes) {
    TreasureState t;
    // A rest counts as busy without being a walk, so code that waits for the flags has to ask
    // flagsBusy. Asking isWalking for each card would miss this state.
    treasure::rest(t, 2);
    EXPECT_TRUE(treasure::flagsBusy(t));
    EXPECT_FALSE(treasure::isWalking(t, 2));
    treasure::wake(t, 2);
    EXPECT_FALSE(treasure::flagsBusy(t));
}

TEST(TreasureState, CardsOutOfRangeNeverWalk) {
    TreasureState t;
    // One index below the range, 8 as a near miss above it and 100 as a far one. The rest call is
    // part of the check: if it took such an index, flagsBusy would be true after the loop.
    for (int card : {-1, 8, 100}) {
        EXPECT_FALSE(treasure::startWalk(t, card)) << card;
        EXPECT_FALSE(treasure::isWalking(t, card)) << card;
        treasure::rest(t, card);
    }
    EXPECT_FALSE(treasure::flagsBusy(t));
}

TEST(TreasureState, ResetForgetsTheModeAndTheFlagsButNotARest) {
    TreasureState t;
    t.game = std::make_unique<FixedMode>(true);
    treasure::startWalk(t, 0);
    // Written by hand because the walk of card 0 has not arrived yet. Without an entry here the
    // check for an empty flagCell after the reset would prove nothing.
    t.flagCell[0] = 12;
    treasure::rest(t, 1);
    // Card 0 is walking and card 1 is resting at this moment. The reset drops the walk, the stored
    // cell and the mode, while the rest of card 1 stays and keeps flagsBusy true.
    treasure::reset(t);
    EXPECT_EQ(t.game, nullptr);
    EXPECT_TRUE(t.flagCell.empty());
    EXPECT_FALSE(treasure::isWalking(t, 0));
    EXPECT_TRUE(treasure::flagsBusy(t)) << "a rest ends with its own timer";
}

TEST(TreasureState, CompleteCardsEndTheRoundInTheModesThatEndOnThem) {
    struct Case {
        GameMode mode;
        bool allDone;
        bool ends;
    };
    // Modes 1, 3 and 4 end the round on complete cards. The rows for mode 2 and the normal game
    // also have allDone set, so their false comes from the mode and not from unfinished cards.
    const Case cases[] = {
        {GameMode_treasure1, true, true},  {GameMode_treasure1, false, false},
        {GameMode_treasure3, true, true},  {GameMode_treasure4, true, true},
        {GameMode_treasure2, true, false}, {GameMode_normal, true, false},
    };
    for (const Case& c : cases) {
        TreasureState t;
        t.game = std::make_unique<FixedMode>(c.allDone);
        EXPECT_EQ(treasure::cardsEndTheRound(t, c.mode), c.ends) << c.mode << c.allDone;
    }
    // With no game object there are no cards to ask, and the answer is false even for a mode that
    // can end on them.
    TreasureState none;
    EXPECT_FALSE(treasure::cardsEndTheRound(none, GameMode_treasure1)) << "no mode set up";
}

// --- set-up, daubs and walks over the real modes ---

NewModeConfig row(std::vector<std::string> icons, int least, int most) {
    // Equal least and most values pin the count, so a test can expect an exact number of cells. A
    // span such as 3 to 9 leaves the count to the random generator.
    NewModeConfig r;
    r.m_icons = std::move(icons);
    r.minCollectNum = least;
    r.maxCollectNum = most;
    return r;
}

// Cells of a card holding a collectible, by kind.
std::vector<int> countKinds(NewModeGame& game, int card, int kinds) {
    // One counter per kind, indexed by the kind's number. The caller has to pass at least as many
    // kinds as the mode was built with, or the increment below would write past the end.
    std::vector<int> n(static_cast<size_t>(kinds), 0);
    // The 25 cells are numbered row by row, five to a row: cell 14 is column 4 of row 2, as 2 * 5
    // + 4 = 14.
    for (int pos = 0; pos < 25; ++pos) {
        const int k =
            game.getCollectIndexInBoardPos(NewModeGame::colOf(pos), NewModeGame::rowOf(pos), card);
        if (k >= 0) ++n[static_cast<size_t>(k)];
    }
    return n;
}

int total(const std::vector<int>& n) {
    int sum = 0;
    for (int v : n) sum += v;
    return sum;
}

class TreasureRules : public ::testing::Test {
  protected:
    // The path finder is reset through its class and not through t, so a fresh TreasureState does
    // not reset it. Doing it after each test keeps one test's grid from reaching the next.
    void TearDown() override { AStar::init(); }
    // Takes a cell number and splits it into column and row for the daub. The find is dropped, so
    // tests that need it call treasure::daub themselves.
    void daubAt(int card, int pos) {
        treasure::daub(t, card, NewModeGame::colOf(pos), NewModeGame::rowOf(pos));
    }
    // The test library builds a new fixture object for each test, so both members start fresh
    // every time.
    TreasureState t;
    Daubs d;
};

TEST_F(TreasureRules, EachModePlacesWhatItsRowAsksOnEveryCard) {
    treasure::Problems problems;
    // A fixed seed makes the run repeatable. The checks still hold to counts and limits and do not
    // name the cells that were drawn.
    engine::Rng rng(11);
    treasure::setUpMode1(t, rng, 2, row({"a", "b", "c"}, 6, 6), problems);
    for (int card : {0, 1}) {
        const std::vector<int> n = countKinds(*t.game, card, 3);
        EXPECT_EQ(total(n), 6) << card;
        // Six cells for three kinds could leave one kind out if they were drawn freely. Each kind
        // must appear at least once, since a card needs all of them to be complete.
        EXPECT_TRUE(std::all_of(n.begin(), n.end(), [](int v) { return v >= 1; })) << card;
    }
    EXPECT_TRUE(problems.empty());

    engine::Rng rng2(11);
    // The same state is set up again for the next mode, so each set-up has to replace the game
    // left by the one before.
    treasure::setUpMode2(t, rng2, 3, row({"a", "b"}, 4, 4), problems);
    for (int card : {0, 1, 2}) {
        EXPECT_EQ(total(countKinds(*t.game, card, 2)), 4) << card;
        // Column 2 of row 2 is cell 2 * 5 + 2 = 12, where the flag starts. A treasure there would
        // need no walk.
        EXPECT_EQ(t.game->getCollectIndexInBoardPos(2, 2, card), -1) << "the centre stays free";
        EXPECT_EQ(t.flagCell.at(card), NewModeGame::kCentre);
    }

    // Mode 3 takes neither a random generator nor a problem list, and its row has no icons. The
    // cast checks that the set-up replaced the mode 2 game with one of its own type.
    treasure::setUpMode3(t, 2, row({}, 0, 0));
    EXPECT_NE(dynamic_cast<TreasureModeGameData3*>(t.game.get()), nullptr);
    EXPECT_EQ(t.flagCell.at(1), NewModeGame::kCentre);

    engine::Rng rng4(11);
    treasure::setUpMode4(t, rng4, 1, row({"a", "b"}, 10, 10), problems);
    const std::vector<int> n = countKinds(*t.game, 0, 2);
    EXPECT_EQ(total(n), 10);
    // Mode 4 needs four cells of each kind. Two kinds take 8 of the 10 cells and the other 2 may
    // fall to either, so each count lies between 4 and 6.
    EXPECT_GE(n[0], 4);
    EXPECT_GE(n[1], 4);
    EXPECT_TRUE(problems.empty());
}

TEST_F(TreasureRules, TheSameSeedPlacesTheSame) {
    treasure::Problems problems;
    TreasureState other;
    // Two generators with the same seed are needed. Sharing one would let the first set-up use up
    // numbers and shift the draws of the second.
    engine::Rng a(5), b(5);
    // The span of 3 to 9 makes the number of cells a random choice too, so the cell by cell
    // comparison covers the count as well as the places and kinds.
    treasure::setUpMode1(t, a, 1, row({"a", "b"}, 3, 9), problems);
    treasure::setUpMode1(other, b, 1, row({"a", "b"}, 3, 9), problems);
    for (int pos = 0; pos < 25; ++pos) {
        const int col = NewModeGame::colOf(pos), r = NewModeGame::rowOf(pos);
        EXPECT_EQ(t.game->getCollectIndexInBoardPos(col, r, 0),
                  other.game->getCollectIndexInBoardPos(col, r, 0))
            << pos;
    }
}

TEST_F(TreasureRules, ARowThatDoesNotFitFillsTheCardAndSaysSo) {
    struct Case {
        int mode;
        std::vector<std::string> icons;
        int count;
        const char* problem;
        int cells;  // what the card ends with
    };
    // Each row asks for more than a card can hold. In mode 1, 26 kinds exceed the 25 cells; in
    // mode 2 the free centre leaves 25 - 1 = 24; in mode 4 seven kinds times four make 28.
    const std::vector<Case> cases = {
        {1, std::vector<std::string>(26, "x"), 26,
         "a card has too few cells for every kind of the treasure row", 24},
        {1, {"a"}, 30, "a card has too few cells for the treasure row's count", 25},
        {2, {"a"}, 30, "a card has too few cells for the treasure row's count", 24},
        {4, std::vector<std::string>(7, "x"), 28, "a card has too few cells for four of every kind",
         25},
        {4, {"a"}, 30, "a card has too few cells for the treasure row's count", 25},
    };
    for (const Case& c : cases) {
        TreasureState s;
        treasure::Problems problems;
        engine::Rng rng(2);
        const NewModeConfig r = row(c.icons, c.count, c.count);
        if (c.mode == 1) treasure::setUpMode1(s, rng, 1, r, problems);
        if (c.mode == 2) treasure::setUpMode2(s, rng, 1, r, problems);
        if (c.mode == 4) treasure::setUpMode4(s, rng, 1, r, problems);
        // The set-up reports through the list and still leaves a game behind, so the filled card
        // can be counted afterwards. Other messages may stand next to the expected one, hence the
        // search.
        ASSERT_FALSE(problems.empty()) << c.mode << " " << c.count;
        EXPECT_NE(std::find(problems.begin(), problems.end(), c.problem), problems.end())
            << c.mode << " " << c.count;
        // Kinds are counted by index, so icons that share the name x still count as separate
        // kinds.
        const int cells = total(countKinds(*s.game, 0, static_cast<int>(c.icons.size())));
        EXPECT_EQ(cells, c.cells) << c.mode << " " << c.count;
        // TearDown runs once, after the whole loop, so the path finder has to be reset here
        // between the cases.
        AStar::init();
    }
}

TEST_F(TreasureRules, ADaubFindsWhatLiesUnderTheCellAndTheModeSaysWhatFollows) {
    // The game is built by hand and not through the set-up, so that the two treasures lie in known
    // cells.
    t.game = std::make_unique<TreasureModeGameData>(1, std::vector<std::string>{"a", "b"});
    // The arguments are card, column, row and kind, so this puts kind 0 in the first cell. An
    // assert is used because the rest of the test depends on the treasure being there.
    ASSERT_TRUE(t.game->addCollectPos(0, 0, 0, 0));
    ASSERT_TRUE(t.game->addCollectPos(0, 4, 4, 1));
    using A = treasure::AfterDaub;
    // A daub returns the kind it found or -1. The caller hands that number on to afterDaub, which
    // decides what follows.
    EXPECT_EQ(treasure::daub(t, 0, 1, 1), -1);
    EXPECT_EQ(treasure::afterDaub(t, GameMode_treasure1, 0, -1), A::nothing);
    EXPECT_EQ(treasure::daub(t, 0, 0, 0), 0);
    EXPECT_EQ(treasure::afterDaub(t, GameMode_treasure1, 0, 0), A::nothing) << "b is missing";
    EXPECT_FALSE(treasure::cardClosed(t, GameMode_treasure1, 0));
    EXPECT_EQ(treasure::daub(t, 0, 4, 4), 1);
    EXPECT_EQ(treasure::afterDaub(t, GameMode_treasure1, 0, 1), A::cardComplete);
    EXPECT_TRUE(treasure::cardClosed(t, GameMode_treasure1, 0));
    // The cards are still complete here. The answer changes with the mode passed in, although the
    // game object is the same one that has just closed the card in mode 1.
    EXPECT_FALSE(treasure::cardClosed(t, GameMode_treasure2, 0)) << "mode 2 never closes";
    EXPECT_FALSE(treasure::cardClosed(t, GameMode_normal, 0));
    // Mode 3 answers with a run although the daub found nothing, as it does not depend on a find.
    // Whether a path exists is settled later by setOut.
    EXPECT_EQ(treasure::afterDaub(t, GameMode_treasure3, 0, -1), A::run);

    TreasureState none;
    EXPECT_EQ(treasure::daub(none, 0, 0, 0), -1) << "the line game";
    EXPECT_EQ(treasure::afterDaub(none, GameMode_treasure3, 0, -1), A::nothing);
    EXPECT_FALSE(treasure::cardClosed(none, GameMode_treasure1, 0));
}

TEST_F(TreasureRules, ModeTwoWalksToEachLinkedTreasureAndScoresALineThere) {
    t.game = std::make_unique<TreasureModeGameData2>(1, std::vector<std::string>{"a", "b"});
    t.flagCell[0] = NewModeGame::kCentre;
    ASSERT_TRUE(t.game->addCollectPos(0, 4, 2, 1));  // 14
    // The treasure is found, but cell 13 between it and the flag on 12 is not daubed yet. The find
    // waits until a chain of daubed cells joins the two.
    daubAt(0, 14);
    EXPECT_EQ(treasure::afterDaub(t, GameMode_treasure2, 0, 1), treasure::AfterDaub::nothing)
        << "not linked yet";
    daubAt(0, 13);
    // This daub found nothing itself, hence the -1, yet it closes the gap to the waiting treasure.
    // The decision has to look at the whole card and not just at the last find.
    EXPECT_EQ(treasure::afterDaub(t, GameMode_treasure2, 0, -1), treasure::AfterDaub::walkToFind);
    treasure::countFind(d, 0);
    EXPECT_EQ(d.linesForSettlement.at(0), 1);

    // Clears the line that countFind has just added, so the counts of 1 further down come from
    // reachTreasure alone.
    daubs::reset(d, 1);
    // setOut picks the goal, marks the flag as walking and returns the path. The goal stands at
    // the front and the start at the back, so a caller that moves the flag has to go through it
    // backwards.
    const std::vector<int> path = treasure::setOut(t, 0);
    EXPECT_EQ(path, (std::vector<int>{14, 13, 12})) << "from the goal back to the flag";
    EXPECT_TRUE(treasure::walksToFinds(t));
    EXPECT_TRUE(treasure::isWalking(t, 0));
    EXPECT_TRUE(treasure::setOut(t, 0).empty()) << "one walk at a time";
    EXPECT_EQ(treasure::afterDaub(t, GameMode_treasure2, 0, -1), treasure::AfterDaub::nothing)
        << "a daub during a walk starts none";

    // Takes the goal from the front of the path and returns it. The same call moves the flag
    // there, ends the walk, scores the line and begins the rest.
    EXPECT_EQ(treasure::reachTreasure(t, d, 0, path), 14);
    EXPECT_EQ(t.flagCell.at(0), 14);
    EXPECT_FALSE(treasure::isWalking(t, 0));
    EXPECT_TRUE(treasure::flagsBusy(t)) << "it rests before a next walk";
    EXPECT_EQ(d.linesPerCard[0], 1);
    EXPECT_EQ(d.linesForSettlement.at(0), 1);
    // Waking ends the rest whether or not another treasure can be reached; the result tells the
    // caller if a new walk should start. The treasure on 14 has been reached and does not count
    // again.
    EXPECT_FALSE(treasure::wakeForNext(t, 0)) << "nothing else waits";
    EXPECT_FALSE(treasure::flagsBusy(t));

    ASSERT_TRUE(t.game->addCollectPos(0, 4, 1, 0));  // 9, next to 14
    daubAt(0, 9);
    // The call to wakeForNext above already ended the earlier rest, so a new one is begun to go
    // through the same step with a treasure waiting.
    treasure::rest(t, 0);
    EXPECT_TRUE(treasure::wakeForNext(t, 0));
    // The flag stands on 14, so the path has two cells. A path from the centre would have run on
    // through 13 and 12.
    EXPECT_EQ(treasure::setOut(t, 0), (std::vector<int>{9, 14})) << "from where it stands";
}

TEST_F(TreasureRules, ModeThreeRunsOnceToTheFirstLinkedRingCellAndCompletesTheCard) {
    t.game = std::make_unique<TreasureModeGameData3>(2, std::vector<std::string>{});
    t.flagCell[0] = NewModeGame::kCentre;
    // Cell 13 touches the centre but is not on the ring, so there is no goal. A setOut without a
    // goal must not mark the flag as walking, or flagsBusy would stay true.
    daubAt(0, 13);
    EXPECT_TRUE(treasure::setOut(t, 0).empty()) << "no ring cell daubed";
    EXPECT_FALSE(treasure::isWalking(t, 0));
    daubAt(0, 14);
    const std::vector<int> path = treasure::setOut(t, 0);
    ASSERT_EQ(path, (std::vector<int>{14, 13, 12}));
    // Both modes use setOut, and this question tells them apart: mode 2 ends a walk with
    // reachTreasure, mode 3 with finishRun.
    EXPECT_FALSE(treasure::walksToFinds(t));
    daubs::reset(d, 2);
    // finishRun is given the goal cell alone, which is the front of the path. It places the flag,
    // ends the walk, scores one line and closes the card.
    treasure::finishRun(t, d, 0, path.front());
    EXPECT_EQ(t.flagCell.at(0), 14);
    EXPECT_FALSE(treasure::isWalking(t, 0));
    EXPECT_EQ(d.linesPerCard[0], 1);
    EXPECT_EQ(d.linesForSettlement.at(0), 1);
    EXPECT_TRUE(treasure::cardClosed(t, GameMode_treasure3, 0));
    EXPECT_FALSE(treasure::cardClosed(t, GameMode_treasure3, 1));
    // Cell 19 is on the ring and next to 14, so it would be a valid goal for a flag standing
    // there. The finished run is what stops a second one.
    daubAt(0, 19);
    EXPECT_TRUE(treasure::setOut(t, 0).empty()) << "a card runs once";
}

TEST(TreasureState, AFlagLeavesTheCardByItsEdgeAndVerticallyAtACorner) {
    struct Case {
        int edge;
        std::array<int, 2> away;
    };
    // Column 0 gives -1 and column 4 gives 1 in the first number; row 0 gives 1 and row 4 gives -1
    // in the second. Corners 0 and 24 follow their row, and the inner cell 12 gives no direction.
    for (const Case& c : {Case{10, {-1, 0}}, Case{14, {1, 0}}, Case{2, {0, 1}}, Case{22, {0, -1}},
                          Case{0, {0, 1}}, Case{24, {0, -1}}, Case{12, {0, 0}}})
        EXPECT_EQ(treasure::runOffDirection(c.edge), c.away) << c.edge;
}

TEST(TreasureState, FindsGrantIngredientsAndModeFourPiecesAndPoints) {
    std::vector<int32_t> stock;
    // Granting kind 2 to an empty stock first grows it to three entries. Two grants of kind 2 and
    // one of kind 0 make 1, 0, 2, and the -1 of a daub without a find changes nothing.
    treasure::grantIngredient(stock, 2);
    treasure::grantIngredient(stock, 2);
    treasure::grantIngredient(stock, 0);
    treasure::grantIngredient(stock, -1);
    EXPECT_EQ(stock, (std::vector<int32_t>{1, 0, 2})) << "grown to the kind";

    // The first number counts from zero, so index 0 gives 1 piece and index 2 of 3 gives all 3.
    // With zero as the second number the result is 0.
    EXPECT_EQ(treasure::mode4Pieces(0, 3), 1);
    EXPECT_EQ(treasure::mode4Pieces(2, 3), 3);
    EXPECT_EQ(treasure::mode4Pieces(1, 0), 0);

    TreasureState t;
    // Without a mode 4 game there are no points to show, and the goal falls back to the number
    // passed in.
    EXPECT_FALSE(treasure::mode4Points(t, 0));
    EXPECT_EQ(treasure::mode4Goal(t, 20), 20);
    auto game = std::make_unique<TreasureModeGameData4>(1, std::vector<std::string>{"a", "b"});
    ASSERT_TRUE(game->addCollectPos(0, 0, 0, 0));
    ASSERT_TRUE(game->addCollectPos(0, 1, 0, 1));
    // The treasures are placed before the move, because the local pointer is empty after it and t
    // owns the game from here on.
    t.game = std::move(game);
    treasure::daub(t, 0, 0, 0);
    treasure::daub(t, 0, 1, 0);
    ASSERT_TRUE(treasure::mode4Points(t, 0));
    EXPECT_EQ(*treasure::mode4Points(t, 0), (std::array<int, 2>{5, 20}));
    // The passed number is 7 here and not 20, so the result can only come from the game and not
    // from the fallback.
    EXPECT_EQ(treasure::mode4Goal(t, 7), 20);
}

}  // namespace
