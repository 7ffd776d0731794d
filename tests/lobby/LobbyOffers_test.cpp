// The lobby's free rewards and the levels its features open at, without the lobby.
#include "lobby/LobbyOffers.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::DateTime;
using engine::TimeSpan;

TEST(LobbyOffers, FeaturesAndRoomsOpenAtTheirLevel) {
    const std::pair<int, bool> features[] = {{1, false}, {2, false}, {3, true}, {40, true}};
    for (auto [level, open] : features) EXPECT_EQ(lobbyOffers::featuresOpen(level), open) << level;
    struct Case {
        int level, roomLevel;
        bool open;
    };
    for (const Case& c : {Case{1, 1, true}, Case{4, 5, false}, Case{5, 5, true}, Case{9, 5, true}})
        EXPECT_EQ(lobbyOffers::roomOpen(c.level, c.roomLevel), c.open)
            << c.level << " for " << c.roomLevel;
}

TEST(LobbyOffers, TheFreeVideosLastTheirDailyCounts) {
    // The two videos count in opposite directions: coins videos by how many are left, so 0 ends
    // them, and power-up videos by how many were watched, so 3 ends them.
    const std::pair<int, bool> coins[] = {{-1, false}, {0, false}, {1, true}, {15, true}};
    for (auto [left, ok] : coins) EXPECT_EQ(lobbyOffers::coinsVideoLeft(left), ok) << left;
    const std::pair<int, bool> items[] = {{0, true}, {2, true}, {3, false}, {9, false}};
    for (auto [watched, ok] : items) EXPECT_EQ(lobbyOffers::itemVideoLeft(watched), ok) << watched;
}

TEST(LobbyOffers, TheLastFourCoinsVideosOfTheDayPayMore) {
    struct Case {
        int left, coins, chips;
    };
    // The argument is the count before the video is watched: with 5 left it still pays 200 and
    // 100, with 4 left the higher 300 and 150.
    for (const Case& c :
         {Case{15, 200, 100}, Case{5, 200, 100}, Case{4, 300, 150}, Case{1, 300, 150}}) {
        const lobbyOffers::Purse p = lobbyOffers::coinsVideoPays(c.left);
        EXPECT_EQ(p.coins, c.coins) << c.left << " left";
        EXPECT_EQ(p.chips, c.chips) << c.left << " left";
    }
}

TEST(LobbyOffers, AFreePowerUpIsNeverAnEnergyBallACoolDownOrTheUnusedSlot) {
    for (int kind = 0; kind < 12; ++kind)
        EXPECT_EQ(lobbyOffers::givenAway(kind), kind != 6 && kind != 7 && kind != 11) << kind;
}

// Kinds never given away are drawn again, one draw at a time, until a given kind comes.
TEST(LobbyOffers, AFreePowerUpDrawsAgainUntilAKindThatMayBeGiven) {
    // The first call refuses 6, 11 and 7 and returns 3 after four draws, leaving 9 for the second
    // call. A draw too many would make at() throw instead of reading past the end.
    const std::vector<int32_t> draws = {6, 11, 7, 3, 9};
    size_t next = 0;
    auto draw = [&] { return draws.at(next++); };
    EXPECT_EQ(lobbyOffers::drawGivenKind(draw), 3);
    EXPECT_EQ(next, 4u);
    EXPECT_EQ(lobbyOffers::drawGivenKind(draw), 9);
    EXPECT_EQ(next, 5u);
}

