/*
 * Derives a simulated ad's countdown from a stored start time and length, so the time left is
 * worked out from the clock at each redraw and not summed from frame deltas. play() sets both
 * values and redraws at once; update() then redraws every frame.
 */
#include "app/HostAdOverlay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/scene/Engine.h"
#include "engine/template/Registry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

engine::Registrar<HostAdOverlay> reg("HostAdOverlay", [](auto& t) {
    t.field("mKind", &HostAdOverlay::mKind)
        .field("mCountdown", &HostAdOverlay::mCountdown)
        .field("mFill", &HostAdOverlay::mFill);
});

std::string kindLabel(std::string_view kind) {
    if (kind == "video") return "Rewarded video";
    if (kind == "interstitial") return "Interstitial";
    return std::string(kind);
}

}  // namespace

void HostAdOverlay::play(std::string_view kind, double seconds) {
    seconds_ = std::max(0.0, seconds);
    startedAt_ = engine::Engine::get().unscaledTime();
    if (engine::Text* t = mKind.get()) t->setText(kindLabel(kind));
    refresh();
}

double HostAdOverlay::remaining() const {
    double elapsed = engine::Engine::get().unscaledTime() - startedAt_;
    return std::max(0.0, seconds_ - elapsed);
}

void HostAdOverlay::update(float) {
    refresh();
}

void HostAdOverlay::refresh() {
    double left = remaining();
    // The 1e-9 absorbs floating-point noise just above a whole number, so 3.0000000001 seconds
    // left still shows 3.
    if (engine::Text* t = mCountdown.get())
        // Whole seconds, rounded up: "3" until three full seconds have gone.
        t->setText(std::to_string(static_cast<int>(std::ceil(left - 1e-9))));
    // With 5 seconds asked for and 2 left the bar stands at 0.6. A zero length shows a full bar
    // and avoids the division.
    if (engine::Image* fill = mFill.get())
        fill->fillAmount = seconds_ > 0 ? static_cast<float>(1.0 - left / seconds_) : 1.f;
}
