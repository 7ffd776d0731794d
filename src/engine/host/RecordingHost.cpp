/*
 * Implements the host services by writing down each request instead of carrying it out. Native and
 * ad calls become short texts, analytics calls become records. Social requests also put their
 * callback in a queue per kind, and the complete functions later take the oldest one and call it
 * with the result the test supplies. The store does the same unless it is set to complete at once.
 */
#include "engine/host/RecordingHost.h"

#include <type_traits>

namespace engine {

namespace {

// Joins with commas and no escaping: "a" and "b" give "a,b", and an empty list gives an empty
// text.
std::string join(const std::vector<std::string>& parts) {
    std::string out;
    for (const std::string& p : parts) {
        if (!out.empty()) out += ',';
        out += p;
    }
    return out;
}

// Strings are quoted so that the text "5" and the integer 5 stay distinct in a recorded call.
std::string describe(const HostValue& v) {
    return std::visit(
        [](const auto& x) -> std::string {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                return "null";
            else if constexpr (std::is_same_v<T, int32_t>)
                return std::to_string(x);
            else
                return "\"" + x + "\"";
        },
        v);
}

// Takes the callback off the queue before running it, so the callback may itself queue a new
// request or complete the next one. An empty callback still uses up its place and counts as
// delivered.
template <class Queue, class Arg>
bool popAndCall(Queue& queue, const Arg& arg) {
    if (queue.empty()) return false;
    auto f = std::move(queue.front());
    queue.pop_front();
    if (f) f(arg);
    return true;
}

}  // namespace

// --- native host ---

void RecordingNativeHost::toast(std::string_view text) {
    calls.push_back("toast:" + std::string(text));
}
void RecordingNativeHost::vibrate(int times) {
    calls.push_back("vibrate:" + std::to_string(times));
}
void RecordingNativeHost::rate() {
    calls.push_back("rate");
}
void RecordingNativeHost::showProgress(std::string_view message) {
    calls.push_back("showProgress:" + std::string(message));
}
void RecordingNativeHost::dismissProgress() {
    calls.push_back("dismissProgress");
}
void RecordingNativeHost::showQuitDialog() {
    calls.push_back("showQuitDialog");
}

bool RecordingNativeHost::openUrl(std::string_view url) {
    // Recorded before the check, so a refused address shows up in calls too.
    calls.push_back("openUrl:" + std::string(url));
    return isOpenableUrl(url);
}

HostValue RecordingNativeHost::call(std::string_view className, std::string_view field,
                                    std::string_view method, const std::vector<HostValue>& args) {
    std::vector<std::string> shown;
    for (const HostValue& a : args) shown.push_back(describe(a));
    // With class "A", no field, method "b" and the arguments 3 and "x", this records
    // call:A..b(3,"x"). The empty field leaves two dots in a row.
    calls.push_back("call:" + std::string(className) + "." + std::string(field) + "." +
                    std::string(method) + "(" + join(shown) + ")");
    // Thrown after recording, so a test can still see the call that failed.
    if (callError) throw HostCallError(*callError);
    return callResult;
}

// --- advertisements ---

void RecordingAds::setMetaData(std::string_view key, std::string_view value) {
    calls.push_back("meta:" + std::string(key) + "=" + std::string(value));
}
void RecordingAds::clearRewardedVideoServerParameters() {
    calls.push_back("clearServerParameters");
}
void RecordingAds::setManualLoadRewardedVideo(bool manual) {
    calls.push_back(std::string("manualLoad:") + (manual ? "1" : "0"));
}
void RecordingAds::init(std::string_view appKey) {
    calls.push_back("init:" + std::string(appKey));
}
void RecordingAds::loadRewardedVideo() {
    calls.push_back("loadVideo");
}
void RecordingAds::showRewardedVideo() {
    calls.push_back("showVideo");
}
void RecordingAds::loadInterstitial() {
    calls.push_back("loadInterstitial");
}
void RecordingAds::showInterstitial() {
    calls.push_back("showInterstitial");
}
void RecordingAds::showBanner() {
    calls.push_back("showBanner");
}
void RecordingAds::hideBanner() {
    calls.push_back("hideBanner");
}
void RecordingAds::onApplicationPause(bool paused) {
    calls.push_back(paused ? "pause:1" : "pause:0");
}

// --- analytics ---

void RecordingAnalytics::init(std::string_view appId, std::string_view channel) {
    // The channel travels as a parameter because a record has just one name, taken here by the app
    // id.
    records.push_back({"init", std::string(appId), 0, {{"channel", std::string(channel)}}});
}
void RecordingAnalytics::event(std::string_view name, double value, const TextPairs& params) {
    records.push_back({"event", std::string(name), value, params});
}
void RecordingAnalytics::pauseSession() {
    records.push_back({"pause", {}, 0, {}});
}
void RecordingAnalytics::attributionEvent(std::string_view name, const TextPairs& values) {
    records.push_back({"attribution", std::string(name), 0, values});
}
void RecordingAnalytics::attributionToken(std::string_view token) {
    records.push_back({"token", std::string(token), 0, {}});
}

// Filters on kind, so attribution events are left out even though they carry a name as well.
std::vector<std::string> RecordingAnalytics::eventNames() const {
    std::vector<std::string> names;
    for (const AnalyticsRecord& r : records)
        if (r.kind == "event") names.push_back(r.name);
    return names;
}

// --- social network ---

void RecordingSocial::init(std::function<void()> onComplete) {
    calls.push_back("init");
    // Queued even when the callback is empty, so that each init is matched by one completeInit.
    inits_.push_back(std::move(onComplete));
}
void RecordingSocial::activateApp() {
    calls.push_back("activateApp");
}
void RecordingSocial::login(const std::vector<std::string>& readPermissions,
                            std::function<void(const SocialLoginResult&)> onResult) {
    calls.push_back("login:" + join(readPermissions));
    logins_.push_back(std::move(onResult));
}
void RecordingSocial::queryProfile(std::function<void(const SocialProfile&)> onResult) {
    calls.push_back("queryProfile");
    profiles_.push_back(std::move(onResult));
}
// Only the name is kept; the value and the parameters are dropped, so a test can't check them
// here.
void RecordingSocial::logEvent(std::string_view name, std::optional<double>, const TextPairs&) {
    calls.push_back("logEvent:" + std::string(name));
}
void RecordingSocial::shareLink(std::string_view url, std::string_view, std::string_view,
                                std::string_view,
                                std::function<void(const SocialShareResult&)> onResult) {
    calls.push_back("shareLink:" + std::string(url));
    // Goes into the same queue as shareFeed, so completeShare answers both kinds in the order they
    // were asked.
    shares_.push_back(std::move(onResult));
}
void RecordingSocial::shareFeed(std::string_view url, std::string_view, std::string_view,
                                std::string_view, std::string_view,
                                std::function<void(const SocialShareResult&)> onResult) {
    calls.push_back("shareFeed:" + std::string(url));
    shares_.push_back(std::move(onResult));
}
void RecordingSocial::openPage(std::string_view url) {
    calls.push_back("openPage:" + std::string(url));
}
void RecordingSocial::openGroup(std::string_view url) {
    calls.push_back("openGroup:" + std::string(url));
}

bool RecordingSocial::completeInit(bool initializedNow) {
    if (inits_.empty()) return false;
    auto f = std::move(inits_.front());
    inits_.pop_front();
    // Set before the callback, which therefore sees the new value through isInitialized(). Passing
    // false plays an init that ended without success.
    initialized = initializedNow;
    if (f) f();
    return true;
}

bool RecordingSocial::completeLogin(const SocialLoginResult& result) {
    // Checked here as well as in popAndCall, because otherwise a success with no login waiting
    // would still set loggedIn.
    if (logins_.empty()) return false;
    // Set ahead of the callback so that code reacting to the login finds isLoggedIn() true. An
    // error or a cancel doesn't clear an earlier login.
    if (result.error.empty() && !result.cancelled) loggedIn = true;
    return popAndCall(logins_, result);
}

bool RecordingSocial::completeProfile(const SocialProfile& profile) {
    return popAndCall(profiles_, profile);
}

bool RecordingSocial::completeShare(const SocialShareResult& result) {
    return popAndCall(shares_, result);
}

// --- store ---

void RecordingStore::purchase(std::string_view sku,
                              std::function<void(const PurchaseResult&)> onResult) {
    calls.push_back("purchase:" + std::string(sku));
    // Read at each purchase, so setting it later doesn't release purchases that already wait;
    // those still need complete().
    if (completeAtOnce) {
        // The callback runs inside purchase() and the error text stays empty, whatever the status.
        // To play a failure with a text, empty completeAtOnce and pass the text to complete().
        if (onResult) onResult({*completeAtOnce, std::string(sku), {}});
        return;
    }
    waiting_.push_back({std::string(sku), std::move(onResult)});
}

bool RecordingStore::complete(PurchaseStatus status, std::string error) {
    if (waiting_.empty()) return false;
    // Moved out and popped first, so inside the callback waiting() no longer counts this purchase
    // and a new one can be queued.
    Waiting w = std::move(waiting_.front());
    waiting_.pop_front();
    // The sku comes from the recorded request, so a test supplies just the status and the error.
    if (w.onResult) w.onResult({status, std::move(w.sku), std::move(error)});
    return true;
}

}  // namespace engine
