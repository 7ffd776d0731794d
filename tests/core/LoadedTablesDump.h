/*
 * Turns the loaded GameData and Global tables into text that can be compared string against
 * string. members() calls text() for one table at a time, text() starts a fresh Out, and the put()
 * overloads walk down through containers, optionals and pointers until they reach a number, a
 * string or an enum. Row structs go through fields(), whose specialisations pass the members to
 * all() in a fixed order. The tables are read as they stand at the moment of the call, so a load
 * has to finish first.
 */
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/GameData.h"
#include "core/Global.h"
#include "engine/base/OrderedMap.h"

// Every field of every loaded table written out as text, member by member: two loads that give
// the same text read the same values into the same places, in the same order.
namespace loaded_tables_dump {

// Collects the text. A trailing space ends each number and string, so 1 then 23 cannot read like
// 12 then 3. The quotes keep an empty string visible, and a string "none" apart from the bare word
// that put() writes for an empty optional.
struct Out {
    std::string text;
    Out& operator<<(const std::string& s) {
        text += '"';
        text += s;
        text += '"';
        text += ' ';
        return *this;
    }
    Out& operator<<(int v) {
        text += std::to_string(v);
        text += ' ';
        return *this;
    }
    // Bits, not digits: a changed rounding shows.
    Out& operator<<(float v) {
        // The prefix keeps a float apart from an int with the same digits: 1.0f is written as
        // f1065353216.
        text += 'f';
        text += std::to_string(std::bit_cast<uint32_t>(v));
        text += ' ';
        return *this;
    }
    void open() { text += "{ "; }
    void close() { text += "} "; }
};

// Declared ahead of the container overloads that call it for their elements. Overloads further
// down are found as well, because the Out argument brings this namespace into the lookup when a
// template is instantiated; that is how a vector of maps reaches the map overload.
template <class T>
void put(Out& o, const T& v);

// The count comes first, so an empty list still leaves a mark. The ints 3 and 5 give "[2 3 5 ] ",
// no elements give "[0 ] ".
template <class T>
void put(Out& o, const std::vector<T>& v) {
    o.text += "[" + std::to_string(v.size()) + " ";
    for (const auto& x : v) put(o, x);
    o.text += "] ";
}

// No count here: N is part of the type and cannot differ between two loads.
template <class T, size_t N>
void put(Out& o, const std::array<T, N>& v) {
    o.text += "<";
    for (const auto& x : v) put(o, x);
    o.text += "> ";
}

// The two words keep a missing value apart from a present but empty one: an absent list gives
// none, an empty one gives some [0 ].
template <class T>
void put(Out& o, const std::optional<T>& v) {
    if (!v) {
        o.text += "none ";
        return;
    }
    o.text += "some ";
    put(o, *v);
}

// Writes what the pointer leads to and not its address, which could differ between two loads of
// the same values.
template <class T>
void put(Out& o, const std::shared_ptr<T>& v) {
    if (!v) {
        o.text += "null ";
        return;
    }
    put(o, *v);
}

// Entries come in the map's iteration order and are not sorted, so a change of order shows up as a
// difference. One entry 7 with the string a gives (1 7 : "a" ).
template <class K, class V, class H>
void put(Out& o, const engine::OrderedMap<K, V, H>& m) {
    o.text += "(" + std::to_string(m.size()) + " ";
    for (const auto& [k, v] : m) {
        put(o, k);
        o.text += ": ";
        put(o, v);
    }
    o.text += ") ";
}

// Has no general body: a row type without a specialisation below fails at link time instead of
// being left out of the text.
template <class T>
void fields(Out& o, const T& v);

// Takes whatever the container overloads above do not, since those are more specialised and win.
// An enum is written as its number, and what is left is taken for a row struct. A bool or double
// field would land in that last branch too, so it needs a branch of its own here first.
template <class T>
void put(Out& o, const T& v) {
    if constexpr (std::is_same_v<T, int> || std::is_same_v<T, float> ||
                  std::is_same_v<T, std::string>) {
        o << v;
    } else if constexpr (std::is_enum_v<T>) {
        o << static_cast<int>(v);
    } else {
        o.open();
        fields(o, v);
        o.close();
    }
}

// The fold over the comma operator runs from left to right, so the text follows the argument
// order. Values carry no field names, which makes that order the only link between a value and its
// field.
template <class... T>
void all(Out& o, const T&... v) {
    (put(o, v), ...);
}

// Reward 11 with count 5 becomes { 11 5 }. Row types that sit inside others come first, because a
// specialisation has to be declared before the first use that would instantiate it. A field added
// to a struct has to be added to its list by hand; the compiler does not notice a gap.
template <>
inline void fields(Out& o, const RewardStruct& v) {
    all(o, v.m_id, v.m_num);
}
template <>
inline void fields(Out& o, const NewModeConfig& v) {
    all(o, v.m_id, v.m_mode, v.m_icons, v.m_openIcons, v.m_maxBingo, v.m_group, v.ballSpeed,
        v.mPrice, v.mCollectId, v.mRewardMoney, v.cardType, v.music, v.voice, v.ratio,
        v.maxCollectNum, v.minCollectNum);
}
template <>
inline void fields(Out& o, const levelData& v) {
    all(o, v.mId, v.mPrice, v.mLevel, v.mCollectId, v.mRewardMoney, v.ballSpeed, v.leftbingo,
        v.group, v.cardType, v.music, v.voice, v.autoBingo, v.multibingo, v.ratio, v.m_newModeData);
}
template <>
inline void fields(Out& o, const PlayCountToRandom& v) {
    all(o, v.ID, v.level, v.times, v.cardList1, v.cardList2, v.cardList3, v.rate, v.mGroupId);
}
template <>
inline void fields(Out& o, const LeftBingo& v) {
    all(o, v.ID, v.balls, v.Times, v.Rate, v.Interval);
}
template <>
inline void fields(Out& o, const UIResource& v) {
    all(o, v.id, v.bg, v.board, v.boardPrefab, v.star, v.bingoButton, v.check, v.point,
        v.m_topDecor, v.m_underDecor);
}
template <>
inline void fields(Out& o, const collectData& v) {
    all(o, v.mCollectId, v.mCollectName, v.mCollectDis);
}
template <>
inline void fields(Out& o, const CollectReward& v) {
    all(o, v.m_levelId, v.m_starLevel, v.m_condition, v.m_rewardType, v.m_rewardNum, v.m_buffDes,
        v.m_buffValue, v.m_iconPath);
}
template <>
inline void fields(Out& o, const PuzzleReward& v) {
    all(o, v.mId, v.mLevel, v.mCount, v.mCd, v.mItemBox, v.mMoney, v.mChip, v.mBingoMoney);
}
template <>
inline void fields(Out& o, const shopItem& v) {
    all(o, v.id, v.name, v.des, v.price, v.payType, v.pageIdx, v.icon, v.title, v.giftIcon,
        v.pseudoPrice, v.sku, v.hotSale, v.offIcon, v.shopType, v.rewardIds, v.rewardPros,
        v.rewardNums, v.buyLimit, v.canBuyDouble, v.m_dailyBonus);
}
template <>
inline void fields(Out& o, const shopData& v) {
    all(o, v.idx, v.m_name, v.m_describ, v.m_payType, v.m_pageIdx, v.m_icon, v.m_priceicon,
        v.Price(), v.Xunzhang(), v.General(), v.Money());
}
template <>
inline void fields(Out& o, const reward& v) {
    all(o, v.id, v.name, v.des, v.rewardType, v.icon, v.sheetIndex, v.canuse, v.exchange);
}
template <>
inline void fields(Out& o, const DailyFreeGift& v) {
    all(o, v.mId, v.mRewardType, v.mRewardNum, v.mWeight, v.mIcon);
}
template <>
inline void fields(Out& o, const dailyRewardData& v) {
    all(o, v.id, v.name, v.rewardType, v.rewardId, v.rewardNum, v.iconPath);
}
template <>
inline void fields(Out& o, const spinBonusReward& v) {
    all(o, v.id, v.name, v.m_rewardList, v.iconPath, v.probility);
}
template <>
inline void fields(Out& o, const slotProbility& v) {
    all(o, v.id, v.iconId, v.linkCount, v.lossPerc, v.probility);
}
template <>
inline void fields(Out& o, const LevelUpReward& v) {
    all(o, v.m_id, v.m_level, v.m_rewardIds, v.m_rewardNums, v.iconPath, v.shopItem, v.m_ratio);
}
template <>
inline void fields(Out& o, const TaskData& v) {
    all(o, v.id, v.number, v.island, v.type, v.key, v.sort, v.rewardType, v.rewardNum, v.taskType,
        v.weeklyPoint);
}
template <>
inline void fields(Out& o, const OnlineTimeData& v) {
    all(o, v.m_id, v.time, v.rewardType, v.rewardNum);
}
template <>
inline void fields(Out& o, const FacebookFans& v) {
    all(o, v.m_id, v.m_fansCount, v.m_rewardIds, v.m_rewardNums);
}
template <>
inline void fields(Out& o, const PassBundle& v) {
    all(o, v.mID, v.mLevel, v.mCount, v.mFreeType, v.mFreeNum, v.mPayType, v.mPayNum);
}
template <>
inline void fields(Out& o, const ActiveEventData& v) {
    all(o, v.m_id, v.m_openType, v.m_openLevel, v.m_dataId, v.m_switchTime, v.m_markRange);
}
template <>
inline void fields(Out& o, const ActiveData& v) {
    all(o, v.m_id, v.m_rate, v.m_count, v.m_infoPic, v.m_getPic);
}
template <>
inline void fields(Out& o, const ActiveInfo& v) {
    all(o, v.m_id, v.m_count, v.m_infoPic, v.m_getPic, v.m_reward, v.m_data);
}
template <>
inline void fields(Out& o, const ActiveItem& v) {
    all(o, v.m_id, v.m_cost, v.m_reward, v.m_info);
}
template <>
inline void fields(Out& o, const ActiveEventsUIData& v) {
    all(o, v.m_id, v.m_icon, v.m_popIcon, v.m_music, v.m_bgIcon, v.m_itemIcon, v.m_gameItemIcon,
        v.m_underPrefab, v.m_topPrefab, v.m_middlePrefab, v.m_activityItemID, v.m_effPrefab,
        v.m_helpIcon, v.m_closeIcon, v.m_receiveIcon, v.m_item);
}
template <>
inline void fields(Out& o, const CollectionActivityItemData& v) {
    all(o, v.id, v.targetNum, v.rate, v.icon_collection, v.collect_complete);
}
template <>
inline void fields(Out& o, const CollectionActivityPageData& v) {
    all(o, v.id, v.ItemDatas, v.rewardPageDic);
}
template <>
inline void fields(Out& o, const CollectionActivityData& v) {
    all(o, v.id, v.rewardDic, v.openBoxCostDic, v.pageDIc, v.entrance, v.banner, v.bgmusic,
        v.background, v.item1, v.item2);
}
template <>
inline void fields(Out& o, const ScoreReward& v) {
    all(o, v.m_id, v.m_activeId, v.m_count, v.m_rewards);
}
template <>
inline void fields(Out& o, const HolidayReward& v) {
    all(o, v.m_id, v.m_count, v.m_freeList, v.m_freeNum, v.m_payList, v.m_payNum);
}
template <>
inline void fields(Out& o, const TradeItemData& v) {
    all(o, v.m_id, v.m_count, v.m_rewardIdsDic, v.m_rewardNumsDic);
}
template <>
inline void fields(Out& o, const TradeEventData& v) {
    all(o, v.m_id, v.m_picPath, v.m_bg, v.m_boardBg, v.m_infoBg, v.m_rewardBg, v.m_icon,
        v.m_gradeIcon, v.m_giftIcon, v.m_markIcon, v.m_decorBack, v.m_decorFront, v.m_itemData);
}
template <>
inline void fields(Out& o, const CollectionActivityUIItem& v) {
    all(o, v.itemId, v.iconName);
}
template <>
inline void fields(Out& o, const CollectionActivityUIPage& v) {
    all(o, v.pageId, v.iconName, v.rewardDic, v.itemUI);
}
template <>
inline void fields(Out& o, const CollectionActivityUI& v) {
    all(o, v.id, v.iconName, v.rewardDic, v.pageUI, v.prefabTop, v.prefabBottom, v.giftIcon);
}

template <class T>
std::string text(const T& member) {
    Out o;
    put(o, member);
    return o.text;
}

// Each member a load fills, by name, as text.
inline std::vector<std::pair<std::string, std::string>> members() {
    using D = GameData;
    // put() has no form for this date type, so its tick count is turned into a string first.
    // text() then quotes it, and a missing date reads "none" in quotes.
    const std::string holidayEnd =
        D::mHolidayEnd ? std::to_string(D::mHolidayEnd->ticks()) : std::string("none");
    // A list of pairs keeps a fixed order, so two results can be compared entry by entry and the
    // first entry that differs names its table. A table that is not listed here is not compared.
    return {
        {"mLevelData", text(D::mLevelData)},
        {"mCollectData", text(D::mCollectData)},
        {"mCollectReward", text(D::mCollectReward)},
        {"mShopData", text(D::mShopData)},
        {"mShopList", text(D::mShopList)},
        {"mRewardTable", text(D::mRewardTable)},
        {"mDailyRewardData", text(D::mDailyRewardData)},
        {"mSpinBonusRewards", text(D::mSpinBonusRewards)},
        {"mSlotProbilityList", text(D::mSlotProbilityList)},
        {"mlevelUpRewards", text(D::mlevelUpRewards)},
        {"mLeftBingoData", text(D::mLeftBingoData)},
        {"mPlayCountToRandom", text(D::mPlayCountToRandom)},
        {"mHolidayBallRules", text(D::mHolidayBallRules)},
        {"mOnlineTimeData", text(D::mOnlineTimeData)},
        {"mUIResourceDic", text(D::mUIResourceDic)},
        {"mRobotNameDic", text(D::mRobotNameDic)},
        {"mTaskDataDic", text(D::mTaskDataDic)},
        {"mPuzzleReward", text(D::mPuzzleReward)},
        {"mTaskContent", text(D::mTaskContent)},
        {"mPassBundleDic", text(D::mPassBundleDic)},
        {"mActiveEventData", text(D::mActiveEventData)},
        {"mActiveEventUIData", text(D::mActiveEventUIData)},
        {"m_scoreData", text(D::m_scoreData)},
        {"mTradeEventData", text(D::mTradeEventData)},
        {"mHolidayData", text(D::mHolidayData)},
        {"mHolidayEnd", text(holidayEnd)},
        {"mCollectionActivityData", text(D::mCollectionActivityData)},
        {"mFBFansData", text(D::mFBFansData)},
        {"mDailyFreeGiftData", text(D::mDailyFreeGiftData)},
        {"Global::mMaxLevel", text(Global::mMaxLevel)},
        {"Global::m_newGameIdDic", text(Global::m_newGameIdDic)},
    };
}

}  // namespace loaded_tables_dump
