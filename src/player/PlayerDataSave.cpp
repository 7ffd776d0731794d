// The save file: little-endian field groups in a fixed order. Later groups are optional; a
// reader that meets the end of the data before a group keeps the values it already holds.

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <string>
#include <utility>

#include "core/Global.h"
#include "engine/base/BinaryIO.h"
#include "engine/base/Log.h"
#include "player/FileUtils.h"
#include "player/PlayerData.h"
#include "player/PlayerDataDetail.h"
#include "player/SaveFailureNotice.h"

using engine::BinaryReader;
using engine::BinaryWriter;
using engine::DateTime;
using engine::ReadError;

namespace {

// Upper bound of a list whose length only the data limits.
constexpr int32_t kMaxEntries = 1 << 22;
constexpr int32_t kMaxGiftWords = 1024;  // far beyond any shop table

// ---- encodings ----

int32_t wholeNumber(double v) {
    if (std::isnan(v)) return 0;
    return player_detail::clampInt32(
        static_cast<int64_t>(std::clamp(std::trunc(v), double{std::numeric_limits<int32_t>::min()},
                                        double{std::numeric_limits<int32_t>::max()})));
}

void writeDate(BinaryWriter& w, const DateTime& d) {
    w.writeString(d.toString());
}

DateTime parseDate(const std::string& text) {
    if (auto d = DateTime::parse(text)) return *d;
    throw ReadError("bad date text \"" + text + "\"");
}

DateTime readDate(BinaryReader& r) {
    return parseDate(r.readString());
}

template <class List>
void writeIntList(BinaryWriter& w, const List& list) {
    w.writeI32(static_cast<int32_t>(list.size()));
    for (int32_t v : list) w.writeI32(v);
}

template <class List>
void writeBoolList(BinaryWriter& w, const List& list) {
    w.writeI32(static_cast<int32_t>(list.size()));
    for (bool v : list) w.writeBool(v);
}

template <size_t N>
void writeFixedInts(BinaryWriter& w, const std::array<int32_t, N>& list) {
    for (int32_t v : list) w.writeI32(v);
}

template <size_t N>
void readFixedInts(BinaryReader& r, std::array<int32_t, N>& list) {
    for (int32_t& v : list) v = r.readI32();
}

// A counted list stored by position into a fixed list: a count beyond its capacity is damage.
template <class T, size_t N, class Read>
void readByPosition(BinaryReader& r, std::array<T, N>& list, size_t minBytes, Read read) {
    const int32_t n = r.readCount(static_cast<int32_t>(N), minBytes);
    for (int32_t i = 0; i < n; ++i) list[static_cast<size_t>(i)] = read(r);
}

// The same for a list whose format checks the end before each entry: a file may stop inside.
template <class T, size_t N, class Read>
void readByPositionChecked(BinaryReader& r, std::array<T, N>& list, Read read) {
    const int32_t n = r.readI32();
    if (n < 0 || static_cast<size_t>(n) > N)
        throw ReadError("count " + std::to_string(n) + " beyond a list of " + std::to_string(N));
    for (int32_t i = 0; i < n && !r.atEnd(); ++i) list[static_cast<size_t>(i)] = read(r);
}

// Appends entries while data remains, up to the stored count.
void appendChecked(BinaryReader& r, std::vector<int32_t>& list) {
    const int32_t n = r.readI32();
    if (n < 0 || n > kMaxEntries) throw ReadError("bad count " + std::to_string(n));
    for (int32_t i = 0; i < n && !r.atEnd(); ++i) list.push_back(r.readI32());
}

void appendCounted(BinaryReader& r, std::vector<int32_t>& list) {
    const int32_t n = r.readCount(kMaxEntries, 4);
    for (int32_t i = 0; i < n; ++i) list.push_back(r.readI32());
}

int32_t readInt(BinaryReader& r) {
    return r.readI32();
}
bool readBool(BinaryReader& r) {
    return r.readBool();
}
double readDouble(BinaryReader& r) {
    return r.readF64();
}

// The per-city lists of the task block, in their file order (today's, then the total).
template <class State>
auto cityLists(State& s) {
    return std::array{&s.UsePropTimesInIslandList,    &s.t_UsePropTimesInIslandList,
                      &s.DaubBingosInIslandList,      &s.t_DaubBingosInIslandList,
                      &s.PlayMatchsInIslandList,      &s.t_PlayMatchsInIslandList,
                      &s.EarnCoinsInIslandList,       &s.t_EarnCoinsInIslandList,
                      &s.EarnCreditsInIslandList,     &s.t_EarnCreditsInIslandList,
                      &s.GetDoubleBingoInIslandList,  &s.t_GetDoubleBingoInIslandList,
                      &s.GetTrippleBingoInIslandList, &s.t_GetTrippleBingoInIslandList,
                      &s.GetQuadBingoInIslandList,    &s.t_GetQuadBingoInIslandList,
                      &s.GetJackpotBingoInIslandList, &s.t_GetJackpotBingoInIslandList,
                      &s.GetCollectionsInIslandList,  &s.t_GetCollectionsInIslandList};
}

// The per-city maps of the counter-map block, in file order; entry i pairs with list i above.
template <class State>
auto cityMaps(State& s) {
    return std::array{&s.UsePropTimesInIslandDic,    &s.t_UsePropTimesInIslandDic,
                      &s.DaubBingosInIslandDic,      &s.t_DaubBingosInIslandDic,
                      &s.PlayMatchsInIslandDic,      &s.t_PlayMatchsInIslandDic,
                      &s.EarnCoinsInIslandDic,       &s.t_EarnCoinsInIslandDic,
                      &s.EarnCreditsInIslandDic,     &s.t_EarnCreditsInIslandDic,
                      &s.GetDoubleBingoInIslandDic,  &s.t_GetDoubleBingoInIslandDic,
                      &s.GetTrippleBingoInIslandDic, &s.t_GetTrippleBingoInIslandDic,
                      &s.GetQuadBingoInIslandDic,    &s.t_GetQuadBingoInIslandDic,
                      &s.GetJackpotBingoInIslandDic, &s.t_GetJackpotBingoInIslandDic,
                      &s.GetCollectionsInIslandDic,  &s.t_GetCollectionsInIslandDic};
}

template <class State>
auto taskCounters(State& s) {
    return std::array{&s.EarnCoins,    &s.t_EarnCoins,     &s.EarnCredits,    &s.t_EarnCredits,
                      &s.UsePropTImes, &s.t_UsePropTImes,  &s.DaubBingos,     &s.t_DaubBingos,
                      &s.PlayMatchs,   &s.t_PlayMatchs,    &s.GetDoubleBingo, &s.GetTrippleBingo,
                      &s.GetQuadBingo, &s.GetJackpotBingo, &s.GetCollections};
}

// ---- save-time steps ----

void prepareForSave(PlayerState& s) {
    // The player class is fixed by the first save that finds it unset.
    if (s.isOldPlayer == 0) s.isOldPlayer = s.mTeachGame2 ? 1 : 2;
    // Older files kept the per-city counters as lists; the first save moves them into the maps,
    // every key from its list (the lists hold the totals; a key a map held already is replaced).
    if (s.UsePropTimesInIslandDic.empty()) {
        auto lists = cityLists(s);
        auto maps = cityMaps(s);
        for (size_t i = 0; i < maps.size(); ++i) {
            for (size_t city = 0; city < lists[i]->size(); ++city)
                maps[i]->set(static_cast<int32_t>(city), (*lists[i])[city]);
        }
    }
}

// ---- writer ----

void writeHead(BinaryWriter& w, const PlayerState& s) {
    w.writeI32(s.mMoney.get());
    w.writeI32(s.mChip.get());
    w.writeI32(s.mExp.get());
    w.writeI32(s.mLevel);
    writeIntList(w, s.mItemNum);
    w.writeI32(s.mBingoCount);
    w.writeI32(s.mCardCount);
    w.writeI32(wholeNumber(s.mCreateTime));
    w.writeI32(s.mCityCount);
    w.writeI32(s.mFinishCollect);
    w.writeString(s.mHeadIcon);
    writeIntList(w, s.mCollect);
    w.writeF64(s.mTipTime);
    w.writeF64(s.mDefenTime);
    w.writeF64(s.mLastDay);
}

void writeRows16To50(BinaryWriter& w, const PlayerState& s) {
    writeIntList(w, s.mItemGetTime);
    w.writeI32(wholeNumber(s.mLastRecoveTime));
    w.writeBool(s.mTeach);
    w.writeBool(s.mTeachGame2);
    w.writeBool(s.mTeachGame3);
    w.writeBool(s.mTeachGame4);
    writeDate(w, s.mLastSignInTime);
    w.writeI32(s.continuousSignInDay);
    w.writeBool(s.isGetDailySignRew);
    writeDate(w, s.mLastSpinBounsTime);
    w.writeI32(s.spinBonusDailyVideo);
    w.writeBool(s.noMoreRateToday);
    w.writeBool(s.noMoreRateForever);
    w.writeI32(s.maybeLaterCounter);
    writeDate(w, s.lastKeyNoThx);
    w.writeI32(s.playAfterTeach2Count);
    w.writeI32(s.mShopVideoCount);
    writeDate(w, s.mLastShopVideoTime);
    w.writeI64(s.mGift);
    writeDate(w, s.m_firstLoginTime);
    w.writeBool(s.m_isVip);
    w.writeBool(s.m_getVipToday);
    w.writeI32(s.isOldPlayer);
    writeFixedInts(w, s.playCustomsPassCount);
    w.writeString(s.CurVersion);
    w.writeBool(s.mCanReciveChip);
    w.writeBool(s.isBugOneLuckScale);
    w.writeBool(s.isBugTwoLuckScale);
    writeDate(w, s.LeastBugLuckScaleTime);
    w.writeBool(s.isShowLuckScale);
    w.writeI32(s.mCityPreviewCount);
    w.writeString(s.mHeadBg);
    w.writeString(s.mHeadFrame);
    w.writeI32(s.mTipTimes);
    w.writeBool(s.isOpenTip);
}

void writeRows52To84(BinaryWriter& w, const PlayerState& s) {
    w.writeBool(s.mTeachLastStep);
    writeBoolList(w, s.mCollectBuildItem);
    w.writeBool(s.mIsGiftOver);
    w.writeI32(s.mFreePassBundle);
    w.writeI32(s.mPayPassBundle);
    w.writeBool(s.mBuyPassBundle);
    w.writeI32(s.mTicket.get());
    w.writeI32(s.m_payCount);
    w.writeBool(s.mSpinTeach);
    w.writeI32(static_cast<int32_t>(s.mGiftCountTime.size()));
    for (double v : s.mGiftCountTime) w.writeF64(v);
    w.writeString(s.mNewPlayerShopTime.toInvariantString());
    w.writeI32(static_cast<int32_t>(s.newachievementListState.size()));
    for (const auto& [id, state] : s.newachievementListState) {
        w.writeI32(id);
        w.writeI32(state);
    }
    w.writeI32(s.giftbag);
    w.writeBool(s.isRemoveAds);
    w.writeBool(s.mSecondGame);
    w.writeI32(s.WatchAdsGetDoubleChip);
    w.writeI32(s.WatchAdsGetItem);
    w.writeI32(s.freeChiptime);
    w.writeI32(s.VipConut);
    w.writeBool(s.mFollowFacebook);
    w.writeBool(s.buyTipsToday);
    w.writeString(s.mAccountId);
    w.writeString(s.mAccountType);
    w.writeString(s.mAccountName);
    w.writeBool(s.mAutoUseItem);
    w.writeI32(static_cast<int32_t>(s.playNewModePassCount.size()));
    for (const ModePlayCountMap& room : s.playNewModePassCount) {
        w.writeI32(static_cast<int32_t>(room.size()));
        for (const auto& [mode, count] : room) {
            w.writeByte(static_cast<uint8_t>(mode));
            w.writeI32(count);
        }
    }
    w.writeBool(s.mIsTeachNewMode);
    w.writeI32(s.isPopUpToday);
    w.writeI32(s.isFacebookpopup);
    w.writeI32(s.m_beerMakeNum);
    writeIntList(w, s.m_canMakeBeerItem);
    w.writeI32(s.m_freeReceiveState);
    w.writeI32(s.m_payReceiveState);
}

void writeRows87To94(BinaryWriter& w, const PlayerState& s) {
    w.writeF64(s.OnlineTIme.totalMinutes());
    w.writeI32(s.OnlineTimeCount);
    w.writeBool(s.m_isLevelUp);
    w.writeBool(s.IsLingquFirstWeeklyPresent);
    w.writeBool(s.IsLingquSecondWeeklyPresent);
    w.writeI32(s.weeklyPoint);
    w.writeI32(s.m_settleGiftInterval);
    writeIntList(w, s.mOverFlowCollect);
}

void writeRows96To145(BinaryWriter& w, const PlayerState& s) {
    w.writeI32(s.m_tradePuzzle);
    w.writeI32(s.m_round);
    w.writeI32(s.m_receiveState);
    w.writeI32(static_cast<int32_t>(s.m_activeTime.size()));
    for (const auto& [id, when] : s.m_activeTime) {
        w.writeI32(id);
        writeDate(w, when);
    }
    w.writeI32(s.m_preActiveEventType);
    w.writeI32(s.m_preActiveEventDataType);
    w.writeI32(s.m_fbFansCount);
    w.writeI32(s.faceBookDailyReward);
    w.writeBool(s.faceBookClicked);
    writeBoolList(w, s.m_fbReceiveState);
    w.writeI32(s.m_increaseItem);
    writeBoolList(w, s.m_increaseReceiveState);
    w.writeI32(s.m_blackFridayItemNum);
    w.writeI32(s.mRatio);
    w.writeI32(s.mCardNum);
    w.writeI32(s.m_freeRotateSpin);
    w.writeI32(s.m_spinScoreNum);
    w.writeI32(static_cast<int32_t>(s.m_giftDatetime.size()));
    for (const DateTime& d : s.m_giftDatetime) writeDate(w, d);
    writeIntList(w, s.m_usedTicketList);
    writeBoolList(w, s.m_spinReceiveState);
    w.writeI32(s.m_showOpenNewGame);
    w.writeBool(s.m_hasPopChooseRate);
    w.writeI32(s.m_mapGiftInterval);
    w.writeI32(s.m_shopPopInterval);
    w.writeI32(s.m_weekendItem);
    w.writeI32(s.m_weekReceiveState);
    writeDate(w, s.m_freeTime);
    w.writeI32(s.m_monthDailyCount);
    w.writeI32(s.m_month);
    w.writeI32(s.m_weekendCount);
    w.writeBool(s.openedFbGroup);
    w.writeI32(s.m_IndependenceItemNum);
    w.writeI32(s.mIndependenceGiftReceiveState);
    w.writeI64(s.mHadDoubleBuy);
    w.writeString(s.mMyInviteCode);
    writeIntList(w, s.mReceivedInviteReward);
    writeDate(w, s.mRecivedInviteStartTime);
    w.writeBool(s.mInviteAccepted);
    w.writeI32(s.adsBtnShowCount);
    w.writeI32(s.adsCount);
    w.writeI32(s.m_christmas2022Num);
    w.writeI32(s.mChristmas2022GiftReceiveState);
    w.writeBool(s.mFollowDiscord);
    w.writeBool(s.mStpatricksdayGifthasBought);
    w.writeI32(s.exitActivityPageAdsCount);
    w.writeI32(s.m_Easter2023Num);
    w.writeI32(s.mEaster2023GiftReceiveState);
    w.writeI32(s.mSummerGiftUnlockCount);
    w.writeBool(s.mIsShopDailyFreeGiftGet);
    w.writeI32(s.mTodayGiftId);
    w.writeI32(static_cast<int32_t>(s.mGiftHigh.size()));
    for (uint64_t word : s.mGiftHigh) w.writeI64(static_cast<int64_t>(word));
    w.writeBool(s.mStarterRewardTaken);
    writeDate(w, s.m_weekGiftEnd);
}

// ---- reader ----

// Rows 16 to 50 past the head. False when the file ends before row 16 or 18, after which
// nothing more is read and no migration runs.
bool readRows16To50(BinaryReader& r, PlayerState& s) {
    if (r.atEnd()) return false;
    const int32_t n = r.readCount(static_cast<int32_t>(s.mItemGetTime.size()), 4);
    for (int32_t i = 0; i < n; ++i) s.mItemGetTime[static_cast<size_t>(i)] = r.readI32();
    s.mLastRecoveTime = r.readI32();
    if (r.atEnd()) return false;
    s.mTeach = r.readBool();
    if (!r.atEnd()) {
        s.mTeachGame2 = r.readBool();
        s.mTeachGame3 = r.readBool();
    }
    if (!r.atEnd()) s.mTeachGame4 = r.readBool();
    if (!r.atEnd()) {
        s.mLastSignInTime = readDate(r);
        s.continuousSignInDay = r.readI32();
        s.isGetDailySignRew = r.readBool();
    }
    if (!r.atEnd()) {
        s.mLastSpinBounsTime = readDate(r);
        s.spinBonusDailyVideo = r.readI32();
    }
    if (!r.atEnd()) {
        s.noMoreRateToday = r.readBool();
        s.noMoreRateForever = r.readBool();
        s.maybeLaterCounter = r.readI32();
    }
    if (!r.atEnd()) s.lastKeyNoThx = readDate(r);
    if (!r.atEnd()) s.playAfterTeach2Count = r.readI32();
    if (!r.atEnd()) {
        s.mShopVideoCount = r.readI32();
        s.mLastShopVideoTime = readDate(r);
    }
    if (!r.atEnd()) s.mGift = r.readI64();
    if (!r.atEnd()) {
        s.m_firstLoginTime = readDate(r);
        s.m_isVip = r.readBool();
        s.m_getVipToday = r.readBool();
    }
    if (!r.atEnd()) s.isOldPlayer = r.readI32();
    for (int32_t& count : s.playCustomsPassCount) {
        if (!r.atEnd()) count = r.readI32();
    }
    if (!r.atEnd()) r.readString();  // the writer's data version; not used
    if (!r.atEnd()) s.mCanReciveChip = r.readBool();
    if (!r.atEnd()) s.isBugOneLuckScale = r.readBool();
    if (!r.atEnd()) s.isBugTwoLuckScale = r.readBool();
    if (!r.atEnd()) s.LeastBugLuckScaleTime = readDate(r);
    if (!r.atEnd()) s.isShowLuckScale = r.readBool();
    if (!r.atEnd()) s.mCityPreviewCount = r.readI32();
    if (!r.atEnd()) s.mHeadBg = r.readString();
    if (!r.atEnd()) s.mHeadFrame = r.readString();
    if (!r.atEnd()) s.mTipTimes = r.readI32();
    // The hint used to be a timer; a file from then gets a stock of hint uses instead.
    if (s.mTipTime > 1.0) {
        s.mTipTime = -1.0;
        s.mTipTimes = 24;
    }
    if (!r.atEnd()) s.isOpenTip = r.readBool();
    return true;
}

void readPlayCountsByMode(BinaryReader& r, PlayerState& s) {
    const int32_t rooms = r.readCount(kMaxEntries, 4);
    for (int32_t i = 0; i < rooms; ++i) {
        ModePlayCountMap room;
        const int32_t modes = r.readCount(kMaxEntries, 5);
        for (int32_t k = 0; k < modes; ++k) {
            const auto mode = static_cast<GameMode>(r.readByte());
            room.set(mode, r.readI32());
        }
        s.playNewModePassCount.push_back(std::move(room));
    }
}

void readRows52To84(BinaryReader& r, PlayerState& s) {
    if (!r.atEnd()) s.mTeachLastStep = r.readBool();
    if (!r.atEnd()) readByPositionChecked(r, s.mCollectBuildItem, readBool);
    if (!r.atEnd()) s.mIsGiftOver = r.readBool();
    if (!r.atEnd()) s.mFreePassBundle = r.readI32();
    if (!r.atEnd()) s.mPayPassBundle = r.readI32();
    if (!r.atEnd()) s.mBuyPassBundle = r.readBool();
    if (!r.atEnd()) s.mTicket.set(r.readI32());
    if (!r.atEnd()) s.m_payCount = r.readI32();
    if (!r.atEnd()) s.mSpinTeach = r.readBool();
    if (!r.atEnd()) readByPositionChecked(r, s.mGiftCountTime, readDouble);
    if (!r.atEnd()) s.mNewPlayerShopTime = readDate(r);
    if (!r.atEnd()) {
        const int32_t n = r.readCount(kMaxEntries, 8);
        for (int32_t i = 0; i < n; ++i) {
            const int32_t id = r.readI32();
            s.newachievementListState.set(id, r.readI32());
        }
    } else {
        player_detail::migrateAchievements(s);
    }
    if (!r.atEnd()) s.giftbag = r.readI32();
    if (!r.atEnd()) s.isRemoveAds = r.readBool();
    if (!r.atEnd()) s.mSecondGame = r.readBool();
    if (!r.atEnd()) s.WatchAdsGetDoubleChip = r.readI32();
    if (!r.atEnd()) s.WatchAdsGetItem = r.readI32();
    if (!r.atEnd()) s.freeChiptime = r.readI32();
    if (!r.atEnd()) s.VipConut = r.readI32();
    if (!r.atEnd()) s.mFollowFacebook = r.readBool();
    if (!r.atEnd()) {
        s.buyTipsToday = r.readBool();
        s.mAccountId = r.readString();
        s.mAccountType = r.readString();
        s.mAccountName = r.readString();
        s.mAutoUseItem = r.readBool();
    }
    if (!r.atEnd()) readPlayCountsByMode(r, s);
    if (s.playNewModePassCount.size() < player_detail::roomRowCount())
        s.playNewModePassCount.resize(player_detail::roomRowCount());
    if (!r.atEnd()) s.mIsTeachNewMode = r.readBool();
    if (!r.atEnd()) s.isPopUpToday = r.readI32();
    if (!r.atEnd()) s.isFacebookpopup = r.readI32();
    if (!r.atEnd()) s.m_beerMakeNum = r.readI32();
    if (!r.atEnd()) {
        s.m_canMakeBeerItem.clear();
        appendChecked(r, s.m_canMakeBeerItem);
    }
    if (!r.atEnd()) s.m_freeReceiveState = r.readI32();
    if (!r.atEnd()) s.m_payReceiveState = r.readI32();
}

void readRows87To94(BinaryReader& r, PlayerState& s) {
    if (!r.atEnd()) {
        const double minutes = r.readF64();
        s.OnlineTIme =
            engine::TimeSpan::fromMinutes(std::isfinite(minutes) ? std::trunc(minutes) : 0);
        s.OnlineTimeCount = r.readI32();
    }
    if (!r.atEnd()) s.m_isLevelUp = r.readBool();
    if (!r.atEnd()) {
        s.IsLingquFirstWeeklyPresent = r.readBool();
        s.IsLingquSecondWeeklyPresent = r.readBool();
        s.weeklyPoint = r.readI32();
    }
    if (!r.atEnd()) s.m_settleGiftInterval = r.readI32();
    if (!r.atEnd()) appendChecked(r, s.mOverFlowCollect);
}

// The one-time bits of ids from 64 on: a word count, then the words. A later build may keep
// more words than this one knows: they are read past and left out.
void readGiftHigh(BinaryReader& r, PlayerState& s) {
    const int32_t n = r.readCount(kMaxGiftWords, 8);
    for (int32_t i = 0; i < n; ++i) {
        const auto word = static_cast<uint64_t>(r.readI64());
        if (static_cast<size_t>(i) < s.mGiftHigh.size()) s.mGiftHigh[static_cast<size_t>(i)] = word;
    }
}

void readRows96To145(BinaryReader& r, PlayerState& s) {
    if (!r.atEnd()) s.m_tradePuzzle = r.readI32();
    if (!r.atEnd()) s.m_round = r.readI32();
    if (!r.atEnd()) s.m_receiveState = r.readI32();
    if (!r.atEnd()) {
        const int32_t n = r.readI32();
        if (n < 0 || n > kMaxEntries) throw ReadError("bad count " + std::to_string(n));
        for (int32_t i = 0; i < n && !r.atEnd(); ++i) {
            const int32_t id = r.readI32();
            s.m_activeTime.set(id, readDate(r));
        }
    }
    if (!r.atEnd()) s.m_preActiveEventType = r.readI32();
    if (!r.atEnd()) s.m_preActiveEventDataType = r.readI32();
    if (!r.atEnd()) s.m_fbFansCount = r.readI32();
    if (!r.atEnd()) s.faceBookDailyReward = r.readI32();
    if (!r.atEnd()) s.faceBookClicked = r.readBool();
    if (!r.atEnd()) readByPositionChecked(r, s.m_fbReceiveState, readBool);
    if (!r.atEnd()) s.m_increaseItem = r.readI32();
    if (!r.atEnd()) readByPositionChecked(r, s.m_increaseReceiveState, readBool);
    if (!r.atEnd()) s.m_blackFridayItemNum = r.readI32();
    if (!r.atEnd()) s.mRatio = r.readI32();
    if (!r.atEnd()) s.mCardNum = r.readI32();
    if (!r.atEnd()) {
        s.m_freeRotateSpin = r.readI32();
        s.m_spinScoreNum = r.readI32();
        readByPosition(r, s.m_giftDatetime, 1, readDate);
        readByPosition(r, s.m_usedTicketList, 4, readInt);
        readByPosition(r, s.m_spinReceiveState, 1, readBool);
    }
    if (!r.atEnd()) s.m_showOpenNewGame = r.readI32();
    if (!r.atEnd()) s.m_hasPopChooseRate = r.readBool();
    if (!r.atEnd()) s.m_mapGiftInterval = r.readI32();
    if (!r.atEnd()) s.m_shopPopInterval = r.readI32();
    if (!r.atEnd()) s.m_weekendItem = r.readI32();
    if (!r.atEnd()) s.m_weekReceiveState = r.readI32();
    if (!r.atEnd()) s.m_freeTime = readDate(r);
    if (!r.atEnd()) s.m_monthDailyCount = r.readI32();
    if (!r.atEnd()) s.m_month = r.readI32();
    if (!r.atEnd()) s.m_weekendCount = r.readI32();
    if (!r.atEnd()) s.openedFbGroup = r.readBool();
    if (!r.atEnd()) s.m_IndependenceItemNum = r.readI32();
    if (!r.atEnd()) s.mIndependenceGiftReceiveState = r.readI32();
    if (!r.atEnd()) s.mHadDoubleBuy = r.readI64();
    if (!r.atEnd()) {
        s.mMyInviteCode = r.readString();
        appendCounted(r, s.mReceivedInviteReward);
        const std::string start = r.readString();
        if (!start.empty()) s.mRecivedInviteStartTime = parseDate(start);
        s.mInviteAccepted = r.readBool();
    }
    if (!r.atEnd()) s.adsBtnShowCount = r.readI32();
    if (!r.atEnd()) s.adsCount = r.readI32();
    if (!r.atEnd()) {
        s.m_christmas2022Num = r.readI32();
        s.mChristmas2022GiftReceiveState = r.readI32();
    }
    if (!r.atEnd()) s.mFollowDiscord = r.readBool();
    if (!r.atEnd()) s.mStpatricksdayGifthasBought = r.readBool();
    if (!r.atEnd()) s.exitActivityPageAdsCount = r.readI32();
    if (!r.atEnd()) {
        s.m_Easter2023Num = r.readI32();
        s.mEaster2023GiftReceiveState = r.readI32();
    }
    if (!r.atEnd()) s.mSummerGiftUnlockCount = r.readI32();
    s.mIsShopDailyFreeGiftGet = false;
    s.mTodayGiftId = -1;
    if (!r.atEnd()) {
        s.mIsShopDailyFreeGiftGet = r.readBool();
        s.mTodayGiftId = r.readI32();
    }
    if (!r.atEnd()) readGiftHigh(r, s);
    if (!r.atEnd()) s.mStarterRewardTaken = r.readBool();
    if (!r.atEnd()) s.m_weekGiftEnd = readDate(r);
}

void writeSave(BinaryWriter& w, const PlayerState& s, const LevelMap& levels,
               const Collection& album) {
    writeHead(w, s);
    writeRows16To50(w, s);
    PlayerData::SaveTaskAndAchievementData(w, s);
    writeRows52To84(w, s);
    PlayerData::SaveTaskAchievementDicData(w, s);
    LevelManager::writeWithBinary(w, levels);
    writeRows87To94(w, s);
    album.SaveToFile(w);
    writeRows96To145(w, s);
}

}  // namespace

