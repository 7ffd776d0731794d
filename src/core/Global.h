/*
 * Keeps values that screens hand to one another in static members, so a single copy exists for all
 * sources that include the header and no object has to be created. Some helpers take part of their
 * input from these fields: getDataIdByModeId() reads mCurFightLevel and getBingoNum() reads
 * mCustomerNum. Others write them: emailLink() replaces m_email, and the task getters fill the two
 * task maps when they find them empty. The fields carry no lock and are not atomic, so use from
 * several threads at once would race.
 */
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/GameMode.h"
#include "engine/base/DateTime.h"
#include "engine/base/OrderedMap.h"

// A forward declaration is enough here: the header only holds tasks through shared_ptr and takes
// shop items by reference. Code that looks inside either type needs its full definition.
struct TaskData;
struct shopItem;

// Process-wide run-time state shared by the screens; nothing here is saved. Screens read and
// write the fields directly.
class Global {
  public:
    enum IceState { BuyNone = 0, HasBuyFirstGift = 1, HasBuySecond = 2 };

    using IntMap = engine::OrderedMap<int, int>;
    using TaskMap = engine::OrderedMap<int, std::shared_ptr<TaskData>>;

    // --- start-up, paths and switches ---
    static inline bool m_initRes = false;
    static inline std::string mWritePath;
    static inline std::string mResRoottPath;
    static inline std::string m_gameVesion;
    static inline bool mTest = true;
    static inline bool mBuySth = false;
    static inline bool mShowVideo = false;
    static inline std::string mVideoKey = "mVideoKey";
    // Gate for PlayerHooks::statsEvent, which is called only while this is set; off at start.
    static inline bool statsEnable = false;
    static inline bool firebseEnable = false;
    static inline bool needBackUpRecord = false;
    // The support mail address: the stored setting "supportEmail", taken again by each
    // emailLink(); this built-in address while the setting is absent or not a plain address.
    static constexpr const char* kDefaultEmail = "support@example.com";
    // Overwritten by each emailLink() call, so an address written here by other code does not
    // reach the link.
    static inline std::string m_email = kDefaultEmail;

    // --- text tables ---
    static inline std::array<std::string, 11> itemsName = {
        "Red Star",  "Chest",       "Coin",        "Bomb",        "Double coin", "Double EXP",
        "Cool-down", "Bingo\uFF01", "Triple star", "Energy ball", "Tips"};
    // Runs parallel to itemsName by position: index 6 is "Cool-down" there and its description
    // here. A new item needs an entry at the same index in both arrays and a larger size in both;
    // with a size too large, the missing entries are silently empty strings.
    static inline std::array<std::string, 11> itemsDes = {"Place a star on each card.",
                                                          "Place a chest on each card.",
                                                          "Place a coin on each card.",
                                                          "Place a bomb on each card.",
                                                          "Double coin.",
                                                          "Double experience.",
                                                          "Item get cool-down faster.",
                                                          "Place a bingo\uFF01 on each card.",
                                                          "Place three stars on each card.",
                                                          "Item get ready faster.",
                                                          "Remind the number you need to click."};
    static inline std::array<std::string, 9> bingoAniFileName = {
        "bingo_japan",      "bingo_uk",     "bingo_shanghai", "bingo_Egypt", "bingo_Las_Vegas",
        "bingo_rainforest", "bingo_russia", "bingo_Brazil",   "bingo_sydney"};

    // --- message-bus keys ---
    static inline const std::string BUY_SUCCESS = "buy_success";
    static inline const std::string BUY_SUCCESS_NEW = "buy_success_new";
    static inline const std::string BUY_SPINGIFT_SUCCESS = "buy_spingift_success";
    static inline const std::string BUY_GIFT = "buy_gift";
    // Has the same text as BUY_GIFT, so a receiver that compares keys by text cannot tell the two
    // apart.
    static inline const std::string BUY_GIFT_IN_SHOP = "buy_gift";
    static inline const std::string SHOW_COINTEXT_ANIMA = "SHOW_COINTEXT_ANIMA";
    static inline const std::string SHOW_CHIPTEXT_ANIMA = "SHOW_CHIPTEXT_ANIMA";
    static inline const std::string FLUSH_RESOURCES = "FLUSH_RESOURCES";

    // --- sprite paths ---
    static inline const std::string STAR_UNLOCK_PATH = "Sprite/UI/daoyu/clear_star_2";
    static inline const std::string STAR_LOCK_PATH = "Sprite/UI/daoyu/clear_star_1";

    // --- the coming round ---
    static inline int mCurFightLevel = -1;
    // Starts as the normal mode, not GameMode_none, so code that reads it before a choice was made
    // sees a normal round.
    static inline GameMode mCurGameMode = GameMode_normal;
    static inline int mBoradNum = 2;
    static inline int mRatioNum = 1;
    static inline int mBingoCount = 0;
    static inline bool mIsKeyChooseCard = false;
    static inline bool m_playedBeerLevel = false;
    static inline bool mShowFirstBouns = false;
    static inline bool mShowTeachDaub = false;
    static inline bool mFirstTimeAfterTeach = false;
    static inline int mExtraMoneyBouns = 0;
    static inline int mExtraChipBouns = 0;
    static inline int mExtraBingoMoneyBouns = 0;
    static inline std::vector<int> mBuildCollectIndex;
    static inline int mChooseNum = 3;
    static inline int mAllBingo = -1;
    // Scales the result of getBingoNum(): at 0 that function returns 0 for every num. It enters
    // under a sixth root, so 64 times as many customers only double the value.
    static inline int mCustomerNum = 0;
    static inline float mPossible = 0;

