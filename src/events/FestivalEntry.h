#pragma once

#include <cstdint>

// The way into the beer festival's round: room 101 in the first treasure mode, with 1, 2 or 4
// cards paid in chips. The chips are taken once, when the round's scene is on its way; nothing
// is taken while a start is under way, without enough chips or when the round cannot be built.
class FestivalEntry {
  public:
    static constexpr int32_t kRoom = 101;

    enum class Start { Started, NoChoice, Busy, NotEnoughChips, NoRound };

    // Chips per card: the festival row of room 101; -1 without one.
    static int32_t cardPrice();
    // Points the round's globals at the festival room (the card price is read through them).
    static void chooseRoom();
    // Starts a round of cards: pays cards x the card price and loads the round.
    static Start start(int32_t cards);
};
