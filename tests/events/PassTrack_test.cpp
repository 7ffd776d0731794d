// The bingo pass's rules: which rewards a player's bingos reach, claiming them once, and what
// taking the pass opens.
#include "events/PassTrack.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/GameData.h"
#include "core/GameLoader.h"
#include "core/Global.h"
#include "engine/base/Files.h"
#include "engine/base/Random.h"
#include "engine/base/Resources.h"
#include "player/PlayerData.h"
#include "shop/ShopUtils.h"
#include "support/ShippedTablesTest.h"

namespace {

using Column = PassTrack::Column;
using Reward = PassTrack::Reward;
using Claim = PassTrack::Claim;

struct Step {
    int id, count, freeType, freeNum, payType, payNum;
};

class PassTrackTest : public testsupport::ShippedTablesTest {
  protected:
    void steps(std::vector<Step> rows) {
        steps_.clear();
        for (const Step& s : rows) {
            auto row = std::make_shared<PassBundle>();
            *row = {s.id,      s.id,
                    s.count,   static_cast<PassBundleType>(s.freeType),
                    s.freeNum, static_cast<PassBundleType>(s.payType),
                    s.payNum};
            steps_.add(s.id, row);
        }
    }
    PassTrack at(int bingos) const { return PassTrack(steps_, bingos); }

