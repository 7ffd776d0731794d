/*
 * Tests the album's piece counts, page rewards and saved block. Counts live in
 * correspondingPageReward, eight to a round; getDescribeNum fills an empty map on first use, and
 * AddSuiPian raises counts up to a target and saves. Debris is kept in PlayerData, not in the
 * album.
 */
#include "PlayerTestSupport.h"

class CollectionTest : public PlayerFixture {};

TEST_F(CollectionTest, BlockRoundTripsRoundsInOrder) {
    Collection album;
    album.curLevel = 1;
    album.FirstBoxIsLinqqu = 2;
    album.correspondingPageReward.set(1, {1, 2, 3, 4, 5, 6, 7, 8});
    album.correspondingPageReward.set(0, {8, 7, 6, 5, 4, 3, 2, 1});
    engine::BinaryWriter w;
    album.SaveToFile(w);
    // There are 24 fixed bytes, then for each of the two rounds 8 bytes and eight 4-byte counts:
    // 24 + 2 * 40 = 104.
    EXPECT_EQ(w.size(), 6 * 4 + 2 * (8 + 8 * 4u));
    Collection read;
    engine::BinaryReader r(w.bytes());
    read.LoadFromData(r);
    EXPECT_TRUE(read == album);
    // Round 1 was set first and comes back first: insertion order is kept, not sorted.
    EXPECT_EQ(read.correspondingPageReward.keys(), (std::vector<int32_t>{1, 0}));
}

TEST_F(CollectionTest, NothingToReadKeepsTheNewAlbum) {
    Collection album;
    engine::BinaryReader r(std::span<const uint8_t>{});
    album.LoadFromData(r);
    EXPECT_TRUE(album == Collection{});
    EXPECT_EQ(album.version, 1);
}

TEST_F(CollectionTest, PiecesUpToTheTarget) {
    Collection& album = Collection::Instance();
    PlayerData::setSaveEnabled(true);
    ASSERT_TRUE(album.AddSuiPian(0, {3}, 2));
    ASSERT_TRUE(album.AddSuiPian(0, {3}, 2));
    const auto saved = fileBytes();
    EXPECT_FALSE(saved.empty());
    // The count already equals the target of 2, so nothing is added and the call reports false.
    EXPECT_FALSE(album.AddSuiPian(0, {3}, 2));
    EXPECT_EQ((*album.getDescribeNum(0))[3], 2);
    EXPECT_EQ(fileBytes(), saved);              // not saved again
    EXPECT_FALSE(album.AddSuiPian(0, {8}, 2));  // no such item
    EXPECT_FALSE(album.AddSuiPian(5, {0}, 2));  // no such round
}

TEST_F(CollectionTest, EmptyMapIsBuiltFromTheRunningAlbum) {
    Collection album;
    ASSERT_NE(album.getDescribeNum(1), nullptr);
    EXPECT_EQ(*album.getDescribeNum(1), std::vector<int32_t>(8, 0));
    // One lookup built both rounds, not just the one asked for.
    EXPECT_EQ(album.correspondingPageReward.size(), 2u);
    EXPECT_EQ(album.getDescribeNum(2), nullptr);
    Collection saved;
    saved.correspondingPageReward.set(0, {1});  // a map read from a file is never extended
    EXPECT_EQ(saved.getDescribeNum(1), nullptr);
}

TEST_F(CollectionTest, PagesAndPieces) {
    Collection album;
    album.RefreshPage(1, 2);
    album.RefreshPage(2, 1);
    EXPECT_EQ(album.isGetTwoReward(1), 2);
    EXPECT_EQ(album.isGetTwoReward(0), 0);
    // Page 2 is past the last page, so the earlier RefreshPage on it was ignored and reading gives
    // -1.
    EXPECT_EQ(album.isGetTwoReward(2), -1);
    PlayerData::m_tradePuzzle = 10;
    Collection::AddDebris(-4);
    EXPECT_EQ(Collection::GetDebrisNum(), 6);
    album.allDebris = 3;
    album.curLevel = 2;
    album.ClearData();
    EXPECT_TRUE(album == Collection{});
}
