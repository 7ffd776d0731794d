#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"

// Rows of the city collection tables: "Collects", "collectReward" and "levelPuzzleReward".

// Name of one collection item (value record).
struct collectData {
    int mCollectId = 0;
    std::string mCollectName;
    std::string mCollectDis;
};

using CollectDataMap = engine::OrderedMap<int, collectData>;

// One star level of a city (shared record).
struct CollectReward {
    int m_levelId = 0;  // city id
    int m_starLevel = 0;
    std::array<int, 6> m_condition{};  // pieces needed of each of the city's six items
    std::vector<int> m_rewardType;     // reward ids
    std::vector<int> m_rewardNum;      // counts, index-aligned with m_rewardType
    std::string m_buffDes;
    int m_buffValue = 0;
    std::string m_iconPath;

    // Pieces needed to complete the city at this star level.
    int getCollectTotal() const;
    // Reward id to count in row order; a repeated id keeps its first count, and an id without a
    // count at its index is left out.
    engine::OrderedMap<int, int> getReward() const;
};

// City id to its star level rows in document order.
using CollectRewardMap = engine::OrderedMap<int, std::vector<std::shared_ptr<CollectReward>>>;

// Building bonuses of a city (shared record), keyed by room id + 1.
struct PuzzleReward {
    int mId = 0;
    int mLevel = 0;
    float mCount = 0;
    int mCd = 0;
    int mItemBox = 0;
    int mMoney = 0;
    int mChip = 0;
    int mBingoMoney = 0;
};

using PuzzleRewardMap = engine::OrderedMap<int, std::shared_ptr<PuzzleReward>>;
