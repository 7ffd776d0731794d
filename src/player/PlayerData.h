#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/base/BinaryIO.h"
#include "engine/base/DateTime.h"
#include "player/Collection.h"
#include "player/LevelManager.h"
#include "player/PlayerState.h"

struct RoundPlays;

// Everything the save file carries: the player state, the city records and the album.
struct SaveImage {
    PlayerState player;
    LevelMap levels;
    Collection album;

    bool operator==(const SaveImage&) const = default;
};

// The process-wide player state. Every persistent field is a member of one PlayerState, the live
// instance sState, and is reachable here under its own name (PlayerData::mLevel ...), so screens
// read and write it directly while a load can still read a whole file into a copy and replace
// the live state only when the file was read completely.
class PlayerData {
  public:
    PlayerData() = delete;

    static inline PlayerState sState{};

    // ---- Currencies, level and stock ----
    // Coins, chips, experience and tickets are held masked; these are their only accessors.
    static int32_t Money() { return mMoney.get(); }
    static void setMoney(int32_t value) { mMoney.set(value); }
    static int32_t Chip() { return mChip.get(); }
    static void setChip(int32_t value) { mChip.set(value); }
    static int32_t Exp() { return mExp.get(); }
    static void setExp(int32_t value) { mExp.set(value); }
    static int32_t Ticket() { return mTicket.get(); }
    static void setTicket(int32_t value) { mTicket.set(value); }
    static int32_t Level() { return mLevel; }
    static std::array<int32_t, 12>& MItemNum() { return mItemNum; }

    // Each add... takes a signed amount, floors currencies and stock at 0, clamps at the 32-bit
    // maximum, and rewrites the save file when save is set.
    static void addMoney(int32_t num, bool save);
    static void addChip(int32_t num, bool save);
    static void addTicket(int32_t num, bool save);
    static void addTipTimes(int32_t num, bool save);
    static void addItem(int32_t idx, int32_t num, bool save);
    static int32_t getItemNum();
    static void addExp(int32_t num, bool save);
    static int32_t getNextExp();
    static int32_t getNextExp(int32_t lv);
    // num 0 adds one piece without a cap; any other num is added and capped at the piece's target.
    static void addCollect(int32_t levelIdx, int32_t puzzleIdx, bool save, int32_t num = 0);
    static void addCardNum(int32_t num, bool save);
    static void addBingoNum(int32_t num, bool save);
    static void RemoveAds();
    static bool IsRemoveAds();

    // ---- Tasks and achievements ----
    static std::array<int32_t, 8>& getDailyTask();
    static std::array<int32_t, 8>& GetTaskListState();
    static engine::OrderedMap<int32_t, int32_t>& GetAchievementStataList();
    // States: 0 open, 1 done, 2 claimed (a claimed state never falls back).
    static int32_t GetTaskState(int32_t id, int32_t num, int32_t num1);
    static int32_t GetAchievement(int32_t id, int32_t num, int32_t num1);
    static void CompleteTask(int32_t id);
    static void CompleteAchievement(int32_t id);
    static void statsTaskEvent();
    static int32_t GetPlayerLv();

