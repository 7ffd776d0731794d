// The second tutorial round: its scripted balls and the lessons they open.

#include "engine/ui/Button.h"
#include "round/RoundFixture.h"
#include "support/PointerTap.h"

namespace {

class TutorialRoundTest : public RoundTest {
  protected:
    void SetUp() override {
        RoundTest::SetUp();
        noRivals();
        PlayerData::mTeachGame2 = true;
        enterRound(2);
        ASSERT_NE(gm, nullptr);
        skipReady();
        gm->mTime = gm->mTimeCount = 1000;
    }
};

TEST_F(TutorialRoundTest, TheScriptedCellsAreCalledInOrderAndOpenTheirLessons) {
    gm->NewCreateNewBall();
    EXPECT_EQ(gm->mAllNum.back(), number(0, 0, 0));
    ASSERT_TRUE(gm->mTeach) << "the daub lesson opened";
    EXPECT_TRUE(gm->mPause);
    EXPECT_EQ(textAt(gm->mTeach.get(), "txtbg/Text"), "Daub the numbers when they've been called.");
    EXPECT_EQ(eventCount("show_tapnumbers"), 1);
    // the lesson waits for the daub, which closes it
    daub(0, 0, 0);
    EXPECT_TRUE(daubed(0, 0, 0));
    EXPECT_FALSE(gm->mTeach);
    EXPECT_FALSE(gm->mPause);
    EXPECT_EQ(eventCount("tap_number"), 1);

    gm->NewCreateNewBall();
    EXPECT_EQ(gm->mAllNum.back(), number(0, 2, 0));
    gm->NewCreateNewBall();
    EXPECT_EQ(gm->mAllNum.back(), number(0, 0, 2));
    EXPECT_FALSE(gm->mTeach) << "one daub lesson a round";
    gm->NewCreateNewBall();
    EXPECT_EQ(gm->mAllNum.back(), number(0, 3, 2));
    EXPECT_TRUE(gm->mShowFouthBallTeach);
    ASSERT_TRUE(gm->mTeach) << "the power-up lesson opened";
    EXPECT_EQ(eventCount("show_daubs"), 1);
    daub(0, 3, 2);
    EXPECT_FALSE(gm->mShowFouthBallTeach);
    EXPECT_FALSE(gm->mTeach);
    EXPECT_EQ(eventCount("tap_daubs"), 1);
    gm->NewCreateNewBall();
    EXPECT_EQ(gm->mAllNum.back(), number(1, 4, 4));
}

// The called numbers' panel lies over the cards: the power-up lesson waits until it is closed
// (its mask would cover the panel's close and the panel the lesson's cell: the round stuck paused).
TEST_F(TutorialRoundTest, ThePowerUpLessonWaitsForTheCalledNumbersPanel) {
    gm->NewCreateNewBall();
    daub(0, 0, 0);
    run(0.1);  // the daub lesson has gone
    gm->NewCreateNewBall();
    gm->NewCreateNewBall();
    ASSERT_TRUE(pointertest::tap(gm->openAllballs->node()));
    ASSERT_TRUE(gm->allBallsText->activeSelf());
    gm->NewCreateNewBall();
    EXPECT_EQ(gm->mAllNum.back(), number(0, 3, 2));
    EXPECT_FALSE(gm->mTeach) << "no lesson over the panel";
    EXPECT_TRUE(gm->mShowFouthBallTeach) << "still due";
    ASSERT_TRUE(pointertest::tap(gm->closeAllballs->node()));
    gm->NewCreateNewBall();
    ASSERT_TRUE(gm->mTeach) << "the lesson at the next ball";
    daub(0, 3, 2);
    EXPECT_FALSE(gm->mTeach);
    EXPECT_FALSE(gm->mPause);
}

// The first ball's lesson held back by the called numbers' panel: a player who daubs before the
// next ball has learnt it, and a lesson then would point at a daubed cell with nothing left to
// close it (its mask taking every tap).
TEST_F(TutorialRoundTest, TheDaubLessonHeldBackByAWindowIsDroppedOnceThePlayerHasDaubed) {
    ASSERT_TRUE(pointertest::tap(gm->openAllballs->node()));
    gm->NewCreateNewBall();
    EXPECT_FALSE(gm->mTeach) << "no lesson over the panel";
    ASSERT_TRUE(pointertest::tap(gm->closeAllballs->node()));
    daub(0, 0, 0);
    gm->NewCreateNewBall();
    EXPECT_FALSE(gm->mTeach) << "the daub is learnt";
    EXPECT_FALSE(gm->mPause);
    gm->NewCreateNewBall();
    gm->NewCreateNewBall();
    EXPECT_EQ(gm->mAllNum.back(), number(0, 3, 2));
    ASSERT_TRUE(gm->mTeach) << "the power-up lesson still comes";
    daub(0, 3, 2);
    EXPECT_FALSE(gm->mTeach);
    EXPECT_FALSE(gm->mPause);
}

TEST_F(TutorialRoundTest, TheBackButtonIsOffAndTheDaubAlertCountsAsOn) {
    EXPECT_FALSE(gm->node()->find("btnBack")->getComponent<engine::Button>()->interactable);
    gm->NewCreateNewBall();
    EXPECT_TRUE(gm->misUseTips);
}

}  // namespace
