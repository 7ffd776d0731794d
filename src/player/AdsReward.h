#pragma once

#include <cstdint>

#include "player/E_RewardType.h"

// One line of the watch-an-ad offer: a reward id and its amount.
struct AdsReward {
    E_RewardType rewardType = E_RewardType::MARK_BALL;
    int32_t rewardNum = 0;

    AdsReward() = default;
    AdsReward(int32_t rt, int32_t num)
        : rewardType(static_cast<E_RewardType>(rt)), rewardNum(num) {}
    AdsReward(E_RewardType rt, int32_t num) : rewardType(rt), rewardNum(num) {}

    int32_t rewardId() const { return static_cast<int32_t>(rewardType); }
};