// ---- blocks ----

void PlayerData::SaveTaskAndAchievementData(BinaryWriter& w, const PlayerState& s) {
    writeFixedInts(w, s.taskList);
    writeFixedInts(w, s.taskListState);
    writeFixedInts(w, s.achievementListState);
    for (const int32_t* counter : taskCounters(s)) w.writeI32(*counter);
    w.writeBool(s.IsLingquFirstDailyPresent);
    w.writeBool(s.IsLingquSecendDailyPresent);
    const auto lists = cityLists(s);
    for (size_t p = 0; p < s.UsePropTimesInIslandList.size(); ++p) {
        for (const CityCounterList* list : lists) w.writeI32((*list)[p]);
    }
    w.writeI32(s.WatchAdsTimes);
    w.writeI32(s.t_WatchAdsTimes);
}

void PlayerData::ReadTaskAndAchievement(BinaryReader& r, PlayerState& s) {
    readFixedInts(r, s.taskList);
    readFixedInts(r, s.taskListState);
    readFixedInts(r, s.achievementListState);
    for (int32_t* counter : taskCounters(s)) *counter = r.readI32();
    s.IsLingquFirstDailyPresent = r.readBool();
    s.IsLingquSecendDailyPresent = r.readBool();
    const auto lists = cityLists(s);
    for (size_t p = 0; p < s.UsePropTimesInIslandList.size(); ++p) {
        for (CityCounterList* list : lists) (*list)[p] = r.readI32();
    }
    s.WatchAdsTimes = r.readI32();
    s.t_WatchAdsTimes = r.readI32();
}

