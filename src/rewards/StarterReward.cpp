/*
 * Hands out a fixed pack of coins, chips and items once, with a flag in PlayerData recording that
 * it was taken.
 */
#include "rewards/StarterReward.h"

#include "player/PlayerData.h"

// Pairs of item id and amount; claim grants them in this order.
const std::vector<std::pair<int32_t, int32_t>>& StarterReward::items() {
    static const std::vector<std::pair<int32_t, int32_t>> pack = {
        {0, 10}, {1, 10}, {2, 10}, {3, 8}, {4, 8}, {5, 8}, {8, 8}, {9, 8}};
    return pack;
}

bool StarterReward::taken() {
    return PlayerData::mStarterRewardTaken;
}

bool StarterReward::claim() {
    if (taken()) return false;
    PlayerData::mStarterRewardTaken = true;
    PlayerData::addMoney(kCoins, true);
    PlayerData::addChip(kChips, true);
    for (const auto& [id, n] : items()) PlayerData::addItem(id, n, true);
    return true;
}
