#include "shop/HolidayOffers.h"

#include <string>

#include "engine/base/Settings.h"
#include "player/PlayerData.h"

namespace {

constexpr const char* kShownKey = "holidayOfferShown";
constexpr int kWeekDays = 7;

std::string dayKey(engine::DateTime day) {
    return std::to_string(day.year() * 10000 + day.month() * 100 + day.day());
}

// The seven days that end on `last`, last included.
bool inWeekEnding(engine::DateTime day, engine::DateTime last) {
    const engine::DateTime d = day.date();
    return d <= last && d > last - engine::TimeSpan::fromDays(kWeekDays);
}

}  // namespace

engine::DateTime HolidayOffers::laborDay(int year) {
    const engine::DateTime first = engine::DateTime::ymd(year, 9, 1);
    const int toMonday = (1 - first.dayOfWeek() + kWeekDays) % kWeekDays;
    return first + engine::TimeSpan::fromDays(toMonday);
}

int32_t HolidayOffers::offerOn(engine::DateTime day) {
    if (inWeekEnding(day, engine::DateTime::ymd(day.year(), 6, 14))) return kFlagDayPack;
    if (inWeekEnding(day, laborDay(day.year()))) return kLaborDayPack;
    return -1;
}

int32_t HolidayOffers::due(engine::DateTime now) {
    const int32_t id = offerOn(now);
    if (id < 0 || PlayerData::isBuyShopItem(id)) return -1;
    if (engine::Settings::getString(kShownKey) == dayKey(now)) return -1;
    return id;
}

void HolidayOffers::markShown(engine::DateTime now) {
    engine::Settings::setString(kShownKey, dayKey(now));
    engine::Settings::save();
}
