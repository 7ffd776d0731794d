#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/RewardStruct.h"
#include "engine/base/OrderedMap.h"

// Rows of the daily, bonus and progression tables: "dailyReward", "spinBonus", "slots",
// "levelUpReward", "Task", "taskkey", "playtime", "Fbfans" and "PassBundle".

// One day of the sign-in calendar (value record).
struct dailyRewardData {
    int id = 0;
    std::string name;
    std::vector<int> rewardType;
    std::vector<int> rewardId;
    std::vector<int> rewardNum;
    std::vector<std::string> iconPath;
};

// One cell of the bonus wheel (value record).
struct spinBonusReward {
    int id = 0;
    std::string name;
    RewardList m_rewardList;
    std::string iconPath;
    int probility = 0;  // the cell's weight
};

// One payout rule of the slot machine (value record).
struct slotProbility {
    int id = 0;
    int iconId = 0;
    int linkCount = 0;
    int lossPerc = 0;
    int probility = 0;
};

// Rewards of one player level (value record).
struct LevelUpReward {
    int m_id = 0;
    int m_level = 0;
    std::vector<int> m_rewardIds;
    std::vector<int> m_rewardNums;  // index-aligned with m_rewardIds
    std::string iconPath;
    int shopItem = 0;  // shop item id of the level-up window's offer
    int m_ratio = 0;
};

// The action a task counts ("summary" of the task table).
enum class TaskType : int {
    EarnCoins = 1,
    EarnCredits = 2,
    UsePropTImes = 3,
    DaubBingos = 4,
    PlayMatchs = 5,
    GetDoubleBingo = 6,
    GetTrippleBingo = 7,
    GetQuadBingo = 8,
    GetJackpotBingo = 9,
    GetCollections = 10,
    // 11 to 20 count in the task's city
    UsePropTimesInIsland = 11,
    DaubBingosInIsland = 12,
    PlayMatchsInIsland = 13,
    EarnCoinsInIsland = 14,
    EarnCreditsInIsland = 15,
    GetDoubleBingoInIsland = 16,
    GetTrippleBingoInIsland = 17,
    GetQuadBingoInIsland = 18,
    GetJackpotBingoInIsland = 19,
    GetCollectionsInIsland = 20,
    WatchAdsTime = 21,
    PlayerLv = 22,
    follow_faceBook = 23,
};

// A daily task or an achievement (shared record).
struct TaskData {
    int id = 0;      // not the key: the task table is keyed by row order
    int number = 0;  // target count
    int island = 0;
    int type = 0;  // 0 a daily task, any other value an achievement
    std::string key;
    int sort = 0;
    int rewardType = 0;
    int rewardNum = 0;
    TaskType taskType{};  // the counted action (attribute "summary")
    int weeklyPoint = 0;
};

using TaskDataMap = engine::OrderedMap<int, std::shared_ptr<TaskData>>;
using TaskContentMap = engine::OrderedMap<std::string, std::string>;

// One step of the online-time bonus (shared record).
struct OnlineTimeData {
    int m_id = 0;
    int time = 0;  // minutes
    int rewardType = 0;
    int rewardNum = 0;
};

using OnlineTimeDataMap = engine::OrderedMap<int, std::shared_ptr<OnlineTimeData>>;

// One fan-count goal of the social page (shared record).
struct FacebookFans {
    int m_id = 0;
    int m_fansCount = 0;
    std::vector<int> m_rewardIds;
    std::vector<int> m_rewardNums;  // index-aligned with m_rewardIds
};

using FacebookFansMap = engine::OrderedMap<int, std::shared_ptr<FacebookFans>>;

// Reward kinds of the bingo pass, a numbering of their own (not reward ids).
enum class PassBundleType : int32_t {
    RewardTicket = 0,
    DaubTip = 1,
    RandomItem = 2,
    Chip = 3,
    Money = 4,
    Max = 5,
};

// One step of the bingo pass (shared record).
struct PassBundle {
    int mID = 0;
    int mLevel = 0;
    int mCount = 0;
    PassBundleType mFreeType{};  // -1: the step has no free reward
    int mFreeNum = 0;
    PassBundleType mPayType{};
    int mPayNum = 0;
};

using PassBundleMap = engine::OrderedMap<int, std::shared_ptr<PassBundle>>;
