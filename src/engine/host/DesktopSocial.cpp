/*
 * Answers social network requests from a local configuration. The init, login, profile and share
 * calls each settle their answer from the configuration, then post a task to the MainQueue that
 * hands it to the callback. The signed-in flag sits in a shared State that init and login change
 * only inside those tasks, while queryProfile reads it during the call itself. Pages and groups go
 * straight to the native host.
 */
#include "engine/host/DesktopSocial.h"

#include "engine/base/Log.h"
#include "engine/base/MainQueue.h"
#include "engine/host/Host.h"

namespace engine {

DesktopSocial::DesktopSocial(DesktopSocialConfig config) : config_(std::move(config)) {}

void DesktopSocial::init(std::function<void()> onComplete) {
    // The task owns a reference to the state and its own copy of loggedInAtStart, so it needs no
    // pointer to this object, and a config change made after the call has no effect on it.
    MainQueue::post(
        [st = state_, onComplete = std::move(onComplete), loggedIn = config_.loggedInAtStart] {
            // Only the first init applies the starting value. A repeated one keeps whatever a
            // login has set since, yet still calls back.
            if (!st->initialized) st->loggedIn = loggedIn;
            st->initialized = true;
            if (onComplete) onComplete();
        });
}

void DesktopSocial::login(const std::vector<std::string>&,
                          std::function<void(const SocialLoginResult&)> onResult) {
    SocialLoginResult r;
    switch (config_.login) {
        case SocialOutcome::Success:
            r.userId = config_.userId;
            r.rawResult = "desktop sign-in: " + config_.userId;
            break;
        case SocialOutcome::Cancelled:
            r.cancelled = true;
            r.rawResult = "desktop sign-in cancelled";
            break;
        case SocialOutcome::Failed:
            r.error = config_.failure;
            break;
    }
    MainQueue::post([st = state_, r = std::move(r), onResult = std::move(onResult)] {
        // Set before the callback, so a queryProfile made from inside onResult already finds the
        // user signed in. A cancel leaves an earlier sign-in as it was.
        if (r.error.empty() && !r.cancelled) st->loggedIn = true;
        if (onResult) onResult(r);
    });
}

void DesktopSocial::queryProfile(std::function<void(const SocialProfile&)> onResult) {
    SocialProfile p;
    // Decided now, not in the task: a query made right after login(), before the queue has run,
    // still reports that nobody is signed in.
    if (state_->loggedIn) {
        p.id = config_.userId;
        p.firstName = config_.firstName;
    } else {
        p.error = "nobody is signed in";
    }
    MainQueue::post([p = std::move(p), onResult = std::move(onResult)] {
        if (onResult) onResult(p);
    });
}

void DesktopSocial::logEvent(std::string_view name, std::optional<double>, const TextPairs&) {
    Log::debug("social app event " + std::string(name));
}

void DesktopSocial::shareLink(std::string_view url, std::string_view, std::string_view,
                              std::string_view,
                              std::function<void(const SocialShareResult&)> onResult) {
    share(url, std::move(onResult));
}

void DesktopSocial::shareFeed(std::string_view url, std::string_view, std::string_view,
                              std::string_view, std::string_view,
                              std::function<void(const SocialShareResult&)> onResult) {
    share(url, std::move(onResult));
}

void DesktopSocial::share(std::string_view url,
                          std::function<void(const SocialShareResult&)> onResult) {
    SocialShareResult r;
    switch (config_.share) {
        case SocialOutcome::Success:
            r.rawResult = "desktop share: " + std::string(url);
            break;
        case SocialOutcome::Cancelled:
            r.cancelled = true;
            break;
        case SocialOutcome::Failed:
            r.error = config_.failure;
            break;
    }
    // No state is captured, since sharing neither needs a sign-in nor changes one.
    MainQueue::post([r = std::move(r), onResult = std::move(onResult)] {
        if (onResult) onResult(r);
    });
}

void DesktopSocial::openPage(std::string_view url) {
    Host::native().openUrl(url);
}

void DesktopSocial::openGroup(std::string_view url) {
    Host::native().openUrl(url);
}

}  // namespace engine
