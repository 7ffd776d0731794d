// What a counted line shows: the card's shake and its showers of coins, which fly off and go.

#include "engine/scene/Screen.h"
#include "engine/ui/RectTransform.h"
#include "round/RoundFixture.h"

namespace {

// Follows the coins thrown for a counted line, as clones of the spine_gold template placed
// directly under the round's node. Tests count those clones over time, or fly a single one by hand
// to measure its path.
class CoinShowerTest : public RunningRoundTest {
  protected:
    int coins() const {
        int n = 0;
        // The template itself has no "(Clone)" in its name and so is not counted.
        for (engine::Node* c : gm->node()->children())
            if (c->name() == "spine_gold(Clone)") ++n;
        return n;
    }
    void column(int board, int col) {
        for (int row = 0; row < 5; ++row)
            if (!daubed(board, col, row)) {
                call(number(board, col, row));
                daub(board, col, row);
            }
    }
};

TEST_F(CoinShowerTest, ALineShakesItsCardOnceAndThrowsCoinsThatFlyAway) {
    engine::Node* card = gm->cardNode(1);
    const engine::Vec2 home = engine::RectTransform::of(card)->anchoredPosition();
    // column 0 and row 4 wait for their shared corner, which counts both lines at once
    for (int row = 0; row < 4; ++row) {
        call(number(1, 0, row));
        daub(1, 0, row);
    }
    for (int col = 1; col < 5; ++col) {
        call(number(1, col, 4));
        daub(1, col, 4);
    }
    call(number(1, 0, 4));
    daub(1, 0, 4);
    ASSERT_EQ(gm->mCanBingo[1], 2);
    // Brackets the wait before the show: nothing 1.4 seconds after the last daub, shake and coins
    // by 1.7.
    run(1.4);
    EXPECT_TRUE(gm->m_boardWithShakeTweener.empty());
    EXPECT_EQ(coins(), 0);
    run(0.3);
    EXPECT_EQ(gm->m_boardWithShakeTweener.size(), 1u) << "one shake for both lines";
    EXPECT_GT(coins(), 0);
    run(1.5);
    EXPECT_TRUE(gm->m_boardWithShakeTweener.empty());
    const engine::Vec2 after = engine::RectTransform::of(card)->anchoredPosition();
    EXPECT_NEAR(after.x, home.x, 0.01);
    EXPECT_NEAR(after.y, home.y, 0.01);
    run(3.5);
    EXPECT_EQ(coins(), 0) << "every coin has flown off";
}

TEST_F(CoinShowerTest, CoinsSwingPastTheCanvasCornerWhateverTheScreen) {
    // The two screens differ in shape, so limits taken from the canvas size hold on both only if
    // the flight follows the canvas.
    for (engine::Vec2 screen : {engine::Vec2{960, 540}, engine::Vec2{1280, 960}}) {
        engine::Screen::setSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
        const engine::Vec2 canvas = engine::Screen::canvasSize();
        engine::Node* coin = engine::Templates::clone(gm->node()->find("spine_gold"), gm->node());
        coin->setActive(true);
        coin->setLocalPosition({0, 0, 0});
        gm->startRoutine(gm->moveTheBingoMoney(0, coin));
        float lowest = 0, leftmost = 0;
        // The flight destroys the coin, so the reference is tested after each step, before the raw
        // pointer is used again.
        engine::Ref<engine::Node> ref(coin);
        for (int i = 0; i < 120 && ref; ++i) {
            steps(1);
            if (!ref) break;
            lowest = std::min(lowest, coin->localPosition().y);
            leftmost = std::min(leftmost, coin->localPosition().x);
        }
        EXPECT_FALSE(ref) << "the coin is gone at the end of its flight";
        // The turning point lies 49 to 100 units inside the left edge: on a canvas 1000 wide,
        // between -451 and -400.
        EXPECT_GE(leftmost, -canvas.x / 2 + 49) << screen.x;
        EXPECT_LE(leftmost, -canvas.x / 2 + 100) << screen.x;
        // Downwards the coin leaves the canvas by 49 to 100 units: on one 600 high, between -400
        // and -349.
        EXPECT_GE(lowest, -canvas.y / 2 - 100) << screen.y;
        EXPECT_LE(lowest, -canvas.y / 2 - 49) << screen.y;
    }
}

}  // namespace
