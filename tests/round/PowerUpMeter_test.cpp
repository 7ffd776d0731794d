// The power-up meter as plain data: the round's list, its turns, the fill and the cool-down.

#include "round/PowerUpMeter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// The pool index is not checked, so callers keep it below the number of pools; the test below
// takes it modulo 3.
bool inPool(const PowerUpMeter& m, size_t pool, int id) {
    const auto& p = m.pools[pool];
    return std::find(p.begin(), p.end(), id) != p.end();
}

TEST(PowerUpMeter, TheListTakesOnePickPerPoolInTwoPasses) {
    const PowerUpMeter m;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        engine::Rng rng(seed);
        const std::vector<int> list = powerUpMeter::makeList(rng, m, {});
        // Two passes over three pools give six entries, and entry i must come from pool i % 3:
        // entry 4, for instance, from pool 1. Forty seeds vary the picks, and the seed is printed
        // when one fails.
        ASSERT_EQ(list.size(), 6u) << seed;
        for (size_t i = 0; i < list.size(); ++i) EXPECT_TRUE(inPool(m, i % 3, list[i])) << seed;
    }
}

TEST(PowerUpMeter, TheListIsTheSameForTheSameSeed) {
    const PowerUpMeter m;
    // Two generators with equal seeds must give equal lists, which holds only if the picks draw on
    // nothing but the generator passed in.
    engine::Rng a(7), b(7);
    EXPECT_EQ(powerUpMeter::makeList(a, m, {}), powerUpMeter::makeList(b, m, {}));
}

TEST(PowerUpMeter, RoundsLeaveOutWhatTheyCannotUse) {
    PowerUpMeter m;
    // With 4, 0 and 9 in the pools, an unrestricted round lists 4, 0, 9 twice. A treasure round
    // drops the 4 from both passes. The tutorial drops a doubling, 8 or 9, from the first pass
    // only. Item 2 is kept in room 100 and left out in room 101.
    struct Case {
        powerUpMeter::ListRules rules;
        std::vector<int> pools0, pools2, list;
    };
    // Pools of one entry each make the picks certain.
    const std::vector<Case> cases = {
        {{}, {4}, {9}, {4, 0, 9, 4, 0, 9}},
        {{.treasure = true}, {4}, {9}, {0, 9, 0, 9}},
        {{.tutorial = true}, {4}, {9}, {4, 0, 4, 0, 9}},
        {{.tutorial = true}, {4}, {8}, {4, 0, 4, 0, 8}},
        {{.room = 100}, {2}, {2}, {2, 0, 2, 2, 0, 2}},
        {{.room = 101}, {2}, {2}, {0, 0}},
    };
    for (const Case& c : cases) {
        m.pools = {c.pools0, {0}, c.pools2};
        engine::Rng rng(3);
        EXPECT_EQ(powerUpMeter::makeList(rng, m, c.rules), c.list)
            << c.rules.tutorial << c.rules.treasure << c.rules.room;
    }
}

TEST(PowerUpMeter, TheListIsOfferedInTurnAndEachDoublingOnce) {
    PowerUpMeter m;
    // The turn moves on even when an entry is removed. Taking 8 from place 1 leaves {0, 3, 9, 5},
    // and place 2 is now 9, so 3 is passed over. With 9 gone too the list is {0, 3, 5}, the turn
    // wraps to the start, and 0, 3, 5, 0 follow.
    m.list = {0, 8, 3, 9, 5};
    std::vector<int> offered;
    for (int i = 0; i < 7; ++i) offered.push_back(powerUpMeter::takeNext(m));
    // Taking a doubling out shifts the list: the entry after it waits for the next turn.
    EXPECT_EQ(offered, (std::vector<int>{0, 8, 9, 0, 3, 5, 0}));
    EXPECT_EQ(m.list, (std::vector<int>{0, 3, 5}));
}

TEST(PowerUpMeter, AnEmptyListOffersNothing) {
    PowerUpMeter m;
    EXPECT_EQ(powerUpMeter::takeNext(m), -1);
    // Offering a lone doubling removes it and empties the list, so the next turn must cope with a
    // list that has just run out and answer -1.
    m.list = {9};
    EXPECT_EQ(powerUpMeter::takeNext(m), 9);
    EXPECT_EQ(powerUpMeter::takeNext(m), -1);
}

TEST(PowerUpMeter, DaubsFillOnlyARunningMeterThatIsNotFullOrCooling) {
    PowerUpMeter m;
    // The second argument is where the fill is heading, the third whether the round is over. Even
    // 0.01 of cool-down left blocks the fill.
    EXPECT_TRUE(powerUpMeter::canFill(m, 0.68f, false));
    EXPECT_FALSE(powerUpMeter::canFill(m, 1.0f, false));
    EXPECT_FALSE(powerUpMeter::canFill(m, 0.2f, true));
    m.coolDownLeft = 0.01f;
    EXPECT_FALSE(powerUpMeter::canFill(m, 0.2f, false));
}

