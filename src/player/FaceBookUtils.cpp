/*
 * Handles sign-in, sharing and event logging through the social service, whose answers arrive
 * later in callbacks. A login asked for before the library is ready is remembered in initWithLogin
 * and resumed by OnInitComplete; a share asked for while signed out is stored, starts a login and
 * is resumed by runPendingShare. Callbacks hold only a weak reference to the single instance.
 */
#include "player/FaceBookUtils.h"

#include "engine/base/Settings.h"
#include "engine/host/Host.h"
#include "player/AnalyticsEventSink.h"
#include "player/IOSBrige.h"

namespace {

constexpr const char* kUserIdSetting = "m_fbUserId";

// Runs fn on the live object; a completion that outlived it is dropped.
template <class Fn>
auto onLive(std::weak_ptr<FaceBookUtils> weak, Fn fn) {
    // The lambda keeps a weak pointer, so a pending request does not keep the object alive, and
    // after resetForTests its answer finds nothing to lock.
    return [weak = std::move(weak), fn = std::move(fn)](const auto&... args) {
        if (auto self = weak.lock()) fn(*self, args...);
    };
}

// The caller chooses the service method by member pointer; on an iPhone it is not used and the
// address goes through IOSBrige.
void openLink(const std::string& url, void (engine::SocialService::*open)(std::string_view)) {
    if (engine::Host::native().isIPhone())
        IOSBrige::requestToWeb(url);
    else
        (engine::Host::social().*open)(url);
}

}  // namespace

FaceBookUtils& FaceBookUtils::Instance() {
    if (!mInstance) {
        // Stored before startLibrary runs, because weak_from_this gives an empty pointer until a
        // shared_ptr owns the object, and the completion would then be dropped.
        mInstance = std::shared_ptr<FaceBookUtils>(new FaceBookUtils());
        if (engine::Host::social().isInitialized())
            engine::Host::social().activateApp();
        else
            mInstance->startLibrary();
    }
    return *mInstance;
}

void FaceBookUtils::resetForTests() {
    mInstance.reset();
}

void FaceBookUtils::startLibrary() {
    engine::Host::social().init([weak = weak_from_this()] {
        if (auto self = weak.lock()) self->OnInitComplete();
    });
}

void FaceBookUtils::OnInitComplete() {
    engine::SocialService& social = engine::Host::social();
    isLogin = social.isLoggedIn();
    isInit = social.isInitialized();
    // The login result is not at hand here, so the id comes from the setting that the last
    // successful login saved.
    if (isLogin) m_fbUserId = engine::Settings::getString(kUserIdSetting);
    if (mInitCallBack) {
        // Called through a copy, so that a handler that replaces mInitCallBack does not destroy
        // the function being run.
        FBInitComplete callback = mInitCallBack;
        callback(isLogin, isInit);
    }
    if (isInit && initWithLogin) {
        // Cleared before Login, which sets it again if the library turns out not to be ready.
        initWithLogin = false;
        Login();
    }
    social.activateApp();
}

void FaceBookUtils::Login() {
    engine::SocialService& social = engine::Host::social();
    if (!social.isInitialized()) {
        // The login is not lost: OnInitComplete calls Login again once the library is initialised.
        initWithLogin = true;
        startLibrary();
        return;
    }
    social.login({"public_profile", "email"},
                 onLive(weak_from_this(), [](FaceBookUtils& self, const auto& result) {
                     self.FaceBookLogCallBack(result);
                 }));
}

void FaceBookUtils::reportLogin(const std::string& text) {
    if (!mLoginCallBack) return;
    // The handler may clear or replace itself.
    FBLoginComplete callback = mLoginCallBack;
    callback(text);
}

