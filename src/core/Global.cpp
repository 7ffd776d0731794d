/*
 * Computes small values for the screens: data ids, countdown text, calendar days, shop rewards,
 * the support mail link, random draws and the split of the task table. The functions read the
 * GameData tables and the static fields of Global, so mCurFightLevel and mCustomerNum must be set
 * before the calls that use them. Missing level rows, uneven reward lists and unusable mail
 * settings are logged and answered with a fallback. The two task maps are filled on first use and
 * then reused.
 */
#include "core/Global.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/GameData.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Settings.h"
#include "engine/host/Host.h"

namespace {

// Goes into the mail link unescaped as the subject, so it has to stay free of blanks, "&" and "#".
constexpr const char* kProductName = "Bingo";

constexpr const char* kEmailSetting = "supportEmail";

// A plain address ("name@host.example"): the text goes into a mailto link, where "?", "&" or
// blanks would add headers or a body of the setting's choosing.
bool isPlainMailAddress(std::string_view text) {
    const size_t at = text.find('@');
    // Rejects an empty name, a missing "@" and an empty host; the last test also keeps front() and
    // back() below valid.
    if (at == 0 || at == std::string_view::npos || at + 1 == text.size()) return false;
    if (text.find('@', at + 1) != std::string_view::npos) return false;
    const std::string_view name = text.substr(0, at), host = text.substr(at + 1);
    auto isWordChar = [](char c) {
        // isalnum() is undefined for negative values and char may be signed, hence the cast.
        return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '.' || c == '-';
    };
    return std::all_of(name.begin(), name.end(),
                       [&](char c) { return isWordChar(c) || c == '_' || c == '+'; }) &&
           std::all_of(host.begin(), host.end(), isWordChar) && host.front() != '.' &&
           host.back() != '.';
}

// A zero or negative part vanishes together with its unit: 2 hours and 3 seconds give "02h:03s", a
// zero span gives empty text.
void appendPart(std::string& out, int value, const char* unit) {
    if (value <= 0) return;
    if (value <= 9) out += '0';
    out += std::to_string(value);
    out += unit;
}

}  // namespace

// The first entry with the wanted mode wins. A missing row, missing mode data and no match all
// give 1, so the result alone does not tell a fallback from a real key 1.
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
    // Counts to the Monday after that weekday: Monday (1) gives 7, Saturday (6) gives 2. Sunday is
    // a separate case because 8 - 0 would overshoot by a week.
    const int days = weekday == 0 ? 1 : 8 - weekday;
    return engine::Clock::now().date().addDays(days);
}

Global::IntMap Global::caculateShopReward(const shopItem& item) {
    IntMap rewards;
    // Ids and counts pair up by position, so 3 ids with 2 counts give two pairs and a warning.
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
    // The product shortens to num * (num - 1) * (num - 2) / 504: for 10 that is 10 / 7, which
    // makes b about 17.1.
    for (int k = num; k >= 10; --k) a = a * k / (k - 3);
    const double b = num < 10 ? 12 : 12 * a;
    const double p = std::pow(b / 53130 * mCustomerNum, 1.0 / 6.0);
    // The draw has 2 * num + 15 possible values. Eight of them (4 to 11) give 0; from num 5 on,
    // sixteen give p and the rest p / 2. For num 4 the range ends at -4 and 18, so p / 2 cannot
    // occur.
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
    // Tops the caller's weights up to 100: {30, 30, 30} lacks 10, so each gains 3 and the last one
    // the remaining 1, giving {33, 33, 34}.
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
        // With {33, 33, 34}, r 1 to 32 picks index 0, 33 to 65 index 1 and 66 to 99 index 2.
        if (r < total) return static_cast<int>(i);
    }
    return -1;
}

void Global::getDailyAndAchievementTask() {
    mTaskDailyDic.clear();
    mTaskAchievementDic.clear();
    for (const auto& [index, task] : GameData::mTaskDataDic) {
        TaskMap& cache = task->type == 0 ? mTaskDailyDic : mTaskAchievementDic;
        // The size before the insert is the new key, so each map is numbered 0, 1, 2... in table
        // order and the table's own index is dropped.
        cache.set(static_cast<int>(cache.size()), task);
    }
}

Global::TaskMap& Global::getDailyTask() {
    // Emptiness is the sign that nothing was built yet; the rebuild clears and refills the
    // achievement map too.
    if (mTaskDailyDic.empty()) getDailyAndAchievementTask();
    return mTaskDailyDic;
}

Global::TaskMap& Global::getAchievementTask() {
    if (mTaskAchievementDic.empty()) getDailyAndAchievementTask();
    return mTaskAchievementDic;
}
