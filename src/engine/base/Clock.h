#pragma once

#include "engine/base/DateTime.h"

namespace engine {

// The device clock, replaceable for tests and for the --now flag. Thread-safe.
class Clock {
  public:
    static DateTime now();  // local wall-clock time
    static DateTime utcNow();
    static TimeSpan utcOffset();  // local - UTC

    static void useSystem();  // default: real clock and the system time zone
    // Frozen at localNow until advanced; utcNow() is localNow - utcOffset.
    static void setFixed(DateTime localNow, TimeSpan utcOffset = {});
    // Moves a fixed or started clock; the real clock ignores it.
    static void advance(TimeSpan span);
    // Starts at localNow and then runs on with real time, in the system time zone.
    static void setStart(DateTime localNow);
};

}  // namespace engine
