#pragma once

#include <optional>
#include <vector>

#include "core/CityTables.h"
#include "core/DailyTables.h"
#include "core/EventTables.h"
#include "core/RoomTables.h"
#include "core/ShopTables.h"
#include "engine/base/DateTime.h"

// The configuration tables, filled once at start-up by GameLoader::initData and read directly by
// every subsystem. Maps yield their rows in table order.
class GameData {
  public:
    GameData() = delete;

    static LevelDataMap mLevelData;
    static CollectDataMap mCollectData;
    static CollectRewardMap mCollectReward;
    static ShopDataMap mShopData;
    static ShopItemMap mShopList;
    static RewardTableMap mRewardTable;
    static std::vector<dailyRewardData> mDailyRewardData;
    static std::vector<spinBonusReward> mSpinBonusRewards;
    static std::vector<slotProbility> mSlotProbilityList;
    static std::vector<LevelUpReward> mlevelUpRewards;
    static LeftBingoMap mLeftBingoData;
    static PlayCountToRandomMap mPlayCountToRandom;
    static PlayCountToRandomMap mHolidayBallRules;
    static OnlineTimeDataMap mOnlineTimeData;
    static UIResourceMap mUIResourceDic;
    static RobotNameMap mRobotNameDic;
    static TaskDataMap mTaskDataDic;
    static PuzzleRewardMap mPuzzleReward;
    static TaskContentMap mTaskContent;
    static PassBundleMap mPassBundleDic;
    static ActiveEventDataMap mActiveEventData;
    static ActiveEventUIDataMap mActiveEventUIData;
    static ScoreRewardMap m_scoreData;
    static TradeEventDataMap mTradeEventData;
    static HolidayRewardMap mHolidayData;
    // When the beer festival's countdown ends (its table's "Festival" element); none: no countdown.
    static std::optional<engine::DateTime> mHolidayEnd;
    static CollectionActivityDataMap mCollectionActivityData;
    static FacebookFansMap mFBFansData;
    static DailyFreeGiftMap mDailyFreeGiftData;

    // Empties every member (tests; the game loads once per run).
    static void clearAll();
};
