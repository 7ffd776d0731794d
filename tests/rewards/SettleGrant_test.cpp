// What a round pays into the player's data, without any screen or node.
#include "rewards/SettleGrant.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "SettleWinCases.h"
#include "core/GameData.h"
#include "core/Global.h"
#include "player/LevelManager.h"
#include "player/PlayerData.h"
#include "rewards/LevelUpRecord.h"
#include "rewards/SettleWinnings.h"
#include "support/TestUserFolder.h"

namespace {

using Ints = std::vector<int32_t>;
using Six = std::array<int32_t, 6>;

// Four cities; city 1's pieces are keys 6 to 11. Saving on, into a temporary user folder.
class SettleGrantTest : public ::testing::Test {
  protected:
    // resetState runs before the fields are filled, so the values below are what each test starts
    // from. Saving is turned on once mWritePath points into folder_, which is a member and so
    // still exists while TearDown runs.
    void SetUp() override {
        GameData::clearAll();
        settletest::addRooms(4);
        Global::mWritePath = folder_.path().string() + "/playerData";
        Global::mBuildCollectIndex.clear();
        Global::mMaxBuildNum = 6;
        PlayerData::resetState();
        PlayerData::setSaveEnabled(true);
        PlayerData::mLevel = 5;
        // Four cities of six pieces make 24 entries, indexed city * 6 + piece; hold and heldIn
        // rely on that layout.
        PlayerData::mCollect.assign(24, 0);
        PlayerData::mOverFlowCollect.assign(24, 0);
        // countStatistics counts a round while this flag is set; the statistics test clears it to
        // see the totals stand still.
        PlayerData::mTeachLastStep = true;
        PlayerData::mTeachGame2 = false;
        for (int c = 0; c < 4; ++c) LevelManager::addLevel(c);
    }
    void TearDown() override {
        PlayerData::resetState();
        LevelManager::clearLevelData();
        GameData::clearAll();
        Global::mBuildCollectIndex.clear();
        Global::mMaxBuildNum = 6;
        Global::mWritePath.clear();
    }
    // Stores the counts as given, with no limit by a maximum, so a test can start above it, such
    // as five of a piece that needs three. The city must be 0 to 3 to stay within the 24 entries.
    static void hold(int city, Six held) {
        for (int p = 0; p < 6; ++p)
            PlayerData::mCollect[static_cast<size_t>(city * 6 + p)] = held[p];
    }
    static Six heldIn(int city) {
        Six held{};
        for (int p = 0; p < 6; ++p)
            held[p] = PlayerData::mCollect[static_cast<size_t>(city * 6 + p)];
        return held;
    }
    // Walks the city's keys upwards, so an expected list must be in ascending order.
    static Ints completedIn(int city) {
        Ints keys;
        for (int key = city * 6; key < city * 6 + 6; ++key)
            if (PlayerData::mCollectBuildItem[static_cast<size_t>(key)]) keys.push_back(key);
        return keys;
    }

