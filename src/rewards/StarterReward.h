#pragma once

#include <cstdint>
#include <utility>
#include <vector>

// The starter pack of the tutorial's end: coins, chips and power-ups, paid once per player.
class StarterReward {
  public:
    static constexpr int32_t kCoins = 1000;
    static constexpr int32_t kChips = 200;
    // (power-up id, count) in the order they are granted.
    static const std::vector<std::pair<int32_t, int32_t>>& items();

    static bool taken();
    // Pays the pack: the mark first, so every save of the grant holds it. False, with nothing
    // paid, when it was paid before.
    static bool claim();
};
