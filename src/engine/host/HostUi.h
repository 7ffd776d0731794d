#pragma once

#include <functional>
#include <string_view>

namespace engine {

// What the desktop host services show in the game's own window. The game's UI installs these;
// while one is empty, the desktop services only write a log line.
struct HostUi {
    static std::function<void(std::string_view text)> toast;
    static std::function<void(std::string_view message)> showProgress;
    static std::function<void()> dismissProgress;
    static std::function<void()> quitDialog;  // an in-game "quit?" confirmation
    // A simulated advertisement covering the screen: kind is "video" or "interstitial".
    static std::function<void(std::string_view kind, double seconds)> showAdOverlay;
    static std::function<void()> hideAdOverlay;
    // A link the desktop could not open: shown to the player, ready to copy.
    static std::function<void(std::string_view url)> showLink;

    static void clear();  // every hook empty again
};

}  // namespace engine
