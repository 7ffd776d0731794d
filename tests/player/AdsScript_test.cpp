/*
 * Runs the static ads layer against a recording ads double and compares the ordered list of calls
 * that reach the ad service. A video goes from RequestVideo to showVideo; the tests then fire the
 * service events by hand, and the layer turns them into results for the handlers in
 * mVideoCallback. The pay count in PlayerData and Global::mBuySth are shared state that decides
 * whether interstitials and banners appear at all.
 */
#include "player/AdsScript.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ServicesTestSupport.h"
#include "core/Global.h"
#include "engine/base/Settings.h"
#include "player/AttributionTokens.h"
#include "player/PlayerData.h"

namespace {

using Calls = std::vector<std::string>;

// The ads layer initialised on the recording ads double, with one screen's handler that
// records what it is told and removes itself, as the paying screens do.
class AdsScriptTest : public servicetest::HostServicesTest {
  protected:
    void SetUp() override {
        HostServicesTest::SetUp();
        PlayerData::resetState();
        Global::mBuySth = false;
        AdsScript::initAds();
        // initAds has itself recorded an init and two loads; they are dropped so that the tests
        // can compare exact call lists.
        ads->calls.clear();
    }
    void TearDown() override {
        PlayerData::resetState();
        Global::mBuySth = false;
        HostServicesTest::TearDown();
    }

    // Registers the screen's handler; true when canplayVideo allowed it.
    bool addScreenHandler() {
        // The check comes before the add because canplayVideo drops the registered handlers when
        // no video is showing; asked afterwards, it would remove the new one.
        if (!AdsScript::canplayVideo()) return false;
        handlerId = AdsScript::mVideoCallback.add([this](bool ok, const std::string& network) {
            results.push_back(std::string(ok ? "ok:" : "fail:") + network);
        });
        return true;
    }

