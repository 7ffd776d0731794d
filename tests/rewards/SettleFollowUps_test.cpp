/*
 * Checks the decisions made around the results screen as functions from plain values to plain
 * values, so no scene or stored player is needed. At the centre is next(), which looks at the
 * rating prompt, the coupon offer and the interstitial in that order and returns the first one
 * due, or Back. countScreen() raises the interval that next() reads, and opened() records what was
 * shown, which in the coupon's case starts that interval again. The remaining tests cover doubling
 * the coins, opening the chest, leaving the tutorial and reaching the next level.
 */
#include "rewards/SettleFollowUps.h"

#include <gtest/gtest.h>

namespace {

// The plays are given as today's count, then the total. A new player needs one round today, an old
// player four in all, and both need a level above 3. So {9, 3} fails for an old player although
// nine rounds were played today.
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

// Zero counts as even. The total is held at 40 throughout, so an odd count today refuses even
// though the total is even.
TEST(SettleFollowUps, AnInterstitialFollowsOnlyAnEvenCountOfRoundsToday) {
    const std::pair<int, bool> cases[] = {{0, true}, {1, false}, {2, true}, {3, false}, {10, true}};
    for (auto [today, shows] : cases)
        EXPECT_EQ(settleFollow::interstitialRound({.today = today, .inAll = 40}), shows) << today;
}

// The counts are passed in by the caller and must come out unchanged and not swapped, since
// today's count and the total have the same type.
TEST(SettleFollowUps, TheCurrentRoundsResultCarriesThePlayCountsItIsGiven) {
    const RoundResult r =
        RoundResult::ofCurrentRound(3, {{0, 1}}, false, false, {}, 0, {.today = 2, .inAll = 7});
    EXPECT_EQ(r.plays.today, 2);
    EXPECT_EQ(r.plays.inAll, 7);
}

// A player who has played enough, with nothing due: each case changes what it names.
settleFollow::FollowState enough() {
    settleFollow::FollowState s;
    // One round today satisfies a new player and, being odd, keeps the interstitial away.
    s.plays = {.today = 1, .inAll = 9};
    s.level = 10;
    // Both balances are above the 5,000 below which a coupon is offered, and the power-up count
    // below is not zero, so no shortage is present.
    s.coins = 9000;
    s.chips = 9000;
    s.focusPowerUps = 2;
    // One day since the first login, well short of the three days the interstitial waits for.
    s.secondsSinceFirstLogin = 86400.0;
    return s;
}

TEST(SettleFollowUps, TheFirstFollowUpDueIsTheOneOpened) {
    using settleFollow::Follow;
    using State = settleFollow::FollowState;
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing. Each receives
        // the case's own copy of the state.
        void (*change)(State&);
        Follow first;
    };
    const Case cases[] = {
        {"nothing due goes back", [](State&) {}, Follow::Back},
        {"four lines ask for a rating", [](State& s) { s.bingos = 4; }, Follow::RatePrompt},
        {"three lines do not", [](State& s) { s.bingos = 3; }, Follow::Back},
        {"no rating once declined today",
         [](State& s) {
             // Four lines are the smallest number that asks for a rating, so the refusal must come
             // from the mark set next.
             s.bingos = 4;
             s.rateOffToday = true;
         },
         Follow::Back},
        {"nor once declined for ever",
         [](State& s) {
             // More lines do not override a lasting refusal: nine are well beyond the four needed.
             s.bingos = 9;
             s.rateOffForever = true;
         },
         Follow::Back},
        {"nor while 'maybe later' still waits",
         [](State& s) {
             // A counter of 1 still holds the prompt back, whereas the default state in the first
             // rating case lets it through.
             s.bingos = 4;
             s.maybeLaterCounter = 1;
         },
         Follow::Back},
        {"the third screen offers a coupon to a player short of coins",
         [](State& s) {
             // Both values sit right at their limits: 3 is the first interval that allows the
             // offer and 4999 the highest balance that counts as short.
             s.settleGiftInterval = 3;
             s.coins = 4999;
         },
         Follow::CouponOffer},
        {"or short of chips",
         [](State& s) {
             // With the interval at 4 the offer is still due, so the rule is "at least three" and
             // a missed screen does not lose the offer.
             s.settleGiftInterval = 4;
             s.chips = 0;
         },
         Follow::CouponOffer},
        {"or out of the power-up",
         [](State& s) {
             // For the power-up, short means none left. Coins and chips stay at 9000, so this
             // alone brings the offer.
             s.settleGiftInterval = 3;
             s.focusPowerUps = 0;
         },
         Follow::CouponOffer},
        {"5,000 of each is not short",
         [](State& s) {
             // The comparison is strict, so exactly 5000 of each counts as enough.
             s.settleGiftInterval = 3;
             s.coins = s.chips = 5000;
         },
         Follow::Back},
        {"the second screen offers none",
         [](State& s) {
             // Having no coins at all does not bring the offer forward while the interval is below
             // 3.
             s.settleGiftInterval = 2;
             s.coins = 0;
         },
         Follow::Back},
        {"the rating comes before the coupon",
         [](State& s) {
             // Both follow-ups are due here, and the order of the checks decides between them.
             s.bingos = 4;
             s.settleGiftInterval = 3;
             s.coins = 0;
         },
         Follow::RatePrompt},
        {"an even round after three days asks for an interstitial",
         [](State& s) {
             // Two rounds make the count even, and 3 * 86400 + 1 = 259201 s is the first whole
             // second past the third day.
             s.plays.today = 2;
             s.secondsSinceFirstLogin = 3 * 86400.0 + 1;
         },
         Follow::Interstitial},
        {"not on the third day itself",
         [](State& s) {
             // At exactly 259200 s the time is not yet exceeded, so the even round alone is not
             // enough.
             s.plays.today = 2;
             s.secondsSinceFirstLogin = 3 * 86400.0;
         },
         Follow::Back},
        {"not with the ads removed",
         [](State& s) {
             // Four rounds and a very long time since the first login would both allow the
             // interstitial, which leaves the removed ads as the reason for going back.
             s.plays.today = 4;
             s.secondsSinceFirstLogin = 1e9;
             s.adsRemoved = true;
         },
         Follow::Back},
        {"the coupon comes before the interstitial",
         [](State& s) {
             s.plays.today = 2;
             s.secondsSinceFirstLogin = 1e9;
             s.settleGiftInterval = 3;
             s.chips = 0;
         },
         Follow::CouponOffer},
        {"a player who has not played enough goes back whatever is due",
         [](State& s) {
             // Level 3 fails the test for having played enough, which comes before all the others:
             // the rating, the coupon and the interstitial would each be due with the values
             // below.
             s.level = 3;
             s.bingos = 5;
             s.settleGiftInterval = 9;
             s.coins = 0;
             s.plays.today = 2;
             s.secondsSinceFirstLogin = 1e9;
         },
         Follow::Back},
    };
    for (const Case& c : cases) {
        // A new state for each case, so that no change carries over to the next one.
        State s = enough();
        c.change(s);
        EXPECT_EQ(settleFollow::next(s), c.first) << c.name;
    }
}