void PlayerData::SaveTaskAchievementDicData(BinaryWriter& w, const PlayerState& s) {
    for (const CityCounterMap* map : cityMaps(s)) {
        w.writeI32(static_cast<int32_t>(map->size()));
        for (const auto& [city, value] : *map) {
            w.writeI32(city);
            w.writeI32(value);
        }
    }
}

void PlayerData::ReadAchievementDicData(BinaryReader& r, PlayerState& s) {
    for (CityCounterMap* map : cityMaps(s)) {
        const int32_t n = r.readCount(kMaxEntries, 8);
        for (int32_t i = 0; i < n; ++i) {
            const int32_t city = r.readI32();
            map->set(city, r.readI32());
        }
    }
}

// ---- whole file ----

std::vector<uint8_t> PlayerData::encodeSave(const SaveImage& image) {
    PlayerState s = image.player;
    prepareForSave(s);
    BinaryWriter w;
    writeSave(w, s, image.levels, image.album);
    return w.take();
}

void PlayerData::setPlayerdataWithReader(BinaryReader& r, SaveImage& image) {
    PlayerState& s = image.player;
    // The completion days are stored by position into one slot per city item.
    const size_t itemSlots = static_cast<size_t>(std::max(0, Global::mMaxLevel)) * 6;
    if (s.mItemGetTime.size() < itemSlots) s.mItemGetTime.resize(itemSlots, 0);
    s.mMoney.set(r.readI32());
    s.mChip.set(r.readI32());
    s.mExp.set(r.readI32());
    s.mLevel = r.readI32();
    readByPosition(r, s.mItemNum, 4, readInt);
    s.mBingoCount = r.readI32();
    s.mCardCount = r.readI32();
    s.mCreateTime = r.readI32();
    s.mCityCount = r.readI32();
    s.mFinishCollect = r.readI32();
    s.mHeadIcon = r.readString();
    appendCounted(r, s.mCollect);
    if (s.mCollect.size() < player_detail::collectRowCount())
        s.mCollect.resize(player_detail::collectRowCount(), 0);
    s.mTipTime = r.readF64();
    s.mDefenTime = r.readF64();
    s.mLastDay = r.readF64();

    if (!readRows16To50(r, s)) return;
    if (!r.atEnd())
        ReadTaskAndAchievement(r, s);
    else
        player_detail::drawDailyTasks(s);
    readRows52To84(r, s);
    if (!r.atEnd()) ReadAchievementDicData(r, s);
    if (!r.atEnd()) LevelManager::readWithBinary(r, image.levels);
    readRows87To94(r, s);
    image.album.LoadFromData(r);
    readRows96To145(r, s);
}