TEST(PowerUpMeter, OnlyAFullIdleMeterReadiesAPowerUp) {
    PowerUpMeter m;
    m.fill = 1.02f;
    EXPECT_TRUE(powerUpMeter::fillReadies(m, false));
    EXPECT_FALSE(powerUpMeter::fillReadies(m, true));
    powerUpMeter::makeReady(m, 5);
    EXPECT_EQ(m.readyItem, 5);
    EXPECT_FALSE(powerUpMeter::fillReadies(m, false)) << "one power-up on the button at a time";
    // Taken off the button by hand, so that the fill of 0.99 is the only thing left to refuse.
    m.ready = false;
    m.fill = 0.99f;
    EXPECT_FALSE(powerUpMeter::fillReadies(m, false));
}

TEST(PowerUpMeter, FeedsCloseTogetherAddUpAndTheRisesEndDecidesTheReadying) {
    struct Case {
        const char* what;
        float fill;
        int feeds;
        float coolDownLeft;
        bool over;
        int taken;     // feeds the meter took
        float goal;    // where the rise ends
        bool readies;  // at the rise's end
    };
    const Case cases[] = {
        {"one daub of three", 0, 1, 0, false, 1, 0.34f, false},
        {"two in one frame", 0, 2, 0, false, 2, 0.68f, false},
        {"the third fills it", 0.68f, 1, 0, false, 1, 1.02f, true},
        {"a full heading takes no more", 0.9f, 4, 0, false, 1, 1.24f, true},
        {"cooling down", 0, 1, 0.5f, false, 0, 0, false},
        {"the round is over", 0.9f, 1, 0, true, 0, 0, false},
    };
    // Each feed is judged by heading() and not by the fill shown. From 0.9 the first feed already
    // heads for 0.9 + 0.34 = 1.24, so the other three are refused although the fill itself has not
    // moved yet.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PowerUpMeter m;
        m.fill = c.fill;
        m.coolDownLeft = c.coolDownLeft;
        int taken = 0;
        for (int i = 0; i < c.feeds; ++i) taken += powerUpMeter::feed(m, c.over) ? 1 : 0;
        EXPECT_EQ(taken, c.taken);
        EXPECT_EQ(m.rising, taken > 0);
        // When no feed was taken there is no rise to end, and the goal in that row is not used.
        if (!m.rising) continue;
        EXPECT_NEAR(powerUpMeter::heading(m), c.goal, 1e-5);
        EXPECT_EQ(powerUpMeter::riseEnds(m, c.over), c.readies);
        EXPECT_NEAR(m.fill, c.goal, 1e-5);
        EXPECT_FALSE(m.rising);
    }
}

TEST(PowerUpMeter, ARiseEndingAfterTheRoundIsOverReadiesNothing) {
    PowerUpMeter m;
    // One feed from 0.99 heads for 1.33, enough to ready a power-up if the round were still
    // running.
    m.fill = 0.99f;
    ASSERT_TRUE(powerUpMeter::feed(m, false));
    EXPECT_FALSE(powerUpMeter::riseEnds(m, true));
    EXPECT_GE(m.fill, 1) << "the meter shows full all the same";
}

TEST(PowerUpMeter, TheCoolDownEmptiesTheMeterWithTheTimeLeft) {
    PowerUpMeter m;
    m.coolDown = 4;
    powerUpMeter::makeReady(m, 1);
    powerUpMeter::startCoolDown(m);
    EXPECT_FALSE(m.ready);
    // One of four seconds gone leaves 3 / 4 = 0.75. The next step of 3.5 overshoots the 3 left and
    // is cut off at zero; it still returns true, and the call after that returns false.
    EXPECT_TRUE(powerUpMeter::runCoolDown(m, 1));
    EXPECT_FLOAT_EQ(m.fill, 0.75f);
    EXPECT_TRUE(powerUpMeter::runCoolDown(m, 3.5f));
    EXPECT_FLOAT_EQ(m.fill, 0) << "never below empty";
    m.fill = 0.3f;
    EXPECT_FALSE(powerUpMeter::runCoolDown(m, 1));
    EXPECT_FLOAT_EQ(m.fill, 0.3f) << "an idle meter keeps its fill";
}

TEST(PowerUpMeter, PowerUpsAndBuildingsShortenTheCoolDown) {
    PowerUpMeter m;
    powerUpMeter::shortenCoolDown(m, 25);
    // Starting from 6, 25 percent off gives 4.5 and halving gives 2.25. The speed-up sets 0.1
    // whatever came before, and raises the fill per daub from 0.34 to 0.51, so two daubs fill the
    // meter instead of three.
    EXPECT_FLOAT_EQ(m.coolDown, 4.5f);
    powerUpMeter::halveCoolDown(m);
    EXPECT_FLOAT_EQ(m.coolDown, 2.25f);
    powerUpMeter::speedUp(m);
    EXPECT_FLOAT_EQ(m.coolDown, 0.1f);
    EXPECT_FLOAT_EQ(m.perDaub, 0.51f);
}

TEST(PowerUpMeter, AnOfferIsAnsweredOnce) {
    PowerUpMeter m;
    EXPECT_FALSE(powerUpMeter::offerOpenFor(m, 3));
    powerUpMeter::openOffer(m, 3);
    EXPECT_TRUE(powerUpMeter::offerOpenFor(m, 3));
    EXPECT_FALSE(powerUpMeter::offerOpenFor(m, 4));
    powerUpMeter::closeOffer(m);
    EXPECT_FALSE(powerUpMeter::offerOpenFor(m, 3));
    // Closing also resets the item to -1, which is no power-up's id.
    EXPECT_EQ(m.offerItem, -1);
}

}  // namespace
