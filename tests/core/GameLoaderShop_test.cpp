// Formats of the shop, reward, city, daily and progression tables.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/ConfigFixture.h"
#include "core/GameData.h"
#include "core/GameLoader.h"

using testing_config::ConfigTest;
using zub::Common::GameLoader;

namespace {

// Only the two reward texts vary. rewardPros always has two numbers, so its length need not match
// that of the ids, and the row id 45 is the key the test looks up.
std::string shopRow(const std::string& ids, const std::string& nums) {
    return "<Item id=\"45\" name=\"Fund\" des=\"d\" price=\"499\" payType=\"2\" pageIdx=\"2\" "
           "icon=\"i\" title=\"t\" gitfIcon=\"g\" pseudoPrice=\"999\" sku=\"-1\" hotSale=\"30\" "
           "offIcon=\"-1\" rewardTypes=\"6\" rewardIds=\"" +
           ids + "\" rewardPros=\"10,20\" rewardNums=\"" + nums +
           "\" buyLimit=\"1\" canBuyDouble=\"0\"/>";
}

// The first two members are the attribute texts as written in the table. The two lists are the
// expected first groups, and bonus is the expected pairing of the second groups, or nullopt when
// either text has none.
struct DailyBonusCase {
    const char* ids;
    const char* nums;
    std::vector<int> rewardIds;
    std::vector<int> rewardNums;
    std::optional<RewardList> bonus;
};

// Each case runs as a test of its own with a fresh set-up, so the table written for one case does
// not carry its rows into the next.
class ShopDailyBonus : public ConfigTest, public ::testing::WithParamInterface<DailyBonusCase> {};

TEST_P(ShopDailyBonus, SecondGroupsPairUpOnlyWhenBothHaveOne) {
    const DailyBonusCase& c = GetParam();
    writeRows("shopNew", "Shop", shopRow(c.ids, c.nums));
    std::string error;
    ASSERT_TRUE(GameLoader::ParseShopList(GameData::mShopList, &error)) << error;
    const shopItem& s = GameData::mShopList.at(45);
    EXPECT_EQ(s.rewardIds, c.rewardIds);
    EXPECT_EQ(s.rewardNums, c.rewardNums);
    // Comparing the optional itself also tells a missing bonus from one that is present but empty.
    EXPECT_EQ(s.m_dailyBonus, c.bonus);
    EXPECT_EQ(s.rewardPros, (std::vector<int>{10, 20}));
}

// In the fourth case the first groups are 11 and 1. The second groups 12,13 and 4,5,6 pair up by
// position to {12, 4} and {13, 5}, which leaves the 6 without an id. The third groups x and y are
// not numbers, yet the load succeeds.
INSTANTIATE_TEST_SUITE_P(
    Loader, ShopDailyBonus,
    ::testing::Values(
        DailyBonusCase{"11,12;11", "1000,5;200", {11, 12}, {1000, 5}, RewardList{{11, 200}}},
        DailyBonusCase{"11,12;11", "1000,5", {11, 12}, {1000, 5}, std::nullopt},
        DailyBonusCase{"11", "1000;7", {11}, {1000}, std::nullopt},
        // Extra counts of the second group and groups after the second are ignored.
        DailyBonusCase{"11;12,13;x", "1;4,5,6;y", {11}, {1}, RewardList{{12, 4}, {13, 5}}},
        // The loader does not compare the lengths of the first groups.
        DailyBonusCase{"11,12,13", "1", {11, 12, 13}, {1}, std::nullopt}));

class ShopTablesLoad : public ConfigTest {};

TEST_F(ShopTablesLoad, RewardSheetIndexIsAbsentWhenEmpty) {
    writeRows("rewardItems", "rewardItems",
              "<Item id=\"13\" name=\"Epic\" des=\"\" rewardType=\"4\" icon=\"box\" "
              "sheetIndexs=\"3,8,9\" canuse=\"1\" exchange=\"0\"/>\n"
              "<Item id=\"6\" name=\"Old\" des=\"\" rewardType=\"2\" icon=\"f\" sheetIndexs=\"\" "
              "canuse=\"-1\" exchange=\"4\"/>");
    ASSERT_TRUE(GameLoader::ParseRewardTable(GameData::mRewardTable));
    const reward& box = GameData::mRewardTable.at(13);
    // Empty text gives no list at all instead of an empty one, so sheetIndex has to be tested
    // before it is dereferenced.
    ASSERT_TRUE(box.sheetIndex.has_value());
    EXPECT_EQ(*box.sheetIndex, (std::vector<int>{3, 8, 9}));
    const reward& retired = GameData::mRewardTable.at(6);
    EXPECT_FALSE(retired.sheetIndex.has_value());
    EXPECT_EQ(retired.canuse, -1);
    EXPECT_EQ(retired.exchange, 4);
}

TEST_F(ShopTablesLoad, ShopDataPropertiesReadBackThePlainValues) {
    writeRows("shop", "Shop",
              "<Item id=\"3\" name=\"n\" describ=\"d\" price=\"250\" payType=\"1\" pageIdx=\"2\" "
              "icon=\"i\" priceBtn=\"pb\" xunzhang=\"-4\" jiangling=\"0\" money=\"2147483647\"/>");
    ASSERT_TRUE(GameLoader::ParserShop(GameData::mShopData));
    shopData copy = GameData::mShopData.at(3);  // value rows are copied on read
    // The four numbers cover an ordinary value, a negative one, zero and the largest 32-bit int,
    // each of which must come back from the copied row unchanged.
    EXPECT_EQ(copy.Price(), 250);
    EXPECT_EQ(copy.Xunzhang(), -4);
    EXPECT_EQ(copy.General(), 0);
    EXPECT_EQ(copy.Money(), 2147483647);
    EXPECT_EQ(copy.m_priceicon, "pb");
}

TEST_F(ShopTablesLoad, DailyFreeGiftEmptiesItsMemberFirst) {
    // Key 99 does not occur in the table, so it can vanish only if the reader empties the map
    // before it adds rows.
    GameData::mDailyFreeGiftData.add(99, std::make_shared<DailyFreeGift>());
    writeRows("dailyFreeGift", "dailyFreeGift",
              "<Info id=\"2\" rewardType=\"12\" rewardNum=\"5\" weight=\"30\" icon=\"chip\"/>");
    ASSERT_TRUE(GameLoader::ParserDailyFreeGift(GameData::mDailyFreeGiftData));
    EXPECT_EQ(GameData::mDailyFreeGiftData.keys(), (std::vector<int>{2}));
    EXPECT_EQ(GameData::mDailyFreeGiftData.at(2)->mWeight, 30);
    // A second read gives the same rows, not a repeated key.
    ASSERT_TRUE(GameLoader::ParserDailyFreeGift(GameData::mDailyFreeGiftData));
    EXPECT_EQ(GameData::mDailyFreeGiftData.size(), 1u);
}

TEST_F(ShopTablesLoad, CollectRewardRowsAreGroupedByCity) {
    // The rows have no id of their own: levelId names the city and several rows may share it. Two
    // rows for city 1 also have the same starLevel, and both are kept.
    writeRows("collectReward", "collectReward",
              "<Info levelId=\"1\" starLevel=\"0\" condition=\"1,2,3,4,5\" rewardType=\"11,12,11\" "
              "rewardNum=\"100,5,300\" buffDes=\"+{1}%\" buffNum=\"5\" islandShow=\"isle\"/>\n"
              "<Info levelId=\"0\" starLevel=\"0\" condition=\"1\" rewardType=\"11\" "
              "rewardNum=\"1\" buffDes=\"\" buffNum=\"0\" islandShow=\"\"/>\n"
              "<Info levelId=\"1\" starLevel=\"0\" condition=\"6,6,6,6,6,6\" rewardType=\"12\" "
              "rewardNum=\"9\" buffDes=\"\" buffNum=\"0\" islandShow=\"\"/>");
    ASSERT_TRUE(GameLoader::ParseCollectReward(GameData::mCollectReward));
    // Cities come in the order of their first row, so 1 stands before 0. The third row joins the
    // existing entry of city 1 as its second element.
    EXPECT_EQ(GameData::mCollectReward.keys(), (std::vector<int>{1, 0}));
    const auto& city = GameData::mCollectReward.at(1);
    ASSERT_EQ(city.size(), 2u);
    // Five numbers fill an array of six, and the last slot stays 0. The total is then 1+2+3+4+5 =
    // 15, while the six sixes of the other row give 36.
    EXPECT_EQ(city[0]->m_condition, (std::array<int, 6>{1, 2, 3, 4, 5, 0}));
    EXPECT_EQ(city[0]->getCollectTotal(), 15);
    // The placeholder {1} is stored as written; the loader does not put buffNum into it.
    EXPECT_EQ(city[0]->m_buffDes, "+{1}%");
    EXPECT_EQ(city[1]->getCollectTotal(), 36);
}

TEST_F(ShopTablesLoad, CollectsAndPuzzleRewards) {
    writeRows("Collects", "Collects", "<Item id=\"7\" name=\"Bridge\" describ=\"Old bridge\"/>");
    writeRows("levelPuzzleReward", "levelPuzzleReward",
              "<Info ID=\"1\" level=\"0\" count=\"2.5\" cd=\"10\" itemBox=\"1\" money=\"50\" "
              "chip=\"2\" bingoMoney=\"20\"/>");
    ASSERT_TRUE(GameLoader::ParseCollectData(GameData::mCollectData));
    ASSERT_TRUE(GameLoader::ParserPuzzleReward(GameData::mPuzzleReward));
    EXPECT_EQ(GameData::mCollectData.at(7).mCollectDis, "Old bridge");
    const PuzzleReward& p = *GameData::mPuzzleReward.at(1);
    // The count of this table may be a fraction, unlike the whole numbers beside it.
    EXPECT_FLOAT_EQ(p.mCount, 2.5f);
    EXPECT_EQ(p.mBingoMoney, 20);
}

class DailyTablesLoad : public ConfigTest {};

TEST_F(DailyTablesLoad, TasksAreKeyedByRowOrderWhateverTheirIds) {
    std::string rows;
    // The ids are out of order and leave gaps, so neither sorting nor using them as keys could
    // give the expected 0, 1, 2.
    for (int id : {7, 3, 9})
        rows += "<Info id=\"" + std::to_string(id) +
                "\" number=\"5\" island=\"-1\" type=\"1\" key=\"k\" sort=\"0\" rewardType=\"11\" "
                "rewardNum=\"10\" summary=\"23\" point=\"0\"/>\n";
    writeRows("Task", "task", rows);
    ASSERT_TRUE(GameLoader::ParserDailyTasks(GameData::mTaskDataDic));
    EXPECT_EQ(GameData::mTaskDataDic.keys(), (std::vector<int>{0, 1, 2}));
    // To find a task by its id, code has to search the values, because the key tells only the
    // row's position.
    EXPECT_EQ(GameData::mTaskDataDic.at(0)->id, 7);
    EXPECT_EQ(GameData::mTaskDataDic.at(1)->id, 3);
    EXPECT_EQ(GameData::mTaskDataDic.at(2)->id, 9);
    EXPECT_EQ(GameData::mTaskDataDic.at(2)->taskType, TaskType::follow_faceBook);
}

TEST_F(DailyTablesLoad, RepeatedTaskKeyKeepsTheLastContentInItsPlace) {
    writeRows("taskkey", "taskkey",
              "<Info key=\"a\" content=\"first\"/><Info key=\"b\" content=\"B\"/>"
              "<Info key=\"a\" content=\"second {0}\"/>");
    ASSERT_TRUE(GameLoader::ParserTaskKey(GameData::mTaskContent));
    // The third row reuses the key a, so its content takes over the entry that already stands
    // before b.
    EXPECT_EQ(GameData::mTaskContent.keys(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(GameData::mTaskContent.at("a"), "second {0}");
}

TEST_F(DailyTablesLoad, SpinBonusPairsIdsWithCounts) {
    writeRows("spinBonus", "spinBonus",
              "<Item id=\"1\" name=\"n\" rewardType=\"11,12\" rewardNum=\"500,3\" icon=\"i\" "
              "probility=\"25\"/>\n<Item id=\"2\" name=\"n\" rewardType=\"17\" "
              "rewardNum=\"1,9\" icon=\"i\" probility=\"5\"/>");
    ASSERT_TRUE(GameLoader::ParseSpinBonus(GameData::mSpinBonusRewards));
    ASSERT_EQ(GameData::mSpinBonusRewards.size(), 2u);
    EXPECT_EQ(GameData::mSpinBonusRewards[0].m_rewardList, (RewardList{{11, 500}, {12, 3}}));
    // One id with the counts 1,9 gives a single pair: the 9 has no id to go with and is dropped
    // without an error.
    EXPECT_EQ(GameData::mSpinBonusRewards[1].m_rewardList, (RewardList{{17, 1}}));
    EXPECT_EQ(GameData::mSpinBonusRewards[0].probility, 25);
}

TEST_F(DailyTablesLoad, ListTablesKeepDocumentOrderAndRepeatedIds) {
    // Both rows have id 1. They go into a list and not a map, so the second neither replaces the
    // first nor counts as an error.
    writeRows("slots", "slots",
              "<Item id=\"1\" iconId=\"9\" linkCount=\"5\" lossPerc=\"100\" probility=\"1\"/>"
              "<Item id=\"1\" iconId=\"2\" linkCount=\"3\" lossPerc=\"2\" probility=\"40\"/>");
    writeRows("dailyReward", "dailyReward",
              "<Item id=\"1\" name=\"Day\" rewardType=\"0,2\" rewardNum=\"500,1\" "
              "rewardId=\"11,3\" icon=\"coin,,item\"/>");
    ASSERT_TRUE(GameLoader::ParseSlotsProList(GameData::mSlotProbilityList));
    ASSERT_TRUE(GameLoader::ParseDailyRewardData(GameData::mDailyRewardData));
    ASSERT_EQ(GameData::mSlotProbilityList.size(), 2u);
    // Elements are reached by position: index 1 is the second row, although its id is 1 like that
    // of the first.
    EXPECT_EQ(GameData::mSlotProbilityList[1].iconId, 2);
    const dailyRewardData& day = GameData::mDailyRewardData.at(0);
    // Type, count and id belong together by position, so the first reward is type 0, count 500, id
    // 11.
    EXPECT_EQ(day.rewardType, (std::vector<int>{0, 2}));
    EXPECT_EQ(day.rewardNum, (std::vector<int>{500, 1}));
    EXPECT_EQ(day.rewardId, (std::vector<int>{11, 3}));
    // The icon list has three parts against two rewards, and the empty one in the middle is kept;
    // the loader accepts the unequal lengths.
    EXPECT_EQ(day.iconPath, (std::vector<std::string>{"coin", "", "item"}));
}

TEST_F(DailyTablesLoad, PlaytimeFansAndPassBundle) {
    writeRows("playtime", "playtime",
              "<Info id=\"2\" time=\"15\" rewardType=\"12\" rewardNum=\"3\"/>");
    writeRows("Fbfans", "Fbfans",
              "<Info id=\"1\" fans=\"5000\" rewardType=\"11,12\" rewardNum=\"100,2\"/>");
    writeRows("PassBundle", "PassBundle",
              "<Item id=\"4\" Level=\"2\" Count=\"8\" FreeRewardType=\"-1\" FreeRewardNum=\"0\" "
              "PayRewardType=\"1\" PayRewardNum=\"2\"/>");
    ASSERT_TRUE(GameLoader::ParserOnlineTIme(GameData::mOnlineTimeData));
    ASSERT_TRUE(GameLoader::ParserFBFansData(GameData::mFBFansData));
    ASSERT_TRUE(GameLoader::ParserPassBundle(GameData::mPassBundleDic));
    EXPECT_EQ(GameData::mOnlineTimeData.at(2)->time, 15);
    EXPECT_EQ(GameData::mOnlineTimeData.at(2)->rewardType, 12);
    EXPECT_EQ(GameData::mFBFansData.at(1)->m_rewardNums, (std::vector<int>{100, 2}));
    // The -1 must survive as it stands, so the type is compared as a number.
    EXPECT_EQ(static_cast<int>(GameData::mPassBundleDic.at(4)->mFreeType), -1);
    EXPECT_EQ(GameData::mPassBundleDic.at(4)->mCount, 8);
}

TEST_F(DailyTablesLoad, LevelUpRewards) {
    writeRows("levelUpReward", "LevelUpReward",
              "<Item id=\"5\" targetLv=\"6\" rewardType=\"11\" rewardNum=\"800\" icon=\"\" "
              "sku=\"38\" multiple=\"3\"/>");
    ASSERT_TRUE(GameLoader::ParseLevelUpRewards(GameData::mlevelUpRewards));
    // This table is a list as well, so the row with id 5 is element 0.
    const LevelUpReward& r = GameData::mlevelUpRewards.at(0);
    // The level comes from targetLv, not from the row's id: 6 and not 5.
    EXPECT_EQ(r.m_level, 6);
    EXPECT_EQ(r.iconPath, "");
    // The sku attribute fills shopItem as a number, and multiple fills m_ratio.
    EXPECT_EQ(r.shopItem, 38);
    EXPECT_EQ(r.m_ratio, 3);
}

}  // namespace
