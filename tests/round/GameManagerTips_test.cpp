// The daub-alert bulb and its hint.

#include "engine/base/Settings.h"
#include "engine/ui/Text.h"
#include "round/RoundFixture.h"
#include "round/ui_tipOnPress.h"

namespace {

// Presses the bulb and calls balls in a running round, then checks PlayerData, the hint bubble and
// the marks on the cells. The bulb and bubble are looked up by node path at each use. PlayerData
// is shared static state, so the tests that press the bulb set the alert count and the on/off flag
// first.
class BulbTest : public RunningRoundTest {
  protected:
    ui_tipOnPress* bulb() const {
        return gm->node()->find("tip_falg")->getComponent<ui_tipOnPress>();
    }
    engine::Node* bubble() const { return gm->node()->find("tip_falg/Image"); }
};

TEST_F(BulbTest, ATouchSpendsOneAlertAndSwitchesTheHintOn) {
    PlayerData::mTipTimes = 3;
    PlayerData::isOpenTip = false;
    bulb()->press();
    EXPECT_EQ(PlayerData::mTipTimes, 2);
    EXPECT_TRUE(PlayerData::isOpenTip);
    EXPECT_EQ(textAt(gm->node(), "tip_falg/numText"), "X2");
    ASSERT_TRUE(bubble()->activeSelf());
    const std::string first = textAt(bubble(), "Text");
    EXPECT_NE(first.find("Daub Alert has been activated!"), std::string::npos) << first;
    run(1.0);
    bulb()->press();  // while the bubble shows: the same text and timer
    EXPECT_EQ(textAt(bubble(), "Text"), first);
    EXPECT_EQ(PlayerData::mTipTimes, 2);
    // The bubble has now shown for 1.55 s in all. Had the second press at 1.0 s restarted its
    // timer, it would still be up here.
    run(0.55);
    EXPECT_FALSE(bubble()->activeSelf());
    // The alert is already on, so this press changes the text and spends nothing: the count stays
    // at 2.
    bulb()->press();
    EXPECT_NE(textAt(bubble(), "Text").find("is already activated"), std::string::npos);
    EXPECT_EQ(PlayerData::mTipTimes, 2);
    steps(1);
    EXPECT_TRUE(gm->misUseTips);
}

TEST_F(BulbTest, WithoutAlertsTheBulbDoesNothing) {
    PlayerData::mTipTimes = 0;
    PlayerData::isOpenTip = false;
    bulb()->press();
    EXPECT_FALSE(PlayerData::isOpenTip);
    EXPECT_FALSE(bubble()->activeSelf());
}

TEST_F(BulbTest, TheUseCounterStopsAtTen) {
    for (int i = 0; i < 12; ++i) {
        ui_tipOnPress::statsEvent();
        // The tenth call reaches 10, and the last two leave it there.
        EXPECT_EQ(engine::Settings::getInt("useTipNum"), std::min(i + 1, 10));
    }
}

TEST_F(BulbTest, TheHintBlinksCalledNumbersNotYetDaubed) {
    call(number(0, 1, 1));
    call(number(0, 3, 4));
    call(number(1, 4, 0) == number(0, 4, 0) ? number(1, 4, 1) : number(1, 4, 0));
    daub(0, 3, 4);
    gm->cardNode(1)->find("bingoMask")->setActive(true);  // covered: left out
    const auto cells = gm->tipCells();
    ASSERT_FALSE(cells.empty());
    EXPECT_EQ(cells[0], (GameManager::CellRef{0, 1, 1}));
    for (const auto& c : cells) EXPECT_EQ(c.board, 0) << "the covered card is left out";

    gm->mBlingNum = 4;
    gm->showTips();
    engine::Node* mark = gm->cellNode(0, 1, 1)->find("tip_i");
    EXPECT_TRUE(mark->activeSelf());
    // Four blinks of 0.7 s last 2.8 s; the mark is checked at 2.7 s and 2.9 s.
    run(4 * 0.7 - 0.1);
    EXPECT_TRUE(mark->activeSelf());
    run(0.2);
    EXPECT_FALSE(mark->activeSelf());
}

TEST_F(BulbTest, EachBallStartsTheHintWhileTheAlertIsOn) {
    PlayerData::isOpenTip = true;
    steps(1);
    call(number(0, 2, 0));
    // The two checks, at 0.7 s and 0.85 s after the call, bracket the delay before the mark shows.
    run(0.7);
    EXPECT_FALSE(gm->cellNode(0, 2, 0)->find("tip_n")->activeSelf());
    run(0.15);
    EXPECT_TRUE(gm->cellNode(0, 2, 0)->find("tip_n")->activeSelf());
    daub(0, 2, 0);
    EXPECT_FALSE(gm->cellNode(0, 2, 0)->find("tip_n")->activeSelf());
}

}  // namespace
