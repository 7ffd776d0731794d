#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/GameMode.h"
#include "engine/base/DateTime.h"
#include "engine/base/OrderedMap.h"
#include "player/GuardedInt.h"

// Per-city counters of the older format, by city position.
using CityCounterList = std::array<int32_t, 10>;
// Per-city counters keyed by city id.
using CityCounterMap = engine::OrderedMap<int32_t, int32_t>;
// Rounds played per game mode in one room.
using ModePlayCountMap = engine::OrderedMap<GameMode, int32_t>;

// The whole player state that lives in the save file (and the few run-time values beside it). A
// value type, so that a load can read into a copy and replace the live state only on success;
// PlayerData exposes each member of its one live instance under the member's own name.
// Member initialisers are the static defaults, read from the clock at construction.
struct PlayerState {
    // Currencies, level and experience
    GuardedInt mMoney;
    GuardedInt mChip;
    GuardedInt mExp;
    GuardedInt mTicket;
    int32_t mLevel = 1;
    bool m_isLevelUp = false;
    int32_t mOldPlayerGift = 3000;
    bool mIsGiftOver = false;
    int32_t isOldPlayer = 0;
    std::string CurVersion = "1.0.3";

    // Power-ups, hints and round settings
    std::array<int32_t, 12> mItemNum{};
    int32_t mTipTimes = 0;
    double mTipTime = 0;
    bool isOpenTip = false;
    bool buyTipsToday = false;
    bool mAutoUseItem = false;
    int32_t mRatio = 1;
    int32_t mCardNum = 2;
    std::array<int32_t, 15> playCustomsPassCount{};
    std::vector<ModePlayCountMap> playNewModePassCount;
    bool mSecondGame = false;

    // Tutorial flags
    bool mTeach = true;
    bool mTeachGame2 = true;
    bool mTeachGame3 = false;
    bool mTeachGame4 = true;
    bool mTeachLastStep = false;
    bool mStarterRewardTaken = false;  // the tutorial's starter pack was paid
    bool mSpinTeach = false;
    bool mIsTeachNewMode = false;
    int32_t playAfterTeach2Count = 0;

    // City collections
    int32_t mCityCount = 1;
    int32_t mCityPreviewCount = 1;
    std::vector<int32_t> mCollect;
    std::vector<int32_t> mOverFlowCollect;
    std::array<bool, 96> mCollectBuildItem{};
    std::vector<int32_t> mItemGetTime;
    int32_t mFinishCollect = 0;

    // Counters of play. The play time grows by a frame at a time for weeks, so it is kept in
    // double precision; the file stores whole seconds.
    int32_t mBingoCount = 0;
    int32_t mCardCount = 0;
    double mCreateTime = 0;
    int32_t m_completeGameNum = 0;

    // Sign-in, daily and weekly state
    engine::DateTime mLastSignInTime = nowPlusDays(-2);
    int32_t continuousSignInDay = 0;
    bool isGetDailySignRew = false;
    int32_t spinBonusDailyVideo = 3;
    engine::DateTime mLastSpinBounsTime = nowPlusDays(-2);
    int32_t mVideoCount = 0;
    double mLastDay = 0;
    double mLastRecoveTime = 0;
    double mDefenTime = 0;
    int32_t freeChiptime = 0;
    bool isFirstLoginToday = true;
    engine::DateTime m_firstLoginTime = nowPlusDays(0);
    bool m_isVip = false;
    bool m_getVipToday = false;
    bool m_popVipToday = false;
    int32_t VipConut = 0;
    int32_t isPopUpToday = 2;
    int32_t isFacebookpopup = 2;
    int32_t faceBookDailyReward = 1;
    bool faceBookClicked = false;
    int32_t WatchAdsGetDoubleChip = 3;
    int32_t WatchAdsGetItem = 3;
    bool mCanReciveChip = true;
    bool mIsShopDailyFreeGiftGet = false;
    int32_t mTodayGiftId = -1;
    engine::TimeSpan OnlineTIme = engine::TimeSpan::fromMinutes(1);
    int32_t OnlineTimeCount = 0;
    int32_t m_monthDailyCount = 0;
    int32_t m_month = -1;
    int32_t m_weekendCount = 0;
    int32_t m_weekendItem = 0;
    int32_t m_weekReceiveState = 0;
    engine::DateTime m_freeTime = engine::DateTime::minValue();
    // The Monday 00:00 that ends the weekend the weekend gift's state belongs to; the minimum
    // date in saves from before it was kept.
    engine::DateTime m_weekGiftEnd = engine::DateTime::minValue();