TEST(LobbyOffers, TheFreeBonusShinesWhileARewardIsLeftAndOneRestedAMinute) {
    // Rest must be longer than a minute: 60 seconds is still fresh, 61 is rested.
    const TimeSpan rested = TimeSpan::fromSeconds(61), fresh = TimeSpan::fromSeconds(60);
    struct Case {
        const char* name;
        int itemsWatched, videosLeft;
        TimeSpan sinceCoins, sinceItems;
        bool ready;
    };
    // What is left and what has rested are judged apart. With only the power-up left and its own
    // rest still fresh, the bonus is ready because the coins side has rested.
    const Case cases[] = {
        {"both left, both rested", 0, 5, rested, rested, true},
        {"one rested is enough", 0, 5, fresh, rested, true},
        {"a minute exactly is not rested", 0, 5, fresh, fresh, false},
        {"only the power-up left", 2, 0, rested, fresh, true},
        {"only coins left", 3, 1, fresh, rested, true},
        {"nothing left", 3, 0, rested, rested, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(
            lobbyOffers::freeBonusReady(c.itemsWatched, c.videosLeft, c.sinceCoins, c.sinceItems),
            c.ready)
            << c.name;
}

TEST(LobbyOffers, TheAirshipOffersWhatIsLeftAndFlipsOnlyWhenBothAre) {
    using lobbyOffers::ShipVideo;
    struct Case {
        bool coins, items, flip;
        ShipVideo video;
        int flips;
    };
    // A true flip picks the power-up video and a false one the coins video. With one kind left, or
    // none, the flip must not be called at all, which the expected count of 0 checks.
    const Case cases[] = {{true, true, true, ShipVideo::Items, 1},
                          {true, true, false, ShipVideo::Coins, 1},
                          {true, false, true, ShipVideo::Coins, 0},
                          {false, true, false, ShipVideo::Items, 0},
                          {false, false, true, ShipVideo::None, 0}};
    for (const Case& c : cases) {
        int flips = 0;
        const auto flip = [&] {
            ++flips;
            return c.flip;
        };
        EXPECT_EQ(lobbyOffers::airshipVideo(c.coins, c.items, flip), c.video) << c.coins << c.items;
        EXPECT_EQ(flips, c.flips) << c.coins << c.items;
        // The ship flies exactly when there is a video to offer, so the two functions must agree
        // on every row.
        EXPECT_EQ(lobbyOffers::airshipFlies(c.coins, c.items), c.video != ShipVideo::None);
    }
}

TEST(LobbyOffers, TheNewPlayersSaleRunsAWeekAndItsCountdownStopsWithTheLastMinute) {
    const DateTime start = DateTime::ymd(2026, 5, 1, 12, 0, 0);
    const DateTime end = lobbyOffers::saleEnd(start);
    EXPECT_EQ(end, DateTime::ymd(2026, 5, 8, 12, 0, 0));
    struct Case {
        const char* name;
        DateTime now;
        bool shown, ticking;
    };
    // The sale is shown up to and including its end, but the countdown needs at least a full
    // minute. With 60 seconds left it ticks; with 30 the sale is still shown and the countdown has
    // stopped. Note that saleShown takes the start and saleTicking the end.
    const Case cases[] = {
        {"on its first day", start, true, true},
        {"two minutes before the end", end.add(TimeSpan::fromMinutes(-2)), true, true},
        {"a minute before the end", end.add(TimeSpan::fromMinutes(-1)), true, true},
        {"in its last minute", end.add(TimeSpan::fromSeconds(-30)), true, false},
        {"at its end", end, true, false},
        {"after it", end.add(TimeSpan::fromMinutes(1)), false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(lobbyOffers::saleShown(start, c.now), c.shown) << c.name;
        EXPECT_EQ(lobbyOffers::saleTicking(end, c.now), c.ticking) << c.name;
    }
}

TEST(LobbyOffers, TheGroupPageAndTheCalendarComeToThePlayersTheyAreFor) {
    // The threshold is inclusive at 5000, and a true second argument hides the page however high
    // the first is.
    EXPECT_TRUE(lobbyOffers::fbGroupShown(5000, false));
    EXPECT_FALSE(lobbyOffers::fbGroupShown(4999, false));
    EXPECT_FALSE(lobbyOffers::fbGroupShown(9000, true));

    struct Case {
        bool secondTutorial, claimed;
        int plays;
        bool opens;
    };
    // The calendar opens by itself only after at least one play and with both flags clear; either
    // flag blocks it even after three plays.
    for (const Case& c : {Case{false, false, 1, true}, Case{false, false, 0, false},
                          Case{true, false, 3, false}, Case{false, true, 3, false}})
        EXPECT_EQ(lobbyOffers::calendarOpensBySelf(c.secondTutorial, c.claimed, c.plays), c.opens)
            << c.secondTutorial << c.claimed << c.plays;
}

TEST(LobbyOffers, TheGiftButtonMovesFromTheMonthFundToTheVipCardAndThenGoes) {
    using lobbyOffers::GiftButton;
    // The second flag matters only once the first is set; until then the month fund stays on the
    // button.
    EXPECT_EQ(lobbyOffers::giftButton(false, false), GiftButton::MonthFund);
    EXPECT_EQ(lobbyOffers::giftButton(false, true), GiftButton::MonthFund);
    EXPECT_EQ(lobbyOffers::giftButton(true, false), GiftButton::VipCard);
    EXPECT_EQ(lobbyOffers::giftButton(true, true), GiftButton::Hidden);
}

TEST(LobbyOffers, ADaysCoinsVideosPayByTheCountBeforeEachAndThenRunOut) {
    lobbyOffers::FreeVideos day{.videosLeft = 15, .itemVideosWatched = 0};
    int64_t coins = 0, chips = 0;
    int watched = 0;
    // Each watchCoinsVideo pays by the current count and then lowers it, which is what ends this
    // loop. Counts 15 down to 5 are eleven videos at 200 coins, and 4 down to 1 are four at 300,
    // so the day gives 3400 coins and 1700 chips.
    while (lobbyOffers::coinsVideoLeft(day.videosLeft)) {
        const lobbyOffers::Purse pays = lobbyOffers::watchCoinsVideo(day);
        coins += pays.coins;
        chips += pays.chips;
        ++watched;
    }
    EXPECT_EQ(watched, 15);
    EXPECT_EQ(coins, 11 * 200 + 4 * 300);
    EXPECT_EQ(chips, 11 * 100 + 4 * 150);
    EXPECT_EQ(day.videosLeft, 0);
    EXPECT_EQ(day.itemVideosWatched, 0);
}

TEST(LobbyOffers, ADaysPowerUpVideosStopAfterTheThird) {
    lobbyOffers::FreeVideos day{.videosLeft = 7, .itemVideosWatched = 0};
    int watched = 0;
    // Watching raises itemVideosWatched from 0 to 3, where the loop stops. The coins videos keep
    // their own count, so videosLeft is still 7 afterwards.
    while (lobbyOffers::itemVideoLeft(day.itemVideosWatched)) {
        lobbyOffers::watchItemVideo(day);
        ++watched;
    }
    EXPECT_EQ(watched, 3);
    EXPECT_EQ(day.videosLeft, 7);
}

}  // namespace
