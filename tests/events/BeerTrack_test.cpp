// The beer festival's rules: rows unlocked by beers made, claiming every open reward at once,
// the festival pack's paid column, the brewery and the countdown.
#include "events/BeerTrack.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/GameData.h"
#include "core/GameLoader.h"
#include "core/Global.h"
#include "engine/base/Files.h"
#include "engine/base/Resources.h"
#include "events/UI_LimitHoliday.h"
#include "player/PlayerData.h"
#include "shop/ShopUtils.h"
#include "support/ShippedTablesTest.h"

namespace {

using Column = BeerTrack::Column;
using Reward = BeerTrack::Reward;

constexpr int kCoins = 11, kChips = 12, kRandom = 16;

struct Row {
    int id, count;
    std::vector<int> freeIds, freeNums, payIds, payNums;
};

class BeerTrackTest : public testsupport::ShippedTablesTest {
  protected:
    void rows(std::vector<Row> list) {
        rows_.clear();
        for (const Row& r : list) {
            auto row = std::make_shared<HolidayReward>();
            *row = {r.id, r.count, r.freeIds, r.freeNums, r.payIds, r.payNums};
            rows_.add(r.id, row);
        }
    }
    BeerTrack at(int beers) const { return BeerTrack(rows_, beers); }
    Reward state(int beers, int id, Column c) const { return at(beers).state(**rows_.find(id), c); }

