/*
 * Plays simulated ads frame by frame and checks which events come back, in which frame and in what
 * order. The fixture feeds the overlay hooks and the ad events into one list of strings, so a test
 * can compare how the two interleave. Time moves only through steps(), at 1/64 s a frame, which
 * makes the end of an ad fall in an exact frame. The overlay hooks are static in HostUi, so they
 * are cleared before and after each test.
 */
#include "engine/host/DesktopAds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../EngineTestSupport.h"
#include "engine/host/HostUi.h"

using namespace engine;
using enginetest::EngineTest;

namespace {

class DesktopAdsTest : public EngineTest {
  protected:
    std::vector<std::string> events;
    DesktopAds ads;

    void SetUp() override {
        EngineTest::SetUp();
        HostUi::clear();
        // int() cuts the fraction off, so the 1.0 s video logs as "overlay:video:1" and the 0.5 s
        // interstitial as "overlay:interstitial:0".
        HostUi::showAdOverlay = [this](std::string_view kind, double seconds) {
            events.push_back("overlay:" + std::string(kind) + ":" + std::to_string(int(seconds)));
        };
        HostUi::hideAdOverlay = [this] { events.push_back("overlay hidden"); };
        AdEvents e;
        e.videoRewarded = [this] { events.push_back("rewarded"); };
        e.videoClosed = [this] { events.push_back("closed"); };
        e.videoShowFailed = [this] { events.push_back("show failed"); };
        e.interstitialClosed = [this] { events.push_back("interstitial closed"); };
        ads.setEvents(e);
        // Both lengths are whole numbers of frames (64 and 32) and exact in binary, so no rounding
        // can shift the last frame.
        ads.config().videoSeconds = 1.0;
        ads.config().interstitialSeconds = 0.5;
    }
    void TearDown() override {
        // The hooks capture this fixture and must not outlive it.
        HostUi::clear();
        EngineTest::TearDown();
    }
};

}  // namespace

TEST_F(DesktopAdsTest, VideoPlaysForItsTimeThenReportsInTheConfiguredOrder) {
    struct Case {
        SimulatedVideoEnd end;
        std::vector<std::string> after;
    };
    const Case cases[] = {
        {SimulatedVideoEnd::RewardedThenClosed, {"overlay hidden", "rewarded", "closed"}},
        {SimulatedVideoEnd::ClosedThenRewarded, {"overlay hidden", "closed", "rewarded"}},
        {SimulatedVideoEnd::ClosedOnly, {"overlay hidden", "closed"}},
    };
    for (const Case& c : cases) {
        // One DesktopAds serves every case, so each round also needs the video before it to have
        // ended fully.
        events.clear();
        ads.config().videoEnd = c.end;
        ASSERT_TRUE(ads.isRewardedVideoAvailable());
        ads.showRewardedVideo();
        EXPECT_TRUE(ads.playing());
        EXPECT_EQ(events, std::vector<std::string>{"overlay:video:1"});
        steps(63);  // 1 s at 1/64 s a frame ends in the 64th
        EXPECT_EQ(events.size(), 1u);
        steps(1);
        std::vector<std::string> expected = {"overlay:video:1"};
        expected.insert(expected.end(), c.after.begin(), c.after.end());
        EXPECT_EQ(events, expected) << static_cast<int>(c.end);
        EXPECT_FALSE(ads.playing());
        // Extra frames would reveal an event reported twice.
        steps(10);
        EXPECT_EQ(events, expected);
    }
}

TEST_F(DesktopAdsTest, VideoRunsOnTheUnscaledClock) {
    // On the scaled clock no time would pass at scale 0 and the video would not end within these
    // 64 frames.
    Engine::get().setTimeScale(0);
    ads.showRewardedVideo();
    steps(64);
    EXPECT_EQ(events.back(), "closed");
}

TEST_F(DesktopAdsTest, FailuresReportShowFailedOnTheNextFrameWithoutAnOverlay) {
    ads.config().videoEnd = SimulatedVideoEnd::ShowFailed;
    ads.showRewardedVideo();
    EXPECT_TRUE(events.empty());  // never inside the call
    steps(1);
    EXPECT_EQ(events, std::vector<std::string>{"show failed"});

    // The other way to fail: the end is set to a success, but no video is available.
    events.clear();
    ads.config().videoEnd = SimulatedVideoEnd::RewardedThenClosed;
    ads.config().videoAvailable = false;
    EXPECT_FALSE(ads.isRewardedVideoAvailable());
    ads.showRewardedVideo();
    steps(1);
    EXPECT_EQ(events, std::vector<std::string>{"show failed"});
}

TEST_F(DesktopAdsTest, SecondShowWhilePlayingFailsAndTheFirstGoesOn) {
    ads.showRewardedVideo();
    ads.showRewardedVideo();
    steps(1);
    EXPECT_EQ(events, (std::vector<std::string>{"overlay:video:1", "show failed"}));
    // One frame has passed already, so 63 more complete the first video's 64; the refused call
    // neither restarted nor prolonged it.
    steps(63);
    EXPECT_EQ(events.back(), "closed");
}

TEST_F(DesktopAdsTest, InterstitialReportsClosedAndNothingWhenNotReady) {
    ads.showInterstitial();
    steps(32);
    EXPECT_EQ(events, (std::vector<std::string>{"overlay:interstitial:0", "overlay hidden",
                                                "interstitial closed"}));
    events.clear();
    ads.config().interstitialReady = false;
    ads.showInterstitial();
    // Longer than the 32 frames an interstitial takes, so a late event would be caught.
    steps(40);
    EXPECT_TRUE(events.empty());
}

TEST_F(DesktopAdsTest, HandlerMayShowTheNextVideoFromTheClosedEvent) {
    int shown = 0;
    AdEvents e;
    e.videoClosed = [&] {
        // Shows again from inside the event, once: the first close makes shown 1, the second makes
        // it 2 and stops the chain. The inner call works only if the ended video no longer counts
        // as playing when its closed event runs.
        if (++shown < 2) ads.showRewardedVideo();
    };
    ads.setEvents(e);
    ads.showRewardedVideo();
    steps(64);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(ads.playing());
    steps(64);
    EXPECT_EQ(shown, 2);
    EXPECT_FALSE(ads.playing());
}

TEST_F(DesktopAdsTest, EngineResetDropsAPlayingVideoSilently) {
    ads.showRewardedVideo();
    Engine::reset();
    // Well past the 64 frames of the video, yet not even the hiding of the overlay is reported.
    steps(100);
    EXPECT_EQ(events, std::vector<std::string>{"overlay:video:1"});
    EXPECT_FALSE(ads.playing());
}
