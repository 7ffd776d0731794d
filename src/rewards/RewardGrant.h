#pragma once

#include <cstdint>

#include "engine/base/OrderedMap.h"

// Reward id -> count in the order the caller inserted the entries.
using RewardMap = engine::OrderedMap<int32_t, int32_t>;

// How one reward entry reaches the player's state. The kind of an id is the reward table's.
class RewardGrant {
  public:
    // The kind the reward table gives the id; rewardType_none without a row.
    static int32_t kindOf(int32_t id);

    // Grants n of reward id by its kind, each change saved. False (nothing granted) for an id
    // without a row or of an unknown kind.
    static bool grant(int32_t id, int32_t n);
    // The trade board's and albums' form: boxes by level are skipped and every event item goes
    // to the event pieces, saved with the next save.
    static bool grantPieces(int32_t id, int32_t n);

    // The event counter of an event item id.
    static int32_t& eventCounter(int32_t id);
    // n power-ups drawn from 0 to 9, never 6 or 7, one at a time, each saved.
    static void grantAllRandom(int32_t n);
};