// The second argument of next() is the follow-up to begin with, and earlier ones are not looked at
// again. A caller whose prompt could not open can thus pass the one after it and cannot be led
// back to the same prompt.
TEST(SettleFollowUps, AFollowUpThatCannotOpenHandsOnToTheNextOneDue) {
    using settleFollow::Follow;
    settleFollow::FollowState s = enough();
    s.bingos = 4;
    s.settleGiftInterval = 3;
    s.coins = 0;
    s.plays.today = 2;
    s.secondsSinceFirstLogin = 1e9;
    EXPECT_EQ(settleFollow::next(s), Follow::RatePrompt);
    EXPECT_EQ(settleFollow::next(s, Follow::CouponOffer), Follow::CouponOffer);
    EXPECT_EQ(settleFollow::next(s, Follow::Interstitial), Follow::Interstitial);
    EXPECT_EQ(settleFollow::next(s, Follow::Back), Follow::Back);
    // Starting at the coupon does not force it: with the interval at 0 it is no longer due, and
    // the search moves on to the interstitial.
    s.settleGiftInterval = 0;
    EXPECT_EQ(settleFollow::next(s, Follow::CouponOffer), Follow::Interstitial);
}

// Each pair sits at the edge of a step: 99 cents still give 129 and 100 give 130, and the
// following steps begin at 299, 598 and 1097. A negative amount is treated like no spending, and
// beyond the last step the offer stays at 133.
TEST(SettleFollowUps, TheCouponOfferRisesWithTheSpending) {
    const std::pair<int, int> cases[] = {{-5, 129},   {0, 129},    {99, 129},   {100, 130},
                                         {298, 130},  {299, 131},  {597, 131},  {598, 132},
                                         {1096, 132}, {1097, 133}, {50000, 133}};
    for (auto [spent, offer] : cases)
        EXPECT_EQ(settleFollow::couponOfferFor(spent), offer) << spent << " cents";
}

