/*
 * Works out which seasonal gift or pack belongs to a date, using windows of days that end on the
 * holiday itself. giftOn and offerOn look at the calendar alone, while giftDue and due also hold
 * back what was already shown that day. Neither of those records anything: the caller has to call
 * markShown, and its one stamp silences both until the date changes.
 */
#include "shop/HolidayOffers.h"

#include <string>

#include "engine/base/Settings.h"
#include "player/PlayerData.h"

namespace {

constexpr const char* kShownKey = "holidayOfferShown";
constexpr int kWeekDays = 7;

std::string dayKey(engine::DateTime day) {
    // Month and day take two digits each, so 4 July 2024 becomes 20240704 and no two dates share a
    // key.
    return std::to_string(day.year() * 10000 + day.month() * 100 + day.day());
}

// The `days` days that end on `last`, last included.
bool inDaysEnding(engine::DateTime day, engine::DateTime last, int days) {
    const engine::DateTime d = day.date();
    // The lower bound is exclusive: 7 days ending on 4 July run from 28 June to 4 July. The time
    // of day is dropped first, so the last day counts to its end.
    return d <= last && d > last - engine::TimeSpan::fromDays(days);
}

bool inWeekEnding(engine::DateTime day, engine::DateTime last) {
    return inDaysEnding(day, last, kWeekDays);
}

// A day's stamp is shared by the packs and the gifts: one seasonal window a day.
bool shownToday(engine::DateTime now) {
    return engine::Settings::getString(kShownKey) == dayKey(now);
}

}  // namespace

engine::DateTime HolidayOffers::laborDay(int year) {
    const engine::DateTime first = engine::DateTime::ymd(year, 9, 1);
    // Adding a week keeps the remainder from going negative. When 1 September is a Sunday (0) the
    // result is 1, so the 2nd; when it is a Monday the result is 0.
    const int toMonday = (1 - first.dayOfWeek() + kWeekDays) % kWeekDays;
    return first + engine::TimeSpan::fromDays(toMonday);
}

engine::DateTime HolidayOffers::easterSunday(int year) {
    // The anonymous Gregorian computus.
    const int a = year % 19;
    const int b = year / 100;
    const int c = year % 100;
    const int d = b / 4;
    const int e = b % 4;
    const int f = (b + 8) / 25;
    const int g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4;
    const int k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    // For 2024, a = 10, h = 4, l = 5 and m = 0; the sum 123 then gives month 3 and day 31, so 31
    // March.
    const int m = (a + 11 * h + 22 * l) / 451;
    const int month = (h + l - 7 * m + 114) / 31;
    const int day = (h + l - 7 * m + 114) % 31 + 1;
    return engine::DateTime::ymd(year, month, day);
}

engine::DateTime HolidayOffers::blackFriday(int year) {
    // Not the fourth Friday: in a November that starts on a Friday that one is a week early.
    constexpr int kThursday = 4;
    const engine::DateTime first = engine::DateTime::ymd(year, 11, 1);
    const int toThursday = (kThursday - first.dayOfWeek() + kWeekDays) % kWeekDays;
    // The day after the fourth Thursday. In 2024, 1 November is a Friday, so toThursday is 6 and 6
    // + 21 + 1 days lead to the 29th.
    return first + engine::TimeSpan::fromDays(toThursday + 3 * kWeekDays + 1);
}

HolidayOffers::Gift HolidayOffers::giftOn(engine::DateTime day) {
    const int year = day.year();
    if (inWeekEnding(day, easterSunday(year))) return Gift::Easter;
    if (inWeekEnding(day, engine::DateTime::ymd(year, 7, 4))) return Gift::Independence;
    if (inWeekEnding(day, blackFriday(year))) return Gift::BlackFriday;
    // Christmas has two weeks, 12 to 25 December; from the 26th on there is no gift.
    if (inDaysEnding(day, engine::DateTime::ymd(year, 12, 25), 2 * kWeekDays))
        return Gift::Christmas;
    return Gift::None;
}

HolidayOffers::Gift HolidayOffers::giftDue(engine::DateTime now) {
    return shownToday(now) ? Gift::None : giftOn(now);
}

int32_t HolidayOffers::offerOn(engine::DateTime day) {
    if (inWeekEnding(day, engine::DateTime::ymd(day.year(), 6, 14))) return kFlagDayPack;
    if (inWeekEnding(day, laborDay(day.year()))) return kLaborDayPack;
    return -1;
}

int32_t HolidayOffers::due(engine::DateTime now) {
    const int32_t id = offerOn(now);
    // A pack the player already owns is not offered again, even inside its week.
    if (id < 0 || PlayerData::isBuyShopItem(id)) return -1;
    if (shownToday(now)) return -1;
    return id;
}

void HolidayOffers::markShown(engine::DateTime now) {
    engine::Settings::setString(kShownKey, dayKey(now));
    engine::Settings::save();
}
