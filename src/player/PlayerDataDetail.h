#pragma once

// Helpers shared by the PlayerData sources; not for other modules.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "engine/base/DateTime.h"
#include "player/PlayerState.h"

namespace player_detail {

inline int32_t clampInt32(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}
// a + b in 64 bits, clamped to the 32-bit range instead of wrapping.
inline int32_t addClamped(int32_t a, int64_t b) {
    return clampInt32(int64_t{a} + b);
}
// The same, never below 0 (balances and stock).
inline int32_t addFloored(int32_t a, int64_t b) {
    return std::max(0, addClamped(a, b));
}

// Seconds from 1970-01-01 00:00 UTC to now.
double unixSecondsNow();

// Rows of the collect table and of the room table: the lengths of the per-city lists.
size_t collectRowCount();
size_t roomRowCount();

// The first step of the online-time bonus chain; false when the table has no row 0.
bool firstOnlineTime(engine::TimeSpan& out);

// Today's daily tasks into slots 0 to 3.
void drawDailyTasks(PlayerState& s);
// Achievement states of the older by-position list into the by-id map.
void migrateAchievements(PlayerState& s);
// Pads the lists indexed by room or by collection item to their full length.
void padPerCityLists(PlayerState& s);
// The highest level a file may hold; far beyond any level a player reaches.
constexpr int32_t kTopLevel = 999;

// Analytics seams.
void sendEvent(std::string_view key, std::string_view param);
void sendMilestone(std::string_view milestone);
void sendStatsEvent(std::string_view name);

}  // namespace player_detail
