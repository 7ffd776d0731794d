// The treasure part of a round as plain data: the flags' walks and when the treasure cards end
// the round.

#include "round/TreasureState.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A mode whose cards are all complete or not, as the test says.
class FixedMode : public NewModeGame {
  public:
    explicit FixedMode(bool allDone) : allDone_(allDone) {}
    bool addCollectPos(int, int, int, int) override { return true; }
    bool checkBingo(int) override { return allDone_; }
    bool checkAllBingo() override { return allDone_; }
    int getCollectIndexInBoardPos(int, int, int) override { return -1; }
    void collectItem(int, int, int, int) override {}
    void onNumTrigged(int, int, int) override {}

  private:
    bool allDone_;
};

TEST(TreasureState, AFlagWalksOnceAtATimeAndStopsWhereItArrives) {
    TreasureState t;
    EXPECT_FALSE(treasure::flagsBusy(t));
    EXPECT_TRUE(treasure::startWalk(t, 1));
    EXPECT_FALSE(treasure::startWalk(t, 1)) << "already on its way";
    EXPECT_TRUE(treasure::isWalking(t, 1));
    EXPECT_FALSE(treasure::isWalking(t, 0));
    EXPECT_TRUE(treasure::flagsBusy(t));
    treasure::arrive(t, 1, 17);
    EXPECT_FALSE(treasure::isWalking(t, 1));
    EXPECT_EQ(t.flagCell.at(1), 17);
    EXPECT_FALSE(treasure::flagsBusy(t));
}

TEST(TreasureState, ARestingFlagHoldsTheRoundsEndUntilItWakes) {
    TreasureState t;
    treasure::rest(t, 2);
    EXPECT_TRUE(treasure::flagsBusy(t));
    EXPECT_FALSE(treasure::isWalking(t, 2));
    treasure::wake(t, 2);
    EXPECT_FALSE(treasure::flagsBusy(t));
}

TEST(TreasureState, CardsOutOfRangeNeverWalk) {
    TreasureState t;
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
    t.flagCell[0] = 12;
    treasure::rest(t, 1);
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
    TreasureState none;
    EXPECT_FALSE(treasure::cardsEndTheRound(none, GameMode_treasure1)) << "no mode set up";
}

}  // namespace
