#include "player/SaveFailureNotice.h"

#include "engine/host/Host.h"
#include "engine/host/NativeHost.h"

void SaveFailureNotice::report(bool saved, std::string_view error) {
    if (saved == !failing_) return;
    failing_ = !saved;
    engine::Host::native().toast(saved ? std::string(kSavedAgainText) : failedText(error));
}

std::string SaveFailureNotice::failedText(std::string_view error) {
    // The system's own words ("No space left on device") follow the last colon of the reason.
    const size_t colon = error.rfind(": ");
    const std::string_view cause =
        colon == std::string_view::npos ? error : error.substr(colon + 2);
    std::string text = "Your progress could not be saved";
    if (!cause.empty()) text += " (" + std::string(cause) + ")";
    return text + ". Make room on the disk: the game saves again by itself.";
}

void SaveFailureNotice::reset() {
    failing_ = false;
}
