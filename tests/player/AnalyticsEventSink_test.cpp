/*
 * Follows game events to the analytics double: NativeMethd or the player hooks pass on a name and
 * a parameter text, which is split into pairs and recorded by the service. A single
 * AnalyticsEventSink, created through the start-up hook, starts the service and also reports
 * errors that escape the engine loop. Attribution events from SDKSendEventManager land in the same
 * recorder but need no sink. The hooks are shared by the whole process, so they are installed
 * before the SDK object is created and cleared after the test.
 */
#include "player/AnalyticsEventSink.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "ServicesTestSupport.h"
#include "app/GameHooks.h"
#include "core/GameLoader.h"
#include "core/Hooks.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "player/AttributionTokens.h"
#include "player/NativeMethd.h"
#include "player/SDKSendEventManager.h"

namespace {

using engine::TextPairs;

TEST(AnalyticsParams, PairsKeepTheirOrderAndOddPiecesNeverStopTheSender) {
    struct Case {
        const char* text;
        TextPairs expected;
    };
    // Semicolons part the pairs and a comma parts name from value. Empty pieces are skipped, a
    // name alone gets an empty value, the first of two equal names wins, and whatever follows a
    // second comma is dropped, so msg,x,y gives msg = x.
    const std::vector<Case> cases = {
        {"param,1", {{"param", "1"}}},
        {"a,1;b,2", {{"a", "1"}, {"b", "2"}}},
        {"b,2;a,1", {{"b", "2"}, {"a", "1"}}},
        {"param,level_7", {{"param", "level_7"}}},
        {"", {}},
        {";;", {}},
        {"a,1;", {{"a", "1"}}},
        {"flag", {{"flag", ""}}},
        {"a,;b,2", {{"a", ""}, {"b", "2"}}},
        {"a,1;a,2", {{"a", "1"}}},
        {"msg,x,y", {{"msg", "x"}}},
        {"name with blank,v w", {{"name with blank", "v w"}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AnalyticsEventSink::parseParams(c.text), c.expected) << '"' << c.text << '"';
}

class AnalyticsSinkTest : public servicetest::HostServicesTest {
  protected:
    void TearDown() override {
        clearGameHooks();
        HostServicesTest::TearDown();
    }

    // The hooks must be in place first, since createSdkObject does its work through them; the
    // engine step then lets the new component start and register itself. The result is null if no
    // sink registered, so tests that use the pointer assert on it first.
    AnalyticsEventSink* startSink() {
        installGameHooks();
        StartupHooks::createSdkObject();
        steps(1);
        return AnalyticsEventSink::m_Instance.get();
    }

    std::vector<engine::AnalyticsRecord> eventsNamed(const std::string& name) const {
        std::vector<engine::AnalyticsRecord> out;
        for (const auto& r : analytics->records)
            if (r.kind == "event" && r.name == name) out.push_back(r);
        return out;
    }

  private:
};

TEST_F(AnalyticsSinkTest, TheLoadersSdkObjectCarriesTheSinkAcrossScenes) {
    NativeMethd::onEvent("early", "param,1");  // no sink yet: dropped
    AnalyticsEventSink* sink = startSink();
    ASSERT_NE(sink, nullptr);
    EXPECT_EQ(sink->node()->name(), "sdk");
    EXPECT_TRUE(sink->node()->survivesSceneLoad());
    ASSERT_FALSE(analytics->records.empty());
    EXPECT_EQ(analytics->records[0].kind, "init");
    EXPECT_EQ(analytics->records[0].name, AnalyticsEventSink::mAppId);
    EXPECT_EQ(analytics->records[0].params, (TextPairs{{"channel", AnalyticsEventSink::mChannel}}));

    NativeMethd::onEvent("tap_rate", "param,1;from,lobby");
    auto events = eventsNamed("tap_rate");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].value, 0);
    EXPECT_EQ(events[0].params, (TextPairs{{"param", "1"}, {"from", "lobby"}}));
    EXPECT_TRUE(eventsNamed("early").empty());
}

TEST_F(AnalyticsSinkTest, AnEscapedExceptionIsReportedWithoutItsCommas) {
    // A hook installed before the sink still hears of the error.
    std::vector<std::string> earlier;
    engine::Engine::get().onUncaughtError = [&](const std::string& what) {
        earlier.push_back(what);
    };
    AnalyticsEventSink* sink = startSink();
    ASSERT_NE(sink, nullptr);
    // Thrown from a delayed call, the exception escapes inside an engine step and not in the test
    // body, which is the path onUncaughtError covers.
    sink->delayCall(0, [] { throw std::runtime_error("bad value, at row 3, col 2"); });
    steps(2);
    auto errors = eventsNamed("ErrorMessage");
    ASSERT_EQ(errors.size(), 1u);
    // With its commas left in, this message would parse as a parameter text to msg = bad value and
    // lose the rest. The earlier hook still gets the text unchanged.
    EXPECT_EQ(errors[0].params, (TextPairs{{"msg", "bad value at row 3 col 2"}}));
    EXPECT_EQ(earlier, std::vector<std::string>{"bad value, at row 3, col 2"});
}

TEST_F(AnalyticsSinkTest, ASecondSinkRemovesItselfAndTheLiveOnePausesWhenItGoes) {
    AnalyticsEventSink* sink = startSink();
    ASSERT_NE(sink, nullptr);
    engine::Node* other = engine::Node::create("other");
    other->addComponent<AnalyticsEventSink>();
    steps(1);
    // The duplicate takes away its component but leaves the node, and it sends neither a second
    // init nor a pause.
    EXPECT_EQ(other->getComponent<AnalyticsEventSink>(), nullptr);
    EXPECT_EQ(AnalyticsEventSink::m_Instance.get(), sink);
    size_t inits = 0, pauses = 0;
    for (const auto& r : analytics->records) {
        inits += r.kind == "init";
        pauses += r.kind == "pause";
    }
    EXPECT_EQ(inits, 1u);
    EXPECT_EQ(pauses, 0u);

    sink->node()->destroy();
    steps(1);
    EXPECT_EQ(analytics->records.back().kind, "pause");
    EXPECT_FALSE(AnalyticsEventSink::m_Instance);
    // With the sink gone its error hook must go too, or a later exception would call into a
    // destroyed component.
    EXPECT_FALSE(engine::Engine::get().onUncaughtError);
}

TEST_F(AnalyticsSinkTest, ThePlayerStateReachesTheServicesThroughItsHooks) {
    startSink();
    analytics->records.clear();
    PlayerHooks::onEvent("level_num", "param,level_3");
    PlayerHooks::afLevelUp("af_levelup_3", "3");
    PlayerHooks::afVideoCount();
    PlayerHooks::attributionMilestone("level_2");
    PlayerHooks::attributionMilestone("video_5");
    PlayerHooks::attributionMilestone("level_3");  // not attributed: nothing
    // Six calls give five records: level_3 has no token, while level_2 and video_5 map to one
    // each.
    ASSERT_EQ(analytics->records.size(), 5u);
    EXPECT_EQ(analytics->records[0].name, "level_num");
    EXPECT_EQ(analytics->records[1].kind, "attribution");
    EXPECT_EQ(analytics->records[1].params, (TextPairs{{"af_level", "3"}}));
    EXPECT_EQ(analytics->records[2].name, "af_video_5");
    EXPECT_EQ(analytics->records[3].name, AttributionTokens::level2);
    EXPECT_EQ(analytics->records[4].name, AttributionTokens::video5);
}

TEST_F(AnalyticsSinkTest, AttributionEventsCarryTheirOneValue) {
    // No sink was started here, so these calls reach the attribution service without one. Login
    // and video count take no argument and send fixed values; the others pass on the name and
    // value they are given, so round_10 goes out whole under af_quantity.
    SDKSendEventManager::AFLoginEvent();
    SDKSendEventManager::AFLevelUpEvent("af_levelup_5", "5");
    SDKSendEventManager::AFLevelAchievedEvent("af_level_9", "9");
    SDKSendEventManager::AFRoundEvent("af_round_10", "round_10");
    SDKSendEventManager::AFVideoCountEvent();
    struct Expected {
        const char* name;
        TextPairs values;
    };
    const std::vector<Expected> expected = {
        {"af_login", {{"af_achievement_id", "1"}}}, {"af_levelup_5", {{"af_level", "5"}}},
        {"af_level_9", {{"af_level", "9"}}},        {"af_round_10", {{"af_quantity", "round_10"}}},
        {"af_video_5", {{"af_video", "5"}}},
    };
    ASSERT_EQ(analytics->records.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(analytics->records[i].kind, "attribution");
        EXPECT_EQ(analytics->records[i].name, expected[i].name);
        EXPECT_EQ(analytics->records[i].params, expected[i].values);
    }
}

}  // namespace