    // Tasks and achievements
    std::array<int32_t, 8> taskList{};
    std::array<int32_t, 8> taskListState{};
    std::array<int32_t, 128> achievementListState{};
    engine::OrderedMap<int32_t, int32_t> newachievementListState;
    bool IsLingquFirstDailyPresent = false;
    bool IsLingquSecendDailyPresent = false;
    bool IsLingquFirstWeeklyPresent = false;
    bool IsLingquSecondWeeklyPresent = false;
    int32_t weeklyPoint = 0;

    // Statistics counters: today's value and the total (t_) that is never reset
    int32_t EarnCoins = 0;
    int32_t EarnCredits = 0;
    int32_t UsePropTImes = 0;
    int32_t DaubBingos = 0;
    int32_t PlayMatchs = 0;
    int32_t GetDoubleBingo = 0;
    int32_t GetTrippleBingo = 0;
    int32_t GetQuadBingo = 0;
    int32_t GetJackpotBingo = 0;
    int32_t GetCollections = 0;
    int32_t WatchAdsTimes = 0;
    int32_t t_EarnCoins = 0;
    int32_t t_EarnCredits = 0;
    int32_t t_UsePropTImes = 0;
    int32_t t_DaubBingos = 0;
    int32_t t_PlayMatchs = 0;
    int32_t t_WatchAdsTimes = 0;

    // Per-city counters, older lists (source of the maps) and the maps themselves
    CityCounterList UsePropTimesInIslandList{};
    CityCounterList t_UsePropTimesInIslandList{};
    CityCounterList DaubBingosInIslandList{};
    CityCounterList t_DaubBingosInIslandList{};
    CityCounterList PlayMatchsInIslandList{};
    CityCounterList t_PlayMatchsInIslandList{};
    CityCounterList EarnCoinsInIslandList{};
    CityCounterList t_EarnCoinsInIslandList{};
    CityCounterList EarnCreditsInIslandList{};
    CityCounterList t_EarnCreditsInIslandList{};
    CityCounterList GetDoubleBingoInIslandList{};
    CityCounterList t_GetDoubleBingoInIslandList{};
    CityCounterList GetTrippleBingoInIslandList{};
    CityCounterList t_GetTrippleBingoInIslandList{};
    CityCounterList GetQuadBingoInIslandList{};
    CityCounterList t_GetQuadBingoInIslandList{};
    CityCounterList GetJackpotBingoInIslandList{};
    CityCounterList t_GetJackpotBingoInIslandList{};
    CityCounterList GetCollectionsInIslandList{};
    CityCounterList t_GetCollectionsInIslandList{};

    CityCounterMap UsePropTimesInIslandDic;
    CityCounterMap t_UsePropTimesInIslandDic;
    CityCounterMap DaubBingosInIslandDic;
    CityCounterMap t_DaubBingosInIslandDic;
    CityCounterMap PlayMatchsInIslandDic;
    CityCounterMap t_PlayMatchsInIslandDic;
    CityCounterMap EarnCoinsInIslandDic;
    CityCounterMap t_EarnCoinsInIslandDic;
    CityCounterMap EarnCreditsInIslandDic;
    CityCounterMap t_EarnCreditsInIslandDic;
    CityCounterMap GetDoubleBingoInIslandDic;
    CityCounterMap t_GetDoubleBingoInIslandDic;
    CityCounterMap GetTrippleBingoInIslandDic;
    CityCounterMap t_GetTrippleBingoInIslandDic;
    CityCounterMap GetQuadBingoInIslandDic;
    CityCounterMap t_GetQuadBingoInIslandDic;
    CityCounterMap GetJackpotBingoInIslandDic;
    CityCounterMap t_GetJackpotBingoInIslandDic;
    CityCounterMap GetCollectionsInIslandDic;
    CityCounterMap t_GetCollectionsInIslandDic;

