// Daubing: the click gate, forced cells, wrong and accepted daubs and the missed-daub count.

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "round/RoundFixture.h"

namespace {

using DaubTest = RunningRoundTest;

TEST_F(DaubTest, ACalledNumberIsDaubedOnceAndCounted) {
    call(number(0, 1, 3));
    daub(0, 1, 3);
    EXPECT_TRUE(daubed(0, 1, 3));
    EXPECT_EQ(gm->mKeyNum, 1);
    engine::Node* cell = gm->cellNode(0, 1, 3);
    // The mark takes the place of the number, and the button stops taking clicks.
    EXPECT_TRUE(cell->find("point")->activeSelf());
    EXPECT_FALSE(cell->find("Text")->activeSelf());
    EXPECT_FALSE(cell->getComponent<engine::Button>()->interactable);
    daub(0, 1, 3);  // a daubed cell refuses
    EXPECT_EQ(gm->mKeyNum, 1);
}

TEST_F(DaubTest, OneGatedTouchPerTenthOfASecondOverAllCards) {
    call(number(0, 0, 0));
    call(number(1, 4, 4));
    gm->touchCell(0, 0, 0);
    gm->touchCell(1, 4, 4);  // within 0.1 s: dropped
    EXPECT_TRUE(daubed(0, 0, 0));
    EXPECT_FALSE(daubed(1, 4, 4));
    run(0.05);
    gm->touchCell(1, 4, 4);
    EXPECT_FALSE(daubed(1, 4, 4));
    // Now 0.11 seconds after the accepted touch but only 0.06 after the dropped one. A dropped
    // touch therefore does not restart the gate.
    run(0.06);
    gm->touchCell(1, 4, 4);
    EXPECT_TRUE(daubed(1, 4, 4));
}

TEST_F(DaubTest, AForcedCellIsDaubedWhateverTheGateAndTheCall) {
    call(number(0, 0, 0));
    gm->touchCell(0, 0, 0);
    // forceCell() lists the cell and clickCell() uses the entry up, so mForceNum is empty again
    // afterwards and the daub still counts as a key.
    gm->forceCell(0, 3, 1);
    gm->clickCell(0, 3, 1);  // right after a gated touch, and never called
    EXPECT_TRUE(daubed(0, 3, 1));
    EXPECT_TRUE(gm->mForceNum.empty());
    EXPECT_EQ(gm->mKeyNum, 2);
}

TEST_F(DaubTest, AWrongDaubBlocksTheCardForItsFeedbackOnly) {
    int uncalled = number(0, 2, 0);
    // The test needs a number that has not been called, so a draw that already holds it stops
    // here.
    ASSERT_FALSE(gm->isCalled(uncalled));
    call(number(0, 4, 0));
    gm->touchCell(0, 2, 0);
    EXPECT_FALSE(daubed(0, 2, 0));
    EXPECT_EQ(gm->mKeyNum, 0);
    EXPECT_TRUE(gm->cardNode(0)->find("ZheDang")->getComponent<engine::Image>()->raycastTarget);
    EXPECT_NE(gm->node()->find("WrongClick(Clone)"), nullptr);
    // blocked: a called cell of the same card refuses, another card takes touches
    daub(0, 4, 0);
    EXPECT_FALSE(daubed(0, 4, 0));
    run(1.1);  // past 1.2 s after the wrong touch
    EXPECT_FALSE(gm->cardNode(0)->find("ZheDang")->getComponent<engine::Image>()->raycastTarget);
    EXPECT_EQ(gm->node()->find("WrongClick(Clone)"), nullptr);
    daub(0, 4, 0);
    EXPECT_TRUE(daubed(0, 4, 0));
}

TEST_F(DaubTest, TheWrongDaubBlockHoldsAllAlongItsLength) {
    call(number(0, 4, 0));
    gm->touchCell(0, 2, 0);  // not called: wrong
    auto* shield = gm->cardNode(0)->find("ZheDang")->getComponent<engine::Image>();
    double at = 0;
    for (double t : {0.15, 0.4, 0.65, 0.9, 1.15}) {
        // run() moves on from the current time, so only the difference to the last sample is
        // passed.
        run(t - at);
        at = t;
        EXPECT_TRUE(shield->raycastTarget) << t;
        // Samples lie 0.25 seconds apart, well beyond the gate of 0.1, so it is the block that
        // refuses these touches. They must not lengthen it either, as the shield is checked just
        // after its normal end.
        gm->touchCell(0, 4, 0);
        EXPECT_FALSE(daubed(0, 4, 0)) << t;
    }
    run(GameManager::kWrongDaubBlock + 0.05 - at);
    EXPECT_FALSE(shield->raycastTarget);
    gm->touchCell(0, 4, 0);
    EXPECT_TRUE(daubed(0, 4, 0));
}

TEST_F(DaubTest, TheBlockEndsEvenWhenTheMarkerGoesEarly) {
    gm->touchCell(0, 2, 0);
    engine::Node* marker = gm->node()->find("WrongClick(Clone)");
    ASSERT_NE(marker, nullptr);
    // With the marker gone early, the block must still end by its own time and bring shieldCount
    // back to 0.
    marker->destroy();
    run(1.25);
    EXPECT_FALSE(gm->cardNode(0)->find("ZheDang")->getComponent<engine::Image>()->raycastTarget);
    EXPECT_EQ(gm->mCards[0].shieldCount, 0);
}

TEST_F(DaubTest, RefusedWhenOverAndPausedButNotWhileTheEndBarRuns) {
    call(number(0, 0, 1));
    call(number(0, 0, 2));
    // The end of the round alone does not refuse a daub; with mPause set as well, it does.
    gm->mGameOver = true;
    gm->mPause = false;
    daub(0, 0, 1);
    EXPECT_TRUE(daubed(0, 0, 1));
    gm->mPause = true;
    daub(0, 0, 2);
    EXPECT_FALSE(daubed(0, 0, 2));
}

TEST_F(DaubTest, AShowingDaubMarkOnAnOpenCellIsTakenAway) {
    // The mark is set in both the card's bits and the node, while the cell itself stays open. The
    // first daub only removes the mark, and the second one daubs.
    gm->mCards[0].pointShown |= 1u << BingoCard::cell(3, 3);
    gm->cellNode(0, 3, 3)->find("point")->setActive(true);
    call(number(0, 3, 3));
    daub(0, 3, 3);
    EXPECT_FALSE(daubed(0, 3, 3));
    EXPECT_FALSE(gm->cellNode(0, 3, 3)->find("point")->activeSelf());
    daub(0, 3, 3);
    EXPECT_TRUE(daubed(0, 3, 3));
}

TEST_F(DaubTest, MissedDaubsCountCalledNumbersLeftOpen) {
    EXPECT_EQ(gm->getMissClickNum(), 0);
    // find a number on both cards, call it, daub it on one of them
    int shared = -1;
    for (int c = 0; c < 25 && shared < 0; ++c) {
        const int n = gm->mCards[0].card.numbers[static_cast<size_t>(c)];
        // Index 12 is the free centre, 2 * 5 + 2, and is skipped on both cards. cellOf() is
        // negative for a number the card does not have.
        if (c != 12 && gm->mCards[1].card.cellOf(n) >= 0 && gm->mCards[1].card.cellOf(n) != 12)
            shared = n;
    }
    ASSERT_GT(shared, 0) << "seed without a shared number";
    call(shared);
    const int cell = gm->mCards[0].card.cellOf(shared);
    // Cells are indexed column by column: cell 8 is column 8 / 5 = 1, row 8 % 5 = 3.
    daub(0, cell / 5, cell % 5);
    EXPECT_EQ(gm->getMissClickNum(), 1);
    // Takes the next cell if the first holds the shared number, so that a new number is called. It
    // may be on both cards and count twice, hence at least 2.
    call(number(0, 0, 0) == shared ? number(0, 0, 1) : number(0, 0, 0));
    EXPECT_GE(gm->getMissClickNum(), 2);
}

}  // namespace