    HolidayRewardMap rows_;
};

TEST_F(BeerTrackTest, BeersMadeUnlockRowsAndThePaidColumnWaitsForThePack) {
    rows({{1, 3, {kCoins}, {500}, {kChips}, {100}}, {2, 5, {kCoins}, {500}, {kChips}, {200}}});
    EXPECT_EQ(state(2, 1, Column::Free), Reward::Locked);
    EXPECT_EQ(state(3, 1, Column::Free), Reward::Open);  // exactly the count unlocks
    EXPECT_EQ(state(3, 1, Column::Paid), Reward::PackNeeded);
    EXPECT_EQ(state(3, 2, Column::Paid), Reward::Locked);
    EXPECT_EQ(at(3).claimable().payIds.size(), 0u);
    PlayerData::setBuyShopItem(BeerTrack::kShopId);
    EXPECT_EQ(state(3, 1, Column::Paid), Reward::Open);
    EXPECT_EQ(state(3, 2, Column::Paid), Reward::Locked);
}

TEST_F(BeerTrackTest, OneClaimCollectsEveryOpenRewardSummedByReward) {
    rows({{1, 1, {kCoins}, {500}, {kChips}, {100}},
          {2, 2, {kCoins, kRandom}, {500, 2}, {kChips}, {300}},
          {3, 9, {kCoins}, {9000}, {kChips}, {900}}});
    const BeerTrack::Claimable open = at(4).claimable();
    EXPECT_EQ(open.freeIds, (std::vector<int32_t>{1, 2}));
    ASSERT_EQ(open.rewards.size(), 2u);
    EXPECT_EQ(open.rewards.at(kCoins), 1000);  // two rows of 500 coins: one entry
    EXPECT_EQ(open.rewards.at(kRandom), 2);

    const int32_t coins = PlayerData::Money();
    const RewardMap granted = at(4).claimAll();
    EXPECT_EQ(granted.at(kCoins), 1000);
    EXPECT_EQ(PlayerData::Money(), coins + 1000);
    EXPECT_EQ(PlayerData::m_freeReceiveState, 0b110);
    EXPECT_EQ(PlayerData::m_payReceiveState, 0);
    EXPECT_TRUE(at(4).claimAll().empty());  // nothing left: nothing changes
    EXPECT_EQ(PlayerData::Money(), coins + 1000);
}

TEST_F(BeerTrackTest, TakingThePackOpensThePaidRewardsOfEveryUnlockedRowAtOnce) {
    rows({{1, 1, {kCoins}, {500}, {kChips}, {100}},
          {2, 2, {kCoins}, {500}, {kChips}, {300}},
          {3, 9, {kCoins}, {9000}, {kChips}, {900}}});
    ASSERT_FALSE(at(2).claimAll().empty());  // the free rewards first
    ShopUtils::takeOffer(BeerTrack::kShopId);
    ASSERT_TRUE(BeerTrack::packTaken());
    const int32_t coins = PlayerData::Money(), chips = PlayerData::Chip();
    const RewardMap granted = at(2).claimAll();
    ASSERT_EQ(granted.size(), 1u);
    EXPECT_EQ(granted.at(kChips), 400);
    EXPECT_EQ(PlayerData::Chip(), chips + 400);
    EXPECT_EQ(PlayerData::Money(), coins);  // the free rewards are not paid twice
    EXPECT_EQ(PlayerData::m_payReceiveState, 0b110);
    // Row 3 opens later, both its rewards in one claim.
    const RewardMap later = at(9).claimAll();
    EXPECT_EQ(later.at(kCoins), 9000);
    EXPECT_EQ(later.at(kChips), 900);
}

// The player quits with the reward window still up: the claim is in the file, once.
TEST_F(BeerTrackTest, AClaimCutShortByAQuitIsInTheSaveExactlyOnce) {
    rows({{5, 1, {kCoins, kChips}, {700, 50}, {}, {}}});
    PlayerData::loadFromFile();  // a new player's start, as the next run sees it
    const int32_t coins = PlayerData::Money(), chips = PlayerData::Chip();
    ASSERT_FALSE(at(1).claimAll().empty());
    PlayerData::resetState();
    PlayerData::loadFromFile();
    EXPECT_EQ(PlayerData::Money(), coins + 700);
    EXPECT_EQ(PlayerData::Chip(), chips + 50);
    EXPECT_EQ(PlayerData::m_freeReceiveState, 1 << 5);
    EXPECT_TRUE(at(1).claimAll().empty());
}

TEST_F(BeerTrackTest, TheBreweryMergesFullSetsOnly) {
    PlayerData::m_canMakeBeerItem = {3, 5, 2, 7, 4};
    EXPECT_EQ(BeerTrack::makeLabel(), "Make! 2");
    EXPECT_EQ(BeerTrack::merge(), 2);
    EXPECT_EQ(PlayerData::m_canMakeBeerItem, (std::vector<int32_t>{1, 3, 0, 5, 2}));
    EXPECT_EQ(PlayerData::m_beerMakeNum, 2);
    EXPECT_EQ(BeerTrack::makeLabel(), "4/5");
    EXPECT_EQ(BeerTrack::merge(), 0);
    EXPECT_EQ(PlayerData::m_canMakeBeerItem, (std::vector<int32_t>{1, 3, 0, 5, 2}));
    EXPECT_EQ(PlayerData::m_beerMakeNum, 2);
    EXPECT_FALSE(engine::Files::exists(PlayerData::savePath()));  // merging saves nothing

    EXPECT_EQ(BeerTrack::countText(153), "153+");
    EXPECT_EQ(BeerTrack::countText(100), "100+");
    EXPECT_EQ(BeerTrack::countText(99), "99");
}

TEST_F(BeerTrackTest, TheCountdownRunsToTheTablesEndAndThenShowsNothing) {
    ASSERT_TRUE(GameData::mHolidayEnd.has_value());
    const engine::DateTime end = *GameData::mHolidayEnd;
    EXPECT_EQ(end, engine::DateTime::ymd(2027, 10, 3, 0, 0, 0));
    using engine::TimeSpan;
    EXPECT_EQ(UI_LimitHoliday::countdownText(end - TimeSpan::fromDays(2) - TimeSpan::fromHours(5) -
                                             TimeSpan::fromMinutes(7)),
              "02d:05h:07m");
    EXPECT_EQ(UI_LimitHoliday::countdownText(end - TimeSpan::fromMinutes(9)), "09m");
    EXPECT_EQ(UI_LimitHoliday::countdownText(end), "");
    EXPECT_EQ(UI_LimitHoliday::countdownText(end + TimeSpan::fromDays(1)), "");
    GameData::mHolidayEnd.reset();  // a table without an end: no countdown
    EXPECT_EQ(UI_LimitHoliday::countdownText(end - TimeSpan::fromDays(1)), "");
}

}  // namespace
