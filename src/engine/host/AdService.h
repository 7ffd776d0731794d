#pragma once

#include <functional>
#include <string_view>

namespace engine {

// The mediation service's events; each arrives on the main thread.
struct AdEvents {
    std::function<void()> interstitialClicked;
    std::function<void()> interstitialClosed;
    std::function<void()> videoClosed;
    std::function<void()> videoUnavailable;  // the service lost its loaded video
    std::function<void()> videoShowFailed;
    std::function<void()> videoRewarded;  // the player earned the reward
    std::function<void()> videoClicked;
};

// Advertising mediation: rewarded videos, interstitials and a banner. Main thread only.
class AdService {
  public:
    virtual ~AdService() = default;

    // Set-up before init.
    virtual void setMetaData(std::string_view key, std::string_view value) = 0;
    virtual void clearRewardedVideoServerParameters() = 0;
    virtual void setManualLoadRewardedVideo(bool manual) = 0;
    virtual void init(std::string_view appKey) = 0;
    virtual void setEvents(AdEvents events) = 0;

    virtual void loadRewardedVideo() = 0;
    virtual bool isRewardedVideoAvailable() = 0;
    virtual void showRewardedVideo() = 0;

    virtual void loadInterstitial() = 0;
    virtual bool isInterstitialReady() = 0;
    virtual void showInterstitial() = 0;

    virtual void showBanner() = 0;
    virtual void hideBanner() = 0;

    // The application went to the background (true) or came back (false).
    virtual void onApplicationPause(bool /*paused*/) {}
};

}  // namespace engine
