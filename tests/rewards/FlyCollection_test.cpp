// The coin-burst effect: how many tokens an amount gets, the three phases and the rest.

#include <gtest/gtest.h>

#include "engine/base/Random.h"
#include "rewards/FlyCollection.h"
#include "support/UiTestSupport.h"

// With maxCurrency at 50, amounts of 60 and 100 give the full maxIcon, and 20 or 0 fall back to
// minIcon. When the bounds contradict each other, as with a maximum of 4 and a minimum of 6, the
// result is 6 for a large amount and for zero alike.
TEST(FlyCollectionTokens, TheAmountSetsTheTokensWithinTheBoundsAndTheMinimumWins) {
    struct Case {
        int maxIcon, minIcon, maxCurrency, count, tokens;
    };
    const Case cases[] = {
        {10, 3, 50, 100, 10}, {10, 3, 50, 20, 3},  {10, 3, 50, 60, 10},
        {10, 3, 50, 0, 3},    {4, 6, 50, 1000, 6}, {4, 6, 50, 0, 6},
    };
    for (const Case& c : cases) {
        FlyCollection fly;
        fly.maxIcon = c.maxIcon;
        fly.minIcon = c.minIcon;
        fly.maxCurrency = c.maxCurrency;
        EXPECT_EQ(fly.tokenCount(c.count), c.tokens) << c.count;
    }
}

// Builds a small screen by hand with the effect on a child of the bar, and sets short phase times
// so that a whole run takes little more than a second.
class FlyCollectionTest : public uitest::UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        // A fixed seed makes any random spread of the tokens the same in each run, which the
        // position tolerances below rely on.
        engine::Random::seed(3);
        engine::Node* screen = rectNode("screen", canvasNode, {960, 540})->node();
        rectNode("spine_gold", screen, {30, 30});
        engine::Node* parent = rectNode("bar", screen, {200, 60})->node();
        rectNode("icon",
                 rectNode("chipBg", rectNode("Title", parent, {200, 60})->node(), {60, 40})->node(),
                 {30, 30}, {300, 200});
        fly = rectNode("fly", parent, {40, 40})->node()->addComponent<FlyCollection>();
        fly->maxIcon = 10;
        fly->minIcon = 3;
        fly->maxCurrency = 50;
        fly->timeToBoom = 0.25f;
        fly->timeToFall = 0.25f;
        fly->timeToCollect = 0.5f;
        steps(1);
    }

    // The reference to the container reads as null once the node is gone, so a finished effect
    // counts as 0 tokens.
    int tokens() const {
        engine::Node* c = fly->parentOfCurrency.get();
        return c ? c->childCount() : 0;
    }

    FlyCollection* fly = nullptr;
};

TEST_F(FlyCollectionTest, TokensBurstDropAndFlyToTheTargetThenVanishTogether) {
    EXPECT_FALSE(fly->prefab->activeSelf());
    const engine::Vec3 to{300, 200, 0};
    fly->BoombToCollectCurrency(100, to);
    EXPECT_TRUE(fly->isPlaying());
    steps(1);
    EXPECT_EQ(tokens(), 10);
    fly->BoombToCollectCurrency(500, to);  // ignored while one runs
    steps(1);
    EXPECT_EQ(tokens(), 10);
    // The three phases add up to 1.0 s, but at about 1.2 s the effect is still playing with its
    // tokens near the target. It ends within the next 0.2 s.
    run(0.25 + 0.5 + 0.45);
    ASSERT_TRUE(fly->isPlaying());
    for (engine::Node* t : fly->parentOfCurrency->children()) {
        EXPECT_NEAR(t->position().x, to.x, 40);
        EXPECT_NEAR(t->position().y, to.y, 80);
    }
    run(0.2);
    EXPECT_FALSE(fly->isPlaying());
    // The effect stops playing first and its container goes with the following step, so the
    // reference is checked one step later.
    steps(1);
    EXPECT_FALSE(fly->parentOfCurrency);
}

TEST_F(FlyCollectionTest, StoppingClearsAtOnceAndANewEffectMayStart) {
    fly->clickBtn();
    steps(2);
    EXPECT_EQ(tokens(), 3);
    // Holding the first container separately lets the test see it disappear after the component
    // has moved on to a new one.
    engine::Ref<engine::Node> container = fly->parentOfCurrency;
    fly->StopAni();
    EXPECT_FALSE(fly->isPlaying());
    // Started before any step has run since the stop: the old container must neither block the new
    // effect nor take its tokens along when it goes.
    fly->BoombToCollectCurrency(60, {});
    EXPECT_TRUE(fly->isPlaying());
    steps(1);
    EXPECT_FALSE(container);
    EXPECT_EQ(tokens(), 10);
}
