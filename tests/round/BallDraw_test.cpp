// The balls of a round as plain data: the draw, the called set and the clock between balls.

#include "round/BallDraw.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(BallDraw, CallingMovesABallFromTheOrderToTheDrawnOnes) {
    BallDraw d;
    ballDraw::reset(d, 5);
    EXPECT_EQ(d.order, (std::vector<int>{1, 2, 3, 4, 5}));
    // Called out of numeric order on purpose: the remaining balls stay ascending, while the drawn
    // ones keep the order of calling, 3 before 1.
    ballDraw::call(d, 3);
    ballDraw::call(d, 1);
    EXPECT_EQ(d.order, (std::vector<int>{2, 4, 5}));
    EXPECT_EQ(d.drawn, (std::vector<int>{3, 1}));
    for (int n : {1, 3}) EXPECT_TRUE(ballDraw::isCalled(d, n)) << n;
    // Besides uncalled balls this asks for numbers no ball can have, which must give false too.
    for (int n : {0, 2, 4, 5, -1, BingoCard::kMaxNumber + 1})
        EXPECT_FALSE(ballDraw::isCalled(d, n)) << n;
    EXPECT_FALSE(ballDraw::exhausted(d));
    for (int n : {2, 4, 5}) ballDraw::call(d, n);
    EXPECT_TRUE(ballDraw::exhausted(d));
}

TEST(BallDraw, ResetForgetsTheLastRound) {
    BallDraw d;
    ballDraw::reset(d, 75);
    ballDraw::call(d, 40);
    // Ball 40 exists in both rounds, so a false answer below can only come from the cleared called
    // set.
    ballDraw::reset(d, 60);
    EXPECT_EQ(d.order.size(), 60u);
    EXPECT_TRUE(d.drawn.empty());
    EXPECT_FALSE(ballDraw::isCalled(d, 40));
}

TEST(BallDraw, IntervalIsTheRoomsEntryForTheCardCount) {
    struct Case {
        std::vector<float> speeds;
        int cards;
        float interval;
        bool shortened;
    };
    // One, two and four cards take the first, second and third entry. A list too short for that
    // gives its last entry and reports it: {4, 3.5} with 4 cards yields 3.5 and true.
    const std::vector<Case> cases = {
        {{4, 3.5f, 3}, 1, 4, false}, {{4, 3.5f, 3}, 2, 3.5f, false},
        {{4, 3.5f, 3}, 4, 3, false}, {{4, 3.5f}, 4, 3.5f, true},
        {{5}, 2, 5, true},           {{5}, 1, 5, false},
    };
    for (const Case& c : cases) {
        // Starts as the opposite of the expected value, so the call has to write the flag in both
        // outcomes.
        bool shortened = !c.shortened;
        EXPECT_FLOAT_EQ(ballDraw::intervalFor(c.speeds, c.cards, &shortened), c.interval)
            << c.cards << " cards of " << c.speeds.size();
        EXPECT_EQ(shortened, c.shortened) << c.cards << " cards of " << c.speeds.size();
    }
}

TEST(BallDraw, ClockDrawsWhenItRunsOutAndStartsOver) {
    BallDraw d;
    d.interval = 1;
    d.untilNext = 0.5f;
    int draws = 0;
    auto frame = [&](float dt) { ballDraw::step(d, dt, [&] { ++draws; }); };
    frame(0.25f);
    frame(0.25f);
    EXPECT_EQ(draws, 0);
    EXPECT_FLOAT_EQ(d.untilNext, 0);
    frame(0.25f);  // the due frame draws and does not run the clock
    EXPECT_EQ(draws, 1);
    EXPECT_FLOAT_EQ(d.untilNext, 1);
    // Four quarter-second frames bring the wait from 1 down to 0 without a draw; the fifth finds
    // it run out.
    for (int i = 0; i < 4; ++i) frame(0.25f);
    EXPECT_EQ(draws, 1);
    frame(0.25f);
    EXPECT_EQ(draws, 2);
}

TEST(BallDraw, ClockRestartsFromTheIntervalTheDrawLeaves) {
    // A draw that changes the interval (a power-up) sets the wait to the next ball at once.
    BallDraw d;
    d.interval = 3;
    // A fresh BallDraw is already due, so this first step draws.
    ballDraw::step(d, 0.1f, [&] { d.interval = 2; });
    EXPECT_FLOAT_EQ(d.untilNext, 2);
}

}  // namespace
