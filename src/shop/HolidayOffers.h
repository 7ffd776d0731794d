#pragma once

#include <cstdint>

#include "engine/base/DateTime.h"

// Which holiday offer the lobby puts up on a day: the Flag Day pack in the week up to 14 June
// (the week's own window), the Labor Day pack in the seven days up to the first Monday of
// September (a picture offer). Once a day at most, and never once the player has taken it.
class HolidayOffers {
  public:
    static constexpr int32_t kFlagDayPack = 48;
    static constexpr int32_t kLaborDayPack = 35;

    // The offer running on the day's date; -1 for none.
    static int32_t offerOn(engine::DateTime day);

    // The offer to put up now: running, not yet taken, not yet shown today; -1 for none.
    static int32_t due(engine::DateTime now);
    // Remembers that today's offer was shown (a stored setting, so a restart does not repeat it).
    static void markShown(engine::DateTime now);

    // The first Monday of September of the year.
    static engine::DateTime laborDay(int year);
};
