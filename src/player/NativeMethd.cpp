/*
 * Forwards requests from the screens to the Android host. Host calls pass through onAndroid, which
 * checks the platform and turns exceptions into log lines, and then, except for vibrate, through
 * callHost, which fixes the target class and object. Analytics events and toasts take their own
 * routes: events go to the sink instance on every platform, toasts straight to AndroidUtil.
 */
#include "player/NativeMethd.h"

#include <exception>
#include <functional>
#include <string>

#include "engine/base/Log.h"
#include "engine/host/Host.h"
#include "player/AnalyticsEventSink.h"
#include "player/AndroidUtil.h"

namespace {

// Runs a host call on Android only; a failure is logged under the operation's name.
void onAndroid(std::string_view operation, const std::function<void()>& call) {
    if (!engine::Host::native().isAndroid()) return;
    try {
        call();
    } catch (const std::exception& e) {
        engine::Log::error(std::string(operation) + ", error: " + e.what());
    } catch (...) {
        // Catches thrown values that are not derived from std::exception, so these do not reach
        // the caller either.
        engine::Log::error(std::string(operation) + ", error: unknown error");
    }
}

// A static method of the host activity, called on its object "sContext".
void callHost(std::string_view method, const std::vector<engine::HostValue>& args = {}) {
    AndroidUtil::GetClass(AndroidUtil::kHostActivity).call("sContext", method, args);
}

}  // namespace

void NativeMethd::onEvent(std::string_view key, std::string_view param) {
    if (AnalyticsEventSink* sink = AnalyticsEventSink::m_Instance.get()) sink->OnEvent(key, param);
}

void NativeMethd::vibrate(int32_t times) {
    onAndroid("vibrate", [times] {
        // Cannot use callHost: this method belongs to another class and is called on
        // "currentActivity".
        AndroidUtil::GetClass(AndroidUtil::kPlayerClass)
            .call("currentActivity", "vibrate", {times});
    });
}

void NativeMethd::Rate() {
    onAndroid("Rate", [] { callHost("Rate"); });
}

void NativeMethd::showProgress(std::string_view msg) {
    onAndroid("showProgress", [text = std::string(msg)] { callHost("showProgress", {text}); });
}

void NativeMethd::DisProgress() {
    // The string is the host's own spelling and must match it.
    onAndroid("DisProgress", [] { callHost("dissMissProgress"); });
}

void NativeMethd::showExitGameDialog() {
    onAndroid("showExitGameDialog", [] { callHost("showExitGameDialog"); });
}

void NativeMethd::showMobileToast(std::string_view str) {
    if (engine::Host::native().isAndroid()) AndroidUtil::Toast(str);
}