// Room 100 is the last that opens the chest, and 101 refuses even with five of each. One chest or
// one piece is enough, while a negative count is treated as nothing to fly.
TEST(SettleFollowUps, TheChestOpensOnlyInTheCitiesRoomsForSomethingToFly) {
    struct Case {
        int room, chests, pieces;
        bool opens;
    };
    const Case cases[] = {{0, 1, 0, true},    {0, 0, 1, true},   {0, 0, 0, false},
                          {99, 2, 0, true},   {100, 0, 3, true}, {101, 5, 5, false},
                          {150, 1, 0, false}, {3, -1, 0, false}};
    for (const Case& c : cases)
        EXPECT_EQ(settleFollow::opensChest(c.room, c.chests, c.pieces), c.opens)
            << "room " << c.room << ", " << c.chests << " chests, " << c.pieces << " pieces";
}

// mayDouble() depends on the coins and on not having doubled before, and offersDoubling() needs
// the tip to be allowed on top of that. The second case separates them: doubling is possible but
// not offered.
TEST(SettleFollowUps, TheDoublingIsOfferedOnceForCoinsThereAre) {
    struct Case {
        bool tipAllowed, doubled;
        int coins;
        bool may, offers;
    };
    const Case cases[] = {{true, false, 10, true, true},
                          {false, false, 10, true, false},
                          {true, true, 10, false, false},
                          {true, false, 0, false, false},
                          {true, false, -3, false, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(settleFollow::mayDouble(c.doubled, c.coins), c.may) << c.coins;
        EXPECT_EQ(settleFollow::offersDoubling(c.tipAllowed, c.doubled, c.coins), c.offers)
            << c.coins;
    }
    // The video needs both the flag and at least one doubling left: three left do not help when
    // the flag is false.
    EXPECT_TRUE(settleFollow::doublingVideoAvailable(true, 1));
    EXPECT_FALSE(settleFollow::doublingVideoAvailable(true, 0));
    EXPECT_FALSE(settleFollow::doublingVideoAvailable(false, 3));
}

// The flags are listed as teach, teachGame2, teachGame4 and the play count. When teach and
// teachGame2 are both set, teach is handled first and the first game is not reported as done.
// Ending either tutorial round clears all three flags and leaves the count at 0, even from 5.
TEST(SettleFollowUps, TheWayBackEndsTheTutorialRoundThatWasPlayed) {
    struct Case {
        const char* name;
        settleFollow::TutorialFlags in;
        settleFollow::TutorialFlags out;
        bool firstGameDone, tutorialDone;
    };
    // In an ordinary round the count moves from 0 to 1 and is then left alone, so a 3 stays 3. It
    // marks that play has begun and does not add up the rounds.
    const Case cases[] = {
        {"an ordinary round counts the first play after the tutorial",
         {false, false, false, 0},
         {false, false, false, 1},
         false,
         false},
        {"and leaves a count already begun",
         {false, false, false, 3},
         {false, false, false, 3},
         false,
         false},
        {"the second tutorial round ends the first game",
         {false, true, true, 0},
         {false, false, false, 0},
         true,
         false},
        {"the first tutorial round ends the tutorial",
         {true, false, false, 5},
         {false, false, false, 0},
         false,
         true},
        {"with the second still set the first round's end wins",
         {true, true, true, 0},
         {false, false, false, 0},
         false,
         true},
    };
    for (const Case& c : cases) {
        const settleFollow::TutorialExit e = settleFollow::leaveResults(c.in);
        EXPECT_EQ(e.flags.teach, c.out.teach) << c.name;
        EXPECT_EQ(e.flags.teachGame2, c.out.teachGame2) << c.name;
        EXPECT_EQ(e.flags.teachGame4, c.out.teachGame4) << c.name;
        EXPECT_EQ(e.flags.playAfterTeach2Count, c.out.playAfterTeach2Count) << c.name;
        EXPECT_EQ(e.firstGameDone, c.firstGameDone) << c.name;
        EXPECT_EQ(e.tutorialDone, c.tutorialDone) << c.name;
    }
}

TEST(SettleFollowUps, EachResultsScreenCountsTowardTheNextCouponOffer) {
    settleFollow::FollowState s = enough();
    s.coins = 0;  // short of coins: only the interval holds the offer back
    // The three counters begin at different values, so one that was mixed up with another would
    // show in the sums at the end.
    settleFollow::Intervals counted{.settleGift = 0, .mapGift = 2, .shopPop = 7};
    for (int screen = 1; screen <= 3; ++screen) {
        counted = settleFollow::countScreen(counted);
        // countScreen() returns new counters and does not touch the state, so the interval has to
        // be copied over before next() can see it.
        s.settleGiftInterval = counted.settleGift;
        // Comparing two truth values checks both sides: no offer on screens 1 and 2, and the offer
        // on screen 3.
        EXPECT_EQ(settleFollow::next(s) == settleFollow::Follow::CouponOffer, screen == 3)
            << "screen " << screen;
    }
    // The other two counters rise by one per screen as well: 2 + 3 = 5 and 7 + 3 = 10.
    EXPECT_EQ(counted.mapGift, 5);
    EXPECT_EQ(counted.shopPop, 10);
}

// The sum of won and present experience has to reach 50 times the level. At level 5 that is 250,
// so 10 + 239 = 249 falls short by one and 11 + 239 just reaches it. At level 0 nothing is needed.
TEST(SettleFollowUps, TheNextLevelIsReachedAtFiftyExperienceALevel) {
    struct Case {
        int64_t won, exp;
        int level;
        bool reaches;
    };
    // The last case adds up to 4,000,000,000, more than a signed 32-bit number can hold, so the
    // sum has to be formed in 64 bits.
    for (const Case& c : {Case{10, 239, 5, false}, Case{11, 239, 5, true}, Case{0, 250, 5, true},
                          Case{0, 0, 0, true}, Case{2'000'000'000, 2'000'000'000, 9, true}})
        EXPECT_EQ(settleFollow::reachesNextLevel(c.won, c.exp, c.level), c.reaches)
            << c.won << " + " << c.exp << " at level " << c.level;
}

}  // namespace