bool PlayerData::parseSave(std::span<const uint8_t> bytes, SaveImage& image, std::string* error) {
    try {
        BinaryReader reader(bytes);
        setPlayerdataWithReader(reader, image);
        return true;
    } catch (const ReadError& e) {
        if (error) *error = e.what();
        return false;
    }
}

namespace {
int sSavesHeld = 0;
bool sSaveAsked = false;
int savesWritten = 0;
}  // namespace

int PlayerData::saveCount() {
    return savesWritten;
}

PlayerData::SaveTogether::SaveTogether() {
    ++sSavesHeld;
}

PlayerData::SaveTogether::~SaveTogether() {
    if (--sSavesHeld > 0 || !std::exchange(sSaveAsked, false)) return;
    saveToFile();
}

void PlayerData::saveToFile() {
    if (sSavesHeld > 0) {
        sSaveAsked = true;
        return;
    }
    if (!isSaveEnabled()) return;
    ++savesWritten;
    saveLastVideoTime();
    prepareForSave(sState);
    FileUtils::BinaryFile file = FileUtils::CreateFileWithBinary(savePath());
    writeSave(file.writer(), sState, LevelManager::m_playerLevelData, Collection::Instance());
    std::string error;
    const bool saved = file.close(&error);
    if (!saved) engine::Log::error("saving the player file failed: " + error);
    SaveFailureNotice::report(saved, error);
}
