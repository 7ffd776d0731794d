/*
 * Defines the static UI hooks, which start empty, and the function that empties them again.
 */
#include "engine/host/HostUi.h"

namespace engine {

std::function<void(std::string_view)> HostUi::toast;
std::function<void(std::string_view)> HostUi::showProgress;
std::function<void()> HostUi::dismissProgress;
std::function<void()> HostUi::quitDialog;
std::function<void(std::string_view, double)> HostUi::showAdOverlay;
std::function<void()> HostUi::hideAdOverlay;
std::function<void(std::string_view)> HostUi::showLink;

// Assigning nullptr makes a std::function test false, and drops whatever the installed callable
// had captured.
void HostUi::clear() {
    showLink = nullptr;
    toast = nullptr;
    showProgress = nullptr;
    dismissProgress = nullptr;
    quitDialog = nullptr;
    showAdOverlay = nullptr;
    hideAdOverlay = nullptr;
}

}  // namespace engine