    PassBundleMap steps_;
    engine::Rng rng_{7};
};

constexpr int kMoney = 4, kChip = 3, kTip = 1, kTicket = 0, kItem = 2, kNone = -1;

TEST_F(PassTrackTest, BingosReachTheStepsInOrderAndTheBarStopsAtTheLastReached) {
    steps({{1, 10, kMoney, 100, kChip, 50}, {2, 20, kChip, 10, kMoney, 500}});
    const PassTrack track = at(15);
    EXPECT_EQ(track.state(1, Column::Free), Reward::Open);
    EXPECT_EQ(track.state(1, Column::Paid), Reward::Locked);
    EXPECT_EQ(track.state(2, Column::Free), Reward::Ahead);
    EXPECT_EQ(track.state(2, Column::Paid), Reward::Ahead);
    EXPECT_FLOAT_EQ(track.barFraction(), 0.5f);
    EXPECT_EQ(track.claimableCount(), 1);
    EXPECT_EQ(track.focusIndex(), 0);

    EXPECT_FLOAT_EQ(at(9).barFraction(), 0.f);
    EXPECT_EQ(at(10).state(1, Column::Free), Reward::Open);  // exactly the count reaches it
    EXPECT_FLOAT_EQ(at(500).barFraction(), 1.f);
    EXPECT_EQ(at(500).focusIndex(), 0);
}

TEST_F(PassTrackTest, EachKindIsGrantedOnceAndSavedWithItsBit) {
    struct Case {
        int kind, amount;
        int32_t (*held)();
    };
    const std::vector<Case> cases = {
        {kMoney, 1000, [] { return PlayerData::Money(); }},
        {kChip, 700, [] { return PlayerData::Chip(); }},
        {kTicket, 2, [] { return PlayerData::Ticket(); }},
        {kTip, 5, [] { return PlayerData::mTipTimes; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        PlayerData::resetState();
        steps({{3, 1, c.kind, c.amount, kMoney, 1}});
        const int32_t before = c.held();
        EXPECT_EQ(at(1).claim(3, Column::Free, rng_), Claim::Granted);
        EXPECT_EQ(c.held(), before + c.amount);
        EXPECT_EQ(PlayerData::mFreePassBundle, 1 << 3);
        EXPECT_EQ(PlayerData::mPayPassBundle, 0);
        EXPECT_EQ(at(1).state(3, Column::Free), Reward::Claimed);
        EXPECT_EQ(at(1).claim(3, Column::Free, rng_), Claim::AlreadyClaimed);
        EXPECT_EQ(c.held(), before + c.amount);
    }
}

TEST_F(PassTrackTest, RandomPowerUpsAreNeverAFlashOrATimeCd) {
    steps({{1, 0, kItem, 300, kItem, 3}});
    const std::array<int32_t, 12> before = PlayerData::mItemNum;
    ASSERT_EQ(at(0).claim(1, Column::Free, rng_), Claim::Granted);
    int added = 0;
    for (int k = 0; k < 12; ++k) added += PlayerData::mItemNum[k] - before[k];
    EXPECT_EQ(added, 300);
    EXPECT_EQ(PlayerData::mItemNum[6], before[6]);
    EXPECT_EQ(PlayerData::mItemNum[7], before[7]);
    for (int k = 0; k < 10; ++k) {
        if (k == 6 || k == 7) continue;
        EXPECT_GT(PlayerData::mItemNum[k], before[k]) << k;
    }
}

TEST_F(PassTrackTest, WhatCannotBeClaimedChangesNothing) {
    steps({{1, 5, kNone, 0, kMoney, 900}, {2, 50, kMoney, 100, kMoney, 100}});
    const int32_t money = PlayerData::Money();
    const PassTrack track = at(10);
    EXPECT_EQ(track.state(1, Column::Free), Reward::None);
    EXPECT_EQ(track.claim(1, Column::Free, rng_), Claim::NoReward);
    EXPECT_EQ(track.claim(1, Column::Paid, rng_), Claim::Locked);
    EXPECT_EQ(track.claim(2, Column::Free, rng_), Claim::Ahead);
    EXPECT_EQ(track.claim(9, Column::Free, rng_), Claim::NoSuchStep);
    EXPECT_EQ(PlayerData::Money(), money);
    EXPECT_EQ(PlayerData::mFreePassBundle | PlayerData::mPayPassBundle, 0);
    EXPECT_FALSE(engine::Files::exists(PlayerData::savePath()));
    EXPECT_EQ(track.claimableCount(), 0);  // a step without a free reward is never counted
}

TEST_F(PassTrackTest, TakingThePassOpensThePaidRewardsOfEveryStepPassedOnce) {
    steps({{1, 2, kMoney, 100, kMoney, 1000},
           {2, 4, kNone, 0, kChip, 300},
           {3, 6, kMoney, 100, kMoney, 5000}});
    const PassTrack track = at(5);
    ASSERT_EQ(track.claim(1, Column::Free, rng_), Claim::Granted);
    EXPECT_EQ(track.claimableCount(), 0);
    ShopUtils::takeOffer(PassTrack::kShopId);
    ASSERT_TRUE(PassTrack::passTaken());
    EXPECT_EQ(track.claimableCount(), 2);
    EXPECT_EQ(track.state(3, Column::Paid), Reward::Ahead);
    EXPECT_EQ(track.focusIndex(), 0);

    const int32_t money = PlayerData::Money(), chips = PlayerData::Chip();
    for (int id : {1, 2}) EXPECT_EQ(track.claim(id, Column::Paid, rng_), Claim::Granted);
    EXPECT_EQ(PlayerData::Money(), money + 1000);
    EXPECT_EQ(PlayerData::Chip(), chips + 300);
    // Taking the pass again (a restored purchase) pays nothing already claimed.
    ShopUtils::takeOffer(PassTrack::kShopId);
    for (int id : {1, 2}) {
        EXPECT_EQ(track.claim(id, Column::Paid, rng_), Claim::AlreadyClaimed);
        EXPECT_EQ(track.claim(id, Column::Free, rng_),
                  id == 1 ? Claim::AlreadyClaimed : Claim::NoReward);
    }
    EXPECT_EQ(PlayerData::mPayPassBundle, 0b110);
    EXPECT_EQ(PlayerData::mFreePassBundle, 0b10);
}

// The player quits right after a claim, before the window closes or anything else saves.
TEST_F(PassTrackTest, AClaimCutShortByAQuitIsInTheSaveExactlyOnce) {
    steps({{4, 1, kMoney, 2500, kChip, 10}});
    const int32_t money = PlayerData::Money();
    ASSERT_EQ(at(3).claim(4, Column::Free, rng_), Claim::Granted);

    PlayerData::resetState();  // the run ends; the next one reads the file
    PlayerData::loadFromFile();
    EXPECT_EQ(PlayerData::Money(), money + 2500);
    EXPECT_EQ(PlayerData::mFreePassBundle, 1 << 4);
    EXPECT_EQ(at(3).claim(4, Column::Free, rng_), Claim::AlreadyClaimed);
    EXPECT_EQ(PlayerData::Money(), money + 2500);
}

TEST_F(PassTrackTest, TheBadgeCountsEveryOpenRewardOfTheTablesPass) {
    PlayerData::t_DaubBingos = 9;
    Global::mBingoCountIndex = 1;
    GameData::mPassBundleDic.clear();
    steps({{1, 2, kMoney, 1, kMoney, 1}, {2, 5, kNone, 0, kMoney, 1}, {3, 9, kItem, 1, kItem, 1}});
    for (const auto& [id, row] : steps_) GameData::mPassBundleDic.add(id, row);
    EXPECT_EQ(PassTrack::current().bingos(), 9);
    EXPECT_EQ(PassTrack::current().claimableCount(), 2);
    PlayerData::setBuyShopItem(PassTrack::kShopId);
    EXPECT_EQ(PassTrack::current().claimableCount(), 5);
}

}  // namespace