  private:
    testsupport::TestUserFolder folder_;
};

// One call of sharePieces on city 1 and the state it must leave behind. The cases fill the fields
// by position, so moving a field means moving its value in each case.
struct ShareCase {
    const char* name;
    Six max;
    Six held;
    int chests;
    // How many pieces, counted from the first, can take chests: with 3, keys 6 to 8 are open and
    // chests beyond what they need overflow.
    int openSlots;
    // When false, a piece that fills is still marked complete but is not added to
    // mBuildCollectIndex.
    bool celebrate;
    // expected
    Six after;
    Ints keys;  // the pieces the chests went to, in order
    // One number per entry of keys. It can be 0, when a slot was open but the share-out ended
    // before it got a chest.
    Ints counts;
    int overflow;
    Ints celebrated;
    // hold sets the counts without the completion marks, so a piece that was full from the start
    // is not expected here, just those the chests filled.
    Ints completed;
};

// Chests go to the first piece with room and move on when it is full. Five chests on an empty {1,
// 2, 3, ...} city give 1 to key 6, 2 to key 7 and 2 to key 8, which stays one short. When the last
// piece is already full they all overflow, joined by that piece's excess: 2 chests and 5 held of 3
// make 4.
TEST_F(SettleGrantTest, SharesTheChestsOutOverTheCitysPieces) {
    // Each piece needs one more than at level zero, so {1, 3, 4, 2, 3, 3} lacks one of the first
    // and one of the last; the single chest goes to the first.
    const Six levelOne = {2, 3, 4, 2, 3, 4};
    const Six levelZero = {1, 2, 3, 1, 2, 3};
    const ShareCase cases[] = {
        {"one chest starts the first open piece",
         levelZero,
         {1, 0, 0, 0, 0, 0},
         1,
         6,
         true,
         {1, 1, 0, 0, 0, 0},
         {7},
         {1},
         0,
         {},
         {}},
        {"the chests move on as each piece fills",
         levelZero,
         {0, 0, 0, 0, 0, 0},
         5,
         6,
         true,
         {1, 2, 2, 0, 0, 0},
         {6, 7, 8},
         {1, 2, 2},
         0,
         {6, 7},
         {6, 7}},
        {"beyond the first star level a full building is not celebrated",
         levelOne,
         {1, 3, 4, 2, 3, 3},
         1,
         6,
         false,
         {2, 3, 4, 2, 3, 3},
         {6},
         {1},
         0,
         {},
         {6}},
        {"with three buildings open the chests past them overflow",
         levelZero,
         {1, 2, 2, 0, 0, 0},
         4,
         3,
         true,
         {1, 2, 3, 0, 0, 0},
         {8},
         {1},
         3,
         {8},
         {8}},
        {"with every open slot full all chests overflow",
         levelZero,
         {1, 2, 3, 0, 0, 0},
         2,
         3,
         true,
         {1, 2, 3, 0, 0, 0},
         {},
         {},
         2,
         {},
         {}},
        {"a completed collection overflows the chests and its last piece's excess",
         levelZero,
         {1, 2, 3, 1, 2, 5},
         2,
         6,
         true,
         {1, 2, 3, 1, 2, 5},
         {},
         {},
         4,
         {},
         {}},
        {"a full last piece ends the share-out even with an open slot, which shows none",
         levelZero,
         {0, 2, 3, 1, 2, 3},
         3,
         6,
         true,
         {0, 2, 3, 1, 2, 3},
         {6},
         {0},
         3,
         {},
         {}},
    };
    for (const ShareCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework runs SetUp once for the whole test, so each case sets up and tears down by
        // hand to start from empty counts. Both functions therefore run twice in a row at the ends
        // of the loop and must bear it.
        SetUp();
        hold(1, c.held);
        const auto share = settleGrant::sharePieces({.city = 1,
                                                     .chests = c.chests,
                                                     .max = c.max,
                                                     .openSlots = c.openSlots,
                                                     .celebrate = c.celebrate});
        ASSERT_TRUE(share.has_value());
        EXPECT_EQ(share->heldBefore, c.held);
        EXPECT_EQ(heldIn(1), c.after);
        EXPECT_EQ(share->keys, c.keys);
        Ints counts;
        // The counts are looked up by piece key, so reading them in the order of keys gives a list
        // to compare.
        for (int32_t key : share->keys) counts.push_back(share->counts.get(key));
        EXPECT_EQ(counts, c.counts);
        EXPECT_EQ(share->lastKey, c.keys.empty() ? -1 : c.keys.back());
        // The whole city's overflow is kept under its first piece, which for city 1 is key 6.
        EXPECT_EQ(PlayerData::mOverFlowCollect[6], c.overflow);
        EXPECT_EQ(Global::mBuildCollectIndex, c.celebrated);
        EXPECT_EQ(completedIn(1), c.completed);
        TearDown();
    }
}

TEST_F(SettleGrantTest, NothingIsSharedBeyondTheCitiesOrWithoutChests) {
    const Six max = {1, 2, 3, 1, 2, 3};
    // The first two pairs name a city outside the four, the third a real city without chests.
    // openSlots and celebrate keep their defaults.
    for (auto [city, chests] : {std::pair{101, 3}, std::pair{-1, 3}, std::pair{1, 0}}) {
        EXPECT_FALSE(settleGrant::sharePieces({.city = city, .chests = chests, .max = max}))
            << city << " with " << chests;
    }
    EXPECT_EQ(heldIn(1), (Six{}));
    EXPECT_EQ(PlayerData::mOverFlowCollect[6], 0);
}

TEST_F(SettleGrantTest, TheGrantPaysEverythingInOneSaveAndNotesALevelGained) {
    RoundResult result;
    result.room = 1;
    SettleWinnings won;
    won.exp = 250;  // level 5 needs 250 to reach 6
    won.coins = 700;
    won.chips = 40;
    won.bingos = 3;
    won.chests = 2;
    won.maxArray = {1, 2, 3, 1, 2, 3};
    // Money, chips and saves are compared as differences, so the test does not depend on the
    // starting amounts.
    const int32_t coins = PlayerData::Money(), chips = PlayerData::Chip();
    const int saves = PlayerData::saveCount();

    const auto share = settleGrant::grant(result, won);

    EXPECT_EQ(PlayerData::saveCount() - saves, 1);
    EXPECT_EQ(PlayerData::Money() - coins, 700);
    EXPECT_EQ(PlayerData::Chip() - chips, 40);
    EXPECT_EQ(PlayerData::mBingoCount, 3);
    EXPECT_EQ(PlayerData::mLevel, 6);
    EXPECT_TRUE(PlayerData::m_isLevelUp);
    EXPECT_EQ(LevelUpRecord::from(), 5);
    ASSERT_TRUE(share.has_value());
    // The first chest fills key 6, which needs one, so the second goes on to key 7.
    EXPECT_EQ(share->keys, (Ints{6, 7}));
    EXPECT_EQ(heldIn(1), (Six{1, 1, 0, 0, 0, 0}));
}

TEST_F(SettleGrantTest, AGrantWithoutALevelGainedLeavesTheLevelUpAlone) {
    RoundResult result;
    // Room 101 has no collection, so its three chests yield no share, while 10 experience is too
    // little to leave level 5.
    result.room = 101;
    SettleWinnings won;
    won.exp = 10;
    won.chests = 3;
    EXPECT_FALSE(settleGrant::grant(result, won).has_value());
    EXPECT_EQ(PlayerData::mLevel, 5);
    EXPECT_FALSE(PlayerData::m_isLevelUp);
}

TEST_F(SettleGrantTest, TheRoomsStatisticsCountOnlyAfterTheTutorial) {
    RoundResult result;
    result.room = 2;
    SettleWinnings won;
    won.coins = 300;
    won.chips = 20;
    won.chests = 1;
    settleGrant::countStatistics(result, won);
    EXPECT_EQ(PlayerData::GetEarnCoins(0), 300);
    EXPECT_EQ(PlayerData::GetEarnCredits(0), 20);
    EXPECT_EQ(PlayerData::GetCollections, 1);

    PlayerData::mTeachLastStep = false;
    // The same round again would make 600 coins and 2 collections if it were counted.
    settleGrant::countStatistics(result, won);
    EXPECT_EQ(PlayerData::GetEarnCoins(0), 300);
    EXPECT_EQ(PlayerData::GetCollections, 1);
}

TEST_F(SettleGrantTest, ASlotShowsItsStoredCountWithinItsMaximum) {
    hold(1, {5, 2, 0, 0, 0, 0});
    // The arguments are city, piece and maximum.
    EXPECT_EQ(settleGrant::shownHeld(1, 0, 3), 3);
    EXPECT_EQ(PlayerData::mCollect[6], 3);  // the stored count is brought down too
    EXPECT_EQ(settleGrant::shownHeld(1, 1, 3), 2);
    EXPECT_EQ(settleGrant::shownHeld(9, 0, 3), 0);  // a city past the collection's rows
}

}  // namespace
