// Advertisement gates and the featured offer: Global logic that reads the player's state.
#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/Global.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "player/PlayerData.h"

using engine::Clock;
using engine::DateTime;
using engine::TimeSpan;

namespace {

// Each age and window below is counted back from this fixed noon, so a boundary such as 60 against
// 61 seconds comes out the same on every run.
const DateTime kNow = DateTime::ymd(2024, 3, 6, 12, 0, 0);

// Sets bit n for offer n, the layout of PlayerData::mGift. The shift works on an unsigned 64-bit
// value because id 63 lands on the sign bit of int64_t. Ids must lie in 0 to 63, since a wider
// shift is undefined.
int64_t giftBits(std::initializer_list<int> ids) {
    uint64_t mask = 0;
    for (int id : ids) mask |= uint64_t{1} << id;
    return static_cast<int64_t>(mask);
}

// Fixed clock and a fresh player (saving off), restored afterwards.
class GlobalPlayerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Clock::setFixed(kNow);
        PlayerData::resetState();
    }
    // PlayerData and the clock are shared by the whole process, so values written by one test
    // would otherwise show up in the next.
    void TearDown() override {
        PlayerData::resetState();
        Clock::useSystem();
    }
};

// ---------------------------------------------------------------- advertisement gates

enum class Gate { Btn, Panel, Active };

struct GateCase {
    // Not owned by the case: gateCases() keeps the strings in a static vector that outlives the
    // cases.
    const char* name;
    Gate gate;
    double secondsAgo;  // since the gate's last use
    int count;          // uses left today
    bool open;
};

// GlobalPlayerTest already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class AdsGateTest : public GlobalPlayerTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(AdsGateTest, OpensAfterTheCoolDownWhileUsesAreLeft) {
    const GateCase& c = GetParam();
    // A negative secondsAgo puts the last use ahead of the clock: -120 gives 12:02, and the gate
    // has to stay shut.
    const DateTime last = kNow.addSeconds(-c.secondsAgo);
    // Keep the other two gates shut so a crossed wire shows.
    PlayerData::lastShowAdsBtnTime = PlayerData::lastShowAdsTime =
        PlayerData::lastActiveShowAdsTime = kNow;
    // With no uses left, the gates not under test are shut by their count as well as by their
    // time. The switch then overwrites the time and count of one gate only.
    PlayerData::adsBtnShowCount = PlayerData::adsCount = PlayerData::exitActivityPageAdsCount = 0;
    bool open = false;
    switch (c.gate) {
        case Gate::Btn:
            PlayerData::lastShowAdsBtnTime = last;
            PlayerData::adsBtnShowCount = c.count;
            open = Global::CanShowAdsBtn();
            break;
        case Gate::Panel:
            PlayerData::lastShowAdsTime = last;
            PlayerData::adsCount = c.count;
            open = Global::CanShowAdsPanel();
            break;
        case Gate::Active:
            PlayerData::lastActiveShowAdsTime = last;
            PlayerData::exitActivityPageAdsCount = c.count;
            open = Global::CanShowAdsPanelAtActive();
            break;
    }
    EXPECT_EQ(open, c.open);
}

std::vector<GateCase> gateCases() {
    std::vector<GateCase> cases;
    // The cool-down bound is exclusive: 60 seconds is still shut, 61 is open. A count of 0 or -1
    // keeps the gate shut even hours after the last use.
    const struct {
        const char* name;
        double secondsAgo;
        int count;
        bool open;
    } rows[] = {{"coolDownOver", 61, 5, true},
                {"lastUseLeft", 61, 1, true},
                {"exactlySixty", 60, 5, false},
                {"tenSecondsAgo", 10, 5, false},
                {"noUsesAfterHours", 5 * 3600, 0, false},
                {"negativeCount", 3600, -1, false},
                {"lastUseInFuture", -120, 5, false},
                {"neverUsed", 1e9, 5, true}};
    const struct {
        const char* name;
        Gate gate;
    } gates[] = {{"Btn", Gate::Btn}, {"Panel", Gate::Panel}, {"Active", Gate::Active}};
    static std::vector<std::string> names;  // keep the generated names alive
    // The cases hold c_str() pointers into these strings, and a reallocation would move short
    // strings together with their characters. Eight rows times three gates make 24 names, within
    // the 64 reserved; raise the figure if the tables outgrow it.
    names.reserve(64);
    for (const auto& g : gates) {
        for (const auto& r : rows) {
            names.push_back(std::string(g.name) + "_" + r.name);
            cases.push_back({names.back().c_str(), g.gate, r.secondsAgo, r.count, r.open});
        }
    }
    return cases;
}

