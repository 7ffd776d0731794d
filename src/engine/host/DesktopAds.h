#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/host/AdService.h"
#include "engine/scene/Engine.h"

namespace engine {

// How a simulated rewarded video ends.
enum class SimulatedVideoEnd {
    RewardedThenClosed,
    ClosedThenRewarded,
    ClosedOnly,  // the player closed it early: no reward
    ShowFailed,  // it never plays: "show failed" on the next frame
};

struct SimulatedAdsConfig {
    bool videoAvailable = true;
    bool interstitialReady = true;
    SimulatedVideoEnd videoEnd = SimulatedVideoEnd::RewardedThenClosed;
    double videoSeconds = 3.0;  // on the unscaled clock: a paused game still sees the ad end
    double interstitialSeconds = 2.0;
};

// Plays advertisements as a timed overlay (HostUi::showAdOverlay) and then reports the events the
// configuration asks for, in its order, from the engine's frame loop.
class DesktopAds : public AdService, private FrameSystem {
  public:
    DesktopAds();
    ~DesktopAds() override;
    DesktopAds(const DesktopAds&) = delete;
    DesktopAds& operator=(const DesktopAds&) = delete;

    SimulatedAdsConfig& config() { return config_; }
    bool playing() const { return playing_; }

    void setMetaData(std::string_view key, std::string_view value) override;
    void clearRewardedVideoServerParameters() override {}
    void setManualLoadRewardedVideo(bool) override {}
    void init(std::string_view appKey) override;
    void setEvents(AdEvents events) override { events_ = std::move(events); }

    void loadRewardedVideo() override {}
    bool isRewardedVideoAvailable() override { return config_.videoAvailable; }
    void showRewardedVideo() override;

    void loadInterstitial() override {}
    bool isInterstitialReady() override { return config_.interstitialReady; }
    void showInterstitial() override;

    void showBanner() override;
    void hideBanner() override;

  private:
    enum class Kind { Video, Interstitial };
    void onFrame(float dt) override;
    void onReset() override;
    void begin(Kind kind, double seconds);
    void end();
    using Event = std::function<void()> AdEvents::*;
    void fire(Event event);

    SimulatedAdsConfig config_;
    AdEvents events_;
    bool playing_ = false;
    Kind kind_ = Kind::Video;
    SimulatedVideoEnd videoEnd_ = SimulatedVideoEnd::RewardedThenClosed;  // fixed at show time
    double remaining_ = 0;
    std::vector<Event> nextFrame_;  // events due on the next frame
};

}  // namespace engine
