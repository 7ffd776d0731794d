// The server date and the daily roll-over of the player's state. The game trusts the server's
// calendar, not the device's, for its daily features.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Global.h"
#include "engine/base/Culture.h"
#include "engine/base/Excerpt.h"
#include "engine/base/Log.h"
#include "engine/base/Settings.h"
#include "player/PlayerData.h"
#include "player/PlayerDataDetail.h"

namespace {

// Stands for "no server date". Only its year is tested, so every date in 2000 counts as unknown.
const engine::DateTime kNoServerDate = engine::DateTime::ymd(2000, 1, 1);

// The four daily functions below ask this first and change nothing while the date is unknown.
bool serverDateKnown() {
    return Global::m_serverTime.year() != 2000;
}

// "year,month,day" with the month counted from 0.
std::optional<engine::DateTime> parseServerDate(std::string_view text) {
    int32_t parts[3] = {};
    size_t start = 0;
    for (int i = 0; i < 3; ++i) {
        const size_t comma = text.find(',', start);
        const bool last = i == 2;
        // The first two parts must end in a comma and the third must not, so both "2024,0" and
        // "2024,0,5,1" are refused.
        if (last != (comma == std::string_view::npos)) return std::nullopt;
        const std::string_view part =
            text.substr(start, last ? std::string_view::npos : comma - start);
        if (!engine::culture::parseInt(part, parts[i])) return std::nullopt;
        start = comma + 1;
    }
    if (parts[1] < 0 || parts[1] > 11) return std::nullopt;
    // "2024,0,15" gives 15 January 2024, because the month is shifted from 0-11 to 1-12.
    return engine::DateTime::make(parts[0], parts[1] + 1, parts[2]);
}

// An allowance refills on a later calendar date, or whenever the month differs.
bool allowanceDue(const engine::DateTime& stored) {
    // Within one month the server must be ahead and on another date: stored 10 May and server 9
    // May is not due, server 11 May is. The month test ignores direction, so a stored 1 June with
    // server 31 May is due.
    const engine::DateTime& server = Global::m_serverTime;
    return (server - stored > engine::TimeSpan{} && server.date() != stored.date()) ||
           server.month() != stored.month();
}

// Runs only when the last sign-in reward was claimed. Going from day 5 to 6 opens the next reward
// and clears the daily tasks here; going from 6 to 7 hands over to initDailySign(0) instead.
void advanceSignInCycle(const engine::DateTime& server) {
    PlayerData::continuousSignInDay = player_detail::addClamped(PlayerData::continuousSignInDay, 1);
    if (PlayerData::continuousSignInDay >= 7) {
        PlayerData::initDailySign(0);
    } else {
        PlayerData::isGetDailySignRew = false;
        PlayerData::mLastSignInTime = server;
        PlayerData::ResetDailyTask();
        PlayerData::ClearDailyData();
        PlayerData::WatchAdsGetDoubleChip = 3;
        PlayerData::freeChiptime = 0;
    }
    PlayerData::m_getVipToday = false;
}

void resetDailyAllowances(const engine::TimeSpan& sinceSignIn) {
    PlayerData::buyTipsToday = false;
    PlayerData::isFirstLoginToday = true;
    PlayerData::isPopUpToday = 0;
    PlayerData::isFacebookpopup = 2;
    player_detail::firstOnlineTime(PlayerData::OnlineTIme);
    PlayerData::OnlineTimeCount = 0;
    const int weekday = Global::m_serverTime.dayOfWeek();
    // Weekly progress is cleared on weekdays 0 and 1, or on any weekday after a gap of more than
    // seven days. A gap of three days on weekday 4 keeps it.
    if (weekday == 1 || weekday == 0 || sinceSignIn > engine::TimeSpan::fromDays(7)) {
        PlayerData::IsLingquFirstWeeklyPresent = false;
        PlayerData::IsLingquSecondWeeklyPresent = false;
        PlayerData::weeklyPoint = 0;
    }
    PlayerData::faceBookDailyReward = 1;
    PlayerData::m_freeRotateSpin = 1;
    PlayerData::adsBtnShowCount = 5;
    PlayerData::adsCount = 5;
    PlayerData::exitActivityPageAdsCount = 5;
    PlayerData::mIsShopDailyFreeGiftGet = false;
    PlayerData::mTodayGiftId = -1;
}

}  // namespace

// Stage 1 carries the date; any other stage is a failure whose data is only logged. A failure also
// drops a date received earlier, which stops the daily functions until a good reply arrives.
void Global::timeCallBack(int stage, const std::string& data) {
    const std::optional<engine::DateTime> date = stage == 1 ? parseServerDate(data) : std::nullopt;
    if (!date) {
        if (stage == 1)
            engine::Log::warning("server date reply not understood: \"" + engine::excerpt(data) +
                                 "\"");
        else
            engine::Log::warning("server date request failed: " + engine::excerpt(data));
        m_serverTime = kNoServerDate;
        return;
    }
    // Must be set before the four calls below, since each of them reads m_serverTime.
    m_serverTime = *date;
    engine::Log::info("server date " + date->toShortDateString());
    DailyRewardInit();
    spinBonusVideoInit();
    RateCounterInit();
    videoCounterInit();
}

void Global::DailyRewardInit() {
    if (!serverDateKnown()) return;
    const engine::DateTime server = m_serverTime;
    // Measured before advanceSignInCycle, which can move mLastSignInTime to the server date; taken
    // afterwards, the gap would be zero and the seven-day test could not succeed.
    const engine::TimeSpan span = server - PlayerData::mLastSignInTime;
    // The whole date counts, so a player back on the same day a year later gets a new day.
    if (span <= engine::TimeSpan{} || server.date() == PlayerData::mLastSignInTime.date()) return;

    PlayerData::m_popVipToday = false;
    // These two pop-up values live in the settings store, not in the save file, so they need their
    // own save.
    engine::Settings::setInt("popVipToday", 0);
    engine::Settings::setInt("popIndependenceGiftDailyCount", 0);
    engine::Settings::save();

    // Without a claimed reward the sign-in count stays where it is, while the daily allowances are
    // still renewed.
    if (PlayerData::isGetDailySignRew) advanceSignInCycle(server);
    resetDailyAllowances(span);
    PlayerData::saveToFile();
}

void Global::spinBonusVideoInit() {
    if (!serverDateKnown() || !allowanceDue(PlayerData::mLastSpinBounsTime)) return;
    PlayerData::spinBonusDailyVideo = 3;
    PlayerData::saveToFile();
}

void Global::RateCounterInit() {
    // A player who has refused rating for good is left alone, whatever the date.
    if (!serverDateKnown() || PlayerData::noMoreRateForever ||
        !allowanceDue(PlayerData::lastKeyNoThx))
        return;
    PlayerData::noMoreRateToday = false;
    PlayerData::maybeLaterCounter = 0;
    PlayerData::saveToFile();
}

void Global::videoCounterInit() {
    // Judged by its own time stamp, so the shop videos refill independently of the sign-in day and
    // the spin videos.
    if (!serverDateKnown() || !allowanceDue(PlayerData::mLastShopVideoTime)) return;
    PlayerData::mShopVideoCount = 3;
    PlayerData::saveToFile();
}
