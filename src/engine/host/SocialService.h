#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/host/AnalyticsService.h"

namespace engine {

// What a sign-in reports: an error, a cancel, or the raw result with the signed-in user's id.
struct SocialLoginResult {
    std::string error;  // not empty: the sign-in failed
    bool cancelled = false;
    std::string rawResult;  // the service's own text of the result
    std::string userId;     // of the access token, on success
};

struct SocialProfile {
    std::string error;  // not empty: no profile
    std::string id;
    std::string firstName;
    std::string pictureUrl;
};

struct SocialShareResult {
    std::string error;
    bool cancelled = false;
    std::string rawResult;
};

// The social network's client library. Completions arrive on the main thread, never inside the
// call that asked for them.
class SocialService {
  public:
    virtual ~SocialService() = default;

    virtual void init(std::function<void()> onComplete) = 0;
    virtual bool isInitialized() const = 0;
    virtual bool isLoggedIn() const = 0;
    virtual void activateApp() = 0;

    virtual void login(const std::vector<std::string>& readPermissions,
                       std::function<void(const SocialLoginResult&)> onResult) = 0;
    // The signed-in user's id, first name and picture (120 x 120).
    virtual void queryProfile(std::function<void(const SocialProfile&)> onResult) = 0;

    virtual void logEvent(std::string_view name, std::optional<double> valueToSum,
                          const TextPairs& params) = 0;
    virtual void shareLink(std::string_view url, std::string_view title,
                           std::string_view description, std::string_view imageUrl,
                           std::function<void(const SocialShareResult&)> onResult) = 0;
    virtual void shareFeed(std::string_view url, std::string_view title, std::string_view caption,
                           std::string_view description, std::string_view imageUrl,
                           std::function<void(const SocialShareResult&)> onResult) = 0;

    // The game's page and group on the network.
    virtual void openPage(std::string_view url) = 0;
    virtual void openGroup(std::string_view url) = 0;
};

}  // namespace engine