// gtest wants unique names of letters, digits and underscores. The gate prefix keeps the row names
// apart, as in Btn_exactlySixty and Panel_exactlySixty.
INSTANTIATE_TEST_SUITE_P(Gates, AdsGateTest, ::testing::ValuesIn(gateCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// A week is 7 x 86400 = 604800 seconds and the age has to exceed it: 604800 hides the panel,
// 604801 shows it. A single payment hides it even after ten years.
TEST_F(GlobalPlayerTest, AdsTipPanelOnlyForUnpaidPlayersOlderThanAWeek) {
    const struct {
        int payCount;
        double ageSeconds;
        bool shown;
    } cases[] = {{0, 604801, true},
                 {0, 604800, false},
                 {0, 3600, false},
                 {0, 30 * 86400.0, true},
                 {1, 10 * 365 * 86400.0, false},
                 {3, 604801, false}};
    for (const auto& c : cases) {
        PlayerData::m_payCount = c.payCount;
        PlayerData::m_firstLoginTime = kNow.addSeconds(-c.ageSeconds);
        EXPECT_EQ(Global::CanShowAdsTipPanel(), c.shown)
            << "paid " << c.payCount << ", age " << c.ageSeconds;
    }
}

// The stored time stays put and only the clock moves, to 60 and then 61 seconds after the last
// use. A gate that read the system time would already be open at the first check.
TEST_F(GlobalPlayerTest, GatesFollowTheInjectedClock) {
    PlayerData::adsCount = 5;
    PlayerData::lastShowAdsTime = kNow;
    EXPECT_FALSE(Global::CanShowAdsPanel());
    Clock::advance(TimeSpan::fromSeconds(60));
    EXPECT_FALSE(Global::CanShowAdsPanel());
    Clock::advance(TimeSpan::fromSeconds(1));
    EXPECT_TRUE(Global::CanShowAdsPanel());
}

// ---------------------------------------------------------------- featured offer

struct OfferCase {
    const char* name;
    std::vector<int> taken;      // one-time bits set in PlayerData::mGift
    double shopStartedHoursAgo;  // start of the new-player offer window (7 days long)
    // The starting point of the rotation; -1 starts it afresh.
    int previous;                // PlayerData::giftbag before the call
    int expected;
};

class FeaturedOfferTest : public GlobalPlayerTest,
                          public ::testing::WithParamInterface<OfferCase> {};

// The pick is returned and also stored in giftbag, where the next call continues from. Both are
// checked, because a pick that was returned but not stored would be offered again.
TEST_P(FeaturedOfferTest, PicksTheNextOfferNotYetTaken) {
    const OfferCase& c = GetParam();
    uint64_t mask = 0;
    for (int id : c.taken) mask |= uint64_t{1} << id;
    PlayerData::mGift = static_cast<int64_t>(mask);
    PlayerData::mNewPlayerShopTime = kNow.addHours(-c.shopStartedHoursAgo);
    PlayerData::giftbag = c.previous;

    EXPECT_EQ(Global::getGiftdxRandom(), c.expected);
    EXPECT_EQ(PlayerData::giftbag, c.expected);
}

constexpr double kOpen = 24;  // new-player window started a day ago
// 192 hours, one day past the 168-hour window.
constexpr double kExpired = 8 * 24;

// With no previous offer the order is 34 while the window is open, then 45, then 32. Otherwise the
// search goes on from the previous offer without coming back to it: after 34 with 45 and 32 taken
// the result is -1, although 34 itself is free. The window end is exclusive: thirty seconds before
// 168 hours still gives 34, exactly 168 hours gives 45.
INSTANTIATE_TEST_SUITE_P(
    Rotation, FeaturedOfferTest,
    ::testing::Values(OfferCase{"noneNewPlayer", {}, kOpen, -1, 34},
                      OfferCase{"noneWindowOver", {}, kExpired, -1, 45},
                      OfferCase{"noneNewTaken", {34}, kOpen, -1, 45},
                      OfferCase{"only32Left", {45}, kExpired, -1, 32},
                      OfferCase{"nothingLeftButWindowOver", {45, 32}, kExpired, -1, -1},
                      OfferCase{"after34", {}, kOpen, 34, 45},
                      OfferCase{"after34Then32", {45}, kOpen, 34, 32},
                      OfferCase{"after34NoneLeft", {45, 32}, kOpen, 34, -1},
                      OfferCase{"after45", {}, kOpen, 45, 34},
                      OfferCase{"after45WindowOver", {}, kExpired, 45, 32},
                      OfferCase{"after45NoneLeft", {32}, kExpired, 45, -1},
                      OfferCase{"after32", {}, kOpen, 32, 34},
                      OfferCase{"after32WindowOver", {}, kExpired, 32, 45},
                      OfferCase{"after32NoneLeft", {45}, kExpired, 32, -1},
                      // With 34 and 45 taken, 32 is picked once and the next pick finds nothing.
                      OfferCase{"after32Only32Left", {34, 45}, kOpen, 32, -1},
                      OfferCase{"unknownPrevious", {}, kOpen, 134, -1},
                      OfferCase{"windowEndsInThirtySeconds", {}, 7 * 24 - 30.0 / 3600, -1, 34},
                      OfferCase{"windowEndsNow", {}, 7 * 24, -1, 45},
                      OfferCase{"otherBitsIgnored", {0, 33, 63}, kOpen, -1, 34}),
    [](const auto& info) { return std::string(info.param.name); });

// Each pick feeds the next through giftbag, so the order of the calls is what is tested here,
// unlike in the single-call cases above.
TEST_F(GlobalPlayerTest, FeaturedOfferRotationOverSeveralVisits) {
    PlayerData::mGift = 0;
    PlayerData::giftbag = -1;
    PlayerData::mNewPlayerShopTime = kNow.addDays(-1);
    std::vector<int> picks;
    for (int i = 0; i < 5; ++i) picks.push_back(Global::getGiftdxRandom());
    // While the new-player offer is open, 32 is never reached: 45 hands back to 34.
    EXPECT_EQ(picks, (std::vector<int>{34, 45, 34, 45, 34}));

    // Once the new-player window has closed it alternates between the other two.
    Clock::advance(TimeSpan::fromDays(7));
    // Only the list is cleared. giftbag still holds 34 from the fifth pick, so the next result is
    // 45; the window start now lies eight days back.
    picks.clear();
    for (int i = 0; i < 4; ++i) picks.push_back(Global::getGiftdxRandom());
    EXPECT_EQ(picks, (std::vector<int>{45, 32, 45, 32}));
}

// Once bits 34, 45 and 32 are all set, the rotation gives way to a random draw. A previous value
// of 134 then no longer ends in -1, as it does while offers remain, so the draws can follow one
// another.
TEST_F(GlobalPlayerTest, AllOffersTakenDrawsFrom134To136) {
    PlayerData::mGift = giftBits({34, 45, 32});
    PlayerData::mNewPlayerShopTime = kNow;
    std::set<int> seen;
    std::vector<int> first;
    engine::Random::seed(42);
    for (int i = 0; i < 300; ++i) {
        const int pick = Global::getGiftdxRandom();
        ASSERT_GE(pick, 134);
        ASSERT_LE(pick, 136);
        EXPECT_EQ(PlayerData::giftbag, pick);
        seen.insert(pick);
        if (i < 20) first.push_back(pick);
    }
    EXPECT_EQ(seen, (std::set<int>{134, 135, 136}));

    // giftbag is not reset and still holds the last of the 300 picks, so equal results also show
    // that the draw does not depend on the previous offer.
    engine::Random::seed(42);  // same seed, same picks
    std::vector<int> again;
    for (int i = 0; i < 20; ++i) again.push_back(Global::getGiftdxRandom());
    EXPECT_EQ(again, first);
}

// ---------------------------------------------------------------- random power-ups

TEST_F(GlobalPlayerTest, LevelRandomItemDrawsFromTheRoomsPool) {
    // Rooms 14 and 13 have pools of their own; 0 and 101 stand for rooms that share the default
    // pool. With 90 draws, an item from a pool of three is expected about 30 times, so a count of
    // zero points to a wrong pool.
    const struct {
        int room;
        std::set<int> pool;
    } cases[] = {{14, {9, 8, 3}}, {13, {4, 5}}, {0, {0, 1, 2}}, {101, {0, 1, 2}}};
    // Seeded once for all cases, so reordering them changes which draws each room gets.
    engine::Random::seed(3);
    for (const auto& c : cases) {
        PlayerData::mItemNum.fill(0);
        Global::levelRandomItem(c.room, 90);
        int total = 0;
        for (int id = 0; id < static_cast<int>(PlayerData::mItemNum.size()); ++id) {
            const int n = PlayerData::mItemNum[static_cast<size_t>(id)];
            total += n;
            if (c.pool.count(id) != 0) {
                EXPECT_GT(n, 0) << "room " << c.room << " never drew item " << id;
            } else {
                EXPECT_EQ(n, 0) << "room " << c.room << " drew item " << id;
            }
        }
        // The total shows that each draw grants exactly one item, with none lost.
        EXPECT_EQ(total, 90) << "room " << c.room;
    }
}

// A zero or negative count must leave the stock as it was.
TEST_F(GlobalPlayerTest, LevelRandomItemWithNoCountGrantsNothing) {
    PlayerData::mItemNum.fill(0);
    Global::levelRandomItem(14, 0);
    Global::levelRandomItem(14, -3);
    for (int n : PlayerData::mItemNum) EXPECT_EQ(n, 0);
}

}  // namespace
