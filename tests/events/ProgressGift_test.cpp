// The rules of the progress gifts on the shipped tables: which packs the rows sell at which
// points, milestones claimed once and marked before they are given, the weekend's tiers and its
// half-hourly free pack.

#include "events/ProgressGift.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/EventTables.h"
#include "core/GameData.h"
#include "core/GameLoader.h"
#include "engine/base/Clock.h"
#include "engine/base/Resources.h"
#include "events/WeekendOffer.h"
#include "player/PlayerData.h"
#include "support/LoadedState.h"
#include "support/TestUserFolder.h"

namespace {

using engine::DateTime;
using engine::TimeSpan;
using State = ProgressGift::StepState;

// Every test starts from tables loaded afresh and a reset player. The gifts keep their points and
// claims in static PlayerData fields, so without the reset one test's claims would show up in the
// next.
class ProgressGiftTest : public ::testing::Test {
  protected:
    // A failed load stops here with the loader's message, and gtest then skips the test body but
    // still runs TearDown.
    void SetUp() override {
        engine::Resources::setDataDir(BINGO_DATA_DIR);
        testsupport::clearLoadedState();
        ASSERT_TRUE(zub::Common::GameLoader::initData(&error_)) << error_;
        Global::mWritePath = folder_.path().string() + "/playerData";
        PlayerData::resetState();
        engine::Clock::setFixed(DateTime::ymd(2026, 3, 14, 10, 0, 0));  // a Saturday
    }
    // The fixed clock is global too; left in place it would reach later tests in the same program.
    void TearDown() override {
        PlayerData::resetState();
        testsupport::clearLoadedState();
        engine::Clock::useSystem();
    }

    // The Independence Day gift: discount steps, its own mask, key 101.
    static ProgressGift independence() {
        // counter and mask are addresses of static fields, so a gift built once follows later
        // changes to the points. From firstShop 144, four tiers of three packs give the ids 144 to
        // 155.
        ProgressGift::Rules r;
        r.key = 101;
        r.freeShop = 49;
        r.firstShop = 144;
        r.discountSteps = true;
        r.counter = &PlayerData::m_IndependenceItemNum;
        r.mask = &PlayerData::mIndependenceGiftReceiveState;
        r.badgePrefix = "Sprite/UI/independe/gift_independence_";
        return ProgressGift(r);
    }
    // An event gift on the five shared flags.
    static ProgressGift thanks() {
        // No mask is set here, so claims land in the five flags of m_increaseReceiveState. Without
        // discount steps the paid packs are just 105 to 107.
        ProgressGift::Rules r;
        r.key = 2;
        r.freeShop = 42;
        r.firstShop = 105;
        r.counter = &PlayerData::m_increaseItem;
        return ProgressGift(r);
    }

