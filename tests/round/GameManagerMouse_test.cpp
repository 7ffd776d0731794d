// The round played with the pointer, through the event system and the widgets the player sees.

#include "engine/scene/Input.h"
#include "engine/scene/Screen.h"
#include "engine/ui/RectTransform.h"
#include "round/RoundFixture.h"

namespace {

class MouseRoundTest : public RunningRoundTest {
  protected:
    // Corners 0 and 2 are diagonal opposites, so their average is the middle of the rectangle;
    // corners at 0,0 and 40,20 give 20,10, which is then turned into the screen point that the
    // pointer feed takes.
    static engine::Vec2 centre(engine::Node* n) {
        auto c = engine::RectTransform::of(n)->worldCorners();
        return engine::Screen::worldToScreen({(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2});
    }
    // Press and release are fed in separate frames, so the event system handles each one in its
    // own step.
    void tap(engine::Node* n) {
        const engine::Vec2 at = centre(n);
        engine::Input::feedPointerPress(at);
        steps(1);
        engine::Input::feedPointerRelease(at);
        steps(1);
        run(0.15);  // past the click gate
    }
};

TEST_F(MouseRoundTest, TappingCalledCellsDaubsThemAndALineIsClaimed) {
    const int start = Global::mBingoCount;
    // Row 2 is left out because the centre of column 2 is already daubed, so four taps complete
    // the column.
    for (int row : {0, 1, 3, 4}) {
        call(number(0, 2, row));
        tap(gm->cellNode(0, 2, row));
        EXPECT_TRUE(daubed(0, 2, row)) << "row " << row;
    }
    EXPECT_EQ(gm->mCanBingo[0], 1);  // column N with the free centre
    // The claim reaches the room's count a moment after the last daub, not with it.
    run(0.2);
    EXPECT_EQ(Global::mBingoCount, start - 1);
    EXPECT_EQ(gm->mKeyNum, 4);
}

TEST_F(MouseRoundTest, AnUncalledCellBlocksItsCardButNotTheOther) {
    tap(gm->cellNode(0, 0, 0));
    EXPECT_FALSE(daubed(0, 0, 0));
    call(number(0, 1, 1));
    call(number(1, 1, 1));
    tap(gm->cellNode(0, 1, 1));
    EXPECT_FALSE(daubed(0, 1, 1)) << "the shield takes the touch";
    tap(gm->cellNode(1, 1, 1));
    EXPECT_TRUE(daubed(1, 1, 1));
    // Long enough for the shield to lift, so the same tap that failed above now daubs.
    run(1.2);
    tap(gm->cellNode(0, 1, 1));
    EXPECT_TRUE(daubed(0, 1, 1));
}

TEST_F(MouseRoundTest, TheBingoButtonAndTheBackButtonAnswerThePointer) {
    tap(gm->cardNode(1)->find("btnBingo"));
    EXPECT_TRUE(gm->cardNode(1)->find("bad_bingo")->activeSelf());
    // An empty scene under this name gives the back button something to load.
    engine::SceneManager::registerScene("Mission", [] {});
    tap(gm->node()->find("btnBack"));
    EXPECT_EQ(eventCount("count_tap_exit"), 1);
}

}  // namespace
