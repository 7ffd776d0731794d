#pragma once

#include <functional>
#include <string_view>

// Services outside the player state that its operations report to: analytics, attribution and
// the secondary statistics service. The helpers that own those services install the hooks at
// start-up; an empty hook drops the call.
struct PlayerHooks {
    // NativeMethd::onEvent: an analytics event with its "name,value;..." parameter text.
    static inline std::function<void(std::string_view key, std::string_view param)> onEvent;
    // SDKSendEventManager::AFLevelUpEvent(event, value).
    static inline std::function<void(std::string_view event, std::string_view value)> afLevelUp;
    // SDKSendEventManager::AFVideoCountEvent().
    static inline std::function<void()> afVideoCount;
    // The attribution token of a milestone, by milestone name: "level_2", "level_4", "level_5",
    // "level_7", "level_10", "level_12", "level_15", "level_20", "level_25", "second_city",
    // "video_5". The tokens themselves are settings of the attribution service.
    static inline std::function<void(std::string_view milestone)> attributionMilestone;
    // Secondary statistics events; sent only while Global::statsEnable is set.
    static inline std::function<void(std::string_view name)> statsEvent;

    static void clear() {
        onEvent = nullptr;
        afLevelUp = nullptr;
        afVideoCount = nullptr;
        attributionMilestone = nullptr;
        statsEvent = nullptr;
    }
};
