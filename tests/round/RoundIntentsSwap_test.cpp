// The swap of a four-card round's pairs and the swipe that asks for it, over a plain round
// state, without a card on screen.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "round/RoundIntents.h"

namespace {

// A call is heard when there is a card area, nothing slides and the round is not paused; the
// preview plays no part in that. The swap itself needs the preview too, so an empty preview gives
// heard without swaps.
TEST(RoundIntentsSwap, TheSwitchIsHeardOutsideAPauseAndASlideAndSwapsWithAPreview) {
    struct Case {
        std::string what;
        roundIntents::SwapView view;
        bool paused;
        bool heard, swaps;
    };
    const Case cases[] = {
        {"a preview", {.area = true, .sliding = false, .preview = true}, false, true, true},
        {"an empty preview",
         {.area = true, .sliding = false, .preview = false},
         false,
         true,
         false},
        {"paused", {.area = true, .sliding = false, .preview = true}, true, false, false},
        {"still sliding", {.area = true, .sliding = true, .preview = true}, false, false, false},
        {"no card area", {.area = false, .sliding = false, .preview = true}, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RoundState s;
        s.paused = c.paused;
        const roundIntents::SwapOutcome out = roundIntents::swap(s, c.view);
        EXPECT_EQ(out.heard, c.heard);
        EXPECT_EQ(out.swaps, c.swaps);
        // A fresh RoundState has firstPairLarge true, so the expected value is the negation of
        // swaps: false after one swap, still true after a call that was not heard or only heard.
        EXPECT_EQ(s.pairs.firstPairLarge, !c.swaps) << "only a swap turns the labels";
    }
}

// One state runs through all three steps, so each starts from the pair the step before left. The
// labels name the pair that is now small: the first swap returns Card1 and Card2, the second Card3
// and Card4.
TEST(RoundIntentsSwap, EachSwapShowsTheOtherPairsLabelsAndSlidesAsTheLastSwipeWent) {
    RoundState s;
    const roundIntents::SwapView view{.area = true, .sliding = false, .preview = true};
    struct Step {
        bool fromRight;  // the last swipe's direction
        std::string label1, label2;
    };
    for (const Step& step : {Step{false, "Card1", "Card2"}, Step{true, "Card3", "Card4"},
                             Step{true, "Card1", "Card2"}}) {
        // swap reads the direction from the state and hands it on in its outcome, so it has to be
        // set before the call.
        s.pairs.fromRight = step.fromRight;
        const roundIntents::SwapOutcome out = roundIntents::swap(s, view);
        ASSERT_TRUE(out.swaps);
        EXPECT_EQ(out.labels.first, step.label1);
        EXPECT_EQ(out.labels.second, step.label2);
        EXPECT_EQ(out.fromRight, step.fromRight);
    }
}

// The card area is 600 x 400; a swipe counts from 100 units on.
TEST(RoundIntentsSwap, ASwipeInTheCardAreaSwapsOnceAndAReleaseAnywhereEndsIt) {
    enum class Pointer { press, move, release };
    struct Frame {
        Pointer pointer;
        // Half the card area is 300 x 200, yet points at dx 290, dx 260 and dy 190 count as off
        // the swipe area, which is therefore the smaller of the two.
        float dx, dy;  // from the card area's centre
        bool swaps;
        int finger;  // the touch's state after the frame
    };
    struct Case {
        std::string what;
        int cards;
        bool area;
        std::vector<Frame> frames;
    };
    constexpr int idle = CardSwitch::kIdle, touching = CardSwitch::kTouching,
                  swiped = CardSwitch::kSwiped;
    // In the long swipe 60 stays under 100, 120 swaps, and 200 does not swap again because the
    // finger is already swiped. In the case with the move that is not followed, 260 lies 360 from
    // the press at -100 and still swaps nothing; back at 100 the distance is 200 and the swap
    // comes.
    const Case cases[] = {
        {"a long swipe swaps once",
         4,
         true,
         {{Pointer::press, 0, 0, false, touching},
          {Pointer::move, 60, 0, false, touching},
          {Pointer::move, 120, 0, true, swiped},
          {Pointer::move, 200, 0, false, swiped},
          {Pointer::release, 200, 0, false, idle}}},
        {"a short one swaps nothing",
         4,
         true,
         {{Pointer::press, 0, 0, false, touching},
          {Pointer::move, 90, 0, false, touching},
          {Pointer::release, 90, 0, false, idle}}},
        {"a release off the swipe area ends the touch",
         4,
         true,
         {{Pointer::press, 0, 0, false, touching}, {Pointer::release, 290, 0, false, idle}}},
        {"a press off the swipe area starts nothing",
         4,
         true,
         {{Pointer::press, 0, 190, false, idle}, {Pointer::move, 0, 50, false, idle}}},
        {"a move off the swipe area is not followed",
         4,
         true,
         {{Pointer::press, -100, 0, false, touching},
          {Pointer::move, 260, 0, false, touching},
          {Pointer::move, 100, 0, true, swiped}}},
        {"two cards do not swap",
         2,
         true,
         {{Pointer::press, 0, 0, false, idle}, {Pointer::move, 150, 0, false, idle}}},
        {"without a card area nothing is followed",
         4,
         false,
         {{Pointer::press, 0, 0, false, idle}, {Pointer::move, 150, 0, false, idle}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RoundState s;
        s.pairs.sensitivity = 100;
        int frame = 0;
        for (const Frame& f : c.frames) {
            SCOPED_TRACE(frame++);
            // A move is a frame with neither pressed nor released set. The card area's centre is
            // put at (480, 270), so that x and y agree with dx and dy.
            const roundIntents::SwipeView view{.cards = c.cards,
                                               .area = c.area,
                                               .pressed = f.pointer == Pointer::press,
                                               .released = f.pointer == Pointer::release,
                                               .x = 480 + f.dx,
                                               .y = 270 + f.dy,
                                               .dx = f.dx,
                                               .dy = f.dy,
                                               .w = 600,
                                               .h = 400};
            // swipe moves the touch's state on, so it is called once per frame and the finger is
            // read after it.
            EXPECT_EQ(roundIntents::swipe(s, view), f.swaps);
            EXPECT_EQ(s.pairs.finger, f.finger);
        }
    }
}

}  // namespace