    // ---- Statistics counters: type 0 today, other types the total ----
    static int32_t GetEarnCoins(int32_t type);
    static int32_t GetEarnCredits(int32_t type);
    static int32_t GetUsePropTImes(int32_t type);
    static int32_t GetDaubBingos(int32_t type);
    static int32_t GetPlayMatches(int32_t type);
    // The rounds begun today and in all, as a finished round hands them to its settlement.
    static RoundPlays playsSoFar();
    static int32_t GetWatchAdsTime(int32_t type);
    static int32_t GetGetDoubleBingo(int32_t type);
    static int32_t GetGetTrippleBingo(int32_t type);
    static int32_t GetGetQuadBingo(int32_t type);
    static int32_t GetGetJackpotBingo(int32_t type);
    static int32_t GetGetCOllections(int32_t type);
    // Per city; a city without an entry counts 0.
    static int32_t GetUseProTimesInIsIalnd(int32_t type, int32_t id);
    static int32_t GetDaubBingsinIsLand(int32_t type, int32_t id);
    static int32_t GetPlayMatchsInIsland(int32_t type, int32_t id);
    static int32_t GetEarnCoinsInIsLand(int32_t type, int32_t id);
    static int32_t GetEarnCreditsInIsLand(int32_t type, int32_t id);
    static int32_t GetGetDoubleBingoInIsland(int32_t type, int32_t id);
    static int32_t GetGetTrippleBingoInisLand(int32_t type, int32_t id);
    static int32_t GetGetQuadBingoInIsland(int32_t type, int32_t id);
    static int32_t GetGetJackpotBingoInIsland(int32_t type, int32_t id);
    static int32_t GetGetCollectionsInIsLand(int32_t type, int32_t id);
    // Additions by room id; none of them saves. Rooms above 100 are not counted, except by the
    // multiple-bingo counters.
    static void AddEarnCoins(int32_t id, int32_t num);
    static void AddEarnCredits(int32_t id, int32_t num);
    static void AddUsePropTimes(int32_t id, int32_t num);
    static void AddDaubBingos(int32_t id, int32_t num);
    static void AddPlaymatchs(int32_t id, int32_t num);
    static void AddGetDoubleBingo(int32_t id, int32_t num);
    static void AddGetTrippleBingo(int32_t id, int32_t num);
    static void AddGetQuadBingo(int32_t id, int32_t num);
    static void AddGetJackporBingo(int32_t id, int32_t num);
    static void AddGetCollection(int32_t id, int32_t num);
    static void AddWatchAdsTime();

    // ---- Daily state ----
    static void initDailySign(int32_t isNewPlayer);
    // Draws the day's daily tasks into slots 0 to 3 (fewer when the table has fewer tasks).
    static void ResetDailyTask();
    static void ClearDailyData();

    // ---- Events, offers and the bonus wheel ----
    static bool setPreActiveEvent(int32_t type, int32_t datatype);
    static void clearTradeData();
    static engine::DateTime getActiveTime(int32_t id);
    static void setActiveTime(int32_t id);
    static int32_t canMakeBeerNum();
    static int32_t makeBeerItemState();
    static void mergeBeer();
    static void setSpinReceiveState();
    static void setUseTicket(int32_t ratio);
    static void setCountTime();
    // The one-time bit of an offer: ids below 64 in mGift, the others in their own group, so
    // no two offers share a bit. Ids outside the table's range read as not taken.
    static bool isBuyShopItem(int32_t shopId);
    static void setBuyShopItem(int32_t shopId);
    static bool HadDoubleBuy(int32_t shopId);
    static void SetDoubleBuy(int32_t shopId);
    static void resetWeekGift();
    // At start-up: clears the weekend gift on a weekday and on a weekend after the one its
    // state belongs to, then keys the state to the weekend of now. Does not save.
    static void rollWeekGift(engine::DateTime now);
    static void saveLastVideoTime();
    static void loadLastVideoTime();
    static void loadAudioSetting();
    // A stored audio switch, 1 on or 0 off: on when absent, and a value that is not 0 or 1
    // (a damaged setting) reads as on.
    static int32_t audioSwitch(std::string_view key);

    // ---- Save file ----
    // Global::mWritePath followed by "gamedata.assets".
    static std::string savePath();
    // Rewrites the whole file atomically; does nothing while saving is off (see setSaveEnabled).
    static void saveToFile();
    // Holds every save asked for while it lives and writes the file once when the last one
    // goes, so a change made of several steps reaches the file whole or not at all.
    class SaveTogether {
      public:
        SaveTogether();
        ~SaveTogether();
        SaveTogether(const SaveTogether&) = delete;
        SaveTogether& operator=(const SaveTogether&) = delete;
    };
    // The start-up load: an existing file, a new player, or a damaged file copied aside first.
    static void loadFromFile();
    // Replaces the state with a downloaded save file; false (state untouched) when it is damaged.
    static bool loadFromBackup(std::span<const uint8_t> bytes);

    // Reads a save file over image, which holds the values that fields absent from an older,
    // shorter file keep. False with the reason when the bytes are damaged; image is then
    // unusable and the caller discards it.
    static bool parseSave(std::span<const uint8_t> bytes, SaveImage& image,
                          std::string* error = nullptr);
    // The file bytes of a state, exactly as saveToFile writes them.
    static std::vector<uint8_t> encodeSave(const SaveImage& image);
    // The live state, city records and album as one image (a copy).
    static SaveImage liveImage();
    // Makes image the live state, city records and album.
    static void commit(SaveImage image);