// The handler gets one text per outcome: empty for an error or an empty answer, "Cancelled:" or
// "Success" followed by the raw result otherwise. An error is checked first and so wins over a
// cancellation.
void FaceBookUtils::FaceBookLogCallBack(const engine::SocialLoginResult& result) {
    isLogin = engine::Host::social().isLoggedIn();
    if (!result.error.empty()) {
        reportLogin({});
    } else if (result.cancelled) {
        reportLogin("Cancelled:" + result.rawResult);
    } else if (result.rawResult.empty()) {
        reportLogin({});
    } else {
        m_fbUserId = result.userId;
        if (m_fbUserId.empty()) {
            // Without an id there is no account to back up to: not a sign-in.
            reportLogin({});
        } else {
            engine::Settings::setString(kUserIdSetting, m_fbUserId);
            engine::Settings::save();
            reportLogin("Success" + result.rawResult);
        }
    }
    // Runs after the handler has been told, so the sign-in is reported before the waiting share
    // opens.
    runPendingShare();
}

void FaceBookUtils::runPendingShare() {
    if (!isLogin) return;
    if (mShareLinkData.pending) {
        // A copy is needed because shareLink takes views: if it finds the player signed out it
        // assigns mShareLinkData again, which would overwrite the very text the views point into.
        // The link goes before the feed, and only one of them runs per call.
        const ShareLinkData d = mShareLinkData;
        shareLink(d.url, d.title, d.description, d.imageurl);
    } else if (mShareFeedData.pending) {
        const ShareFeedData d = mShareFeedData;
        shareFeed(d.url, d.title, d.caption, d.description, d.imageurl);
    }
}

void FaceBookUtils::FollowFaceBook() {
    openLink(mPageUrl, &engine::SocialService::openPage);
}

void FaceBookUtils::OpenFBGroup() {
    openLink(mGroupUrl, &engine::SocialService::openGroup);
}

void FaceBookUtils::LogEvent(std::string_view key, std::optional<float> valueToSum,
                             std::string_view param) {
    // No value stays no value, which is different from sending 0. The parameters use the
    // "name,value;name,value" form of the analytics events.
    std::optional<double> value;
    if (valueToSum) value = *valueToSum;
    engine::Host::social().logEvent(key, value, AnalyticsEventSink::parseParams(param));
}

void FaceBookUtils::shareLink(std::string_view url, std::string_view title,
                              std::string_view description, std::string_view imageurl) {
    engine::SocialService& social = engine::Host::social();
    if (!social.isLoggedIn()) {
        // Keeps its own copies of the texts, as the caller's views may be gone when the login
        // answers.
        mShareLinkData = {true, std::string(url), std::string(title), std::string(description),
                          std::string(imageurl)};
        Login();
        return;
    }
    // Cleared before sharing, so that a later login does not repeat this share.
    mShareLinkData.pending = false;
    social.shareLink(url, mShareLinkTitle, description, imageurl,
                     onLive(weak_from_this(), [](FaceBookUtils& self, const auto& result) {
                         self.FaceBookSharCallBack(result);
                     }));
}

void FaceBookUtils::shareFeed(std::string_view url, std::string_view title,
                              std::string_view caption, std::string_view description,
                              std::string_view imageurl) {
    engine::SocialService& social = engine::Host::social();
    if (!social.isLoggedIn()) {
        mShareFeedData = {true,
                          std::string(url),
                          std::string(title),
                          std::string(caption),
                          std::string(description),
                          std::string(imageurl)};
        Login();
        return;
    }
    mShareFeedData.pending = false;
    social.shareFeed(url, mShareFeedTitle, caption, description, imageurl,
                     onLive(weak_from_this(), [](FaceBookUtils& self, const auto& result) {
                         self.FaceBookSharCallBack(result);
                     }));
}

void FaceBookUtils::FaceBookSharCallBack(const engine::SocialShareResult& result) {
    if (!mShareCallBack) return;
    ShareResult callback = mShareCallBack;
    // Success needs a raw result, no error and no cancellation. A cancellation is reported as
    // "Cancelled" even when an error text came with it, and an answer with nothing in it gives
    // false with an empty text.
    if (!result.rawResult.empty() && result.error.empty() && !result.cancelled)
        callback(true, result.rawResult);
    else if (result.cancelled)
        callback(false, "Cancelled");
    else
        callback(false, result.error);
}