TEST(SettleFollowUps, TheDoublingsButtonShowsOnlyForCoinsThereAre) {
    EXPECT_TRUE(settleFollow::showsDoublingButton(1));
    EXPECT_FALSE(settleFollow::showsDoublingButton(0));
    EXPECT_FALSE(settleFollow::showsDoublingButton(-5));
}

// The payment equals the coins already won, so the player ends up with twice the amount. Watching
// with no coins still uses up one of the day's doublings, as the last case shows.
TEST(SettleFollowUps, AWatchedDoublingSpendsOneOfTheDaysAndPaysTheCoinsOnceMore) {
    struct Case {
        int32_t left, coins, leftAfter, paid;
    };
    const Case cases[] = {{3, 120, 2, 120}, {1, 7, 0, 7}, {2, 0, 1, 0}};
    for (const Case& c : cases) {
        const settleFollow::Doubling d = settleFollow::doubling(c.left, c.coins);
        EXPECT_EQ(d.doublingsLeft, c.leftAfter) << c.left;
        EXPECT_EQ(d.coinsPaid, c.paid) << c.coins;
    }
}

// opened() returns a changed copy, so the same starting marks serve each of the checks below.
TEST(SettleFollowUps, OpeningAFollowUpChangesOnlyItsOwnMark) {
    using settleFollow::Follow;
    const settleFollow::FollowMarks before{.ratePromptShown = false, .settleGiftInterval = 4};
    EXPECT_TRUE(settleFollow::ratePromptChooses(before));

    // The shown mark is what stops the rating from being chosen again. The interval stays at 4, so
    // a coupon that was due remains due.
    const settleFollow::FollowMarks rated = settleFollow::opened(Follow::RatePrompt, before);
    EXPECT_TRUE(rated.ratePromptShown);
    EXPECT_EQ(rated.settleGiftInterval, 4);
    EXPECT_FALSE(settleFollow::ratePromptChooses(rated));

    // The interval returns to 0, which means three more results screens before the next offer. The
    // rating's mark is not touched.
    const settleFollow::FollowMarks offered = settleFollow::opened(Follow::CouponOffer, before);
    EXPECT_FALSE(offered.ratePromptShown);
    EXPECT_EQ(offered.settleGiftInterval, 0);

    for (Follow f : {Follow::Interstitial, Follow::Back}) {
        const settleFollow::FollowMarks same = settleFollow::opened(f, before);
        EXPECT_EQ(same.ratePromptShown, before.ratePromptShown);
        EXPECT_EQ(same.settleGiftInterval, before.settleGiftInterval);
    }
}

// The doubled value is capped at the largest 32-bit number instead of overflowing.
TEST(SettleFollowUps, TheDoubledCoinsShownStayWithinTheCounter) {
    EXPECT_EQ(settleFollow::doubledCoins(0), 0);
    EXPECT_EQ(settleFollow::doubledCoins(150), 300);
    // The largest value is odd, so half of it is rounded down to 1073741823 and doubles to
    // 2147483646, one below the limit. One coin more would give 2147483648 and is capped.
    EXPECT_EQ(settleFollow::doubledCoins(INT32_MAX / 2), INT32_MAX - 1);
    EXPECT_EQ(settleFollow::doubledCoins(INT32_MAX / 2 + 1), INT32_MAX);
    EXPECT_EQ(settleFollow::doubledCoins(INT32_MAX), INT32_MAX);
}