    // The whole file, as the save field table lays it out; throws engine::ReadError on damaged
    // data.
    static void setPlayerdataWithReader(engine::BinaryReader& reader, SaveImage& image);
    static void SaveTaskAndAchievementData(engine::BinaryWriter& writer, const PlayerState& s);
    static void ReadTaskAndAchievement(engine::BinaryReader& reader, PlayerState& s);
    static void SaveTaskAchievementDicData(engine::BinaryWriter& writer, const PlayerState& s);
    static void ReadAchievementDicData(engine::BinaryReader& reader, PlayerState& s);
    static void loadOldplayerBuildCollection();

    // Saving stays off until the start-up load has run, so that a run whose configuration failed
    // to load (and which never reached the load) cannot write its defaults over the real file.
    static void setSaveEnabled(bool enabled);
    static bool isSaveEnabled();
    // Saves written in this run: what a kill between two of them could split.
    static int saveCount();
    // For the start-up sequence when the configuration failed to load: no save for the rest of
    // the run, whatever loads afterwards.
    static void blockSavingForRun();

    // Back to the static defaults with no city records, a new album and saving off (tests).
    static void resetState();

    // What the player is to be told about this run's player file: empty when it read fine or
    // there was none; otherwise that it could not be read and where it was kept (or that it
    // could not be kept and this run saves nothing). The title shows it once.
    static const std::string& damagedFileNotice();
    static void clearDamagedFileNotice();

    // ---- The fields, by name ----

    // Currencies, level and experience
    static inline GuardedInt& mMoney = sState.mMoney;
    static inline GuardedInt& mChip = sState.mChip;
    static inline GuardedInt& mExp = sState.mExp;
    static inline GuardedInt& mTicket = sState.mTicket;
    static inline int32_t& mLevel = sState.mLevel;
    static inline bool& m_isLevelUp = sState.m_isLevelUp;
    static inline int32_t& mOldPlayerGift = sState.mOldPlayerGift;
    static inline bool& mIsGiftOver = sState.mIsGiftOver;
    static inline int32_t& isOldPlayer = sState.isOldPlayer;
    static inline std::string& CurVersion = sState.CurVersion;

    // Power-ups, hints and round settings
    static inline std::array<int32_t, 12>& mItemNum = sState.mItemNum;
    static inline int32_t& mTipTimes = sState.mTipTimes;
    static inline double& mTipTime = sState.mTipTime;
    static inline bool& isOpenTip = sState.isOpenTip;
    static inline bool& buyTipsToday = sState.buyTipsToday;
    static inline bool& mAutoUseItem = sState.mAutoUseItem;
    static inline int32_t& mRatio = sState.mRatio;
    static inline int32_t& mCardNum = sState.mCardNum;
    static inline std::array<int32_t, 15>& playCustomsPassCount = sState.playCustomsPassCount;
    static inline std::vector<ModePlayCountMap>& playNewModePassCount = sState.playNewModePassCount;
    static inline bool& mSecondGame = sState.mSecondGame;

    // Tutorial flags
    static inline bool& mTeach = sState.mTeach;
    static inline bool& mTeachGame2 = sState.mTeachGame2;
    static inline bool& mTeachGame3 = sState.mTeachGame3;
    static inline bool& mTeachGame4 = sState.mTeachGame4;
    static inline bool& mTeachLastStep = sState.mTeachLastStep;
    static inline bool& mStarterRewardTaken = sState.mStarterRewardTaken;
    static inline bool& mSpinTeach = sState.mSpinTeach;
    static inline bool& mIsTeachNewMode = sState.mIsTeachNewMode;
    static inline int32_t& playAfterTeach2Count = sState.playAfterTeach2Count;

    // City collections
    static inline int32_t& mCityCount = sState.mCityCount;
    static inline int32_t& mCityPreviewCount = sState.mCityPreviewCount;
    static inline std::vector<int32_t>& mCollect = sState.mCollect;
    static inline std::vector<int32_t>& mOverFlowCollect = sState.mOverFlowCollect;
    static inline std::array<bool, 96>& mCollectBuildItem = sState.mCollectBuildItem;
    static inline std::vector<int32_t>& mItemGetTime = sState.mItemGetTime;
    static inline int32_t& mFinishCollect = sState.mFinishCollect;

