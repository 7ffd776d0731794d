#pragma once

#include <cstdint>

#include "engine/base/DateTime.h"

// Which holiday offer the lobby puts up on a day: the Flag Day pack in the week up to 14 June
// (the week's own window), the Labor Day pack in the seven days up to the first Monday of
// September (a picture offer). Once a day at most, and never once the player has taken it.
// The progress gifts have their seasons too: Easter's in the week up to Easter Sunday, the
// Independence gift in the week up to 4 July, the Black Friday gift in the week up to Black
// Friday, the Christmas gift in the fortnight up to Christmas Day. The seasons do not overlap,
// so the lobby puts up one seasonal window a day at most.
class HolidayOffers {
  public:
    enum class Gift { None, Easter, Independence, BlackFriday, Christmas };

    static constexpr int32_t kFlagDayPack = 48;
    static constexpr int32_t kLaborDayPack = 35;

    // The offer running on the day's date; -1 for none.
    static int32_t offerOn(engine::DateTime day);

    // The offer to put up now: running, not yet taken, not yet shown today; -1 for none.
    static int32_t due(engine::DateTime now);
    // Remembers that today's offer or gift was shown (a stored setting, so a restart does not
    // repeat it).
    static void markShown(engine::DateTime now);

    // The progress gift whose season runs on the day's date.
    static Gift giftOn(engine::DateTime day);
    // The progress gift to put up now: in its season and no seasonal window shown today.
    static Gift giftDue(engine::DateTime now);

    // The first Monday of September of the year.
    static engine::DateTime laborDay(int year);
    // Easter Sunday of the (Gregorian) year.
    static engine::DateTime easterSunday(int year);
    // The day after the fourth Thursday of November.
    static engine::DateTime blackFriday(int year);
};
