#pragma once

#include <cstdint>
#include <vector>

// What a round's buried items yielded, handed to the settlement when the round ends.
struct UsedItem {
    std::vector<int32_t> usedMoneyBouns;  // the amount of each coin bag found, in the order found
    int32_t boxCount = 0;                 // chests found
};