    // Counters of play. The play time grows by a frame at a time for weeks, so it is kept in
    // double precision; the file stores whole seconds.
    static inline int32_t& mBingoCount = sState.mBingoCount;
    static inline int32_t& mCardCount = sState.mCardCount;
    static inline double& mCreateTime = sState.mCreateTime;
    static inline int32_t& m_completeGameNum = sState.m_completeGameNum;

    // Sign-in, daily and weekly state
    static inline engine::DateTime& mLastSignInTime = sState.mLastSignInTime;
    static inline int32_t& continuousSignInDay = sState.continuousSignInDay;
    static inline bool& isGetDailySignRew = sState.isGetDailySignRew;
    static inline int32_t& spinBonusDailyVideo = sState.spinBonusDailyVideo;
    static inline engine::DateTime& mLastSpinBounsTime = sState.mLastSpinBounsTime;
    static inline int32_t& mVideoCount = sState.mVideoCount;
    static inline double& mLastDay = sState.mLastDay;
    static inline double& mLastRecoveTime = sState.mLastRecoveTime;
    static inline double& mDefenTime = sState.mDefenTime;
    static inline int32_t& freeChiptime = sState.freeChiptime;
    static inline bool& isFirstLoginToday = sState.isFirstLoginToday;
    static inline engine::DateTime& m_firstLoginTime = sState.m_firstLoginTime;
    static inline bool& m_isVip = sState.m_isVip;
    static inline bool& m_getVipToday = sState.m_getVipToday;
    static inline bool& m_popVipToday = sState.m_popVipToday;
    static inline int32_t& VipConut = sState.VipConut;
    static inline int32_t& isPopUpToday = sState.isPopUpToday;
    static inline int32_t& isFacebookpopup = sState.isFacebookpopup;
    static inline int32_t& faceBookDailyReward = sState.faceBookDailyReward;
    static inline bool& faceBookClicked = sState.faceBookClicked;
    static inline int32_t& WatchAdsGetDoubleChip = sState.WatchAdsGetDoubleChip;
    static inline int32_t& WatchAdsGetItem = sState.WatchAdsGetItem;
    static inline bool& mCanReciveChip = sState.mCanReciveChip;
    static inline bool& mIsShopDailyFreeGiftGet = sState.mIsShopDailyFreeGiftGet;
    static inline int32_t& mTodayGiftId = sState.mTodayGiftId;
    static inline engine::TimeSpan& OnlineTIme = sState.OnlineTIme;
    static inline int32_t& OnlineTimeCount = sState.OnlineTimeCount;
    static inline int32_t& m_monthDailyCount = sState.m_monthDailyCount;
    static inline int32_t& m_month = sState.m_month;
    static inline int32_t& m_weekendCount = sState.m_weekendCount;
    static inline int32_t& m_weekendItem = sState.m_weekendItem;
    static inline int32_t& m_weekReceiveState = sState.m_weekReceiveState;
    static inline engine::DateTime& m_freeTime = sState.m_freeTime;
    static inline engine::DateTime& m_weekGiftEnd = sState.m_weekGiftEnd;

    // Tasks and achievements
    static inline std::array<int32_t, 8>& taskList = sState.taskList;
    static inline std::array<int32_t, 8>& taskListState = sState.taskListState;
    static inline std::array<int32_t, 128>& achievementListState = sState.achievementListState;
    static inline engine::OrderedMap<int32_t, int32_t>& newachievementListState =
        sState.newachievementListState;
    static inline bool& IsLingquFirstDailyPresent = sState.IsLingquFirstDailyPresent;
    static inline bool& IsLingquSecendDailyPresent = sState.IsLingquSecendDailyPresent;
    static inline bool& IsLingquFirstWeeklyPresent = sState.IsLingquFirstWeeklyPresent;
    static inline bool& IsLingquSecondWeeklyPresent = sState.IsLingquSecondWeeklyPresent;
    static inline int32_t& weeklyPoint = sState.weeklyPoint;

