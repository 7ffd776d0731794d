#include "rewards/SettleFollowUps.h"

#include <gtest/gtest.h>

namespace {

TEST(SettleFollowUps, PlayedEnoughCountsTheRoundsTheRightWayForEachKindOfPlayer) {
    struct Case {
        const char* name;
        RoundPlays plays;
        bool oldPlayer;
        int level;
        bool enough;
    };
    const Case cases[] = {
        {"a round today is enough", {1, 1}, false, 4, true},
        {"no round today is not, whatever the total", {0, 50}, false, 9, false},
        {"an old player needs four rounds in all", {5, 4}, true, 4, true},
        {"three in all are not enough for an old player", {3, 3}, true, 9, false},
        {"today's count does not help an old player", {9, 3}, true, 9, false},
        {"level 3 is not enough", {5, 50}, false, 3, false},
        {"nor for an old player", {5, 50}, true, 3, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(settleFollow::playedEnough(c.plays, c.oldPlayer, c.level), c.enough) << c.name;
}

TEST(SettleFollowUps, AnInterstitialFollowsOnlyAnEvenCountOfRoundsToday) {
    const std::pair<int, bool> cases[] = {{0, true}, {1, false}, {2, true}, {3, false}, {10, true}};
    for (auto [today, shows] : cases)
        EXPECT_EQ(settleFollow::interstitialRound({.today = today, .inAll = 40}), shows) << today;
}

TEST(SettleFollowUps, TheCurrentRoundsResultCarriesThePlayCountsItIsGiven) {
    const RoundResult r =
        RoundResult::ofCurrentRound(3, {{0, 1}}, false, false, {}, 0, {.today = 2, .inAll = 7});
    EXPECT_EQ(r.plays.today, 2);
    EXPECT_EQ(r.plays.inAll, 7);
}

}  // namespace
