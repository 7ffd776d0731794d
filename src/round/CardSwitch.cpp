/*
 * Follows one touch from idle through touching to swiped in a CardSwitch, and hands out the labels
 * for swaps and the card list.
 */
#include "round/CardSwitch.h"

#include <cmath>

namespace cardSwitch {

bool inSwipeArea(float dx, float dy, float w, float h) {
    // For an area 400 by 300, dx runs from -150 to 150 and dy from -130 to 120.
    return std::abs(dx) <= w * 0.5f - 50 && dy <= h * 0.5f - 30 && dy >= -h * 0.5f + 20;
}

bool track(CardSwitch& s, float x, float y, bool pressed) {
    if (pressed && s.finger == CardSwitch::kIdle) {
        s.finger = CardSwitch::kTouching;
        s.beginX = x;
        s.beginY = y;
    }
    if (s.finger != CardSwitch::kTouching) return false;
    s.currentX = x;
    s.currentY = y;
    s.segmentX = s.currentX - s.beginX;
    s.segmentY = s.currentY - s.beginY;
    // The straight distance counts: at a sensitivity of 200, a drag of (-150, -140) is about 205
    // long and swipes.
    if (std::hypot(s.segmentX, s.segmentY) <= s.sensitivity) return false;
    s.finger = CardSwitch::kSwiped;
    if (std::abs(s.segmentX) > std::abs(s.segmentY)) {
        s.segmentY = 0;
        s.fromRight = s.segmentX <= 0;
    } else {
        s.segmentX = 0;
        s.fromRight = true;
    }
    return true;
}

void release(CardSwitch& s) {
    // Without this the finger stays at kSwiped and track ignores later presses.
    s.finger = CardSwitch::kIdle;
}

std::pair<const char*, const char*> swapLabels(CardSwitch& s) {
    // Read before the flip, so a fresh CardSwitch gives Card1 and Card2 first, then Card3 and
    // Card4.
    const bool first = s.firstPairLarge;
    s.firstPairLarge = !s.firstPairLarge;
    return first ? std::pair{"Card1", "Card2"} : std::pair{"Card3", "Card4"};
}

std::pair<const char*, const char*> pageLabels(bool open) {
    return open ? std::pair{"Card 3", "Card 4"} : std::pair{"Card 1", "Card 2"};
}

}  // namespace cardSwitch