    // Statistics counters: today's value and the total (t_) that is never reset
    static inline int32_t& EarnCoins = sState.EarnCoins;
    static inline int32_t& EarnCredits = sState.EarnCredits;
    static inline int32_t& UsePropTImes = sState.UsePropTImes;
    static inline int32_t& DaubBingos = sState.DaubBingos;
    static inline int32_t& PlayMatchs = sState.PlayMatchs;
    static inline int32_t& GetDoubleBingo = sState.GetDoubleBingo;
    static inline int32_t& GetTrippleBingo = sState.GetTrippleBingo;
    static inline int32_t& GetQuadBingo = sState.GetQuadBingo;
    static inline int32_t& GetJackpotBingo = sState.GetJackpotBingo;
    static inline int32_t& GetCollections = sState.GetCollections;
    static inline int32_t& WatchAdsTimes = sState.WatchAdsTimes;
    static inline int32_t& t_EarnCoins = sState.t_EarnCoins;
    static inline int32_t& t_EarnCredits = sState.t_EarnCredits;
    static inline int32_t& t_UsePropTImes = sState.t_UsePropTImes;
    static inline int32_t& t_DaubBingos = sState.t_DaubBingos;
    static inline int32_t& t_PlayMatchs = sState.t_PlayMatchs;
    static inline int32_t& t_WatchAdsTimes = sState.t_WatchAdsTimes;

    // Per-city counters, older lists (source of the maps) and the maps themselves
    static inline CityCounterList& UsePropTimesInIslandList = sState.UsePropTimesInIslandList;
    static inline CityCounterList& t_UsePropTimesInIslandList = sState.t_UsePropTimesInIslandList;
    static inline CityCounterList& DaubBingosInIslandList = sState.DaubBingosInIslandList;
    static inline CityCounterList& t_DaubBingosInIslandList = sState.t_DaubBingosInIslandList;
    static inline CityCounterList& PlayMatchsInIslandList = sState.PlayMatchsInIslandList;
    static inline CityCounterList& t_PlayMatchsInIslandList = sState.t_PlayMatchsInIslandList;
    static inline CityCounterList& EarnCoinsInIslandList = sState.EarnCoinsInIslandList;
    static inline CityCounterList& t_EarnCoinsInIslandList = sState.t_EarnCoinsInIslandList;
    static inline CityCounterList& EarnCreditsInIslandList = sState.EarnCreditsInIslandList;
    static inline CityCounterList& t_EarnCreditsInIslandList = sState.t_EarnCreditsInIslandList;
    static inline CityCounterList& GetDoubleBingoInIslandList = sState.GetDoubleBingoInIslandList;
    static inline CityCounterList& t_GetDoubleBingoInIslandList =
        sState.t_GetDoubleBingoInIslandList;
    static inline CityCounterList& GetTrippleBingoInIslandList = sState.GetTrippleBingoInIslandList;
    static inline CityCounterList& t_GetTrippleBingoInIslandList =
        sState.t_GetTrippleBingoInIslandList;
    static inline CityCounterList& GetQuadBingoInIslandList = sState.GetQuadBingoInIslandList;
    static inline CityCounterList& t_GetQuadBingoInIslandList = sState.t_GetQuadBingoInIslandList;
    static inline CityCounterList& GetJackpotBingoInIslandList = sState.GetJackpotBingoInIslandList;
    static inline CityCounterList& t_GetJackpotBingoInIslandList =
        sState.t_GetJackpotBingoInIslandList;
    static inline CityCounterList& GetCollectionsInIslandList = sState.GetCollectionsInIslandList;
    static inline CityCounterList& t_GetCollectionsInIslandList =
        sState.t_GetCollectionsInIslandList;