    // Constructed before SetUp runs, so its path is ready when mWritePath is built from it.
    testsupport::TestUserFolder folder_;
    std::string error_;
};

// The cases sit on both sides of each threshold: 500, 1500 and 2500 points. The offset is three
// shop ids a tier, so 1500 points give tier 2 and offset 6, which makes 144 + 6 = 150 the first
// paid pack.
TEST_F(ProgressGiftTest, TheTierFollowsThePointsInStepsOfTheTable) {
    struct Case {
        int32_t points;
        int tier, badge;
    };
    // The badge index is the tier less one, and -1 stands for no badge below 500 points.
    for (const Case c : {Case{0, 0, -1}, Case{499, 0, -1}, Case{500, 1, 0}, Case{1499, 1, 0},
                         Case{1500, 2, 1}, Case{2499, 2, 1}, Case{2500, 3, 2}, Case{90000, 3, 2}}) {
        SCOPED_TRACE(c.points);
        EXPECT_EQ(DiscountSteps::tier(c.points), c.tier);
        EXPECT_EQ(DiscountSteps::badgeIndex(c.points), c.badge);
        EXPECT_EQ(DiscountSteps::offset(c.points), 3 * c.tier);
    }
    // The band runs one ahead of the tier: 1490 points are tier 1 but band 2, and 1510 points are
    // tier 2 but band 3.
    EXPECT_EQ(DiscountSteps::band(1490), 2);
    EXPECT_EQ(DiscountSteps::band(1510), 3);
}

TEST_F(ProgressGiftTest, TheRowsSellTheTiersPacksAndTheFreePackUntilItIsClaimed) {
    ProgressGift gift = independence();
    struct Case {
        int32_t points;
        int32_t rows[3];
        const char* badge;
    };
    const std::string prefix = "Sprite/UI/independe/gift_independence_";
    for (const Case& c : {Case{499, {144, 145, 146}, ""}, Case{500, {147, 148, 149}, "20"},
                          Case{1500, {150, 151, 152}, "30"}, Case{2499, {150, 151, 152}, "30"},
                          Case{2500, {153, 154, 155}, "50"}, Case{7000, {153, 154, 155}, "50"}}) {
        SCOPED_TRACE(c.points);
        PlayerData::m_IndependenceItemNum = c.points;
        // The previous case claimed the free pack, so its bit is cleared to put it on sale again.
        // The shift needs a 64-bit one, as bit 49 does not fit in a 32-bit int.
        PlayerData::mGift &= ~(int64_t{1} << 49);
        EXPECT_EQ(gift.rowShop(0), 49);  // free first
        EXPECT_TRUE(gift.rowIsFree(0));
        PlayerData::setBuyShopItem(49);
        // The free pack only stands in for the first row. Once it is claimed, row 0 sells the
        // tier's first paid pack and all three ids are paid ones.
        for (int r = 0; r < 3; ++r) EXPECT_EQ(gift.rowShop(r), c.rows[r]) << "row " << r;
        EXPECT_EQ(gift.badgeSprite(), *c.badge ? prefix + c.badge : "");
    }
    // The shop prices each tier: the 50 % rows cost half.
    PlayerData::m_IndependenceItemNum = 2500;
    // The loop left the free pack claimed, so row 1 is pack 154 at 2500 points and pack 145 at 0.
    EXPECT_EQ(gift.discountPercent(1), 50);
    PlayerData::m_IndependenceItemNum = 0;
    EXPECT_EQ(gift.discountPercent(1), 0);
}

// The ids of every tier count as the gift's own, although no points are set here. The free pack
// does not count, and the ids next to each range are tried to catch an error of one.
TEST_F(ProgressGiftTest, AGiftSellsOnlyItsOwnPacks) {
    const ProgressGift gift = independence();
    for (int32_t id = 144; id <= 155; ++id) EXPECT_TRUE(gift.sells(id)) << id;
    for (int32_t id : {-1, 49, 41, 108, 143, 156}) EXPECT_FALSE(gift.sells(id)) << id;
    const ProgressGift event = thanks();
    for (int32_t id : {105, 106, 107}) EXPECT_TRUE(event.sells(id)) << id;
    for (int32_t id : {42, 108, 104}) EXPECT_FALSE(event.sells(id)) << id;
    for (int32_t id = 138; id <= 143; ++id) EXPECT_TRUE(WeekendOffer::sells(id)) << id;
    for (int32_t id : {137, 144, 41}) EXPECT_FALSE(WeekendOffer::sells(id)) << id;
}

TEST_F(ProgressGiftTest, AMilestoneIsDueAtItsPointsAndClaimedOnceMarkFirst) {
    ProgressGift gift = independence();
    const auto steps = gift.milestones();
    ASSERT_EQ(steps.size(), 5u);  // key 101: 300, 500 (step), 1500 (step), 2000, 2500 (step)
    // nextDue takes the index to start from and the points, and returns the first milestone that
    // is reached and unclaimed, or -1.
    EXPECT_EQ(gift.nextDue(0, 299), -1);
    EXPECT_EQ(gift.state(0, 299), State::Locked);
    EXPECT_EQ(gift.nextDue(0, 300), 0);  // exactly its points
    EXPECT_EQ(gift.state(0, 300), State::Due);

    // claimStep takes the index alone and no points, so a caller learns from nextDue or state
    // whether the step has been reached.
    const RewardMap first = gift.claimStep(0);
    EXPECT_EQ(first.get(11, 0), 5000);
    EXPECT_EQ(first.get(10, 0), 3);
    EXPECT_EQ(PlayerData::mIndependenceGiftReceiveState, 0b1);
    EXPECT_EQ(gift.state(0, 300), State::Claimed);
    EXPECT_TRUE(gift.claimStep(0).empty());  // never twice
    EXPECT_EQ(gift.nextDue(0, 2600), 1);
    // Starting at 2 passes over milestone 1, although that one is still due.
    EXPECT_EQ(gift.nextDue(2, 2600), 2);

    EXPECT_TRUE(ProgressGift::isDiscountStep(*steps[1]));
    EXPECT_FALSE(ProgressGift::isDiscountStep(*steps[0]));
    // An empty result can mean a refused claim or a discount step, so only the state tells them
    // apart.
    EXPECT_TRUE(gift.claimStep(1).empty());          // a discount step gives nothing ...
    EXPECT_EQ(gift.state(1, 2600), State::Claimed);  // ... and is claimed all the same
    EXPECT_TRUE(PlayerData::m_increaseReceiveState == (std::array<bool, 5>{}));  // not shared
}

TEST_F(ProgressGiftTest, TheSharedFlagsHoldFiveMilestonesOfWhicheverGiftReadsThem) {
    ProgressGift gift = thanks();
    EXPECT_EQ(gift.capacity(), 5u);
    EXPECT_EQ(gift.milestones().size(), 5u);
    PlayerData::m_increaseItem = 1000;
    EXPECT_EQ(gift.nextDue(0, 1000), 0);
    gift.claimStep(0);
    gift.claimStep(1);
    EXPECT_TRUE(PlayerData::m_increaseReceiveState[0] && PlayerData::m_increaseReceiveState[1]);
    EXPECT_EQ(gift.nextDue(0, 1000), 2);
    // The index is beyond the five flags, so it has to be refused before a flag is touched.
    EXPECT_TRUE(gift.claimStep(7).empty());  // past the list: nothing
    PlayerData::clearTradeData();            // a new event starts them again, from 0 points
    EXPECT_EQ(gift.points(), 0);
    EXPECT_EQ(gift.nextDue(0, gift.points()), -1);
    // Due again with points passed in by hand, which shows that the flags were cleared and not
    // just the counter.
    EXPECT_EQ(gift.nextDue(0, 1000), 0);
}

TEST_F(ProgressGiftTest, TheFreePackIsClaimedOnceAndMarkedBeforeItIsGiven) {
    ProgressGift gift = independence();
    EXPECT_FALSE(gift.freeClaimed());
    const RewardMap free = gift.claimFree();
    EXPECT_TRUE(PlayerData::isBuyShopItem(49));
    EXPECT_EQ(free.get(109, 0), 100);
    EXPECT_EQ(free.get(11, 0), 2000);
    EXPECT_TRUE(gift.claimFree().empty());
    // With its bit set, the first row goes over to a paid pack.
    EXPECT_FALSE(gift.rowIsFree(0));
}

// The tiers change at 500 and 1300 points, and each moves the rows on by two ids: 138, then 140,
// then 142.
TEST_F(ProgressGiftTest, TheWeekendsPaidRowsDropInTwoTiers) {
    struct Case {
        int32_t points;
        WeekOffVal tier;
        int32_t first, second;
        const char* badge;
    };
    for (const Case& c : {Case{0, OffVal_100, 138, 139, ""}, Case{499, OffVal_100, 138, 139, ""},
                          Case{500, OffVal_80, 140, 141, "Sprite/UI/weekend/gift_weekend_20"},
                          Case{1299, OffVal_80, 140, 141, "Sprite/UI/weekend/gift_weekend_20"},
                          Case{1300, OffVal_50, 142, 143, "Sprite/UI/weekend/gift_weekend_50"}}) {
        SCOPED_TRACE(c.points);
        EXPECT_EQ(WeekendOffer::getOffVal(c.points), c.tier);
        EXPECT_EQ(WeekendOffer::getShopItemId(138, c.points), c.first);
        // A tier's second pack is the id right after its first.
        EXPECT_EQ(WeekendOffer::getShopItemId(138, c.points) + 1, c.second);
        EXPECT_EQ(WeekendOffer::getIconOff(c.tier), c.badge);
    }
}

TEST_F(ProgressGiftTest, TheWeekendsFreePackComesBackHalfAnHourAfterEachClaim) {
    // The time is handed to each call, so the test moves through the half hour without touching
    // the fixed clock.
    const DateTime now = engine::Clock::now();
    EXPECT_TRUE(WeekendOffer::freeReady(now));  // never claimed
    const RewardMap free = WeekendOffer::claimFree(now);
    EXPECT_EQ(free.get(108, 0), 100);
    EXPECT_EQ(PlayerData::m_weekendCount, 1);
    EXPECT_EQ(PlayerData::m_freeTime, now);
    // Claimed at 10:00:00, this is 10:29:59, one second short.
    const DateTime later = now.add(TimeSpan::fromMinutes(30)) - TimeSpan::fromSeconds(1);
    EXPECT_FALSE(WeekendOffer::freeReady(later));
    EXPECT_EQ(WeekendOffer::freeLeft(later), TimeSpan::fromSeconds(1));
    EXPECT_TRUE(WeekendOffer::claimFree(later).empty());  // waiting: nothing changes
    EXPECT_EQ(PlayerData::m_weekendCount, 1);
    EXPECT_TRUE(WeekendOffer::freeReady(now.addMinutes(30)));  // exactly half an hour
    EXPECT_FALSE(WeekendOffer::claimFree(now.addMinutes(30)).empty());
    EXPECT_EQ(PlayerData::m_weekendCount, 2);
}

TEST_F(ProgressGiftTest, TheWeekendsMilestonesAreItsFiveInItsOwnMask) {
    ProgressGift steps = WeekendOffer::milestones();
    const auto rows = steps.milestones();
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_TRUE(ProgressGift::isDiscountStep(*rows[1]));
    EXPECT_TRUE(ProgressGift::isDiscountStep(*rows[3]));
    steps.claimStep(2);
    // Index 2 sets bit 2 of the mask, and the other bits stay clear.
    EXPECT_EQ(PlayerData::m_weekReceiveState, 0b100);
    PlayerData::resetWeekGift();
    // The same gift object sees the reset, since it reads the mask in PlayerData.
    EXPECT_EQ(steps.state(2, 900), State::Due);
}

}  // namespace