    std::vector<std::string> results;
    int handlerId = 0;
};

TEST_F(AdsScriptTest, InitUsesThePlatformKeyAndWiresTheServiceEvents) {
    ads->calls.clear();
    native->platformValue = engine::HostPlatform::IPhone;
    AdsScript::initAds();
    EXPECT_EQ(ads->calls,
              (Calls{"init:" + AdsScript::mIosAppKey, "loadInterstitial", "loadVideo"}));

    ads->calls.clear();
    native->platformValue = engine::HostPlatform::Android;
    AdsScript::initAds();
    EXPECT_EQ(ads->calls.front(), "init:" + AdsScript::mAndroidAppKey);

    // initAds has now run three times, counting SetUp, yet one event must raise its counter to
    // exactly 1, so repeated set-up may not stack listeners.
    ads->fireInterstitialClosed();
    ads->fireInterstitialClicked();
    ads->fireVideoClicked();
    EXPECT_EQ(AdsScript::getInsterstitalShowNum(AdsScript::kNetwork), 1);
    EXPECT_EQ(AdsScript::getInsterstitalClickNum(AdsScript::kNetwork), 1);
    EXPECT_EQ(AdsScript::getVideoClickNum(AdsScript::kNetwork), 1);
}

// How a shown video ends, and what the screen's handler must have heard after each event.
struct VideoEndCase {
    const char* name;
    std::vector<void (engine::RecordingAds::*)()> events;
    // Entry i is the whole list of results so far after event i, not just what that event added,
    // so there must be one entry per event.
    std::vector<std::vector<std::string>> resultsAfterEach;
    int watched;  // videos counted as watched
};

TEST_F(AdsScriptTest, EachVideoEndingGivesAtMostOneResultAtTheRightEvent) {
    using R = engine::RecordingAds;
    const std::string ok = "ok:" + AdsScript::kNetwork;
    const std::string fail = "fail:" + AdsScript::kNetwork;
    // Grant and close may arrive in either order, and the result waits for the second of them:
    // with closed then granted, the list is empty after the close and holds one ok after the
    // grant. A close alone gives no result, while a failure to show is reported at once.
    const std::vector<VideoEndCase> cases = {
        {"granted then closed", {&R::fireVideoRewarded, &R::fireVideoClosed}, {{}, {ok}}, 1},
        {"closed then granted", {&R::fireVideoClosed, &R::fireVideoRewarded}, {{}, {ok}}, 1},
        {"closed only", {&R::fireVideoClosed}, {{}}, 0},
        {"failed to show", {&R::fireVideoShowFailed}, {{fail}}, 0},
    };
    for (const VideoEndCase& c : cases) {
        SCOPED_TRACE(c.name);
        AdsScript::resetForTests();
        PlayerData::resetState();
        results.clear();
        ASSERT_TRUE(addScreenHandler());
        ASSERT_TRUE(AdsScript::RequestVideo(""));
        EXPECT_TRUE(AdsScript::m_hasVideo);
        for (size_t i = 0; i < c.events.size(); ++i) {
            ((*ads).*c.events[i])();
            EXPECT_EQ(results, c.resultsAfterEach[i]) << "after event " << i;
        }
        EXPECT_FALSE(AdsScript::m_hasVideo);
        EXPECT_EQ(PlayerData::WatchAdsTimes, c.watched);
        EXPECT_EQ(PlayerData::t_WatchAdsTimes, c.watched);
    }
}

// The handler hears of the failure inside RequestVideo itself, before it returns false, and
// neither a show nor a reload is asked of the service.
TEST_F(AdsScriptTest, ARequestWithoutAVideoFailsAtOnceAndShowsNothing) {
    ads->videoAvailable = false;
    ASSERT_TRUE(addScreenHandler());
    EXPECT_FALSE(AdsScript::RequestVideo(""));
    EXPECT_EQ(results, (Calls{"fail:" + AdsScript::kNetwork}));
    EXPECT_FALSE(AdsScript::m_hasVideo);
    EXPECT_EQ(ads->calls, Calls{});
    // Without a handler the request simply fails.
    AdsScript::mVideoCallback.clear();
    EXPECT_FALSE(AdsScript::RequestVideo(""));
}

TEST_F(AdsScriptTest, EveryRequestSendsTheAttributionToken) {
    ads->videoAvailable = false;
    AdsScript::RequestVideo("");
    ads->videoAvailable = true;
    AdsScript::RequestVideo("");
    ASSERT_EQ(analytics->records.size(), 2u);
    for (const auto& r : analytics->records) {
        EXPECT_EQ(r.kind, "token");
        EXPECT_EQ(r.name, AttributionTokens::videoRequest);
    }
    EXPECT_EQ(ads->calls, Calls{"showVideo"});
}

TEST_F(AdsScriptTest, TheServiceLosingItsVideoReloadsWithoutTellingTheHandler) {
    ASSERT_TRUE(addScreenHandler());
    ASSERT_TRUE(AdsScript::RequestVideo(""));
    ads->calls.clear();
    ads->fireVideoUnavailable();
    EXPECT_FALSE(AdsScript::m_hasVideo);
    EXPECT_EQ(ads->calls, Calls{"loadVideo"});
    EXPECT_TRUE(results.empty());
}

TEST_F(AdsScriptTest, CanPlayVideoRefusesOnlyWhileAVideoWithAHandlerIsShowing) {
    ASSERT_TRUE(addScreenHandler());
    ASSERT_TRUE(AdsScript::RequestVideo(""));
    EXPECT_FALSE(AdsScript::canplayVideo());
    EXPECT_EQ(AdsScript::mVideoCallback.size(), 1u);

    // Closed early: the handler heard nothing and stays, until the next check drops it.
    ads->fireVideoClosed();
    EXPECT_EQ(AdsScript::mVideoCallback.size(), 1u);
    // This call both answers and clears: m_hasVideo went false at the close, so the waiting
    // handler is dropped and a late grant would find nobody to tell.
    EXPECT_TRUE(AdsScript::canplayVideo());
    EXPECT_TRUE(AdsScript::mVideoCallback.empty());
}

TEST_F(AdsScriptTest, AHandlerMayRemoveItselfWhileTheResultIsDelivered) {
    ASSERT_TRUE(AdsScript::canplayVideo());
    int calls = 0;
    int id = 0;
    // The lambda holds id by reference because add returns the number only after the handler is
    // built. It removes its own entry while the result is still being delivered, which the
    // delivery has to survive.
    id = AdsScript::mVideoCallback.add([&](bool, const std::string&) {
        ++calls;
        AdsScript::mVideoCallback.remove(id);
    });
    ASSERT_TRUE(AdsScript::RequestVideo(""));
    ads->fireVideoRewarded();
    ads->fireVideoClosed();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(AdsScript::mVideoCallback.empty());
}

TEST_F(AdsScriptTest, InterstitialsGoOnlyToPlayersWhoNeverPaid) {
    struct Case {
        const char* name;
        int payCount;
        bool boughtSomething;
        bool ready;
        Calls expected;
    };
    // A ready interstitial is shown and the next one loaded straight after; with none ready there
    // is just the load. A pay count of 1 or mBuySth alone is enough to stop both calls.
    const std::vector<Case> cases = {
        {"never paid, ready", 0, false, true, {"showInterstitial", "loadInterstitial"}},
        {"never paid, none ready", 0, false, false, {"loadInterstitial"}},
        {"paid once", 1, false, true, {}},
        {"bought something this run", 0, true, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ads->calls.clear();
        PlayerData::m_payCount = c.payCount;
        Global::mBuySth = c.boughtSomething;
        ads->interstitialReady = c.ready;
        AdsScript::RequestInterstitial();
        EXPECT_EQ(ads->calls, c.expected);
    }
}

TEST_F(AdsScriptTest, CountersStartAtOneAndTheStoredLimitListsOnlyTheListedNetworks) {
    EXPECT_EQ(AdsScript::getVideoShowNum("other"), 0);
    AdsScript::addVideoShowNum("other");
    EXPECT_EQ(AdsScript::getVideoShowNum("other"), 1);
    // The network is in neither list, so both halves around the bar are empty although its counter
    // stands at 1.
    EXPECT_EQ(engine::Settings::getString("adsLimit"), "|");

    AdsScript::mVedioList = {"a", "b"};
    AdsScript::mInstlList = {"a"};
    AdsScript::addVideoShowNum("a");
    AdsScript::addVideoShowNum("a");
    AdsScript::addVideoClickNum("b");
    AdsScript::addInsterstitalClickNum("a");
    // Videos stand before the bar and interstitials after it, with a network written as
    // name,shown-clicked. Two videos shown and none clicked give a,2-0; the interstitial click on
    // the same network is counted apart and gives a,0-1.
    EXPECT_EQ(engine::Settings::getString("adsLimit"), "a,2-0;b,0-1|a,0-1");
}

TEST_F(AdsScriptTest, TheBannerStaysHiddenForABuyer) {
    AdsScript::showBanner();
    Global::mBuySth = true;
    AdsScript::showBanner();
    // Hiding still reaches the service for a buyer, unlike the second showBanner.
    AdsScript::DisBanner();
    EXPECT_EQ(ads->calls, (Calls{"showBanner", "hideBanner"}));
}

}  // namespace