    // Advertising, rating and pop-up pacing
    int32_t adsBtnShowCount = 5;
    int32_t adsCount = 5;
    int32_t exitActivityPageAdsCount = 5;
    engine::DateTime lastShowAdsBtnTime = engine::DateTime::ymd(2000, 1, 1);
    engine::DateTime lastShowAdsTime = engine::DateTime::ymd(2000, 1, 1);
    engine::DateTime lastActiveShowAdsTime = engine::DateTime::ymd(2000, 1, 1);
    engine::DateTime lastVideoTime = engine::DateTime::minValue();
    engine::DateTime lastShopVideoTime = engine::DateTime::minValue();
    int32_t mShopVideoCount = 3;
    engine::DateTime mLastShopVideoTime = nowPlusDays(-1);
    bool isRemoveAds = false;
    bool m_hasPopChooseRate = false;
    bool noMoreRateToday = false;
    bool noMoreRateForever = false;
    int32_t maybeLaterCounter = 0;
    engine::DateTime lastKeyNoThx = nowPlusDays(0);
    int32_t m_settleGiftInterval = 0;
    int32_t m_mapGiftInterval = 0;
    int32_t m_shopPopInterval = 0;

    // Offers and one-time bits
    int64_t mGift = 0;  // ids 0 to 63
    // One-time bits of the ids from 64 on, 64 ids per word; an optional group at the file's end.
    std::array<uint64_t, 2> mGiftHigh{};
    int64_t mHadDoubleBuy = 0;
    int32_t m_payCount = 0;
    int32_t giftbag = -1;
    engine::DateTime mNewPlayerShopTime = engine::DateTime::ymd(1998, 1, 1);
    bool isBugOneLuckScale = false;
    bool isBugTwoLuckScale = false;
    engine::DateTime LeastBugLuckScaleTime = engine::DateTime::ymd(1998, 1, 1);
    bool isShowLuckScale = false;
    int32_t mFreePassBundle = 0;
    int32_t mPayPassBundle = 0;
    bool mBuyPassBundle = false;
    bool mStpatricksdayGifthasBought = false;
    int32_t mSummerGiftUnlockCount = 0;

    // Seasonal events, albums, trade board and bonus wheel
    int32_t m_tradePuzzle = 0;
    int32_t m_round = 0;
    int32_t m_receiveState = 0;
    int32_t m_preActiveEventType = -1;
    int32_t m_preActiveEventDataType = -1;
    engine::OrderedMap<int32_t, engine::DateTime> m_activeTime;
    int32_t m_freeReceiveState = 0;
    int32_t m_payReceiveState = 0;
    int32_t m_beerMakeNum = 0;
    std::vector<int32_t> m_canMakeBeerItem = std::vector<int32_t>(5, 0);
    int32_t m_increaseItem = 0;
    std::array<bool, 5> m_increaseReceiveState{};
    int32_t m_christmas2022Num = 0;
    int32_t mChristmas2022GiftReceiveState = 0;
    int32_t m_Easter2023Num = 0;
    int32_t mEaster2023GiftReceiveState = 0;
    int32_t m_IndependenceItemNum = 0;
    int32_t mIndependenceGiftReceiveState = 0;
    int32_t m_blackFridayItemNum = 0;
    int32_t m_freeRotateSpin = 1;
    int32_t m_spinScoreNum = 0;
    std::array<bool, 5> m_spinReceiveState{};
    std::array<double, 3> mGiftCountTime{};
    std::array<engine::DateTime, 2> m_giftDatetime{engine::DateTime::minValue(),
                                                   engine::DateTime::minValue()};
    std::array<int32_t, 2> m_usedTicketList{};

    // Social links and account
    bool mFollowFacebook = false;
    bool openedFbGroup = false;
    bool mFollowDiscord = false;
    int32_t m_fbFansCount = 0;
    std::array<bool, 5> m_fbReceiveState{};
    int32_t m_showOpenNewGame = 0;
    std::string mHeadIcon;
    std::string mHeadBg;
    std::string mHeadFrame;
    std::string mAccountId;
    std::string mAccountType;
    std::string mAccountName;
    std::string mMyInviteCode = "null";
    bool mInviteAccepted = false;
    engine::DateTime mRecivedInviteStartTime = nowPlusDays(0);
    std::vector<int32_t> mReceivedInviteReward;

    bool operator==(const PlayerState&) const = default;

  private:
    static engine::DateTime nowPlusDays(double days);
};