    static inline CityCounterMap& UsePropTimesInIslandDic = sState.UsePropTimesInIslandDic;
    static inline CityCounterMap& t_UsePropTimesInIslandDic = sState.t_UsePropTimesInIslandDic;
    static inline CityCounterMap& DaubBingosInIslandDic = sState.DaubBingosInIslandDic;
    static inline CityCounterMap& t_DaubBingosInIslandDic = sState.t_DaubBingosInIslandDic;
    static inline CityCounterMap& PlayMatchsInIslandDic = sState.PlayMatchsInIslandDic;
    static inline CityCounterMap& t_PlayMatchsInIslandDic = sState.t_PlayMatchsInIslandDic;
    static inline CityCounterMap& EarnCoinsInIslandDic = sState.EarnCoinsInIslandDic;
    static inline CityCounterMap& t_EarnCoinsInIslandDic = sState.t_EarnCoinsInIslandDic;
    static inline CityCounterMap& EarnCreditsInIslandDic = sState.EarnCreditsInIslandDic;
    static inline CityCounterMap& t_EarnCreditsInIslandDic = sState.t_EarnCreditsInIslandDic;
    static inline CityCounterMap& GetDoubleBingoInIslandDic = sState.GetDoubleBingoInIslandDic;
    static inline CityCounterMap& t_GetDoubleBingoInIslandDic = sState.t_GetDoubleBingoInIslandDic;
    static inline CityCounterMap& GetTrippleBingoInIslandDic = sState.GetTrippleBingoInIslandDic;
    static inline CityCounterMap& t_GetTrippleBingoInIslandDic =
        sState.t_GetTrippleBingoInIslandDic;
    static inline CityCounterMap& GetQuadBingoInIslandDic = sState.GetQuadBingoInIslandDic;
    static inline CityCounterMap& t_GetQuadBingoInIslandDic = sState.t_GetQuadBingoInIslandDic;
    static inline CityCounterMap& GetJackpotBingoInIslandDic = sState.GetJackpotBingoInIslandDic;
    static inline CityCounterMap& t_GetJackpotBingoInIslandDic =
        sState.t_GetJackpotBingoInIslandDic;
    static inline CityCounterMap& GetCollectionsInIslandDic = sState.GetCollectionsInIslandDic;
    static inline CityCounterMap& t_GetCollectionsInIslandDic = sState.t_GetCollectionsInIslandDic;

    // Advertising, rating and pop-up pacing
    static inline int32_t& adsBtnShowCount = sState.adsBtnShowCount;
    static inline int32_t& adsCount = sState.adsCount;
    static inline int32_t& exitActivityPageAdsCount = sState.exitActivityPageAdsCount;
    static inline engine::DateTime& lastShowAdsBtnTime = sState.lastShowAdsBtnTime;
    static inline engine::DateTime& lastShowAdsTime = sState.lastShowAdsTime;
    static inline engine::DateTime& lastActiveShowAdsTime = sState.lastActiveShowAdsTime;
    static inline engine::DateTime& lastVideoTime = sState.lastVideoTime;
    static inline engine::DateTime& lastShopVideoTime = sState.lastShopVideoTime;
    static inline int32_t& mShopVideoCount = sState.mShopVideoCount;
    static inline engine::DateTime& mLastShopVideoTime = sState.mLastShopVideoTime;
    static inline bool& isRemoveAds = sState.isRemoveAds;
    static inline bool& m_hasPopChooseRate = sState.m_hasPopChooseRate;
    static inline bool& noMoreRateToday = sState.noMoreRateToday;
    static inline bool& noMoreRateForever = sState.noMoreRateForever;
    static inline int32_t& maybeLaterCounter = sState.maybeLaterCounter;
    static inline engine::DateTime& lastKeyNoThx = sState.lastKeyNoThx;
    static inline int32_t& m_settleGiftInterval = sState.m_settleGiftInterval;
    static inline int32_t& m_mapGiftInterval = sState.m_mapGiftInterval;
    static inline int32_t& m_shopPopInterval = sState.m_shopPopInterval;

    // Offers and one-time bits
    static inline int64_t& mGift = sState.mGift;
    static inline std::array<uint64_t, 2>& mGiftHigh = sState.mGiftHigh;
    static inline int64_t& mHadDoubleBuy = sState.mHadDoubleBuy;
    static inline int32_t& m_payCount = sState.m_payCount;
    static inline int32_t& giftbag = sState.giftbag;
    static inline engine::DateTime& mNewPlayerShopTime = sState.mNewPlayerShopTime;
    static inline bool& isBugOneLuckScale = sState.isBugOneLuckScale;
    static inline bool& isBugTwoLuckScale = sState.isBugTwoLuckScale;
    static inline engine::DateTime& LeastBugLuckScaleTime = sState.LeastBugLuckScaleTime;
    static inline bool& isShowLuckScale = sState.isShowLuckScale;
    static inline int32_t& mFreePassBundle = sState.mFreePassBundle;
    static inline int32_t& mPayPassBundle = sState.mPayPassBundle;
    static inline bool& mBuyPassBundle = sState.mBuyPassBundle;
    static inline bool& mStpatricksdayGifthasBought = sState.mStpatricksdayGifthasBought;
    static inline int32_t& mSummerGiftUnlockCount = sState.mSummerGiftUnlockCount;

