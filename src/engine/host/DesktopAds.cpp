/*
 * Simulates advertisements with a countdown in the frame loop. A show call either starts a
 * playback through begin or, for a video that cannot play, queues a failure event. onFrame
 * delivers queued events first, then runs the countdown, and end reports the outcome through fire.
 * Videos and interstitials share one playback state, so only one of them runs at a time.
 */
#include "engine/host/DesktopAds.h"

#include "engine/base/Log.h"
#include "engine/host/HostUi.h"

namespace engine {

DesktopAds::DesktopAds() {
    Engine::get().addSystem(Phase::Input, this);
}

DesktopAds::~DesktopAds() {
    // The engine was given this object's address, so the registration must end with the object.
    Engine::get().removeSystem(this);
}

void DesktopAds::setMetaData(std::string_view key, std::string_view value) {
    Log::debug("ads meta data " + std::string(key) + " = " + std::string(value));
}

void DesktopAds::init(std::string_view appKey) {
    Log::info("simulated advertisements (app key " + std::string(appKey) + ")");
}

void DesktopAds::showRewardedVideo() {
    if (playing_ || !config_.videoAvailable || config_.videoEnd == SimulatedVideoEnd::ShowFailed) {
        // Queued, not fired: the caller has returned from this call before its failure handler
        // runs.
        nextFrame_.push_back(&AdEvents::videoShowFailed);
        return;
    }
    videoEnd_ = config_.videoEnd;
    begin(Kind::Video, config_.videoSeconds);
}

void DesktopAds::showInterstitial() {
    if (playing_ || !config_.interstitialReady) return;  // interstitials fail silently
    begin(Kind::Interstitial, config_.interstitialSeconds);
}

void DesktopAds::showBanner() {
    Log::debug("banner shown (not drawn on the desktop)");
}

void DesktopAds::hideBanner() {
    Log::debug("banner hidden");
}

void DesktopAds::begin(Kind kind, double seconds) {
    playing_ = true;
    kind_ = kind;
    remaining_ = seconds;
    const char* name = kind == Kind::Video ? "video" : "interstitial";
    if (HostUi::showAdOverlay)
        HostUi::showAdOverlay(name, seconds);
    else
        Log::info(std::string("simulated ") + name + " playing");
}

void DesktopAds::onFrame(float dt) {
    // Events queued now (by a handler below) wait for the next frame.
    std::vector<Event> due;
    // A handler's push_back then grows nextFrame_, not the vector being walked.
    due.swap(nextFrame_);
    for (Event e : due) fire(e);
    if (!playing_) return;
    remaining_ -= dt;
    // The tolerance absorbs rounding left by repeated subtraction. With 3.0 seconds and frames of
    // 0.25, the twelfth frame ends the playback.
    if (remaining_ <= 1e-9) end();
}

void DesktopAds::end() {
    playing_ = false;  // first: a handler may show the next advertisement
    if (HostUi::hideAdOverlay) HostUi::hideAdOverlay();
    if (kind_ == Kind::Interstitial) {
        fire(&AdEvents::interstitialClosed);
        return;
    }
    // Read once here, so a handler that starts another video cannot change which events follow.
    switch (videoEnd_) {
        case SimulatedVideoEnd::RewardedThenClosed:
            fire(&AdEvents::videoRewarded);
            fire(&AdEvents::videoClosed);
            break;
        case SimulatedVideoEnd::ClosedThenRewarded:
            fire(&AdEvents::videoClosed);
            fire(&AdEvents::videoRewarded);
            break;
        case SimulatedVideoEnd::ClosedOnly:
        // showRewardedVideo starts no playback with this setting; the label completes the switch.
        case SimulatedVideoEnd::ShowFailed:
            fire(&AdEvents::videoClosed);
            break;
    }
}

void DesktopAds::fire(Event event) {
    // A copy: the handler may replace the events.
    std::function<void()> handler = events_.*event;
    if (handler) handler();
}

void DesktopAds::onReset() {
    // The world is gone, and any overlay with it: drop the playback without reporting.
    playing_ = false;
    nextFrame_.clear();
}

}  // namespace engine
