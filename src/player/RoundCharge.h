#pragma once

#include <cstdint>
#include <string>

// What PLAY took for a round that has not started yet. The round keeps it once its set-up has
// worked; a round that cannot be built or set up gives it back, and the lobby says so.
class RoundCharge {
  public:
    // PLAY has paid: chips, and the bulb when the daub alert was switched on.
    static void take(int32_t chips, bool bulb);
    // The round is set up: what it took is its own.
    static void started();
    // Gives back what is pending and saves; false when nothing is.
    static bool refund();
    static bool pending();
    // The message about the last refund, once; empty when there is none to tell.
    static std::string takeNotice();
    static void resetForTests();
};
