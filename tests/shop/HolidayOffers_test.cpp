// Which holiday pack the lobby puts up on a day, and once a day at most.

#include "shop/HolidayOffers.h"

#include <gtest/gtest.h>

#include <utility>

#include "lobby/LobbyFixture.h"
#include "player/PlayerData.h"

namespace {

using engine::DateTime;

TEST(HolidayOffersCalendar, EachPackRunsTheWeekUpToItsHoliday) {
    struct Case {
        DateTime day;
        int32_t offer;
    };
    // Both ends of each week are checked. The flag pack runs from 8 to 14 June, through the last
    // minute of the 14th. The labour pack runs for seven days ending on the holiday, so 1
    // September 2025 minus 6 days gives 26 August.
    const Case cases[] = {
        {DateTime::ymd(2026, 6, 7, 23, 59), -1},
        {DateTime::ymd(2026, 6, 8), HolidayOffers::kFlagDayPack},
        {DateTime::ymd(2026, 6, 14, 23, 59), HolidayOffers::kFlagDayPack},
        {DateTime::ymd(2026, 6, 15), -1},
        // Labor Day 2026 is Monday 7 September.
        {DateTime::ymd(2026, 8, 31, 12), -1},
        {DateTime::ymd(2026, 9, 1), HolidayOffers::kLaborDayPack},
        {DateTime::ymd(2026, 9, 7, 22), HolidayOffers::kLaborDayPack},
        {DateTime::ymd(2026, 9, 8), -1},
        // In 2025 the first of September is the holiday itself: the week reaches into August.
        {DateTime::ymd(2025, 8, 26), HolidayOffers::kLaborDayPack},
        {DateTime::ymd(2025, 8, 25), -1},
        {DateTime::ymd(2026, 12, 31), -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HolidayOffers::offerOn(c.day), c.offer)
            << c.day.year() << "-" << c.day.month() << "-" << c.day.day();
    // The holiday is the first Monday of September, so its date shifts with the year and has to be
    // worked out for each one.
    EXPECT_EQ(HolidayOffers::laborDay(2027), DateTime::ymd(2027, 9, 6));
    EXPECT_EQ(HolidayOffers::laborDay(2028), DateTime::ymd(2028, 9, 4));
}

TEST(HolidayOffersCalendar, EachProgressGiftRunsInItsSeason) {
    using Gift = HolidayOffers::Gift;
    struct Case {
        DateTime day;
        Gift gift;
    };
    // Easter, Independence and Black Friday each have seven days that end on the holiday, such as
    // 21 to 27 November in 2026. Christmas has fourteen, from 12 to 25 December. The day before
    // and the day after a season must give None.
    const Case cases[] = {
        // Easter 2026 is 5 April, in 2027 28 March.
        {DateTime::ymd(2026, 3, 29, 23, 59), Gift::None},
        {DateTime::ymd(2026, 3, 30), Gift::Easter},
        {DateTime::ymd(2026, 4, 5, 20), Gift::Easter},
        {DateTime::ymd(2026, 4, 6), Gift::None},
        {DateTime::ymd(2027, 3, 22), Gift::Easter},
        {DateTime::ymd(2027, 4, 2), Gift::None},
        {DateTime::ymd(2026, 6, 27), Gift::None},
        {DateTime::ymd(2026, 6, 28), Gift::Independence},
        {DateTime::ymd(2026, 7, 4, 23, 59), Gift::Independence},
        {DateTime::ymd(2026, 7, 5), Gift::None},
        // Black Friday 2026 is 27 November.
        {DateTime::ymd(2026, 11, 20), Gift::None},
        {DateTime::ymd(2026, 11, 21), Gift::BlackFriday},
        {DateTime::ymd(2026, 11, 27, 18), Gift::BlackFriday},
        {DateTime::ymd(2026, 11, 28), Gift::None},
        {DateTime::ymd(2026, 12, 11, 23, 59), Gift::None},
        {DateTime::ymd(2026, 12, 12), Gift::Christmas},
        {DateTime::ymd(2026, 12, 25, 21), Gift::Christmas},
        {DateTime::ymd(2026, 12, 26), Gift::None},
        {DateTime::ymd(2026, 1, 1), Gift::None},
        // The packs' weeks are no gift's season.
        {DateTime::ymd(2026, 6, 10), Gift::None},
        {DateTime::ymd(2026, 9, 4), Gift::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HolidayOffers::giftOn(c.day), c.gift)
            << c.day.year() << "-" << c.day.month() << "-" << c.day.day();
}

TEST(HolidayOffersCalendar, EasterAndBlackFridayMoveWithTheYear) {
    // 22 March and 25 April are the earliest and latest dates Easter can have, so 2285 and 2038
    // test both limits. The year 2000 adds a century year that is also a leap year.
    const std::pair<int, DateTime> easter[] = {
        {2024, DateTime::ymd(2024, 3, 31)}, {2025, DateTime::ymd(2025, 4, 20)},
        {2026, DateTime::ymd(2026, 4, 5)},  {2038, DateTime::ymd(2038, 4, 25)},
        {2285, DateTime::ymd(2285, 3, 22)}, {2000, DateTime::ymd(2000, 4, 23)},
    };
    for (const auto& [year, day] : easter)
        EXPECT_EQ(HolidayOffers::easterSunday(year), day) << year;
    // 2019's November starts on a Friday: its fourth Friday is the week before Black Friday.
    const std::pair<int, DateTime> friday[] = {
        {2019, DateTime::ymd(2019, 11, 29)}, {2024, DateTime::ymd(2024, 11, 29)},
        {2025, DateTime::ymd(2025, 11, 28)}, {2026, DateTime::ymd(2026, 11, 27)},
        {2029, DateTime::ymd(2029, 11, 23)},
    };
    // Black Friday is the day after the fourth Thursday. In 2019 that Thursday is the 28th, which
    // gives the 29th, while the fourth Friday is the 22nd. In 2029 November starts on a Thursday,
    // which gives the 23rd, the earliest date possible.
    for (const auto& [year, day] : friday) EXPECT_EQ(HolidayOffers::blackFriday(year), day) << year;
}

// The calendar tests above need a date and nothing else. What is due also depends on what was
// shown and bought, so these tests run on the lobby fixture with its player data.
class HolidayOffersDue : public LobbyTest {};

TEST_F(HolidayOffersDue, AGiftOnceADayInItsSeason) {
    const DateTime morning = DateTime::ymd(2026, 7, 1, 9);
    EXPECT_EQ(HolidayOffers::giftDue(morning), HolidayOffers::Gift::Independence);
    HolidayOffers::markShown(morning);
    // 9:00 plus 14 hours is 23:00 on the same date, so the gift stays away for the rest of the
    // day. A full day later it is due again.
    EXPECT_EQ(HolidayOffers::giftDue(morning + engine::TimeSpan::fromHours(14)),
              HolidayOffers::Gift::None);
    EXPECT_EQ(HolidayOffers::giftDue(morning + engine::TimeSpan::fromDays(1)),
              HolidayOffers::Gift::Independence);
}

TEST_F(HolidayOffersDue, OnceADayAndNeverOnceTaken) {
    const DateTime morning = DateTime::ymd(2026, 6, 10, 9);
    EXPECT_EQ(HolidayOffers::due(morning), HolidayOffers::kFlagDayPack);
    HolidayOffers::markShown(morning);
    EXPECT_EQ(HolidayOffers::due(morning + engine::TimeSpan::fromHours(10)), -1);
    const DateTime nextDay = morning + engine::TimeSpan::fromDays(1);
    EXPECT_EQ(HolidayOffers::due(nextDay), HolidayOffers::kFlagDayPack);
    // nextDay has not been marked as shown, so the -1 that follows comes from the purchase and not
    // from the limit of once a day.
    PlayerData::setBuyShopItem(HolidayOffers::kFlagDayPack);
    EXPECT_EQ(HolidayOffers::due(nextDay), -1);
    // Taking one pack must not hold back the other: in September the labour pack is due as usual.
    EXPECT_EQ(HolidayOffers::due(DateTime::ymd(2026, 9, 3)), HolidayOffers::kLaborDayPack);
}

}  // namespace
