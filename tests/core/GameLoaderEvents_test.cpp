// Formats of the event tables and the album re-read of the lobby.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ConfigFixture.h"
#include "core/GameData.h"
#include "core/GameLoader.h"

using testing_config::ConfigTest;
using zub::Common::GameLoader;

namespace {

// Builds one Page row. The attributes item1 and item2 are icon names, while the Item children come
// in through items as finished XML. The id is also written into the entrance text, such as ent1 or
// ent3, so a test can tell which page a value was read from.
std::string page(int id, const std::string& items) {
    std::string p = "<Page id=\"" + std::to_string(id) + "\" entrance=\"ent" + std::to_string(id) +
                    "\" banner=\"ban\" bgmusic=\"music\" background=\"bg\" item1=\"piece\" "
                    "item2=\"mark\" decorate_bottom=\"\" decorate_top=\"top\" eft_btn=\"eft\" "
                    "content=\"board\" activeItemId=\"103\">";
    return p + items + "</Page>\n";
}

// The reward text holds id and count pairs split by semicolons: 11,100;12,1 means 100 of id 11 and
// 1 of id 12. The cost is passed as text, not as an int, so that a test can write an empty one.
std::string item(int id, const std::string& openBox, const std::string& reward,
                 const std::string& infos) {
    return "<Item id=\"" + std::to_string(id) + "\" openBox=\"" + openBox + "\" reward=\"" +
           reward + "\">" + infos + "</Item>";
}

// Every value is passed as text so that empty numbers and half-filled reward pairs can be written.
// The datas argument is finished XML for the Data children and may be empty.
std::string info(const std::string& id, const std::string& needNum, const std::string& reward,
                 const std::string& datas) {
    return "<Info id=\"" + id + "\" needNum=\"" + needNum +
           "\" icon_collection=\"ic\" collect_complete=\"cc\" reward=\"" + reward + "\">" + datas +
           "</Info>";
}

// The icon names start with d_ to keep them apart from those of the enclosing Info, which are ic
// and cc.
std::string data(const std::string& id, const std::string& rate, const std::string& needNum) {
    return "<Data id=\"" + id + "\" rate=\"" + rate + "\" needNum=\"" + needNum +
           "\" icon_collection=\"d_ic\" collect_complete=\"d_cc\"/>";
}

class EventTablesLoad : public ConfigTest {};

TEST_F(EventTablesLoad, EventLooksNestPagesItemsInfosAndData) {
    writeRows("activityUI", "activityUI",
              page(2, item(0, "", "11,100;12,1",
                           info("0", "", ",5", data("1", "", "3") + data("", "20", "")) +
                               info("1", "4", "13,", "")) +
                          item(1, "7", "12,2", "")) +
                  page(5, ""));
    std::string error;
    ASSERT_TRUE(GameLoader::ParserActiveEventUIData(GameData::mActiveEventUIData, &error)) << error;
    EXPECT_EQ(GameData::mActiveEventUIData.keys(), (std::vector<int>{2, 5}));

    const ActiveEventsUIData& looks = *GameData::mActiveEventUIData.at(2);
    EXPECT_EQ(looks.m_icon, "ent2");
    EXPECT_EQ(looks.m_itemIcon, "piece");
    EXPECT_EQ(looks.m_gameItemIcon, "mark");
    EXPECT_EQ(looks.m_underPrefab, "");
    EXPECT_EQ(looks.m_middlePrefab, "board");
    EXPECT_EQ(looks.m_effPrefab, "eft");
    EXPECT_EQ(looks.m_activityItemID, 103);
    EXPECT_EQ(looks.m_helpIcon, "");
    ASSERT_EQ(looks.m_item.size(), 2u);

    const ActiveItem& round = looks.m_item[0];
    EXPECT_EQ(round.m_cost, 0);  // empty "openBox"
    EXPECT_EQ(round.m_reward, (RewardList{{11, 100}, {12, 1}}));
    ASSERT_EQ(round.m_info.size(), 2u);
    const ActiveInfo& box = round.m_info[0];
    EXPECT_EQ(box.m_count, 0);  // empty "needNum"
    // An empty part counts as 0 in this reader: ",5" gives id 0 with count 5, and "13," further
    // down gives id 13 with count 0. The comma has to be there, though; a lone "11" makes the load
    // fail, as the next test shows.
    EXPECT_EQ(box.m_reward, (RewardList{{0, 5}}));
    EXPECT_EQ(box.m_infoPic, "ic");
    ASSERT_EQ(box.m_data.size(), 2u);
    EXPECT_EQ(box.m_data[0].m_id, 1);
    EXPECT_EQ(box.m_data[0].m_rate, 0);
    EXPECT_EQ(box.m_data[0].m_count, 3);
    EXPECT_EQ(box.m_data[1].m_rate, 20);
    EXPECT_EQ(box.m_data[1].m_getPic, "d_cc");
    EXPECT_EQ(round.m_info[1].m_reward, (RewardList{{13, 0}}));
    EXPECT_EQ(looks.m_item[1].m_cost, 7);

    // A page without Item children is still a valid row and loads with an empty list.
    EXPECT_TRUE(GameData::mActiveEventUIData.at(5)->m_item.empty());
}

TEST_F(EventTablesLoad, EventLooksStillNeedEveryAttributeAndBothRewardParts) {
    writeRows("activityUI", "activityUI", page(2, item(0, "1", "11", "")));
    std::string error;
    EXPECT_FALSE(GameLoader::ParserActiveEventUIData(GameData::mActiveEventUIData, &error));
    EXPECT_EQ(error,
              "table \"activityUI\", row 1 (line 3), \"Item\" 1 (line 3), attribute \"reward\": "
              "not an id and a count: \"11\"");

    // Start again from an empty map, so that the emptiness check at the end speaks for the second
    // read alone.
    GameData::mActiveEventUIData.clear();
    writeRows("activityUI", "activityUI",
              page(2, item(0, "1", "11,1", "<Info id=\"0\" needNum=\"1\" reward=\"1,1\"/>")));
    EXPECT_FALSE(GameLoader::ParserActiveEventUIData(GameData::mActiveEventUIData, &error));
    EXPECT_NE(error.find("\"Info\" 1 (line 3), attribute \"icon_collection\": missing"),
              std::string::npos)
        << error;
    // The fault sits in an Info deep inside the page, yet the page as a whole is left out; no
    // half-filled entry stays behind.
    EXPECT_TRUE(GameData::mActiveEventUIData.empty());
}

// Pages 1 and 3 share the album items 0 and 1; page 1 also has item 2, page 3 item 5.
class AlbumTablesLoad : public ConfigTest {
  protected:
    void SetUp() override {
        ConfigTest::SetUp();
        // Both repeated cases are built in here: reward id 11 comes with 10 and later with 30, and
        // Data id 0 comes with rate 25 and later with rate 40. The argument becomes needNum, 1 on
        // page 1 and 2 on page 3.
        auto infos = [](const std::string& need) {
            return info("0", need, "11,10;12,1;11,30",
                        data("0", "25", "2") + data("1", "75", "3") + data("0", "40", "9")) +
                   info("1", need, "13,1", "");
        };
        // The shared items differ in cost and reward between the pages; item 0 costs 5 on page 1
        // and 8 on page 3. Page 3 also lists item 1 before item 0. A value or an order taken from
        // the wrong page therefore shows in the checks.
        writeRows("activityUI", "activityUI",
                  page(1, item(0, "5", "11,100", infos("1")) + item(1, "6", "11,200", "") +
                              item(2, "7", "12,3", "")) +
                      page(3, item(1, "9", "12,9", "") + item(0, "8", "12,8;12,80", infos("2")) +
                                  item(5, "4", "11,4", "")));
    }
};

TEST_F(AlbumTablesLoad, StartUpAlbumReadsOnlyItsPage) {
    // The last number picks the Page by its id. Item 5 exists only on page 3, so it must not turn
    // up among the keys.
    ASSERT_TRUE(GameLoader::ParserCollectionActivityData(GameData::mCollectionActivityData, 1));
    const auto& albums = GameData::mCollectionActivityData;
    EXPECT_EQ(albums.keys(), (std::vector<int>{0, 1, 2}));

    const CollectionActivityData& first = *albums.at(0);
    // The cost is stored under the item's own id, so item 0 holds 0 -> 5. A lookup for item 1 has
    // to use key 1, as the next test does.
    EXPECT_EQ(first.openBoxCostDic.keys(), (std::vector<int>{0}));
    EXPECT_EQ(first.openBoxCostDic.at(0), 5);
    EXPECT_EQ(first.rewardDic.at(11), 100);
    EXPECT_EQ(first.entrance, "ent1");
    EXPECT_EQ(first.item2, "mark");
    ASSERT_EQ(first.pageDIc.keys(), (std::vector<int>{0, 1}));
    const CollectionActivityPageData& albumPage = *first.pageDIc.at(0);
    // Repeated ids keep the last value in the place of the first.
    EXPECT_EQ(albumPage.rewardPageDic.keys(), (std::vector<int>{11, 12}));
    // The text 11,10;12,1;11,30 ends as 11 -> 30 and 12 -> 1: the later count replaces the 10 and
    // is not added to it, and 11 stays ahead of 12.
    EXPECT_EQ(albumPage.rewardPageDic.at(11), 30);
    EXPECT_EQ(albumPage.ItemDatas.keys(), (std::vector<int>{0, 1}));
    EXPECT_EQ(albumPage.ItemDatas.at(0)->rate, 40);
    // The whole entry is replaced, not just its rate: Data 0 first had 25 and 2, and ends with 40
    // and 9.
    EXPECT_EQ(albumPage.ItemDatas.at(0)->targetNum, 9);
    EXPECT_EQ(albumPage.ItemDatas.at(1)->icon_collection, "d_ic");
    EXPECT_EQ(albumPage.ItemDatas.at(1)->collect_complete, "d_cc");
}

TEST_F(AlbumTablesLoad, RereadReplacesSharedItemsInPlaceAndKeepsTheOthers) {
    ASSERT_TRUE(GameLoader::ParserCollectionActivityData(GameData::mCollectionActivityData, 1));
    // Keep the pointer itself: an equal object built anew by the second read would hold the same
    // values but fail the identity check below.
    auto startUpItem2 = GameData::mCollectionActivityData.at(2);

    ASSERT_TRUE(GameLoader::ParserCollectionActivityData(GameData::mCollectionActivityData, 3));
    const auto& albums = GameData::mCollectionActivityData;
    // Items 0 and 1 keep their old places although page 3 lists them the other way round, and the
    // new item 5 goes to the end.
    EXPECT_EQ(albums.keys(), (std::vector<int>{0, 1, 2, 5}));
    EXPECT_EQ(albums.at(0)->openBoxCostDic.at(0), 8);
    // The item is rebuilt from page 3 and not merged with its earlier state, so reward id 11 from
    // page 1 is gone. Of 12,8;12,80 the last count, 80, remains.
    EXPECT_EQ(albums.at(0)->rewardDic.keys(), (std::vector<int>{12}));
    EXPECT_EQ(albums.at(0)->rewardDic.at(12), 80);
    EXPECT_EQ(albums.at(0)->entrance, "ent3");
    EXPECT_EQ(albums.at(0)->pageDIc.at(1)->id, 1);
    EXPECT_EQ(albums.at(1)->openBoxCostDic.at(1), 9);
    EXPECT_TRUE(albums.at(1)->pageDIc.empty());
    EXPECT_EQ(albums.at(2), startUpItem2);  // only in the start-up album: untouched
    EXPECT_EQ(albums.at(5)->rewardDic.at(11), 4);
}

TEST_F(AlbumTablesLoad, AnUnknownDataIdAddsNothing) {
    std::string error;
    // An id that matches no page is a success with no error text, so a caller can notice it only
    // by looking at the map.
    EXPECT_TRUE(
        GameLoader::ParserCollectionActivityData(GameData::mCollectionActivityData, 42, &error));
    EXPECT_TRUE(error.empty());
    EXPECT_TRUE(GameData::mCollectionActivityData.empty());
}

TEST_F(AlbumTablesLoad, AlbumReadingRejectsEmptyNumbersThatTheLooksReadAsZero) {
    // The empty numbers sit in the middle item, between two complete ones. The keys left in the
    // map then show how far the read got: item 0 is in, while item 1, which fails, and item 2,
    // which comes after it, are not.
    writeRows("activityUI", "activityUI",
              page(1, item(0, "5", "11,1", "") +
                          item(1, "5", "11,1", info("0", "", "11,1", data("0", "10", ""))) +
                          item(2, "5", "11,1", "")));
    ASSERT_TRUE(GameLoader::ParserActiveEventUIData(GameData::mActiveEventUIData));
    const ActiveInfo& box = GameData::mActiveEventUIData.at(1)->m_item[1].m_info[0];
    EXPECT_EQ(box.m_count, 0);
    EXPECT_EQ(box.m_data[0].m_count, 0);

    std::string error;
    EXPECT_FALSE(
        GameLoader::ParserCollectionActivityData(GameData::mCollectionActivityData, 1, &error));
    // The enclosing Info has an empty needNum too, but the message names the one of the Data.
    // "Item" 2 is again a position: it is the item with id 1.
    EXPECT_EQ(error,
              "table \"activityUI\", row 1 (line 3), \"Item\" 2 (line 3), \"Info\" 1 (line 3), "
              "\"Data\" 1 (line 3), attribute \"needNum\": not a whole number: \"\"");
    // The album before the failing one stays.
    EXPECT_EQ(GameData::mCollectionActivityData.keys(), (std::vector<int>{0}));
}

TEST_F(EventTablesLoad, ActiveEventScheduleRows) {
    writeRows("ActiveEventData", "ActiveEventData",
              "<Info id=\"4\" openlevel=\"10\" dataId=\"3\" opentype=\"2\" switchState=\"2,7\" "
              "markNum=\"1,3\"/>\n<Info id=\"5\" openlevel=\"999\" dataId=\"101\" opentype=\"3\" "
              "switchState=\"1/5/2024\" markNum=\"2\"/>");
    ASSERT_TRUE(GameLoader::ParserActiveEventData(GameData::mActiveEventData));
    const ActiveEventData& a = *GameData::mActiveEventData.at(4);
    EXPECT_EQ(a.m_openType, Open_AfterAcitve);
    EXPECT_EQ(a.m_openLevel, 10);
    EXPECT_EQ(a.m_dataId, 3);
    // Both switchState and markNum fill arrays of two. The switch values stay text because the
    // same attribute can hold either numbers, as here, or a date, as in row 5.
    EXPECT_EQ(a.m_switchTime, (std::array<std::string, 2>{"2", "7"}));
    EXPECT_EQ(a.m_markRange, (std::array<int, 2>{1, 3}));
    const ActiveEventData& b = *GameData::mActiveEventData.at(5);
    // The date contains slashes but no comma, so it lands whole in the first slot and the second
    // stays empty. The missing second number of markNum likewise stays 0.
    EXPECT_EQ(b.m_switchTime, (std::array<std::string, 2>{"1/5/2024", ""}));
    EXPECT_EQ(b.m_markRange, (std::array<int, 2>{2, 0}));
}

TEST_F(EventTablesLoad, OpenRulesReadAsTheirNamesAndOtherValuesStayAsWritten) {
    std::string rows;
    // The index doubles as the row id below, so written[i] and expected[i] describe the same row.
    // The value 7 has no name of its own and -1 stands for Open_None.
    const int written[] = {0, 1, 2, 3, 7, -1};
    for (int i = 0; i < 6; ++i)
        rows += "<Info id=\"" + std::to_string(i) + "\" openlevel=\"1\" dataId=\"1\" opentype=\"" +
                std::to_string(written[i]) + "\" switchState=\"1,1\" markNum=\"1,2\"/>\n";
    writeRows("ActiveEventData", "ActiveEventData", rows);
    ASSERT_TRUE(GameLoader::ParserActiveEventData(GameData::mActiveEventData));
    // A value without a name passes through as a plain cast and is no load error, so code that
    // switches on m_openType can meet values outside the named ones.
    const OpenType expected[] = {
        Open_Level, Open_Time, Open_AfterAcitve, Open_Loop, static_cast<OpenType>(7), Open_None};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(GameData::mActiveEventData.at(i)->m_openType, expected[i]);
}

TEST_F(EventTablesLoad, ScoreRewardMinusOneGroupGrantsNothing) {
    writeRows("scoreReward", "scoreReward",
              "<Info id=\"1\" activity=\"102\" score=\"100\" reward=\"11,500;-1;12,3\"/>"
              "<Info id=\"2\" activity=\"101\" score=\"200\" reward=\"-1,99,7\"/>");
    ASSERT_TRUE(GameLoader::ParserScoreRewardData(GameData::m_scoreData));
    // A group that starts with -1 becomes {-1, 0}, whatever follows it: a bare -1 needs no count,
    // and in -1,99,7 both later numbers are dropped. The entry stays in the list, so code that
    // walks the rewards meets it in its place between the others.
    EXPECT_EQ(GameData::m_scoreData.at(1)->m_rewards, (RewardList{{11, 500}, {-1, 0}, {12, 3}}));
    EXPECT_EQ(GameData::m_scoreData.at(2)->m_rewards, (RewardList{{-1, 0}}));
    EXPECT_EQ(GameData::m_scoreData.at(2)->m_activeId, 101);
    EXPECT_EQ(GameData::m_scoreData.at(2)->m_count, 200);
}

TEST_F(EventTablesLoad, HolidayAndTradeRows) {
    writeRows("eventreward", "eventreward",
              "<Info id=\"3\" count=\"12\" freeRewardIds=\"11,12\" freeRewardNums=\"100,2\" "
              "payRewardIds=\"10\" payRewardNums=\"1\"/>");
    writeRows("tradeEventData", "tradeEventData",
              "<Info id=\"1\" path=\"p\" bg=\"bg\" boardBg=\"bb\" infoBg=\"ib\" rewardBg=\"rb\" "
              "itemIcon=\"ii\" gradeIcon=\"g1,,g3\" giftIcon=\"gi\" markIcon=\"mi\" "
              "decorUnder=\"du\" decorFront=\"df\">"
              "<Item id=\"0\" count=\"1,2\" rewardId=\"11,12;13\" rewardNum=\"100,5;1\"/>"
              "<Item id=\"1\" count=\"4\" rewardId=\"10\" rewardNum=\"2\"/></Info>");
    ASSERT_TRUE(GameLoader::ParserHolidayData(GameData::mHolidayData));
    ASSERT_TRUE(GameLoader::ParserTradeActiveData(GameData::mTradeEventData));
    const HolidayReward& h = *GameData::mHolidayData.at(3);
    EXPECT_EQ(h.m_count, 12);
    // Ids and counts are kept as two parallel lists, matched by position: 11 goes with 100 and 12
    // with 2.
    EXPECT_EQ(h.m_freeList, (std::vector<int>{11, 12}));
    EXPECT_EQ(h.m_freeNum, (std::vector<int>{100, 2}));
    EXPECT_EQ(h.m_payList, (std::vector<int>{10}));

    const TradeEventData& t = *GameData::mTradeEventData.at(1);
    // The empty part between two commas is kept, so g3 stays at index 2 instead of moving up to 1.
    EXPECT_EQ(t.m_gradeIcon, (std::vector<std::string>{"g1", "", "g3"}));
    EXPECT_EQ(t.m_decorBack, "du");
    ASSERT_EQ(t.m_itemData.size(), 2u);
    EXPECT_EQ(t.m_itemData[0]->m_count, (std::vector<int>{1, 2}));
    // Semicolons split the text into groups keyed from 0. The ids 11,12;13 give 0 -> {11, 12} and
    // 1 -> {13}; the counts 100,5;1 give 0 -> {100, 5} and 1 -> {1}. An id and its count share
    // both key and position, so id 12 goes with 5.
    EXPECT_EQ(t.m_itemData[0]->m_rewardIdsDic.keys(), (std::vector<int>{0, 1}));
    EXPECT_EQ(t.m_itemData[0]->m_rewardIdsDic.at(0), (std::vector<int>{11, 12}));
    EXPECT_EQ(t.m_itemData[0]->m_rewardNumsDic.at(1), (std::vector<int>{1}));
}

TEST_F(EventTablesLoad, CollectionUiReaderTakesTheCollectionsOfOneId) {
    // The leading space separates these attributes from the id they are appended to. There are
    // nine of them, and the size check on iconName relies on that: reward, the prefabs and
    // giftIcon must not be counted in.
    const std::string icons =
        " image_title=\"t\" image_bg=\"b\" image_tips=\"tp\" image_close=\"c\" "
        "image_giftBox=\"g\" image_giftBoxItem=\"gi\" image_giftBoxItemBg=\"gb\" "
        "image_collectNumIcon=\"ni\" image_collectNumBg=\"nb\"";
    // The block with id 2 comes first, so a reader that took the first block without comparing ids
    // would return collection 9.
    writeRows("collectionUI", "UI",
              "<WitchCollection id=\"2\"><collection id=\"9\"" + icons +
                  " reward=\"11,1\" prefabTop=\"pt\" prefabBottom=\"pb\" giftIcon=\"gift\"/>"
                  "</WitchCollection>\n<WitchCollection id=\"1\"><collection id=\"4\"" +
                  icons +
                  " reward=\"11,5;12,6\" prefabTop=\"pt\" prefabBottom=\"pb\" giftIcon=\"gift\">"
                  "<Page id=\"0\" image_titlebg=\"tb\" image_collectBtn=\"cb\" image_bg=\"pbg\" "
                  "reward=\"13,1\"><item id=\"2\" image_collectItem=\"ci\" "
                  "image_completeicon=\"cc\"/></Page></collection></WitchCollection>");
    CollectionActivityUIMap looks;
    std::string error;
    ASSERT_TRUE(GameLoader::ParserCollectionActivityUI(looks, 1, &error)) << error;
    // The key is the id of the inner collection, 4, and not the 1 that selected the block around
    // it.
    ASSERT_EQ(looks.keys(), (std::vector<int>{4}));
    const CollectionActivityUI& ui = *looks.at(4);
    EXPECT_EQ(ui.iconName.size(), 9u);
    EXPECT_EQ(ui.iconName.at("image_collectNumBg"), "nb");
    EXPECT_EQ(ui.rewardDic.at(12), 6);
    EXPECT_EQ(ui.prefabBottom, "pb");
    const CollectionActivityUIPage& p = *ui.pageUI.at(0);
    EXPECT_EQ(p.iconName.at("image_collectBtn"), "cb");
    EXPECT_EQ(p.itemUI.at(2)->iconName.at("image_completeicon"), "cc");
}

}  // namespace