    // --- progress constants and level state ---
    static inline int mMaxLevel = 0;
    static inline int mMaxBuildNum = 6;
    // Entry i holds 3 * (i + 1), from 3 at index 0 to 18 at index 5. The six entries equal the
    // starting value of mMaxBuildNum, but nothing here ties the two together.
    static inline std::array<int, 6> mMaxPuzzleNum = {3, 6, 9, 12, 15, 18};
    static inline int mCurBuildLevel = -1;
    static inline int levelUpCount = 0;
    static inline int m_preLv = 1;
    static inline IntMap m_newGameIdDic;
    static inline int m_spinScoreMax = 100;
    static inline int mBingoCountIndex = 1;
    static inline int mPayCondition = 499;
    static inline int FirstWeeklyGearsNum = 1400;
    // Twice FirstWeeklyGearsNum at start, yet a separate variable: changing one does not move the
    // other.
    static inline int SecondWeeklyGearsNum = 2800;
    static inline IceState curIceState = BuyNone;

    // --- offers, advertisements and effects ---
    static inline int m_curRequestBuyIdx = -1;
    // Starts at a fixed day instead of the minimum date that the other time fields begin with, so
    // "not set yet" cannot be tested the same way for all of them.
    static inline engine::DateTime m_serverTime = engine::DateTime::ymd(2000, 1, 1);
    static inline float adsCD = 60.0f;
    // Until it is first written, the time elapsed since this date comes out as many centuries.
    static inline engine::DateTime LastTimeWatchFreeItemsTime;  // minimum date
    static inline engine::DateTime LastTimeWatchFreeChipTime;   // minimum date
    static inline bool mIsADs = false;
    static inline bool mIsFreeChip = false;
    static inline bool mShowFlyChip = false;
    static inline bool mIsOpenShop = false;
    static inline bool mShopCoinRise = false;
    static inline bool mShopChipRise = false;
    static inline bool isOpenUIPanel = false;
    static inline bool isOpenCard = false;
    static inline bool m_isFirstIntoMission = true;
    static inline bool m_isFromSettle = false;
    static inline bool m_isFromConver = false;
    static inline bool isRatePopUp = false;
    static inline engine::DateTime m_time;  // minimum date

    // --- tasks ---
    static inline TaskMap mTaskDailyDic;
    // Both task maps are caches of GameData::mTaskDataDic. They do not follow later changes to
    // that table by themselves; getDailyAndAchievementTask() has to run again.
    static inline TaskMap mTaskAchievementDic;
    static inline std::vector<int> CompleteTaskList;
    static inline engine::OrderedMap<int, std::string> CompleteTask;
    static inline IntMap statsReward;

    // Wraps isOpenUIPanel.
    static bool mIsOpenUIPanel() { return isOpenUIPanel; }
    static void mIsOpenUIPanel(bool open) { isOpenUIPanel = open; }

    // --- advertisement gates (device clock) ---
    static bool CanShowAdsBtn();
    static bool CanShowAdsPanel();
    static bool CanShowAdsPanelAtActive();
    static bool CanShowAdsTipPanel();

    // --- helpers ---
    // Picks the offer featured on the lobby map and stores it in PlayerData::giftbag.
    static int getGiftdxRandom();
    // Looks in the row of mCurFightLevel, so the level must be chosen first; with the starting
    // value of -1 the answer depends on whether a row -1 exists.
    static int getDataIdByModeId(GameMode mode);
    // Writes the remaining time as "01d:05m:"-style text into builder and returns it.
    static std::string& flushTime(engine::TimeSpan ts, std::string& builder);
    // Reads the clock on each call, so the answer can change at midnight while a screen stays
    // open.
    static bool isWeekend();
    static engine::DateTime GetSundayDate(engine::DateTime someDay);
    static void levelRandomItem(int level, int count);
    static IntMap caculateShopReward(const shopItem& item);
    static void OpenEmail();
    // "mailto:" the support address with the product as the subject.
    static std::string emailLink();
    // Constant, so a branch that waits for true is never taken.
    static bool isChina() { return false; }
    // Sets every value to 0 but keeps the keys, in the caller's own map; the returned reference is
    // that same map. The loop needs auto&, since zeroing copies would leave the map unchanged.
    template <class Map>
    static Map& resetList(Map& list) {
        for (auto& entry : list) entry.second = 0;
        return list;
    }
    static int getBingoNum(int num);
    // Takes the weights by non-const reference because it may raise them to a sum of 100. A second
    // call with the same vector finds the sum reached and adds nothing. Empty weights give -1.
    static int AverageRandom(std::vector<int>& weights);

    // --- task table split ---
    static void getDailyAndAchievementTask();
    // Hands out the shared cache itself, not a copy: an entry changed or removed by one caller is
    // seen by the next until the maps are rebuilt.
    static TaskMap& getDailyTask();
    static TaskMap& getAchievementTask();

    // --- server date and daily roll-over (player module) ---
    static void timeCallBack(int stage, const std::string& data);
    static void DailyRewardInit();
    static void spinBonusVideoInit();
    static void RateCounterInit();
    static void videoCounterInit();
};
