#include "core/Global.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "core/GameData.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Settings.h"
#include "engine/host/Host.h"
#include "player/PlayerData.h"

namespace {

constexpr int kNewPlayerOffer = 34;
constexpr int kFirstOffer = 45;
constexpr int kSecondOffer = 32;
constexpr double kNewPlayerOfferDays = 7;
constexpr double kAdsTipMinAgeSeconds = 604800;  // 7 days
constexpr const char* kProductName = "Bingo";

constexpr const char* kEmailSetting = "supportEmail";

// A plain address ("name@host.example"): the text goes into a mailto link, where "?", "&" or
// blanks would add headers or a body of the setting's choosing.
bool isPlainMailAddress(std::string_view text) {
    const size_t at = text.find('@');
    if (at == 0 || at == std::string_view::npos || at + 1 == text.size()) return false;
    if (text.find('@', at + 1) != std::string_view::npos) return false;
    const std::string_view name = text.substr(0, at), host = text.substr(at + 1);
    auto isWordChar = [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '.' || c == '-';
    };
    return std::all_of(name.begin(), name.end(),
                       [&](char c) { return isWordChar(c) || c == '_' || c == '+'; }) &&
           std::all_of(host.begin(), host.end(), isWordChar) && host.front() != '.' &&
           host.back() != '.';
}

bool secondsPassedSince(const engine::DateTime& since, double seconds) {
    return (engine::Clock::now() - since).totalSeconds() > seconds;
}

bool offerTaken(int shopId) {
    const auto mask = static_cast<uint64_t>(PlayerData::mGift);
    return ((mask >> shopId) & 1u) != 0;
}

bool newPlayerOfferOpen() {
    if (offerTaken(kNewPlayerOffer)) return false;
    const engine::DateTime end = PlayerData::mNewPlayerShopTime.addDays(kNewPlayerOfferDays);
    return (end - engine::Clock::now()).totalMinutes() > 0;
}

// The first of the candidates still open, -1 when none is.
int firstOpenOffer(std::initializer_list<int> candidates) {
    for (int id : candidates) {
        const bool open = id == kNewPlayerOffer ? newPlayerOfferOpen() : !offerTaken(id);
        if (open) return id;
    }
    return -1;
}

void appendPart(std::string& out, int value, const char* unit) {
    if (value <= 0) return;
    if (value <= 9) out += '0';
    out += std::to_string(value);
    out += unit;
}

}  // namespace

bool Global::CanShowAdsBtn() {
    return secondsPassedSince(PlayerData::lastShowAdsBtnTime, adsCD) &&
           PlayerData::adsBtnShowCount > 0;
}

bool Global::CanShowAdsPanel() {
    return secondsPassedSince(PlayerData::lastShowAdsTime, adsCD) && PlayerData::adsCount > 0;
}

bool Global::CanShowAdsPanelAtActive() {
    return secondsPassedSince(PlayerData::lastActiveShowAdsTime, adsCD) &&
           PlayerData::exitActivityPageAdsCount > 0;
}

bool Global::CanShowAdsTipPanel() {
    return PlayerData::m_payCount == 0 &&
           secondsPassedSince(PlayerData::m_firstLoginTime, kAdsTipMinAgeSeconds);
}

int Global::getGiftdxRandom() {
    int pick = -1;
    if (offerTaken(kNewPlayerOffer) && offerTaken(kFirstOffer) && offerTaken(kSecondOffer)) {
        pick = engine::Random::rangeInclusive(134, 136);
    } else {
        switch (PlayerData::giftbag) {
            case -1:
                pick = firstOpenOffer({kNewPlayerOffer, kFirstOffer, kSecondOffer});
                break;
            case kNewPlayerOffer:
                pick = firstOpenOffer({kFirstOffer, kSecondOffer});
                break;
            case kFirstOffer:
                pick = firstOpenOffer({kNewPlayerOffer, kSecondOffer});
                break;
            case kSecondOffer:
                pick = firstOpenOffer({kNewPlayerOffer, kFirstOffer});
                break;
            default:
                pick = -1;
                break;
        }
    }
    PlayerData::giftbag = pick;
    return pick;
}

int Global::getDataIdByModeId(GameMode mode) {
    const levelData* row = GameData::mLevelData.find(mCurFightLevel);
    if (row == nullptr) {
        engine::Log::warning("getDataIdByModeId: no level row for room " +
                             std::to_string(mCurFightLevel));
        return 1;
    }
    if (!row->m_newModeData) return 1;
    for (const auto& [key, config] : *row->m_newModeData) {
        if (config.m_mode == mode) return key;
    }
    return 1;
}

