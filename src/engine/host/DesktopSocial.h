#pragma once

#include <memory>
#include <string>

#include "engine/host/SocialService.h"

namespace engine {

enum class SocialOutcome { Success, Cancelled, Failed };

struct DesktopSocialConfig {
    SocialOutcome login = SocialOutcome::Success;
    SocialOutcome share = SocialOutcome::Success;
    std::string userId = "desktop-player";
    std::string firstName = "Player";
    std::string failure = "the desktop sign-in was set to fail";
    bool loggedInAtStart = false;
};

// A local stand-in for the social network: signs in with a configured local profile (or cancels
// or fails when set so); links open through the native host. Completions come through the
// MainQueue, so at the start of the next frame.
class DesktopSocial : public SocialService {
  public:
    DesktopSocial() = default;
    explicit DesktopSocial(DesktopSocialConfig config);

    DesktopSocialConfig& config() { return config_; }

    void init(std::function<void()> onComplete) override;
    bool isInitialized() const override { return state_->initialized; }
    bool isLoggedIn() const override { return state_->loggedIn; }
    void activateApp() override {}

    void login(const std::vector<std::string>& readPermissions,
               std::function<void(const SocialLoginResult&)> onResult) override;
    void queryProfile(std::function<void(const SocialProfile&)> onResult) override;

    void logEvent(std::string_view name, std::optional<double> valueToSum,
                  const TextPairs& params) override;
    void shareLink(std::string_view url, std::string_view title, std::string_view description,
                   std::string_view imageUrl,
                   std::function<void(const SocialShareResult&)> onResult) override;
    void shareFeed(std::string_view url, std::string_view title, std::string_view caption,
                   std::string_view description, std::string_view imageUrl,
                   std::function<void(const SocialShareResult&)> onResult) override;

    void openPage(std::string_view url) override;
    void openGroup(std::string_view url) override;

  private:
    void share(std::string_view url, std::function<void(const SocialShareResult&)> onResult);

    // Shared with the queued completions, which may run after this object is replaced.
    struct State {
        bool initialized = false;
        bool loggedIn = false;
    };
    DesktopSocialConfig config_;
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace engine
