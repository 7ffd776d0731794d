#pragma once

#include <functional>
#include <string_view>

// Start-up steps whose services belong to modules that install themselves: the timed events
// (ActiveEventManager::init) and the attribution service's persistent object. The scene root
// calls them at their place in the start-up sequence; an empty slot skips the step.
struct StartupHooks {
    // Takes the event table and chooses the current timed event from the player's level and
    // the device clock.
    static inline std::function<void()> initActiveEvents;
    // Creates the attribution service's persistent object with its developer key and app id.
    static inline std::function<void(std::string_view devKey, std::string_view appId)>
        setUpAttribution;

    static void clear() {
        initActiveEvents = nullptr;
        setUpAttribution = nullptr;
    }
};
