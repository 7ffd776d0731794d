/*
 * Exercises the per-city records of LevelManager together with the piece counts in PlayerData,
 * which are flat lists with six slots per city, so city c owns slots 6c to 6c + 5. A city needs a
 * record from addLevel before its star level can rise, and a higher star level raises the number
 * of pieces the city asks for. The last two tests cover the level reward lookup and the binary
 * form of the records.
 */
#include <climits>

#include "PlayerTestSupport.h"

class LevelManagerTest : public PlayerFixture {
  protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        // The tests write slots by index, so both lists need their full length before a test body
        // runs.
        PlayerData::mCollect.assign(kCities * 6, 0);
        PlayerData::mOverFlowCollect.assign(kCities * 6, 0);
    }
};

TEST_F(LevelManagerTest, CityWithoutRecord) {
    EXPECT_EQ(LevelManager::getLevel(1), nullptr);
    EXPECT_EQ(LevelManager::getCollectLevel(1), 0);
    // Slots 6 to 11 belong to city 1. Nine pieces each is more than enough, so the refusal below
    // comes from the missing record alone.
    for (int i = 6; i < 12; ++i) PlayerData::mCollect[static_cast<size_t>(i)] = 9;
    EXPECT_FALSE(LevelManager::isCanReceiveReward(1));
    // Raising the star level does not create a record on the way; only addLevel does.
    LevelManager::setCollectLevel(1);
    EXPECT_EQ(LevelManager::getLevel(1), nullptr);
}

TEST_F(LevelManagerTest, StarLevelReadsAtMostThree) {
    LevelManager::addLevel(0);
    // The record stores the true count, 4, while getCollectLevel caps what it returns at 3.
    for (int i = 0; i < 4; ++i) LevelManager::setCollectLevel(0);
    EXPECT_EQ(LevelManager::getLevel(0)->m_curCollectLevel, 4);
    EXPECT_EQ(LevelManager::getCollectLevel(0), 3);
    LevelManager::addLevel(0);  // exists: unchanged
    EXPECT_EQ(LevelManager::getLevel(0)->m_curCollectLevel, 4);
    // A record read from a file may hold anything; raising it never wraps below 0.
    LevelManager::getLevel(0)->m_curCollectLevel = INT_MAX;
    LevelManager::setCollectLevel(0);
    EXPECT_EQ(LevelManager::getLevel(0)->m_curCollectLevel, INT_MAX);
    EXPECT_EQ(LevelManager::getCollectLevel(0), 3);
}

TEST_F(LevelManagerTest, CompletingACityMovesOverflowIntoHeldPieces) {
    LevelManager::addLevel(0);
    const int need[6] = {1, 2, 3, 1, 2, 3};
    for (size_t i = 0; i < 6; ++i) {
        PlayerData::mCollect[i] = need[i];
        PlayerData::mOverFlowCollect[i] = static_cast<int32_t>(i);
    }
    EXPECT_EQ(LevelManager::getCollectTotal(0), 12);
    EXPECT_EQ(LevelManager::getCollectNum(0), 12);
    EXPECT_TRUE(LevelManager::isCanReceiveReward(0));
    // The completed pieces are used up and the overflow takes their place: slot 5 held 3 of the 3
    // it needed with 5 in overflow, and ends with 5 held and 0 in overflow.
    LevelManager::setCollectNum(0);
    LevelManager::setCollectLevel(0);
    EXPECT_EQ(PlayerData::mCollect[5], 5);
    EXPECT_EQ(PlayerData::mOverFlowCollect[5], 0);
    EXPECT_EQ(LevelManager::getCollectTotal(0), 18);  // star level 1 needs 2, 3, 4, 2, 3, 4
    // Slots 0 to 2 now hold 0, 1 and 2 against needs of 2, 3 and 4, so the city is incomplete
    // again.
    EXPECT_FALSE(LevelManager::isCanReceiveReward(0));
}

TEST_F(LevelManagerTest, BuildingsCountOnlyItemsAboveTheirCondition) {
    LevelManager::addLevel(1);
    PlayerData::mCollect[6] = 1;  // exactly its condition: not counted
    PlayerData::mCollect[7] = 3;  // above 2
    PlayerData::mCollect[8] = 4;  // above 3
    EXPECT_EQ(LevelManager::getBuildNum(1), 2);
    // From star level 1 on, the full number of buildings is reported although the pieces held have
    // not changed.
    LevelManager::setCollectLevel(1);
    EXPECT_EQ(LevelManager::getBuildNum(1), Global::mMaxBuildNum);
}

TEST_F(LevelManagerTest, LevelUpRewardBeyondTheTableIsTheLastRow) {
    EXPECT_EQ(LevelManager::getLevelUpReward(1).m_id, 1);
    EXPECT_EQ(LevelManager::getLevelUpReward(50).m_id, 2);
    // The lookup is bounded at both ends: a negative level gives the row with id 0.
    EXPECT_EQ(LevelManager::getLevelUpReward(-3).m_id, 0);
}

TEST_F(LevelManagerTest, RecordsRoundTripAndRejectAHugeCount) {
    LevelManager::addLevel(2);
    LevelManager::setCollectLevel(2);
    engine::BinaryWriter w;
    LevelManager::writeWithBinary(w);
    // A 4-byte record count and one 12-byte record.
    EXPECT_EQ(w.size(), 16u);
    LevelMap read;
    engine::BinaryReader r(w.bytes());
    LevelManager::readWithBinary(r, read);
    EXPECT_TRUE(read == LevelManager::m_playerLevelData);
    EXPECT_EQ(read.at(2).m_saveVersion, 10000001);

    // The count reads as 0x00ffffff, over 16 million records, with only three bytes behind it.
    const std::vector<uint8_t> huge = {0xff, 0xff, 0xff, 0x00, 1, 2, 3};
    engine::BinaryReader bad(huge);
    EXPECT_THROW(LevelManager::readWithBinary(bad, read), engine::ReadError);
}
