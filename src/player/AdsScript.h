#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/UiTypes.h"

// The game's one layer over the advertising mediation service.
//
// Rewarded video, as every paying screen uses it: canplayVideo(); add a handler to
// mVideoCallback (keep the id that add returns); RequestVideo(""). The handlers get
// (true, network) once when the reward is earned, (false, network) when no video could be
// shown, and nothing when the player closes the video early; each handler removes itself with
// its id once it has run.
//
// Interstitials are shown only to players who never paid.
class AdsScript {
  public:
    using VideoComplete = std::function<void(bool issuccess, const std::string& paltom)>;
    using VideoCallbacks = engine::UiEvent<bool, const std::string&>;

    // The mediation network's name: passed to the handlers and the key of the counters.
    static inline const std::string kNetwork = "mediation";
    // App keys of the mediation service: one for iPhone, one for Android and the rest.
    static inline std::string mIosAppKey = "1c7e5a93";
    static inline std::string mAndroidAppKey = "e24b60f8";

    static inline VideoCallbacks mVideoCallback;
    static inline bool m_hasVideo = false;       // a video was started and has not ended yet
    static inline bool m_cangetReward = false;   // the reward came before the video closed
    static inline bool m_isVideoClosed = false;  // the current video was closed

    static inline std::map<std::string, int32_t, std::less<>> mVideoShowNum, mVideoClickNum;
    static inline std::map<std::string, int32_t, std::less<>> mInterstitalShowNum,
        mInterstitalClickNum;
    // Networks whose counts go into the stored setting "adsLimit".
    static inline std::vector<std::string> mVedioList, mInstlList;

    // Initialises the service with the platform's key, loads an interstitial, takes the
    // service's events and loads a rewarded video.
    static void initAds();

    // False while a video is on screen with a handler waiting; otherwise drops any handler
    // left from an earlier video and returns true.
    static bool canplayVideo();
    // Shows a rewarded video when one is available (true). Otherwise tells the handlers
    // (false, network) before returning false. The argument is not used.
    static bool RequestVideo(std::string_view platom);
    // Nothing for a player who ever paid; otherwise shows an interstitial when one is ready,
    // then loads the next.
    static void RequestInterstitial();

    static void showBanner();  // not for a player who bought something
    static void DisBanner();
    static void adsDataCallback(int32_t /*state*/, const std::string& /*data*/) {}

    static void addVideoShowNum(std::string_view network);
    static void addVideoClickNum(std::string_view network);
    static void addInsterstitalShowNum(std::string_view network);
    static void addInsterstitalClickNum(std::string_view network);
    static int32_t getVideoShowNum(std::string_view network);
    static int32_t getVideoClickNum(std::string_view network);
    static int32_t getInsterstitalShowNum(std::string_view network);
    static int32_t getInsterstitalClickNum(std::string_view network);
    // Writes the counts of the listed networks to the stored setting "adsLimit" and saves.
    static void saveLimit();

    // The service's events.
    static void RewardedVideoAdClosedEvent();
    static void RewardedVideoOnAdUnavailable();
    static void RewardedVideoAdShowFailedEvent();
    static void RewardedVideoAdRewardedEvent();
    static void RewardedVideoOnAdClickedEvent();
    // Events the service offers that the game does not take.
    static void RewardedVideoAdEndedEvent() { m_hasVideo = false; }
    static void RewardedVideoAdOpenedEvent() {}
    static void RewardedVideoAdStartedEvent() {}
    static void RewardedVideoAvailabilityChangedEvent(bool /*available*/) {}

    // Back to the state of a fresh run (tests).
    static void resetForTests();

  private:
    static void videoEarned();
};
