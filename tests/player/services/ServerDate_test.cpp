// The server-date request of the start-up sequence against the local date service, and the
// daily roll-over it runs.

#include <chrono>
#include <set>

#include "ServicesFixture.h"
#include "engine/scene/Node.h"
#include "player/services/HttpUtils.h"
#include "player/services/ServiceHosts.h"

using engine::DateTime;
using testsupport::stepUntil;

namespace {

struct Owner : engine::Component {};

// The date Global::m_serverTime holds while the server's date is unknown.
const DateTime kNoDate = DateTime::ymd(2000, 1, 1);

}  // namespace

class ServerDateTest : public ServicesFixture {
  protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        // Saving has to be on, or the save file that one test expects and another rules out could
        // never appear.
        PlayerData::setSaveEnabled(true);
        // Yesterday's allowances are used up.
        PlayerData::mLastSignInTime = DateTime::ymd(2026, 3, 10);
        // Both counters start at zero, so the refreshed values of 1 and 5 can only come from the
        // roll-over.
        PlayerData::faceBookDailyReward = 0;
        PlayerData::adsCount = 0;
    }

    // Requests the date as the start-up sequence does and waits for the callback.
    bool requestDate(engine::TimeSpan offset = engine::Clock::utcOffset()) {
        bool answered = false;
        auto* owner = engine::Node::create("root")->addComponent<Owner>();
        owner->startRoutine(HttpUtils::GET(ServiceHosts::serverTimeUrl(offset),
                                           [&answered](int32_t state, const std::string& data) {
                                               // The date is processed before the flag is set, so
                                               // once requestDate returns true,
                                               // Global::m_serverTime and the allowances can be
                                               // read at once.
                                               Global::timeCallBack(state, data);
                                               answered = true;
                                           }));
        return stepUntil([&] { return answered; });
    }
};

TEST_F(ServerDateTest, TheServiceDateRollsTheDayOver) {
    // Replaces the server from the set-up and points the hosts at the new one, so it has to come
    // before the request.
    startServer({"--date", "2026-03-12"});
    ASSERT_TRUE(requestDate());
    EXPECT_EQ(Global::m_serverTime, DateTime::ymd(2026, 3, 12));
    EXPECT_EQ(PlayerData::faceBookDailyReward, 1);
    EXPECT_EQ(PlayerData::adsCount, 5);
    // The roll-over also writes the save; a restart would otherwise find yesterday's used-up
    // allowances.
    EXPECT_TRUE(engine::Files::exists(savePath()));
}

TEST_F(ServerDateTest, AFailedRequestLeavesTheDateUnknownAndTheDayAsSaved) {
    struct Case {
        const char* why;
        std::string host;
    };
    const Case cases[] = {
        {"error status", server->url() + "/missing"},
        {"nothing listening", "http://127.0.0.1:1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The request's own path is appended to the host, so "/missing" leads to an address the
        // service doesn't know and answers with an error.
        pointHostsAt(c.host);
        // Starts each case from a known date: finding kNoDate afterwards proves that the failure
        // cleared it, not that it had never been set.
        Global::m_serverTime = DateTime::ymd(2026, 1, 1);
        ASSERT_TRUE(requestDate());
        EXPECT_EQ(Global::m_serverTime, kNoDate);
        EXPECT_EQ(PlayerData::faceBookDailyReward, 0);
        // No save file means the failed request ran no roll-over that could be kept.
        EXPECT_FALSE(engine::Files::exists(savePath()));
    }
}

TEST_F(ServerDateTest, WithoutAFixedDateTheServiceAnswersItsClockInTheCallersZone) {
    using namespace std::chrono;
    // Adds the offset before cutting down to whole days, which gives the caller's calendar date.
    // At 12:00 UTC on 11 March, +13 hours gives 01:00 on the 12th and -11 hours gives 01:00 on the
    // 11th.
    const auto dateAt = [](system_clock::time_point t, hours offset) {
        const year_month_day ymd{floor<days>(t + offset)};
        return DateTime::ymd(static_cast<int>(ymd.year()),
                             static_cast<int>(static_cast<unsigned>(ymd.month())),
                             static_cast<int>(static_cast<unsigned>(ymd.day())));
    };
    // The outer offsets lie 24 hours apart, so at any one moment their dates differ by a day and a
    // service that ignored the offset could not match both.
    for (int h : {-11, 0, 13}) {
        SCOPED_TRACE(h);
        const auto before = system_clock::now();
        ASSERT_TRUE(requestDate(engine::TimeSpan::fromHours(h)));
        const auto after = system_clock::now();
        // Midnight may pass while the request is under way, so the date before it and the date
        // after it are both accepted; usually they are the same.
        const std::set<DateTime> possible{dateAt(before, hours(h)), dateAt(after, hours(h))};
        EXPECT_TRUE(possible.contains(Global::m_serverTime));
    }
}
