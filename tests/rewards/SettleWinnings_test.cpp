// The winnings of a round, worked out from its result and the tables alone.
#include "rewards/SettleWinnings.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <string>
#include <vector>

#include "SettleWinCases.h"
#include "core/GameData.h"
#include "support/LogCapture.h"

namespace {

using settletest::Boards;
using settletest::WinCase;

// Four cities of the settlement's rooms, with no player, node or screen.
class SettleWinningsRuleTest : public ::testing::Test {
  protected:
    // The tables in GameData are static and outlive a test, so they are emptied before the four
    // rooms are added and again afterwards. A row changed by one test, such as a buff, can't leak
    // into the next.
    void SetUp() override {
        GameData::clearAll();
        settletest::addRooms(4);
    }
    void TearDown() override { GameData::clearAll(); }

    // Fills in only what a settlement needs, four cards and 20 keys, and leaves every other field
    // at its default. Each pair in `lines` is a card index and that card's line count, so {1, 2}
    // means two lines on card 1.
    static RoundResult resultIn(int room, Boards lines) {
        RoundResult r;
        r.room = room;
        r.cards = 4;
        r.keyNum = 20;
        r.linesPerCard = std::move(lines);
        return r;
    }
};

class SettleWinningsCaseTest : public SettleWinningsRuleTest,
                               public ::testing::WithParamInterface<WinCase> {};

TEST_P(SettleWinningsCaseTest, WorksOutTheRoundsWinnings) {
    const WinCase& c = GetParam();
    // Buff, ratio and price are read from the tables and not from the result, so they are planted
    // there before settling. A room above 99 is no city and has no entry of its own to plant them
    // in.
    if (c.room <= 99) {
        GameData::mCollectReward[c.room][static_cast<size_t>(c.star)]->m_buffValue = c.buff;
        GameData::mLevelData.at(c.room).ratio = c.ratio;
        GameData::mLevelData.at(c.room).mPrice = c.price;
    }
    RoundResult r = resultIn(c.room, c.boards);
    r.mode = c.mode;
    r.bet = c.bet;
    r.keyNum = c.keyNum;
    r.itemsWon.usedMoneyBouns = c.bags;
    r.itemsWon.boxCount = c.boxes;
    r.doubleExp = c.doubleExp;
    r.doubleMoney = c.doubleMoney;
    r.extraMoney = c.extraMoney;
    r.extraChip = c.extraChip;
    r.extraBingoMoney = c.extraBingoMoney;
    // Beyond the cities the last city opened (the second) sets the collection.
    const CollectStanding standing{c.room <= 99 ? c.room : 1, c.star};

    const std::optional<SettleWinnings> won = settleWinnings(r, standing);

    ASSERT_TRUE(won.has_value());
    EXPECT_EQ(won->coins, c.coins);
    EXPECT_EQ(won->chips, c.chips);
    EXPECT_EQ(won->exp, c.exp);
    EXPECT_EQ(won->chests, c.chests);
    EXPECT_EQ(won->bingos, c.bingos);
    EXPECT_EQ(won->tierChips, c.tiers);
    EXPECT_EQ(won->tierChipsAtBet, c.tiersBet);
}

// The case name becomes part of the test name, so it must be unique and hold only letters, digits
// and underscores, or the test library rejects the suite.
INSTANTIATE_TEST_SUITE_P(Cases, SettleWinningsCaseTest, ::testing::ValuesIn(settletest::winCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettleWinningsRuleTest, AMissingRowWinsNothingAndSaysWhichRowIsMissing) {
    struct Case {
        const char* name;
        int room;
        GameMode mode;
        CollectStanding standing;
        const char* logged;
    };
    for (const Case& c :
         {Case{"unknown room", 42, GameMode_normal, {1, 0}, "no level row for room 42"},
          Case{"room without that mode", 0, GameMode_treasure3, {0, 0}, "room 0 has no mode"},
          Case{"star level past the table",
               2,
               GameMode_normal,
               {2, 4},
               "no collection row of city 2 at star level 4"},
          Case{"no city opened",
               101,
               GameMode_normal,
               {-1, 0},
               "no collection row of the last city -1"}}) {
        SCOPED_TRACE(c.name);
        // A fresh capture for each case keeps an earlier case's message from satisfying this one.
        testsupport::LogCapture log;
        RoundResult r = resultIn(c.room, {{0, 3}});
        r.mode = c.mode;
        // With three lines and items won there is something to pay, so an empty result can only
        // come from the missing row.
        r.itemsWon = UsedItem{{40}, 2};
        EXPECT_FALSE(settleWinnings(r, c.standing).has_value());
        EXPECT_TRUE(log.contains(c.logged));
    }
}

TEST_F(SettleWinningsRuleTest, TheCollectionRowFollowsTheRoomsCityOrTheLastCityOpened) {
    // This buff is planted where the featured room's standing {1, 3} points. If the settlement
    // applied it there, the rates below would leave 1.0.
    GameData::mCollectReward[1][3]->m_buffValue = 200;
    const auto inCity = settleWinnings(resultIn(2, {{0, 1}}), {2, 2});
    ASSERT_TRUE(inCity.has_value());
    EXPECT_EQ(inCity->collectLevel, 2);
    // The expected limits rise by one with each star level: 3, 4, 5 twice at level 2, and 4, 5, 6
    // twice at level 3.
    EXPECT_EQ(inCity->maxArray, (std::array<int32_t, 6>{3, 4, 5, 3, 4, 5}));
    EXPECT_FLOAT_EQ(inCity->coinsRate, 2.0f);
    EXPECT_FLOAT_EQ(inCity->chipRate, 2.0f);

    // The featured room shows the last city's collection and earns no star bonus of it.
    const auto featured = settleWinnings(resultIn(101, {{0, 1}}), {1, 3});
    ASSERT_TRUE(featured.has_value());
    EXPECT_EQ(featured->collectLevel, 0);
    EXPECT_EQ(featured->maxArray, (std::array<int32_t, 6>{4, 5, 6, 4, 5, 6}));
    EXPECT_FLOAT_EQ(featured->coinsRate, 1.0f);
    EXPECT_FLOAT_EQ(featured->chipRate, 1.0f);
    EXPECT_EQ(featured->coins, 500);
}

// A plain sum would give -3 + 2 = -1 lines. Card 0 counts as zero instead, which leaves two lines
// at 150 chips each, 300 in all.
TEST_F(SettleWinningsRuleTest, ANegativeLineCountCountsAsNoLine) {
    const auto won = settleWinnings(resultIn(0, {{0, -3}, {1, 2}}), {0, 0});
    ASSERT_TRUE(won.has_value());
    EXPECT_EQ(won->bingos, 2);
    EXPECT_EQ(won->tierChips, (std::vector<int32_t>{150, 150}));
    EXPECT_EQ(won->chips, 300);
}

// Each count of 2,000,000,000 still fits an int32_t, whose largest value is 2,147,483,647, but two
// of them add up to 4,000,000,000. The totals must stop at the largest value and not wrap to a
// negative one.
TEST_F(SettleWinningsRuleTest, HugeCountsStayWithinTheCounters) {
    RoundResult r = resultIn(0, {{0, 2'000'000'000}, {1, 2'000'000'000}});
    r.bet = 1'000'000;
    r.keyNum = 2'000'000'000;
    r.doubleExp = true;
    r.itemsWon.usedMoneyBouns = {2'000'000'000, 2'000'000'000};
    const auto won = settleWinnings(r, {0, 0});
    ASSERT_TRUE(won.has_value());
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    EXPECT_EQ(won->exp, kMax);
    EXPECT_EQ(won->coins, kMax);
    EXPECT_EQ(won->chips, kMax);
    EXPECT_EQ(won->bingos, kMax);
}

// Rooms up to and including 100 show their own index whatever the number of cities, so room 99
// with three cities gives 99. From 101 on the answer is the last city's index, cityCount - 1:
// three cities give 2, one gives 0.
TEST(SettleCollectStanding, TheScreenShowsTheRoomsCityOrBeyondRoom100TheLastOpened) {
    struct Case {
        int room, cityCount, shown;
    };
    for (const Case& c : {Case{0, 3, 0}, Case{2, 3, 2}, Case{99, 3, 99}, Case{100, 3, 100},
                          Case{101, 3, 2}, Case{150, 1, 0}})
        EXPECT_EQ(CollectStanding::shownCity(c.room, c.cityCount), c.shown)
            << "room " << c.room << " with " << c.cityCount << " cities";
}

}  // namespace
