#include "events/AlbumBook.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "core/GameData.h"
#include "core/Global.h"
#include "engine/base/Files.h"
#include "player/Collection.h"
#include "player/PlayerData.h"
#include "support/TestUserFolder.h"

namespace {

// Rounds of two pages whose items have the thresholds 10, 20, ..., 80 and targets of 2.
class AlbumBookTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Global::mWritePath = folder_.path().string() + "/playerData";
        PlayerData::resetState();
        PlayerData::setSaveEnabled(true);
        GameData::mCollectionActivityData.clear();
        for (int r = 0; r < 3; ++r) {
            auto round = std::make_shared<CollectionActivityData>();
            round->id = r;
            round->openBoxCostDic.set(r, 3 + r);
            round->rewardDic.set(11, 1000 * (r + 1));
            for (int p = 0; p < 2; ++p) {
                auto page = std::make_shared<CollectionActivityPageData>();
                page->id = p;
                page->rewardPageDic.set(12, 100);
                for (int i = 0; i < 4; ++i) {
                    auto item = std::make_shared<CollectionActivityItemData>();
                    item->id = i;
                    item->rate = 10 * (p * 4 + i + 1);
                    item->targetNum = 2;
                    page->ItemDatas.set(i, item);
                }
                round->pageDIc.set(p, page);
            }
            GameData::mCollectionActivityData.set(r, round);
        }
        Collection::Instance().ClearData();
    }
    void TearDown() override {
        Collection::Instance().ClearData();
        GameData::mCollectionActivityData.clear();
        PlayerData::resetState();
    }
    static std::vector<int32_t>& pieces(int r) { return *Collection::Instance().getDescribeNum(r); }

    testsupport::TestUserFolder folder_;
    const AlbumBook book{GameData::mCollectionActivityData};
};

TEST_F(AlbumBookTest, ADrawPicksTheItemWhoseThresholdItReaches) {
    struct Case {
        int roll, item;
    };
    for (const Case c : {Case{0, 0}, Case{10, 0}, Case{11, 1}, Case{20, 1}, Case{61, 6},
                         Case{70, 6}, Case{71, 7}, Case{79, 7}}) {
        SCOPED_TRACE(c.roll);
        EXPECT_EQ(book.pick(0, c.roll), c.item);
    }
    EXPECT_EQ(AlbumBook::largestRate(**GameData::mCollectionActivityData.find(0)), 80);
}

TEST_F(AlbumBookTest, ADrawNeverLandsOnAFinishedItem) {
    pieces(0) = {2, 2, 0, 2, 2, 2, 2, 2};  // only item 2 is short
    for (int roll = 0; roll < 80; ++roll) EXPECT_EQ(book.pick(0, roll), 2) << roll;
    pieces(0) = {2, 0, 2, 2, 2, 2, 2, 0};
    std::set<int> seen;
    for (int roll = 0; roll < 80; ++roll) seen.insert(book.pick(0, roll).value_or(-1));
    EXPECT_EQ(seen, (std::set<int>{1, 7}));
    pieces(0) = {2, 2, 2, 2, 2, 2, 2, 2};
    EXPECT_FALSE(book.pick(0, 5).has_value());
}

TEST_F(AlbumBookTest, ABoxIsPaidOnlyWhenItGivesAPiece) {
    int picked = -1;
    PlayerData::m_tradePuzzle = 2;  // one fewer than the first round's box
    EXPECT_EQ(book.openBox(0, picked), AlbumBook::Open::NotEnough);
    EXPECT_EQ(PlayerData::m_tradePuzzle, 2);

    PlayerData::m_tradePuzzle = 3;
    EXPECT_EQ(book.openBox(0, picked), AlbumBook::Open::Opened);
    EXPECT_EQ(PlayerData::m_tradePuzzle, 0);
    ASSERT_GE(picked, 0);
    EXPECT_EQ(pieces(0)[static_cast<size_t>(picked)], 1);
    EXPECT_TRUE(engine::Files::exists(PlayerData::savePath()));

    // Every item complete but the pages not yet marked: no payment, no piece.
    pieces(0) = {2, 2, 2, 2, 2, 2, 2, 2};
    PlayerData::m_tradePuzzle = 30;
    EXPECT_EQ(book.openBox(0, picked), AlbumBook::Open::AllCollected);
    EXPECT_EQ(PlayerData::m_tradePuzzle, 30);
    // Both pages ready or claimed: the same.
    Collection::Instance().RefreshPage(0, 2);
    Collection::Instance().RefreshPage(1, 1);
    EXPECT_EQ(book.openBox(0, picked), AlbumBook::Open::AllCollected);
    EXPECT_EQ(PlayerData::m_tradePuzzle, 30);
}

TEST_F(AlbumBookTest, APageIsReadyWhenItsItemsAreCompleteAndCountsAreCapped) {
    pieces(0) = {2, 5, 2, 2, 0, 0, 0, 0};
    EXPECT_EQ(book.itemState(0, 1).have, 2);
    EXPECT_EQ(book.pageTotals(0, 0), (std::pair<int, int>{8, 8}));
    book.refreshPageState(0, 0);
    book.refreshPageState(0, 1);
    EXPECT_EQ(Collection::Instance().isGetTwoReward(0), 1);
    EXPECT_EQ(Collection::Instance().isGetTwoReward(1), 0);
}

TEST_F(AlbumBookTest, TwoClaimedPagesTurnToTheNextRoundButTheLastRoundStays) {
    Collection& album = Collection::Instance();
    album.RefreshPage(0, 2);
    EXPECT_FALSE(book.judgePage().rewardDue);
    book.claimPage(1);
    AlbumBook::RoundCheck check = book.judgePage();
    EXPECT_TRUE(check.rewardDue);
    EXPECT_FALSE(check.finalRound);
    EXPECT_EQ(album.curLevel, 1);
    EXPECT_EQ(album.isGetTwoReward(0) + album.isGetTwoReward(1), 0);

    album.curLevel = 2;  // the final round
    album.RefreshPage(0, 2);
    album.RefreshPage(1, 2);
    check = book.judgePage();
    EXPECT_TRUE(check.rewardDue && check.finalRound);
    EXPECT_EQ(album.curLevel, 2);
    EXPECT_EQ(album.isGetTwoReward(0), 2);
}

}  // namespace
