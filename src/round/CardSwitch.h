#pragma once

#include <utility>

// Which pair of a four-card round's cards shows large, and the swipe over the card area that
// swaps the pairs. Plain data; the card area and the preview show it.
struct CardSwitch {
    static constexpr int kIdle = 0, kTouching = 1, kSwiped = 2;

    int finger = kIdle;
    float beginX = 0, beginY = 0;      // where the touch started, in canvas units
    float currentX = 0, currentY = 0;  // where it is now
    float segmentX = 0, segmentY = 0;  // the swipe so far (one of them 0 once it swiped)
    float sensitivity = 0;             // how far a swipe goes before it swaps
    bool firstPairLarge = true;        // the labels' turn: cards 1 and 2 are the large pair
    bool fromRight = false;            // the pair swapped in slides in from the right
};

namespace cardSwitch {

// Only a four-card round swaps its pairs, by its buttons or a swipe.
constexpr bool swaps(int cards) {
    return cards == 4;
}
// Rounds of more than two cards show the switch button while the called numbers are closed.
constexpr bool showsSwitchButton(int cards) {
    return cards > 2;
}

// The sensitivity of a canvas that wide: a fifth of its width.
inline float sensitivityFor(float canvasWidth) {
    return 0.2f * canvasWidth;
}

// The point (dx, dy) from the card area's centre lies where a swipe counts: off the area's
// edges and clear of its top and bottom strips. w, h: the area's size.
bool inSwipeArea(float dx, float dy, float w, float h);

// The pointer at (x, y) inside the swipe area; pressed: it went down this frame. True when the
// touch has gone far enough to swap the pairs, once per touch; the swipe's direction is then
// set.
bool track(CardSwitch& s, float x, float y, bool pressed);
// The pointer went up: the next touch starts a new swipe.
void release(CardSwitch& s);

// The pairs swap: the labels the preview shows for the pair that goes large, and the turn
// flips.
std::pair<const char*, const char*> swapLabels(CardSwitch& s);

// The labels of the card list's two icons, its page open or closed.
std::pair<const char*, const char*> pageLabels(bool open);

}  // namespace cardSwitch
