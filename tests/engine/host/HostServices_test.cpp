/*
 * Tests the registry of host services, the recording doubles that other tests can install in it,
 * and the desktop versions of sign-in and store. The doubles note each call as text and complete
 * or fire only what a test tells them to. Desktop sign-in answers in the next frame, so those
 * tests call steps() before looking at the result, whereas the desktop store answers inside the
 * call. Host is shared by the whole process, so the fixture puts the desktop services back after
 * each test.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "../EngineTestSupport.h"
#include "engine/host/DesktopNativeHost.h"
#include "engine/host/DesktopSocial.h"
#include "engine/host/DesktopStore.h"
#include "engine/host/Host.h"
#include "engine/host/RecordingHost.h"

using namespace engine;
using enginetest::EngineTest;

namespace {

class HostServicesTest : public EngineTest {
  protected:
    void TearDown() override {
        // Doubles installed by a test would otherwise still serve the next one.
        Host::useDesktop();
        EngineTest::TearDown();
    }
};

}  // namespace

TEST_F(HostServicesTest, RegistryServesInstalledDoublesAndFallsBackToTheDesktop) {
    // A dynamic_cast on a pointer gives null for another type, so these two checks test the
    // concrete class.
    EXPECT_NE(dynamic_cast<DesktopNativeHost*>(&Host::native()), nullptr);
    EXPECT_NE(dynamic_cast<DesktopStore*>(&Host::store()), nullptr);

    // The test keeps its own shared pointers, so it can read what the doubles recorded through the
    // registry.
    auto native = std::make_shared<RecordingNativeHost>();
    native->platformValue = HostPlatform::Android;
    auto ads = std::make_shared<RecordingAds>();
    auto analytics = std::make_shared<RecordingAnalytics>();
    Host::setNative(native);
    Host::setAds(ads);
    Host::setAnalytics(analytics);
    EXPECT_TRUE(Host::native().isAndroid());
    Host::ads().showRewardedVideo();
    Host::analytics().event("tap", 0, {{"param", "1"}});
    EXPECT_EQ(ads->calls, std::vector<std::string>{"showVideo"});
    EXPECT_EQ(analytics->eventNames(), std::vector<std::string>{"tap"});

    // Null takes the double out and brings the desktop host back; it does not leave the slot
    // empty.
    Host::setNative(nullptr);
    EXPECT_TRUE(Host::native().isDesktop());
    Host::useDesktop();
    EXPECT_EQ(dynamic_cast<RecordingAds*>(&Host::ads()), nullptr);
}

TEST_F(HostServicesTest, RecordingNativeHostRecordsCallsAndCanFailLikeAMissingHost) {
    RecordingNativeHost host;
    host.toast("Hi");
    host.vibrate(3);
    host.rate();
    host.showProgress("Connecting...");
    host.dismissProgress();
    host.showQuitDialog();
    EXPECT_TRUE(host.openUrl("https://example.com/page"));
    EXPECT_FALSE(host.openUrl("file:///etc/passwd"));
    host.callResult = std::string("Pixel");
    // The empty second argument still takes its place in the record, hence the two dots in
    // "android.os.Build..MODEL()" below.
    EXPECT_EQ(host.call("android.os.Build", "", "MODEL", {}), HostValue(std::string("Pixel")));
    // callResult is still set, so this also shows that an error wins over a prepared result.
    host.callError = "no field sContext";
    EXPECT_THROW(host.call("com.quorvo.cardhall.zubActivity", "sContext", "showProgress",
                           {std::string("Wait"), int32_t{2}}),
                 HostCallError);
    // The refused address and the call that threw are both listed, so a record is made whatever
    // the outcome. Text arguments are written in quotes and numbers without.
    EXPECT_EQ(host.calls,
              (std::vector<std::string>{
                  "toast:Hi",
                  "vibrate:3",
                  "rate",
                  "showProgress:Connecting...",
                  "dismissProgress",
                  "showQuitDialog",
                  "openUrl:https://example.com/page",
                  "openUrl:file:///etc/passwd",
                  "call:android.os.Build..MODEL()",
                  "call:com.quorvo.cardhall.zubActivity.sContext.showProgress(\"Wait\",2)",
              }));
}

TEST_F(HostServicesTest, RecordingAdsFiresOnlyTheEventsTheTestAsksFor) {
    RecordingAds ads;
    std::vector<std::string> got;
    AdEvents e;
    e.videoClosed = [&] { got.push_back("closed"); };
    e.videoRewarded = [&] { got.push_back("rewarded"); };
    e.interstitialClosed = [&] { got.push_back("interstitial closed"); };
    ads.setMetaData("is_child_directed", "true");
    ads.setManualLoadRewardedVideo(true);
    ads.init("85460dcd");
    ads.setEvents(e);
    ads.loadRewardedVideo();
    // Availability is whatever the test sets, and neither asking for it nor setting the handlers
    // leaves an entry in calls.
    ads.videoAvailable = false;
    EXPECT_FALSE(ads.isRewardedVideoAvailable());
    // Closed comes before rewarded here on purpose: the double imposes no order of its own, so a
    // test can play either one.
    ads.fireVideoClosed();
    ads.fireVideoRewarded();
    ads.fireVideoShowFailed();  // no handler: nothing
    ads.fireInterstitialClosed();
    EXPECT_EQ(ads.calls, (std::vector<std::string>{"meta:is_child_directed=true", "manualLoad:1",
                                                   "init:85460dcd", "loadVideo"}));
    EXPECT_EQ(got, (std::vector<std::string>{"closed", "rewarded", "interstitial closed"}));
}

TEST_F(HostServicesTest, RecordingAnalyticsKeepsEveryKindInOrder) {
    RecordingAnalytics a;
    a.init("APP", "store");
    a.event("e", 0, {{"a", "1"}, {"b", "2"}});
    a.attributionEvent("af_login", {{"af_achievement_id", "1"}});
    a.attributionToken("x1y2z3");
    a.pauseSession();
    ASSERT_EQ(a.records.size(), 5u);
    // What does not fit the common fields lands in params or name: the channel of init becomes a
    // pair, and the token further down is stored as the name.
    EXPECT_EQ(a.records[0].params, (TextPairs{{"channel", "store"}}));
    EXPECT_EQ(a.records[1].params, (TextPairs{{"a", "1"}, {"b", "2"}}));
    EXPECT_EQ(a.records[2].kind, "attribution");
    EXPECT_EQ(a.records[3].name, "x1y2z3");
    EXPECT_EQ(a.records[4].kind, "pause");
}

TEST_F(HostServicesTest, DesktopSignInSucceedsWithTheLocalProfileOnTheNextFrame) {
    DesktopSocial social;
    social.config().userId = "42";
    social.config().firstName = "Ann";
    bool initDone = false;
    social.init([&] { initDone = true; });
    // Still false straight after init; both the flag and the callback wait for the frame.
    EXPECT_FALSE(social.isInitialized());
    steps(1);
    EXPECT_TRUE(initDone);
    EXPECT_TRUE(social.isInitialized());
    EXPECT_FALSE(social.isLoggedIn());

    // An empty optional means the callback has not run, which a default result could not tell
    // apart from an answer.
    std::optional<SocialLoginResult> login;
    social.login({"public_profile", "email"}, [&](const SocialLoginResult& r) { login = r; });
    EXPECT_FALSE(login);  // never inside the call
    steps(1);
    ASSERT_TRUE(login);
    EXPECT_EQ(login->error, "");
    EXPECT_FALSE(login->cancelled);
    EXPECT_EQ(login->userId, "42");
    // Only its presence is checked, as the text itself is up to the desktop version.
    EXPECT_FALSE(login->rawResult.empty());
    EXPECT_TRUE(social.isLoggedIn());

    std::optional<SocialProfile> profile;
    // The profile comes from the same config as the login, so id and name must match what was set
    // at the top.
    social.queryProfile([&](const SocialProfile& p) { profile = p; });
    steps(1);
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->error, "");
    EXPECT_EQ(profile->id, "42");
    EXPECT_EQ(profile->firstName, "Ann");
}

TEST_F(HostServicesTest, DesktopSignInCancelsOrFailsWhenSetSo) {
    struct Case {
        SocialOutcome outcome;
        bool cancelled, failed;
    };
    // The two bad endings must stay distinct: a cancelled login sets the flag and leaves the error
    // empty, a failed one has error text and the flag down.
    for (Case c :
         {Case{SocialOutcome::Cancelled, true, false}, Case{SocialOutcome::Failed, false, true}}) {
        DesktopSocial social;
        social.config().login = c.outcome;
        std::optional<SocialLoginResult> login;
        // No init comes first, and the login still has to answer.
        social.login({}, [&](const SocialLoginResult& r) { login = r; });
        steps(1);
        ASSERT_TRUE(login);
        EXPECT_EQ(login->cancelled, c.cancelled);
        EXPECT_EQ(!login->error.empty(), c.failed);
        EXPECT_EQ(login->userId, "");
        EXPECT_FALSE(social.isLoggedIn());
        std::optional<SocialProfile> profile;
        // With nobody signed in the query must still call back, with an error, or a caller waiting
        // for the profile would hang.
        social.queryProfile([&](const SocialProfile& p) { profile = p; });
        steps(1);
        ASSERT_TRUE(profile);
        EXPECT_FALSE(profile->error.empty());
    }
}

TEST_F(HostServicesTest, DesktopSocialLinksOpenThroughTheNativeHost) {
    auto native = std::make_shared<RecordingNativeHost>();
    // DesktopSocial gets no host passed in; it reaches this recorder through the registry.
    Host::setNative(native);
    DesktopSocial social;
    social.openPage("https://social.example.com/page");
    social.openGroup("https://social.example.com/groups/1");
    EXPECT_EQ(native->calls,
              (std::vector<std::string>{"openUrl:https://social.example.com/page",
                                        "openUrl:https://social.example.com/groups/1"}));
}

TEST_F(HostServicesTest, DesktopSocialCompletionAfterItWasReplacedIsSafe) {
    // Declared outside the block because the callback writes to it a frame after the DesktopSocial
    // is gone. The pending completion therefore has to work without the object that started it.
    std::optional<SocialLoginResult> login;
    {
        DesktopSocial social;
        social.login({}, [&](const SocialLoginResult& r) { login = r; });
    }
    steps(1);
    EXPECT_TRUE(login);
}

TEST_F(HostServicesTest, RecordingSocialCompletesWhatTheTestDelivers) {
    RecordingSocial social;
    int inits = 0;
    std::vector<std::string> logins;
    social.init([&] { ++inits; });
    social.login({"public_profile", "email"},
                 [&](const SocialLoginResult& r) { logins.push_back(r.rawResult); });
    // The complete functions return whether a request was waiting. No profile has been asked for,
    // so there is nothing to complete.
    EXPECT_FALSE(social.completeProfile({}));
    EXPECT_TRUE(social.completeInit());
    EXPECT_TRUE(social.isInitialized());
    SocialLoginResult ok;
    ok.rawResult = "ok";
    ok.userId = "7";
    EXPECT_TRUE(social.completeLogin(ok));
    // The first completion used up the waiting callback, so a second result has nowhere to go and
    // logins keeps its single entry.
    EXPECT_FALSE(social.completeLogin({}));
    EXPECT_EQ(inits, 1);
    EXPECT_EQ(logins, std::vector<std::string>{"ok"});
    EXPECT_TRUE(social.isLoggedIn());
    // The permissions are joined with a comma into one entry, and completing a request adds none.
    EXPECT_EQ(social.calls, (std::vector<std::string>{"init", "login:public_profile,email"}));
}

TEST_F(HostServicesTest, StoresCompleteAtOnceOrWhenConfirmed) {
    std::vector<std::string> results;
    // Writes the status as its number; the results below show 0 for Completed and 1 for Cancelled.
    auto record = [&](const PurchaseResult& r) {
        results.push_back(r.sku + ":" + std::to_string(static_cast<int>(r.status)));
    };
    DesktopStore desktop;
    desktop.purchase("coins_1", record);
    EXPECT_EQ(results, std::vector<std::string>{"coins_1:0"});  // inside the call

    RecordingStore store;
    // Without a preset outcome the purchases wait until complete() is called.
    store.completeAtOnce.reset();
    store.purchase("pack_a", record);
    store.purchase("pack_b", record);
    EXPECT_EQ(store.waiting(), 2u);
    // The oldest purchase is served first: pack_a takes the cancellation and pack_b the success.
    // The third call finds nothing waiting and returns false.
    EXPECT_TRUE(store.complete(PurchaseStatus::Cancelled));
    EXPECT_TRUE(store.complete(PurchaseStatus::Completed));
    EXPECT_FALSE(store.complete(PurchaseStatus::Completed));
    EXPECT_EQ(results, (std::vector<std::string>{"coins_1:0", "pack_a:1", "pack_b:0"}));
    EXPECT_EQ(store.calls, (std::vector<std::string>{"purchase:pack_a", "purchase:pack_b"}));
}

TEST_F(HostServicesTest, TheDesktopStoreEndsPurchasesTheWayItIsTold) {
    for (PurchaseStatus end :
         {PurchaseStatus::Completed, PurchaseStatus::Cancelled, PurchaseStatus::Failed}) {
        DesktopStore desktop(end);
        std::optional<PurchaseResult> got;
        desktop.purchase("pack", [&](const PurchaseResult& r) { got = r; });
        // Checked without a frame in between, because the store has to call back before purchase()
        // returns.
        ASSERT_TRUE(got.has_value());
        EXPECT_EQ(got->status, end);
        EXPECT_EQ(got->sku, "pack");
        // A cancelled purchase is not an error: just the failed one carries text.
        EXPECT_EQ(got->error.empty(), end != PurchaseStatus::Failed);
    }
    EXPECT_EQ(DesktopStore::parseOutcome("cancelled"), PurchaseStatus::Cancelled);
    // Names are matched with their case, so the capital letter makes this one unknown and the
    // result empty.
    EXPECT_EQ(DesktopStore::parseOutcome("Completed"), std::nullopt);
}