    // Seasonal events, albums, trade board and bonus wheel
    static inline int32_t& m_tradePuzzle = sState.m_tradePuzzle;
    static inline int32_t& m_round = sState.m_round;
    static inline int32_t& m_receiveState = sState.m_receiveState;
    static inline int32_t& m_preActiveEventType = sState.m_preActiveEventType;
    static inline int32_t& m_preActiveEventDataType = sState.m_preActiveEventDataType;
    static inline engine::OrderedMap<int32_t, engine::DateTime>& m_activeTime = sState.m_activeTime;
    static inline int32_t& m_freeReceiveState = sState.m_freeReceiveState;
    static inline int32_t& m_payReceiveState = sState.m_payReceiveState;
    static inline int32_t& m_beerMakeNum = sState.m_beerMakeNum;
    static inline std::vector<int32_t>& m_canMakeBeerItem = sState.m_canMakeBeerItem;
    static inline int32_t& m_increaseItem = sState.m_increaseItem;
    static inline std::array<bool, 5>& m_increaseReceiveState = sState.m_increaseReceiveState;
    static inline int32_t& m_christmas2022Num = sState.m_christmas2022Num;
    static inline int32_t& mChristmas2022GiftReceiveState = sState.mChristmas2022GiftReceiveState;
    static inline int32_t& m_Easter2023Num = sState.m_Easter2023Num;
    static inline int32_t& mEaster2023GiftReceiveState = sState.mEaster2023GiftReceiveState;
    static inline int32_t& m_IndependenceItemNum = sState.m_IndependenceItemNum;
    static inline int32_t& mIndependenceGiftReceiveState = sState.mIndependenceGiftReceiveState;
    static inline int32_t& m_blackFridayItemNum = sState.m_blackFridayItemNum;
    static inline int32_t& m_freeRotateSpin = sState.m_freeRotateSpin;
    static inline int32_t& m_spinScoreNum = sState.m_spinScoreNum;
    static inline std::array<bool, 5>& m_spinReceiveState = sState.m_spinReceiveState;
    static inline std::array<double, 3>& mGiftCountTime = sState.mGiftCountTime;
    static inline std::array<engine::DateTime, 2>& m_giftDatetime = sState.m_giftDatetime;
    static inline std::array<int32_t, 2>& m_usedTicketList = sState.m_usedTicketList;

    // Social links and account
    static inline bool& mFollowFacebook = sState.mFollowFacebook;
    static inline bool& openedFbGroup = sState.openedFbGroup;
    static inline bool& mFollowDiscord = sState.mFollowDiscord;
    static inline int32_t& m_fbFansCount = sState.m_fbFansCount;
    static inline std::array<bool, 5>& m_fbReceiveState = sState.m_fbReceiveState;
    static inline int32_t& m_showOpenNewGame = sState.m_showOpenNewGame;
    static inline std::string& mHeadIcon = sState.mHeadIcon;
    static inline std::string& mHeadBg = sState.mHeadBg;
    static inline std::string& mHeadFrame = sState.mHeadFrame;
    static inline std::string& mAccountId = sState.mAccountId;
    static inline std::string& mAccountType = sState.mAccountType;
    static inline std::string& mAccountName = sState.mAccountName;
    static inline std::string& mMyInviteCode = sState.mMyInviteCode;
    static inline bool& mInviteAccepted = sState.mInviteAccepted;
    static inline engine::DateTime& mRecivedInviteStartTime = sState.mRecivedInviteStartTime;
    static inline std::vector<int32_t>& mReceivedInviteReward = sState.mReceivedInviteReward;
};
