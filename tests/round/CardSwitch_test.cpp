// Which pair of a four-card round shows large and the swipe that swaps them, without a card on
// screen.

#include "round/CardSwitch.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A switch at rest with only its sensitivity set, so that each test starts from an idle finger.
CardSwitch swipeOf(float sensitivity) {
    CardSwitch s;
    s.sensitivity = sensitivity;
    return s;
}

// The longer axis decides the direction and the segment keeps only that axis: a move of (120, 10)
// is stored as (120, 0). Leftward and both vertical swipes count as from the right; only a
// rightward one does not.
TEST(CardSwitch, ASwipeSwapsOncePastTheSensitivityInItsDirection) {
    struct Case {
        float dx, dy;
        bool fromRight;
        float segmentX, segmentY;
    };
    for (const Case& c : {Case{120, 10, false, 120, 0}, Case{-120, 10, true, -120, 0},
                          Case{10, 120, true, 0, 120}, Case{0, -120, true, 0, -120}}) {
        CardSwitch s = swipeOf(100);
        // The flag starts at the opposite of the expected value, so the test fails if track leaves
        // it untouched.
        s.fromRight = !c.fromRight;
        EXPECT_FALSE(cardSwitch::track(s, 50, 60, true));
        EXPECT_EQ(s.finger, CardSwitch::kTouching);
        EXPECT_FALSE(cardSwitch::track(s, 50 + c.dx / 2, 60 + c.dy / 2, false)) << "not far yet";
        EXPECT_TRUE(cardSwitch::track(s, 50 + c.dx, 60 + c.dy, false)) << c.dx << "," << c.dy;
        EXPECT_EQ(s.finger, CardSwitch::kSwiped);
        EXPECT_EQ(s.fromRight, c.fromRight);
        EXPECT_EQ(s.segmentX, c.segmentX);
        EXPECT_EQ(s.segmentY, c.segmentY);
        // Once swiped, neither a longer move nor a new press swaps again until release puts the
        // finger back to idle. Without that state one long drag would swap the cards on every
        // move.
        EXPECT_FALSE(cardSwitch::track(s, 50 + 2 * c.dx, 60 + 2 * c.dy, false)) << "once";
        EXPECT_FALSE(cardSwitch::track(s, 0, 0, true)) << "a press before the release";
        cardSwitch::release(s);
        EXPECT_EQ(s.finger, CardSwitch::kIdle);
    }
}

TEST(CardSwitch, AMoveWithoutAPressOrExactlyAtTheSensitivityDoesNotSwap) {
    CardSwitch s = swipeOf(100);
    EXPECT_FALSE(cardSwitch::track(s, 500, 0, false));
    EXPECT_EQ(s.finger, CardSwitch::kIdle);
    EXPECT_FALSE(cardSwitch::track(s, 0, 0, true));
    // The distance is the straight line from the press: 60 and 80 give exactly 100, which is not
    // enough, while 60 and 81 give about 100.8. It is not measured from the last position, or the
    // final step of one unit would not swap.
    EXPECT_FALSE(cardSwitch::track(s, 60, 80, false)) << "a hundred units is not past it";
    EXPECT_EQ(s.finger, CardSwitch::kTouching);
    EXPECT_TRUE(cardSwitch::track(s, 60, 81, false));
}

// Offsets are taken from the area's middle and the limits themselves still count as inside. Up and
// down differ, so the signs of the vertical offset cannot be exchanged.
TEST(CardSwitch, OnlyTheAreasMiddleTakesASwipe) {
    struct Case {
        float dx, dy;
        bool inside;
    };
    // an area of 400 x 300: 150 units either side, 120 up, 130 down
    for (const Case& c : {Case{0, 0, true}, Case{150, 0, true}, Case{-150, 0, true},
                          Case{151, 0, false}, Case{-151, 0, false}, Case{0, 120, true},
                          Case{0, 121, false}, Case{0, -130, true}, Case{0, -131, false}})
        EXPECT_EQ(cardSwitch::inSwipeArea(c.dx, c.dy, 400, 300), c.inside) << c.dx << "," << c.dy;
    // The sensitivity is a fifth of the given size.
    EXPECT_FLOAT_EQ(cardSwitch::sensitivityFor(960), 192);
}

TEST(CardSwitch, TheLabelsTakeTurnsWithEachSwap) {
    CardSwitch s;
    // Each call of this helper is a swap, since swapLabels also flips firstPairLarge. The labels
    // name the pair that was large before the call, so Card1 and Card2 come with the flag going to
    // false.
    auto labels = [&s] {
        const auto [a, b] = cardSwitch::swapLabels(s);
        return std::string(a) + "+" + b;
    };
    EXPECT_EQ(labels(), "Card1+Card2");
    EXPECT_FALSE(s.firstPairLarge);
    EXPECT_EQ(labels(), "Card3+Card4");
    EXPECT_TRUE(s.firstPairLarge);
    EXPECT_EQ(labels(), "Card1+Card2");

    // These labels depend on the argument alone and are written with a space, unlike the names
    // swapLabels returns.
    EXPECT_EQ(std::string(cardSwitch::pageLabels(true).first), "Card 3");
    EXPECT_EQ(std::string(cardSwitch::pageLabels(true).second), "Card 4");
    EXPECT_EQ(std::string(cardSwitch::pageLabels(false).first), "Card 1");
    EXPECT_EQ(std::string(cardSwitch::pageLabels(false).second), "Card 2");
}

// Three cards are the case that separates the two answers: the button shows, but there is no swap.
TEST(CardSwitch, OnlyFourCardsSwapAndMoreThanTwoShowTheSwitchButton) {
    struct Case {
        int cards;
        bool swaps, button;
    };
    for (const Case& c : {Case{1, false, false}, Case{2, false, false}, Case{3, false, true},
                          Case{4, true, true}}) {
        EXPECT_EQ(cardSwitch::swaps(c.cards), c.swaps) << c.cards;
        EXPECT_EQ(cardSwitch::showsSwitchButton(c.cards), c.button) << c.cards;
    }
}

}  // namespace
