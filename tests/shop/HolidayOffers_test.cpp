// Which holiday pack the lobby puts up on a day, and once a day at most.

#include "shop/HolidayOffers.h"

#include <gtest/gtest.h>

#include "lobby/LobbyFixture.h"
#include "player/PlayerData.h"

namespace {

using engine::DateTime;

TEST(HolidayOffersCalendar, EachPackRunsTheWeekUpToItsHoliday) {
    struct Case {
        DateTime day;
        int32_t offer;
    };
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
    EXPECT_EQ(HolidayOffers::laborDay(2027), DateTime::ymd(2027, 9, 6));
    EXPECT_EQ(HolidayOffers::laborDay(2028), DateTime::ymd(2028, 9, 4));
}

class HolidayOffersDue : public LobbyTest {};

TEST_F(HolidayOffersDue, OnceADayAndNeverOnceTaken) {
    const DateTime morning = DateTime::ymd(2026, 6, 10, 9);
    EXPECT_EQ(HolidayOffers::due(morning), HolidayOffers::kFlagDayPack);
    HolidayOffers::markShown(morning);
    EXPECT_EQ(HolidayOffers::due(morning + engine::TimeSpan::fromHours(10)), -1);
    const DateTime nextDay = morning + engine::TimeSpan::fromDays(1);
    EXPECT_EQ(HolidayOffers::due(nextDay), HolidayOffers::kFlagDayPack);
    PlayerData::setBuyShopItem(HolidayOffers::kFlagDayPack);
    EXPECT_EQ(HolidayOffers::due(nextDay), -1);
    EXPECT_EQ(HolidayOffers::due(DateTime::ymd(2026, 9, 3)), HolidayOffers::kLaborDayPack);
}

}  // namespace
