/*
 * Checks the calls the game makes to its Android host through NativeMethd and AndroidUtil, using a
 * recording host that writes each call down as text. One table of operations serves three
 * situations: a host that answers, a host that fails and a platform that is not Android. Toasts
 * are tested apart because they pass through the main queue, and the current activity because it
 * is remembered after the first useful answer.
 */
#include "player/NativeMethd.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ServicesTestSupport.h"
#include "engine/base/MainQueue.h"
#include "player/AndroidUtil.h"

namespace {

using Calls = std::vector<std::string>;

// The operation name doubles as the prefix of the line logged when the call fails.
struct HostCallCase {
    const char* operation;
    std::function<void()> run;
    std::string call;  // as the recording host writes it
};

// The recorded text is the class, a field and the method, joined by dots. Methods are found by
// name at run time, so the spelling must match the host exactly: DisProgress calls
// dissMissProgress. vibrate goes to the player class's currentActivity, the other four to the host
// activity's sContext.
std::vector<HostCallCase> hostCalls() {
    const std::string host = std::string("call:") + AndroidUtil::kHostActivity + ".sContext.";
    return {
        {"vibrate", [] { NativeMethd::vibrate(3); },
         std::string("call:") + AndroidUtil::kPlayerClass + ".currentActivity.vibrate(3)"},
        {"Rate", [] { NativeMethd::Rate(); }, host + "Rate()"},
        {"showProgress", [] { NativeMethd::showProgress("Connecting..."); },
         host + "showProgress(\"Connecting...\")"},
        {"DisProgress", [] { NativeMethd::DisProgress(); }, host + "dissMissProgress()"},
        {"showExitGameDialog", [] { NativeMethd::showExitGameDialog(); },
         host + "showExitGameDialog()"},
    };
}

class NativeMethdTest : public servicetest::HostServicesTest {};

TEST_F(NativeMethdTest, OnAndroidEachOperationCallsTheHostByName) {
    native->platformValue = engine::HostPlatform::Android;
    for (const HostCallCase& c : hostCalls()) {
        SCOPED_TRACE(c.operation);
        // The recorder is shared by all rows, so the previous row's call has to go first.
        native->calls.clear();
        testsupport::LogCapture log(engine::LogLevel::Error);
        c.run();
        EXPECT_EQ(native->calls, Calls{c.call});
        EXPECT_TRUE(log.lines().empty());
    }
}

TEST_F(NativeMethdTest, AFailingHostCallIsLoggedUnderTheOperationAndGoesNoFurther) {
    native->platformValue = engine::HostPlatform::Android;
    native->callError = "no field sContext";
    for (const HostCallCase& c : hostCalls()) {
        SCOPED_TRACE(c.operation);
        testsupport::LogCapture log(engine::LogLevel::Error);
        EXPECT_NO_THROW(c.run());
        // Exactly one line per failure, for example "Rate, error: no field sContext", and no
        // exception reaches the caller.
        EXPECT_EQ(log.lines(), Calls{std::string(c.operation) + ", error: no field sContext"});
    }
}

TEST_F(NativeMethdTest, OffAndroidNothingIsAskedOfTheHost) {
    // With an error armed, a host call that slipped through would leave a trace in the log as well
    // as in the call list.
    native->callError = "no host";
    for (auto platform : {engine::HostPlatform::Desktop, engine::HostPlatform::IPhone}) {
        native->platformValue = platform;
        testsupport::LogCapture log(engine::LogLevel::Error);
        for (const HostCallCase& c : hostCalls()) EXPECT_NO_THROW(c.run());
        NativeMethd::showMobileToast("hello");
        // Runs whatever was queued, so a toast that was merely postponed would show up here.
        engine::MainQueue::drain();
        EXPECT_EQ(native->calls, Calls{});
        EXPECT_TRUE(log.lines().empty());
    }
}

TEST_F(NativeMethdTest, TheToastIsHandedToTheUiThreadAndShownLater) {
    native->platformValue = engine::HostPlatform::Android;
    NativeMethd::showMobileToast("Saved");
    EXPECT_EQ(native->calls, Calls{});
    engine::MainQueue::drain();
    EXPECT_EQ(native->calls, Calls{"toast:Saved"});
}

TEST_F(NativeMethdTest, TheCurrentActivityIsAskedForOnlyUntilItIsKnown) {
    const std::string ask =
        std::string("call:") + AndroidUtil::kPlayerClass + "..currentActivity()";
    native->callError = "not ready";
    EXPECT_EQ(AndroidUtil::acitivity(), engine::HostValue{});
    native->callError.reset();
    native->callResult = engine::HostValue{};  // no activity yet
    AndroidUtil::acitivity();
    native->callResult = std::string("activity#1");
    EXPECT_EQ(AndroidUtil::acitivity(), engine::HostValue(std::string("activity#1")));
    native->callResult = std::string("activity#2");
    EXPECT_EQ(AndroidUtil::acitivity(), engine::HostValue(std::string("activity#1")));
    // A failed answer and an empty one are not remembered, so the first three requests reach the
    // host. The fourth is served from the remembered "activity#1" and never sees "activity#2".
    EXPECT_EQ(native->calls, (Calls{ask, ask, ask}));
}

TEST_F(NativeMethdTest, DeviceInformationIsEmptyWhenTheHostDoesNotAnswer) {
    native->callResult = std::string("Pixel 9");
    EXPECT_EQ(AndroidUtil::MODEL(), "Pixel 9");
    native->callError = "no class android.os.Build";
    // The failure becomes an empty string, not an exception and not the last good answer.
    EXPECT_EQ(AndroidUtil::BRAND(), "");
    EXPECT_EQ(AndroidUtil::MANUFACTURER(), "");
    EXPECT_EQ(native->calls.front(), "call:android.os.Build..MODEL()");
}

}  // namespace
