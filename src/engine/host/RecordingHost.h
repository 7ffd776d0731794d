#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/host/AdService.h"
#include "engine/host/AnalyticsService.h"
#include "engine/host/NativeHost.h"
#include "engine/host/SocialService.h"
#include "engine/host/StoreService.h"

// Test doubles of the host services. Each records what it was asked as short texts in `calls`
// ("toast:Hello", "showVideo", ...), answers from public fields, and lets a test deliver the
// service's replies and events by hand.
namespace engine {

class RecordingNativeHost : public NativeHost {
  public:
    std::vector<std::string> calls;
    HostPlatform platformValue = HostPlatform::Desktop;
    std::string version = "1.0.0";
    std::string package = "com.quorvo.cardhall";
    std::optional<std::string> callError;  // set: call() throws HostCallError with this text
    HostValue callResult;

    void toast(std::string_view text) override;
    void vibrate(int times) override;
    void rate() override;
    void showProgress(std::string_view message) override;
    void dismissProgress() override;
    void showQuitDialog() override;
    bool openUrl(std::string_view url) override;  // "openUrl:<url>"; isOpenableUrl decides
    HostPlatform platform() const override { return platformValue; }
    std::string appVersion() const override { return version; }
    std::string packageId() const override { return package; }
    // "call:<class>.<field>.<method>(<args joined by ",">)"
    HostValue call(std::string_view className, std::string_view field, std::string_view method,
                   const std::vector<HostValue>& args) override;
};

class RecordingAds : public AdService {
  public:
    std::vector<std::string> calls;
    bool videoAvailable = true;
    bool interstitialReady = true;
    AdEvents events;

    void setMetaData(std::string_view key, std::string_view value) override;  // "meta:k=v"
    void clearRewardedVideoServerParameters() override;
    void setManualLoadRewardedVideo(bool manual) override;  // "manualLoad:1"
    void init(std::string_view appKey) override;            // "init:<key>"
    void setEvents(AdEvents e) override { events = std::move(e); }
    void loadRewardedVideo() override;
    bool isRewardedVideoAvailable() override { return videoAvailable; }
    void showRewardedVideo() override;
    void loadInterstitial() override;
    bool isInterstitialReady() override { return interstitialReady; }
    void showInterstitial() override;
    void showBanner() override;
    void hideBanner() override;
    void onApplicationPause(bool paused) override;  // "pause:1" / "pause:0"

    // The service's events, fired by the test (nothing happens when no handler is set).
    void fireVideoRewarded() { fire(events.videoRewarded); }
    void fireVideoClosed() { fire(events.videoClosed); }
    void fireVideoShowFailed() { fire(events.videoShowFailed); }
    void fireVideoUnavailable() { fire(events.videoUnavailable); }
    void fireVideoClicked() { fire(events.videoClicked); }
    void fireInterstitialClosed() { fire(events.interstitialClosed); }
    void fireInterstitialClicked() { fire(events.interstitialClicked); }

  private:
    static void fire(const std::function<void()>& f) {
        if (f) f();
    }
};

struct AnalyticsRecord {
    std::string kind;  // "init", "event", "pause", "attribution", "token"
    std::string name;  // event or attribution name, the token, or the app id for "init"
    double value = 0;
    TextPairs params;  // event parameters or attribution values; {"channel", ...} for "init"
};

class RecordingAnalytics : public AnalyticsService {
  public:
    std::vector<AnalyticsRecord> records;

    void init(std::string_view appId, std::string_view channel) override;
    void event(std::string_view name, double value, const TextPairs& params) override;
    void pauseSession() override;
    void attributionEvent(std::string_view name, const TextPairs& values) override;
    void attributionToken(std::string_view token) override;

    std::vector<std::string> eventNames() const;  // of kind "event", in order
};

class RecordingSocial : public SocialService {
  public:
    std::vector<std::string> calls;
    bool initialized = false;
    bool loggedIn = false;

    void init(std::function<void()> onComplete) override;  // "init"; completed by completeInit
    bool isInitialized() const override { return initialized; }
    bool isLoggedIn() const override { return loggedIn; }
    void activateApp() override;
    void login(const std::vector<std::string>& readPermissions,
               std::function<void(const SocialLoginResult&)> onResult) override;  // "login:a,b"
    void queryProfile(std::function<void(const SocialProfile&)> onResult) override;
    void logEvent(std::string_view name, std::optional<double> valueToSum,
                  const TextPairs& params) override;  // "logEvent:<name>"
    void shareLink(std::string_view url, std::string_view title, std::string_view description,
                   std::string_view imageUrl,
                   std::function<void(const SocialShareResult&)> onResult) override;
    void shareFeed(std::string_view url, std::string_view title, std::string_view caption,
                   std::string_view description, std::string_view imageUrl,
                   std::function<void(const SocialShareResult&)> onResult) override;
    void openPage(std::string_view url) override;   // "openPage:<url>"
    void openGroup(std::string_view url) override;  // "openGroup:<url>"

    // Deliver the oldest waiting completion of each kind; false when none waits.
    bool completeInit(bool initializedNow = true);
    bool completeLogin(const SocialLoginResult& result);  // a success also sets loggedIn
    bool completeProfile(const SocialProfile& profile);
    bool completeShare(const SocialShareResult& result);

  private:
    std::deque<std::function<void()>> inits_;
    std::deque<std::function<void(const SocialLoginResult&)>> logins_;
    std::deque<std::function<void(const SocialProfile&)>> profiles_;
    std::deque<std::function<void(const SocialShareResult&)>> shares_;
};

class RecordingStore : public StoreService {
  public:
    std::vector<std::string> calls;  // "purchase:<sku>"
    // Set: purchases complete at once with this status; empty: they wait for complete().
    std::optional<PurchaseStatus> completeAtOnce = PurchaseStatus::Completed;

    void purchase(std::string_view sku,
                  std::function<void(const PurchaseResult&)> onResult) override;
    // Completes the oldest waiting purchase; false when none waits.
    bool complete(PurchaseStatus status, std::string error = {});
    size_t waiting() const { return waiting_.size(); }

  private:
    struct Waiting {
        std::string sku;
        std::function<void(const PurchaseResult&)> onResult;
    };
    std::deque<Waiting> waiting_;
};

}  // namespace engine
