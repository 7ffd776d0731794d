/*
 * Runs the sign-in days from the player's saved day, the claimed mark and the reward table. claim
 * checks canClaim, builds the reward, marks the day as claimed and then grants and saves. It does
 * not move the day on, so after a claim dayState shows the same day as Claimed.
 */
#include "rewards/SignInCalendar.h"

#include <algorithm>
#include <limits>

#include "core/GameData.h"
#include "core/Global.h"
#include "player/PlayerData.h"

namespace {

int32_t times(int32_t n, int ratio) {
    // Multiplied in 64 bits and then clamped, so a large count cannot wrap to a negative one.
    const int64_t v = int64_t{n} * ratio;
    return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

}  // namespace

int SignInCalendar::currentDay() {
    // A stored 9 reads as 6, the last day, and a negative value as 0.
    return std::clamp<int32_t>(PlayerData::continuousSignInDay, 0, kDays - 1);
}

bool SignInCalendar::todayClaimed() {
    return PlayerData::isGetDailySignRew;
}

SignInCalendar::Day SignInCalendar::dayState(int day) {
    const int today = currentDay();
    if (day < today || (day == today && todayClaimed())) return Day::Claimed;
    return day == today ? Day::Today : Day::Locked;
}

bool SignInCalendar::waitingForDate() {
    // The year 2000 serves as the mark that no server date has arrived.
    return Global::m_serverTime.year() == 2000;
}

bool SignInCalendar::canClaim() {
    // A day whose table row is absent or empty cannot be claimed, so it is not used up for
    // nothing.
    return !waitingForDate() && !todayClaimed() && !dayReward(currentDay()).empty();
}

RewardMap SignInCalendar::dayReward(int day, int ratio) {
    RewardMap out;
    const auto& rows = GameData::mDailyRewardData;
    if (day < 0 || static_cast<size_t>(day) >= rows.size()) return out;
    const dailyRewardData& row = rows[static_cast<size_t>(day)];
    // The shorter list sets the limit, so an id without a count is left out.
    const size_t pairs = std::min(row.rewardId.size(), row.rewardNum.size());
    for (size_t i = 0; i < pairs && (day == kDays - 1 || i == 0); ++i)
        out.set(row.rewardId[i], times(row.rewardNum[i], ratio));
    return out;
}

RewardMap SignInCalendar::claim(int ratio) {
    if (!canClaim()) return {};
    const RewardMap reward = dayReward(currentDay(), ratio);
    // The mark goes first, so every save the grant makes already holds it.
    PlayerData::isGetDailySignRew = true;
    PlayerData::mLastSignInTime = Global::m_serverTime;
    for (const auto& [id, n] : reward) RewardGrant::grant(id, n);
    PlayerData::saveToFile();
    return reward;
}
