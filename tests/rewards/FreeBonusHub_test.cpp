// The free bonus hub's rules: video cool-downs on the local clock, the online-time chain and
// what leaving the hub offers.

#include "rewards/FreeBonusHub.h"

#include "DailyRulesFixture.h"

using engine::DateTime;
using engine::TimeSpan;

class FreeBonusHubTest : public DailyRulesFixture {};

// The limit is strict: at exactly 60 s the video still waits, and at 60.1 s it is ready with an
// empty text. A grant dated in the future counts as ready, so a clock that was set back does not
// lock the video.
TEST_F(FreeBonusHubTest, AVideoCoolsDownForAMinuteAndNeverShowsANegativeTime) {
    // The extra 400 ms put the grant between two whole seconds, so the result must come from the
    // time elapsed and not from the clock's seconds field.
    const DateTime granted = DateTime::ymd(2026, 3, 11, 12, 0, 0) + TimeSpan::fromMilliseconds(400);
    struct Case {
        const char* what;
        DateTime last;
        TimeSpan after;
        bool ready;
        const char* text;
    };
    const Case cases[] = {
        {"just granted", granted, TimeSpan{}, false, "60s"},
        {"5.5 s later", granted, TimeSpan::fromMilliseconds(5500), false, "55s"},
        {"a minute later", granted, TimeSpan::fromSeconds(60), false, "60s"},
        {"60.1 s later", granted, TimeSpan::fromMilliseconds(60100), true, ""},
        {"granted in the future", granted, TimeSpan::fromSeconds(-30), true, ""},
        {"never granted", DateTime::minValue(), TimeSpan{}, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A video never granted has the minimum date as its last time, so the current time is
        // taken from the fixed date instead of being counted from that minimum.
        const DateTime now = c.last == DateTime::minValue() ? granted : c.last + c.after;
        const FreeBonusHub::Cooldown cd = FreeBonusHub::videoCooldown(c.last, now);
        EXPECT_EQ(cd.ready, c.ready);
        EXPECT_EQ(cd.text, c.text);
    }
}

// Whole minutes are cut, not rounded: 90 s reads 1min and 12.9 minutes read 12min. Below one
// minute the text changes to seconds, and a negative rest is shown as 0s.
TEST_F(FreeBonusHubTest, OnlineCountdownReadsMinutesThenSeconds) {
    EXPECT_EQ(FreeBonusHub::onlineText(TimeSpan::fromSeconds(90)), "1min");
    EXPECT_EQ(FreeBonusHub::onlineText(TimeSpan::fromMinutes(12.9)), "12min");
    EXPECT_EQ(FreeBonusHub::onlineText(TimeSpan::fromSeconds(59)), "59s");
    EXPECT_EQ(FreeBonusHub::onlineText(TimeSpan{}), "0s");
    EXPECT_EQ(FreeBonusHub::onlineText(TimeSpan::fromSeconds(-5)), "0s");
}

TEST_F(FreeBonusHubTest, EachOnlineStepPaysOnceAndTheChainEndsForTheDay) {
    EXPECT_FALSE(FreeBonusHub::onlineReady());
    EXPECT_TRUE(FreeBonusHub::claimOnline().empty());  // five minutes still to play
    // Each map holds a reward id and its amount, one map per step of the chain in the order they
    // are paid.
    const RewardMap expected[] = {{{11, 500}}, {{12, 300}}, {{17, 1}}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // The countdown is set to zero by hand in place of waiting. It has to be done for each
        // step, because a claim leaves the next step not ready, as the empty second claim shows.
        PlayerData::OnlineTIme = TimeSpan{};
        EXPECT_EQ(FreeBonusHub::claimOnline(), expected[i]);
        EXPECT_TRUE(FreeBonusHub::claimOnline().empty());  // a second tap
        EXPECT_EQ(PlayerData::OnlineTimeCount, i + 1);
    }
    EXPECT_FALSE(FreeBonusHub::onlineStepLeft());
    EXPECT_EQ(PlayerData::Ticket(), 1);
    restart();
    EXPECT_FALSE(FreeBonusHub::onlineStepLeft());
    // The next day's roll-over starts the chain again.
    PlayerData::mLastSignInTime = DateTime::ymd(2026, 3, 10);
    serverDate(2026, 3, 11);
    EXPECT_EQ(PlayerData::OnlineTimeCount, 0);
    EXPECT_EQ(PlayerData::OnlineTIme, TimeSpan::fromMinutes(5));
}

// The remaining time is stored along with the step: 200 s come back as 3min, so a restart neither
// finishes the wait nor begins it again.
TEST_F(FreeBonusHubTest, TheOnlineTimerSurvivesARestart) {
    PlayerData::OnlineTimeCount = 1;
    PlayerData::OnlineTIme = TimeSpan::fromSeconds(200);
    PlayerData::saveToFile();
    restart();
    EXPECT_EQ(PlayerData::OnlineTimeCount, 1);
    EXPECT_EQ(FreeBonusHub::onlineText(PlayerData::OnlineTIme), "3min");
    EXPECT_FALSE(FreeBonusHub::onlineReady());
}

// Coins are preferred when both videos are ready. The power-up is offered while fewer than 3 of
// its videos have been used, and a daily video count of 0 rules out both offers.
TEST_F(FreeBonusHubTest, LeavingOffersTheNextAvailableVideo) {
    using Offer = FreeBonusHub::ExitOffer;
    struct Case {
        const char* what;
        int paid;
        int videosLeft;
        int itemVideos;
        bool coinsReady;
        bool itemReady;
        Offer offer;
    };
    const Case cases[] = {
        {"both cool down", 0, 10, 0, false, false, Offer::None},
        {"a paying player", 499, 10, 0, true, true, Offer::None},
        {"coins ready", 0, 10, 0, true, true, Offer::Coins},
        {"no coin video left", 0, 0, 0, true, true, Offer::None},
        {"only the power-up", 0, 10, 2, false, true, Offer::Item},
        {"power-ups used up", 0, 10, 3, false, true, Offer::None},
    };
    // Ten days since the first login keep the new-player rule out of the table, so each None there
    // comes from the case's own values.
    PlayerData::m_firstLoginTime = engine::Clock::now().addDays(-10);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerData::m_payCount = c.paid;
        PlayerData::mVideoCount = c.videosLeft;
        PlayerData::freeChiptime = c.itemVideos;
        EXPECT_EQ(FreeBonusHub::exitOffer(c.coinsReady, c.itemReady), c.offer);
    }
    // The payment is cleared and both videos are ready with the last case's counts, so the recent
    // first login is what is added to refuse the offer.
    PlayerData::m_payCount = 0;
    PlayerData::m_firstLoginTime = engine::Clock::now().addDays(-2);  // a new player
    EXPECT_EQ(FreeBonusHub::exitOffer(true, true), Offer::None);
}