std::string& Global::flushTime(engine::TimeSpan ts, std::string& builder) {
    builder.clear();
    appendPart(builder, ts.days(), "d:");
    appendPart(builder, ts.hours(), "h:");
    appendPart(builder, ts.minutes(), "m:");
    appendPart(builder, ts.seconds(), "s");
    return builder;
}

bool Global::isWeekend() {
    const int weekday = engine::Clock::now().dayOfWeek();
    return weekday == 0 || weekday == 6;
}

engine::DateTime Global::GetSundayDate(engine::DateTime someDay) {
    const int weekday = someDay.dayOfWeek();  // 0 = Sunday
    const int days = weekday == 0 ? 1 : 8 - weekday;
    return engine::Clock::now().date().addDays(days);
}

void Global::levelRandomItem(int level, int count) {
    for (int i = 0; i < count; ++i) {
        int item = 0;
        if (level == 14) {
            static constexpr int kPool[] = {9, 8, 3};
            item = kPool[engine::Random::range(0, 3)];
        } else if (level == 13) {
            item = engine::Random::range(4, 6);
        } else {
            item = engine::Random::range(0, 3);
        }
        PlayerData::addItem(item, 1, true);
    }
}

Global::IntMap Global::caculateShopReward(const shopItem& item) {
    IntMap rewards;
    const size_t count = std::min(item.rewardIds.size(), item.rewardNums.size());
    if (item.rewardIds.size() != item.rewardNums.size()) {
        engine::Log::warning("shop item " + std::to_string(item.id) +
                             ": reward ids and counts differ in length");
    }
    for (size_t i = 0; i < count; ++i) {
        if (!rewards.add(item.rewardIds[i], item.rewardNums[i])) {
            engine::Log::warning("shop item " + std::to_string(item.id) + ": repeated reward id " +
                                 std::to_string(item.rewardIds[i]));
        }
    }
    return rewards;
}

std::string Global::emailLink() {
    const std::string address = engine::Settings::getString(kEmailSetting, kDefaultEmail);
    if (isPlainMailAddress(address)) {
        m_email = address;
    } else {
        engine::Log::warning("setting \"" + std::string(kEmailSetting) +
                             "\" is not a plain mail address; using " + kDefaultEmail);
        m_email = kDefaultEmail;
    }
    return "mailto:" + m_email + "?subject=" + kProductName;
}

void Global::OpenEmail() {
    const std::string link = emailLink();
    if (!engine::Host::native().openUrl(link)) engine::Log::warning("could not open " + link);
}

int Global::getBingoNum(int num) {
    if (num < 4) return 0;
    double a = 1;
    for (int k = num; k >= 10; --k) a = a * k / (k - 3);
    const double b = num < 10 ? 12 : 12 * a;
    const double p = std::pow(b / 53130 * mCustomerNum, 1.0 / 6.0);
    const int r = engine::Random::rangeInclusive(-num, num + 14);
    double result = p / 2;
    if (r >= 4 && r <= 11) {
        result = 0;
    } else if ((r >= -4 && r <= 3) || (r >= 12 && r <= 19)) {
        result = p;
    }
    return static_cast<int>(std::nearbyint(result));  // default mode: half to even
}

int Global::AverageRandom(std::vector<int>& weights) {
    if (weights.empty()) return -1;
    int sum = 0;
    for (int w : weights) sum += w;
    if (sum < 100) {
        const int count = static_cast<int>(weights.size());
        const int missing = 100 - sum;
        for (int& w : weights) w += missing / count;
        weights.back() += missing % count;
    }
    const int r = engine::Random::rangeInclusive(1, 99);
    int total = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        total += weights[i];
        if (r < total) return static_cast<int>(i);
    }
    return -1;
}

void Global::getDailyAndAchievementTask() {
    mTaskDailyDic.clear();
    mTaskAchievementDic.clear();
    for (const auto& [index, task] : GameData::mTaskDataDic) {
        TaskMap& cache = task->type == 0 ? mTaskDailyDic : mTaskAchievementDic;
        cache.set(static_cast<int>(cache.size()), task);
    }
}

Global::TaskMap& Global::getDailyTask() {
    if (mTaskDailyDic.empty()) getDailyAndAchievementTask();
    return mTaskDailyDic;
}

Global::TaskMap& Global::getAchievementTask() {
    if (mTaskAchievementDic.empty()) getDailyAndAchievementTask();
    return mTaskAchievementDic;
}
