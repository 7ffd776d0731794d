/*
 * Runs the start-up load of the game's XML tables and checks what it leaves in shared static
 * state: the GameData containers, Global and the keys in BroadcastCenter. The tests write table
 * texts through the ConfigTest fixture, call GameLoader::initData and then look at both what was
 * filled and what stayed empty. The load is a fixed sequence of 28 steps that stops at the first
 * failure, so a table's place in it decides which containers hold rows afterwards. The second half
 * leaves the sequence out and drives single parsers from a parameter table, comparing error texts
 * and the number of rows kept. Because the containers outlive a call, reading a table again within
 * one test needs them cleared first.
 */
#include "core/GameLoader.h"
#include "core/Hooks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/BroadcastCenter.h"
#include "core/ConfigFixture.h"
#include "core/GameData.h"
#include "core/Global.h"
#include "engine/base/Log.h"
#include "engine/host/Host.h"
#include "engine/host/RecordingHost.h"
#include "support/LogCapture.h"

using testing_config::ConfigTest;
using zub::Common::GameLoader;

namespace {

// Keys that a complete load registers. The same list is checked for absence after a failed load,
// so a key added here is covered in both directions.
const char* const kBusKeys[] = {"buy_success",         "buy_success_new",     "buy_gift",
                                "SHOW_COINTEXT_ANIMA", "SHOW_CHIPTEXT_ANIMA", "FLUSH_RESOURCES",
                                "RefreshNum"};

// --- start-up load ---

class GameLoaderInit : public ConfigTest {};

// Covers the successful path from end to end. The order is checked from inside the SDK hook, which
// runs in the middle of initData, and the rest is checked after the call has returned.
TEST_F(GameLoaderInit, LoadsEveryTableThenCreatesTheSdkObjectAndRegistersTheBusKeys) {
    writeAllSampleTables();
    int sdkCreated = 0;
    // The lambda captures locals by reference, so it must not be called once this test body has
    // ended.
    StartupHooks::createSdkObject = [&] {
        // The tables are complete before the analytics object exists.
        EXPECT_EQ(GameData::mDailyFreeGiftData.size(), 1u);
        // Registration is the last stage: while the hook runs, the key must still be unknown, and
        // after initData returns it must be known.
        EXPECT_FALSE(zub::BroadcastCenter::isRegistered("buy_success"));
        ++sdkCreated;
    };
    std::string error;
    // An ASSERT rather than an EXPECT, because the checks below use at(), which throws on a key
    // that a failed load never stored.
    ASSERT_TRUE(GameLoader::initData(&error)) << error;
    EXPECT_EQ(sdkCreated, 1);
    for (const char* key : kBusKeys) EXPECT_TRUE(zub::BroadcastCenter::isRegistered(key)) << key;

    EXPECT_TRUE(Global::m_initRes);
    EXPECT_EQ(Global::mWritePath, (dir_ / "user").string() + "/playerData");
    EXPECT_EQ(Global::mMaxLevel, 1);

    // The sample tables give one row to each container, so a size of 1 shows that the row was
    // stored, and stored once. A skipped step would leave 0 here.
    EXPECT_EQ(GameData::mLevelData.size(), 1u);
    EXPECT_EQ(GameData::mCollectData.size(), 1u);
    // Collect rewards are grouped by city, so the size checked is that of the list under city 0
    // and not the number of groups.
    EXPECT_EQ(GameData::mCollectReward.at(0).size(), 1u);
    EXPECT_EQ(GameData::mShopData.size(), 1u);
    EXPECT_EQ(GameData::mDailyRewardData.size(), 1u);
    EXPECT_EQ(GameData::mSpinBonusRewards.size(), 1u);
    EXPECT_EQ(GameData::mSlotProbilityList.size(), 1u);
    EXPECT_EQ(GameData::mlevelUpRewards.size(), 1u);
    EXPECT_EQ(GameData::mShopList.size(), 1u);
    EXPECT_EQ(GameData::mRewardTable.size(), 1u);
    EXPECT_EQ(GameData::mLeftBingoData.size(), 1u);
    EXPECT_EQ(GameData::mPlayCountToRandom.size(), 1u);
    EXPECT_EQ(GameData::mUIResourceDic.size(), 1u);
    EXPECT_EQ(GameData::mRobotNameDic.size(), 1u);
    EXPECT_EQ(GameData::mPuzzleReward.size(), 1u);
    EXPECT_EQ(GameData::mTaskDataDic.size(), 1u);
    EXPECT_EQ(GameData::mTaskContent.size(), 1u);
    EXPECT_EQ(GameData::mPassBundleDic.size(), 1u);
    EXPECT_EQ(GameData::mActiveEventData.size(), 1u);
    EXPECT_EQ(GameData::mActiveEventUIData.size(), 1u);
    EXPECT_EQ(GameData::mTradeEventData.size(), 1u);
    EXPECT_EQ(GameData::m_scoreData.size(), 1u);
    EXPECT_EQ(GameData::mHolidayData.size(), 1u);
    EXPECT_EQ(GameData::mHolidayBallRules.size(), 1u);
    EXPECT_EQ(GameData::mOnlineTimeData.size(), 1u);
    EXPECT_EQ(GameData::mCollectionActivityData.size(), 1u);  // page 1 is the start-up album
    EXPECT_EQ(GameData::mFBFansData.size(), 1u);
    EXPECT_EQ(GameData::mDailyFreeGiftData.size(), 1u);

    // A few fields of each kind of row, read by attribute name.
    const levelData& room = GameData::mLevelData.at(0);
    EXPECT_EQ(room.mCollectId, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    // Comparing floats exactly works here because 3, 2.5 and 2 have exact binary forms. A value
    // such as 0.1 would need a tolerant comparison.
    EXPECT_EQ(room.ballSpeed, (std::vector<float>{3.0f, 2.5f, 2.0f}));
    EXPECT_FLOAT_EQ(room.ratio, 0.5f);
    EXPECT_EQ(room.music, "bgm_city");
    EXPECT_EQ(room.autoBingo, 0);
    EXPECT_EQ(room.multibingo, 0);
    EXPECT_EQ(GameData::mShopList.at(27).giftIcon, "g");
    EXPECT_EQ(GameData::mShopList.at(27).shopType, 3);
    EXPECT_EQ(GameData::mShopList.at(27).sku, "com.bingo.alert");
    EXPECT_EQ(GameData::mShopData.at(1).Money(), 1000);
    EXPECT_EQ(GameData::mShopData.at(1).General(), 4);
    EXPECT_EQ(GameData::mPlayCountToRandom.at(1)->cardList3, (std::vector<int>{2, 1, 0, 0}));
    EXPECT_EQ(GameData::mUIResourceDic.at(1)->m_underDecor, "under");
    EXPECT_FLOAT_EQ(GameData::mPuzzleReward.at(1)->mCount, 1.5f);
    EXPECT_EQ(GameData::mTaskDataDic.at(0)->taskType, TaskType::EarnCoins);
    EXPECT_EQ(GameData::mTaskDataDic.at(0)->weeklyPoint, 100);
    EXPECT_EQ(GameData::mPassBundleDic.at(1)->mPayNum, 10);
    EXPECT_EQ(GameData::mOnlineTimeData.at(1)->rewardNum, 100);
    EXPECT_EQ(GameData::mFBFansData.at(1)->m_fansCount, 1000);
    EXPECT_EQ(GameData::mHolidayData.at(1)->m_payNum, (std::vector<int>{5, 1}));
    EXPECT_EQ(GameData::mlevelUpRewards[0].shopItem, 37);
    EXPECT_EQ(GameData::mDailyRewardData[0].rewardId, (std::vector<int>{11}));
}

// Fixes what a failure in the middle leaves behind. Nothing is rolled back: steps 1 to 9 stay
// filled, step 10 keeps the rows read before the broken one, and steps 11 to 28 never run, nor do
// the SDK hook and the key registration.
TEST_F(GameLoaderInit, AFailingRowStopsTheLoadAndLeavesTheLaterTablesEmpty) {
    writeAllSampleTables();
    // Step 10 of 28: the second reward row is broken.
    writeRows(
        "rewardItems", "rewardItems",
        "<Item id=\"11\" name=\"Coins\" des=\"\" rewardType=\"0\" icon=\"c\" sheetIndexs=\"\" "
        "canuse=\"1\" exchange=\"0\"/>\n"
        "<Item id=\"12\" name=\"Chips\" des=\"\" rewardType=\"1\" icon=\"c\" sheetIndexs=\"\" "
        "canuse=\"x\" exchange=\"0\"/>");
    bool sdkCreated = false;
    StartupHooks::createSdkObject = [&] { sdkCreated = true; };
    // The capture has to exist before the load starts, or the error line would be written before
    // anyone listens. The checks below want exactly one line, equal to the returned text, so a
    // failure may be logged at one level of the call chain only.
    testsupport::LogCapture log(engine::LogLevel::Error);
    std::string error;
    EXPECT_FALSE(GameLoader::initData(&error));
    EXPECT_EQ(error,
              "table \"rewardItems\", row 2 (line 4), attribute \"canuse\": not a whole number: "
              "\"x\"");
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0], error);

    // Earlier tables are complete, the failing one keeps its first row.
    EXPECT_EQ(GameData::mLevelData.size(), 1u);
    EXPECT_EQ(GameData::mShopList.size(), 1u);
    // Row 12 is dropped as a whole although its attributes before canuse were readable. A row is
    // stored completely or not at all.
    EXPECT_EQ(GameData::mRewardTable.keys(), (std::vector<int>{11}));
    // Everything after it stays empty.
    EXPECT_TRUE(GameData::mLeftBingoData.empty());
    EXPECT_TRUE(GameData::mPlayCountToRandom.empty());
    EXPECT_TRUE(GameData::mTaskDataDic.empty());
    EXPECT_TRUE(GameData::mActiveEventUIData.empty());
    EXPECT_TRUE(GameData::mCollectionActivityData.empty());
    EXPECT_TRUE(GameData::mDailyFreeGiftData.empty());
    EXPECT_FALSE(sdkCreated);
    for (const char* key : kBusKeys) EXPECT_FALSE(zub::BroadcastCenter::isRegistered(key)) << key;
}

// Texts that are not well-formed XML end the load at their table like any other table error,
// even where a lenient reader would have found every row.
TEST_F(GameLoaderInit, ATableThatIsNotWellFormedStopsTheLoadNamingLineAndColumn) {
    const std::string row =
        "<Item id=\"11\" name=\"Coins\" des=\"\" rewardType=\"0\" icon=\"c\" sheetIndexs=\"\" "
        "canuse=\"1\" exchange=\"0\"/>";
    // These pieces set the expected columns. This one is 19 characters long, so the opening quote
    // of the name is column 20 and its first letter column 21; in "a<b" the '<' is therefore
    // column 22. Changing a character here or in the rest of the row shifts the numbers in the
    // cases.
    const std::string withName = "<Item id=\"12\" name=";
    const std::string rest =
        " des=\"\" rewardType=\"1\" icon=\"c\" sheetIndexs=\"\" canuse=\"1\" exchange=\"0\"/>";
    struct Case {
        const char* what;
        std::string rows;   // the rows of "rewardItems" after its first one (line 3)
        std::string where;  // line and column of the fault
    };
    const Case cases[] = {
        {"'<' inside an attribute value", withName + "\"a<b\"" + rest, "line 4, column 22"},
        {"attribute written twice", withName + "\"a\" name=\"b\"" + rest, "line 4, column 102"},
        {"bare '&'", withName + "\"Salt & Pepper\"" + rest, "line 4, column 27"},
        {"undefined entity", withName + "\"a&nbsp;b\"" + rest, "line 4, column 28"},
        {"control character U+0001", withName + "\"a\x01\"" + rest, "line 4, column 22"},
        {"text after the root element", "\n</rewardItems>\ntrailing text\n<rewardItems>",
         "line 6, column 1"},
        {"second root element", "\n</rewardItems>\n<rewardItems>", "line 6, column 1"},
    };
    // All cases share one test body, so the fixture's own set-up does not separate them and each
    // pass has to restore the starting state itself.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous pass filled the tables of steps 1 to 9. Without this the next load would
        // already stop at the first table with a repeated key, and the error would name "level".
        clearLoadedState();
        writeAllSampleTables();
        writeRows("rewardItems", "rewardItems", row + "\n" + c.rows);
        bool sdkCreated = false;
        StartupHooks::createSdkObject = [&] { sdkCreated = true; };
        std::string error;
        EXPECT_FALSE(GameLoader::initData(&error));
        const std::string head = "table \"rewardItems\": not well-formed XML: " + c.where + ": ";
        // rfind with start position 0 can match only at the beginning, so this is a "starts with"
        // test. The reader's own wording after the position is left open.
        EXPECT_EQ(error.rfind(head, 0), 0u) << error;

        EXPECT_EQ(GameData::mShopList.size(), 1u);  // step 9 is complete
        EXPECT_TRUE(GameData::mRewardTable.empty());
        EXPECT_TRUE(GameData::mLeftBingoData.empty());
        EXPECT_TRUE(GameData::mDailyFreeGiftData.empty());
        EXPECT_FALSE(sdkCreated);
        for (const char* key : kBusKeys)
            EXPECT_FALSE(zub::BroadcastCenter::isRegistered(key)) << key;
    }
}

// Each run of the load stops at the first table it cannot find, which its error names; that
// table is then written and the load runs again, so the runs record the order of the steps.
TEST_F(GameLoaderInit, TheTwentyEightStepsRunInTheirOrder) {
    // The event looks read an empty number as 0, the album reading refuses it: this version
    // lets step 20 pass and stops the load again at step 26, the second reading of the table.
    std::string albumBreaking = testing_config::sampleTable("activityUI");
    const std::string count = "rate=\"50\" needNum=\"4\"";
    // Guards the replace below: if the sample row changes and the fragment is gone, find returns
    // npos and replace would throw out_of_range instead of failing with a clear message.
    ASSERT_NE(albumBreaking.find(count), std::string::npos);
    albumBreaking.replace(albumBreaking.find(count), count.size(), "rate=\"50\" needNum=\"\"");

    std::vector<std::string> order;
    bool loaded = false;
    // Each failing run adds one step, so 28 runs fail and the 29th loads. The limit of 40 only
    // keeps the test from looping forever when writing a table does not cure its error.
    for (int run = 0; run < 40 && !loaded; ++run) {
        clearLoadedState();
        std::string error;
        loaded = GameLoader::initData(&error);
        if (loaded) break;
        // The cutting below relies on this beginning. The text before the name has 7 characters,
        // so for an error starting with table "shop" the closing quote is at index 11 and 11 - 7 =
        // 4 characters are taken.
        ASSERT_EQ(error.rfind("table \"", 0), 0u) << error;
        const std::string table = error.substr(7, error.find('"', 7) - 7);
        // Must be worked out before the push_back, otherwise the table would always be found and
        // the version that breaks the album step would never be written.
        const bool firstReading = std::find(order.begin(), order.end(), table) == order.end();
        order.push_back(table);
        writeTable(table, table == "activityUI" && firstReading
                              ? albumBreaking
                              : testing_config::sampleTable(table));
    }
    EXPECT_TRUE(loaded);
    // There are 28 entries but 27 different tables, as "activityUI" stands at places 20 and 26. A
    // new or moved step has to be entered here at its place.
    const std::vector<std::string> steps = {"level",
                                            "Collects",
                                            "collectReward",
                                            "shop",
                                            "dailyReward",
                                            "spinBonus",
                                            "slots",
                                            "levelUpReward",
                                            "shopNew",
                                            "rewardItems",
                                            "leftbingo",
                                            "ballsline",
                                            "UIresource",
                                            "robotname",
                                            "levelPuzzleReward",
                                            "Task",
                                            "taskkey",
                                            "PassBundle",
                                            "ActiveEventData",
                                            "activityUI",
                                            "tradeEventData",
                                            "scoreReward",
                                            "eventreward",
                                            "event_ballsline",
                                            "playtime",
                                            "activityUI",
                                            "Fbfans",
                                            "dailyFreeGift"};
    EXPECT_EQ(order, steps);
    EXPECT_EQ(GameLoader::tableOrder(), steps);  // what the load benchmark reads
}

// A room table without a city leaves nothing to play: the start-up stops at it.
TEST_F(GameLoaderInit, ARoomTableWithoutACityStopsTheLoad) {
    writeAllSampleTables();
    // Writes a valid "Levels" root with no rows in it, so the refusal comes from the missing
    // content and not from the XML or the root name.
    writeRows("level", "Levels", "");
    std::string error;
    EXPECT_FALSE(GameLoader::initData(&error));
    EXPECT_NE(error.find("level"), std::string::npos) << error;
    EXPECT_NE(error.find("no city rooms"), std::string::npos) << error;
    EXPECT_TRUE(GameData::mCollectData.empty()) << "the load went no further";
}

TEST_F(GameLoaderInit, AMissingTableResourceStopsTheLoad) {
    writeAllSampleTables();
    // "playtime" is step 25. The ball rules of step 24 must therefore be there, while the
    // containers of steps 25, 26 and 27 must be empty.
    removeTable("playtime");
    std::string error;
    EXPECT_FALSE(GameLoader::initData(&error));
    EXPECT_EQ(error, "table \"playtime\": resource \"xmlData/playtime\" not found");
    EXPECT_EQ(GameData::mHolidayBallRules.size(), 1u);
    EXPECT_TRUE(GameData::mOnlineTimeData.empty());
    EXPECT_TRUE(GameData::mCollectionActivityData.empty());
    EXPECT_TRUE(GameData::mFBFansData.empty());
}

// Shows that initData does not clear the containers itself. A caller who wants to load again has
// to empty them first, because the first row of the first table already collides.
TEST_F(GameLoaderInit, ASecondCallMeetsTheFirstRoomAsARepeatedKey) {
    writeAllSampleTables();
    // The error argument is optional, so a caller who needs only the result can leave it out.
    ASSERT_TRUE(GameLoader::initData());
    std::string error;
    EXPECT_FALSE(GameLoader::initData(&error));
    EXPECT_EQ(error, "table \"level\", row 1 (line 3), attribute \"id\": repeated key 0");
    EXPECT_EQ(GameData::mLevelData.size(), 1u);
    EXPECT_EQ(Global::mMaxLevel, 1);  // the rejected room is not counted again
}

TEST_F(GameLoaderInit, TheIphoneBuildReadsItsOwnShopTable) {
    writeAllSampleTables();
    // The two shop tables hold different ids, 90 here and 27 in the sample "shopNew", so the
    // stored key alone tells which table was read.
    writeTable("shopNew_ios", testing_config::document(
                                  "Shop",
                                  "<Item id=\"90\" name=\"n\" des=\"d\" price=\"99\" payType=\"2\" "
                                  "pageIdx=\"0\" icon=\"i\" title=\"t\" gitfIcon=\"g\" "
                                  "pseudoPrice=\"0\" sku=\"ios.sku\" hotSale=\"0\" offIcon=\"-1\" "
                                  "rewardTypes=\"0\" rewardIds=\"11\" rewardPros=\"1\" "
                                  "rewardNums=\"100\" buyLimit=\"0\" canBuyDouble=\"0\"/>"));
    GameLoader::useIosShop = true;
    ASSERT_TRUE(GameLoader::initData());
    EXPECT_EQ(GameData::mShopList.keys(), (std::vector<int>{90}));

    // Cleared before the second reading, since parsing adds to the container: key 90 would
    // otherwise remain beside 27.
    GameData::mShopList.clear();
    GameLoader::useIosShop = false;
    ASSERT_TRUE(GameLoader::ParseShopList(GameData::mShopList));
    EXPECT_EQ(GameData::mShopList.keys(), (std::vector<int>{27}));

    // On an iPhone host the platform alone picks the iPhone table.
    auto iPhone = std::make_shared<engine::RecordingNativeHost>();
    iPhone->platformValue = engine::HostPlatform::IPhone;
    // The flag is false again by now, so key 90 can come back only through the platform that this
    // host reports.
    engine::Host::setNative(iPhone);
    GameData::mShopList.clear();
    const bool parsed = GameLoader::ParseShopList(GameData::mShopList);
    // The host is taken out before the result is asserted. A failing ASSERT returns from the test
    // at once and would leave the iPhone host in place for whatever runs next.
    engine::Host::setNative(nullptr);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(GameData::mShopList.keys(), (std::vector<int>{90}));
}

// --- error cases of one table ---

struct TableCase {
    // Becomes part of the generated test name, for which gtest accepts only letters, digits and
    // underscores, and no duplicates.
    const char* name;
    const char* table;  // written unless xml is null
    const char* xml;
    // Returns the parser's own result. The size is reported after a failure too, since that is
    // when rowsKept is compared.
    std::function<bool(std::string*, size_t*)> parse;  // fills the member, reports its size
    std::string error;  // exact text, or a prefix when it ends with "..."
    size_t rowsKept;
};

bool parseLevels(std::string* error, size_t* rows) {
    bool ok = GameLoader::ParserLevelData(GameData::mLevelData, error);
    *rows = GameData::mLevelData.size();
    return ok;
}

// The container holds one list per city, so its own size would count cities. Adding up the list
// sizes counts rows: two rows under city 0 give 2, not 1.
bool parseCollectRewards(std::string* error, size_t* rows) {
    bool ok = GameLoader::ParseCollectReward(GameData::mCollectReward, error);
    *rows = 0;
    for (const auto& [city, list] : GameData::mCollectReward) *rows += list.size();
    return ok;
}

bool parseShopList(std::string* error, size_t* rows) {
    bool ok = GameLoader::ParseShopList(GameData::mShopList, error);
    *rows = GameData::mShopList.size();
    return ok;
}

bool parseSpinBonus(std::string* error, size_t* rows) {
    bool ok = GameLoader::ParseSpinBonus(GameData::mSpinBonusRewards, error);
    *rows = GameData::mSpinBonusRewards.size();
    return ok;
}

bool parseActiveEvents(std::string* error, size_t* rows) {
    bool ok = GameLoader::ParserActiveEventData(GameData::mActiveEventData, error);
    *rows = GameData::mActiveEventData.size();
    return ok;
}

bool parseScoreRewards(std::string* error, size_t* rows) {
    bool ok = GameLoader::ParserScoreRewardData(GameData::m_scoreData, error);
    *rows = GameData::m_scoreData.size();
    return ok;
}

// Leaves the element open, so the caller's last argument must end it, either with "/>" or with
// ">", nested rows and "</Item>". Both arguments must be string literals, because they are joined
// by adjacency. The text has no line break, which keeps one room on one line and the expected line
// numbers easy to count.
#define ROOM(id, extra)                                                                            \
    "<Item id=\"" id                                                                               \
    "\" price=\"100\" openLevel=\"1\" collect=\"0,1\" gold=\"500\" "                               \
    "ballSpeed=\"3,2.5,2\" leftbingo=\"20\" group=\"1,2\" cardType=\"1\" music=\"m\" voice=\"1\" " \
    "ratio=\"0.5\"" extra

// Closes itself but leaves out placeItemNum on purpose. The cases pass that attribute in the
// second argument, with a leading space, or pass "" to test its absence.
#define NEWMODE(id, extra)                                                               \
    "<Newmode id=\"" id                                                                  \
    "\" modeId=\"1\" collectItem=\"a,b\" price=\"10\" collect=\"0\" "                    \
    "gold=\"5\" ballSpeed=\"2\" leftbingo=\"3\" group=\"1\" cardType=\"2\" music=\"m\" " \
    "voice=\"0\" ratio=\"1\"" extra "/>"

// In both arguments ';' separates groups and ',' the entries of a group. "11;11,12" with "1;5"
// thus gives two ids but one count in the second group, which the parser refuses.
#define SHOP_ITEM(ids, nums)                                                                   \
    "<Item id=\"1\" name=\"n\" des=\"d\" price=\"99\" payType=\"2\" pageIdx=\"0\" icon=\"i\" " \
    "title=\"t\" gitfIcon=\"g\" pseudoPrice=\"0\" sku=\"s\" hotSale=\"0\" offIcon=\"-1\" "     \
    "rewardTypes=\"0\" rewardIds=\"" ids "\" rewardPros=\"1\" rewardNums=\"" nums              \
    "\" "                                                                                      \
    "buyLimit=\"0\" canBuyDouble=\"0\"/>"

// gtest builds a new fixture object for each case. The expected row counts presume that the
// containers are empty when a case begins.
class GameLoaderErrors : public ConfigTest, public ::testing::WithParamInterface<TableCase> {};

TEST_P(GameLoaderErrors, StopAtTheFailingRowAndNameIt) {
    const TableCase& c = GetParam();
    if (c.xml != nullptr) writeTable(c.table, c.xml);
    std::string error;
    size_t rows = 0;
    EXPECT_FALSE(c.parse(&error, &rows));
    // Asking for more than 3 characters keeps a bare "..." from becoming an empty prefix, which
    // would match any error.
    if (c.error.size() > 3 && c.error.ends_with("...")) {
        std::string prefix = c.error.substr(0, c.error.size() - 3);
        EXPECT_EQ(error.substr(0, prefix.size()), prefix) << error;
    } else {
        EXPECT_EQ(error, c.error);
    }
    EXPECT_EQ(rows, c.rowsKept);
}

INSTANTIATE_TEST_SUITE_P(
    Loader, GameLoaderErrors,
    ::testing::Values(
        TableCase{"MissingResource", "level", nullptr, parseLevels,
                  "table \"level\": resource \"xmlData/level\" not found", 0},
        TableCase{"BadXml", "level", "<Levels>\n<Item id=\"1\">\n</Levels>\n", parseLevels,
                  "table \"level\": not well-formed XML: line ...", 0},
        TableCase{"WrongRoot", "level", "<Level>\n" ROOM("1", "/>") "\n</Level>\n", parseLevels,
                  "table \"level\": root element \"Levels\" expected, found \"Level\"", 0},
        TableCase{"MissingAttribute", "level",
                  "<?xml version=\"1.0\"?>\n<Levels>\n<Item id=\"1\" price=\"1\" "
                  "openLevel=\"1\" collect=\"0\"/>\n</Levels>",
                  parseLevels, "table \"level\", row 1 (line 3), attribute \"gold\": missing", 0},
        TableCase{"NumberDoesNotParse", "level",
                  "<?xml version=\"1.0\"?>\n<Levels>\n" ROOM("1", "/>") "\n" ROOM(
                      "2", "/>") "\n<Item id=\"3\" price=\"1\" openLevel=\"1\" collect=\"0\" "
                                 "gold=\"1\" ballSpeed=\"1\" leftbingo=\"x\"/>\n</Levels>",
                  parseLevels,
                  "table \"level\", row 3 (line 5), attribute \"leftbingo\": not a whole number: "
                  "\"x\"",
                  2},
        TableCase{
            "RepeatedKeyUnderAdd", "level",
            "<?xml version=\"1.0\"?>\n<Levels>\n" ROOM("4", "/>") "\n" ROOM("4",
                                                                            "/>") "\n</Levels>",
            parseLevels, "table \"level\", row 2 (line 4), attribute \"id\": repeated key 4", 1},
        TableCase{"RangeWithoutSecondPart", "level",
                  "<?xml version=\"1.0\"?>\n<Levels>\n" ROOM(
                      "1", ">\n" NEWMODE("1", " placeItemNum=\"3\"") "\n</Item>") "\n</Levels>",
                  parseLevels,
                  "table \"level\", row 1 (line 3), \"Newmode\" 1 (line 4), attribute "
                  "\"placeItemNum\": not a range \"min-max\": \"3\"",
                  0},
        TableCase{"NewmodeMissingAttribute", "level",
                  "<?xml version=\"1.0\"?>\n<Levels>\n" ROOM(
                      "1", ">\n" NEWMODE("1", "") "\n</Item>") "\n</Levels>",
                  parseLevels,
                  "table \"level\", row 1 (line 3), \"Newmode\" 1 (line 4), attribute "
                  "\"placeItemNum\": missing",
                  0},
        TableCase{"NewmodeRepeatedId", "level",
                  "<?xml version=\"1.0\"?>\n<Levels>\n" ROOM(
                      "1", ">\n" NEWMODE("1", " placeItemNum=\"1-2\"") "\n" NEWMODE(
                               "1", " placeItemNum=\"1-2\"") "\n</Item>") "\n</Levels>",
                  parseLevels,
                  "table \"level\", row 1 (line 3), \"Newmode\" 2 (line 5), attribute \"id\": "
                  "repeated key 1",
                  0},
        TableCase{"TooManyPartsForFixedArray", "collectReward",
                  "<?xml version=\"1.0\"?>\n<collectReward>\n<Info levelId=\"0\" starLevel=\"0\" "
                  "condition=\"1,2,3,4,5,6\" rewardType=\"11\" rewardNum=\"1\" buffDes=\"\" "
                  "buffNum=\"0\" islandShow=\"\"/>\n<Info levelId=\"0\" starLevel=\"1\" "
                  "condition=\"1,2,3,4,5,6,7\" rewardType=\"11\" rewardNum=\"1\" buffDes=\"\" "
                  "buffNum=\"0\" islandShow=\"\"/>\n</collectReward>",
                  parseCollectRewards,
                  "table \"collectReward\", row 2 (line 4), attribute \"condition\": more than 6 "
                  "parts: \"1,2,3,4,5,6,7\"",
                  1},
        TableCase{"ShopEmptyRewardIds", "shopNew",
                  "<?xml version=\"1.0\"?>\n<Shop>\n" SHOP_ITEM("", "1") "\n</Shop>", parseShopList,
                  "table \"shopNew\", row 1 (line 3), attribute \"rewardIds\": not a whole "
                  "number: \"\"",
                  0},
        TableCase{"ShopDailyBonusShortOfCounts", "shopNew",
                  "<?xml version=\"1.0\"?>\n<Shop>\n" SHOP_ITEM("11;11,12", "1;5") "\n</Shop>",
                  parseShopList,
                  "table \"shopNew\", row 1 (line 3), attribute \"rewardNums\": second group has "
                  "fewer counts than \"rewardIds\" has ids",
                  0},
        TableCase{"SpinBonusShortOfCounts", "spinBonus",
                  "<?xml version=\"1.0\"?>\n<spinBonus>\n<Item id=\"1\" name=\"n\" "
                  "rewardType=\"11,12\" rewardNum=\"500\" icon=\"i\" probility=\"1\"/>\n"
                  "</spinBonus>",
                  parseSpinBonus,
                  "table \"spinBonus\", row 1 (line 3), attribute \"rewardNum\": fewer counts "
                  "than \"rewardType\" has ids",
                  0},
        TableCase{"SwitchStateWithThreeParts", "ActiveEventData",
                  "<?xml version=\"1.0\"?>\n<ActiveEventData>\n<Info id=\"1\" openlevel=\"1\" "
                  "dataId=\"1\" opentype=\"0\" switchState=\"1,2,3\" markNum=\"1,2\"/>\n"
                  "</ActiveEventData>",
                  parseActiveEvents,
                  "table \"ActiveEventData\", row 1 (line 3), attribute \"switchState\": more "
                  "than 2 parts: \"1,2,3\"",
                  0},
        TableCase{"ScoreRewardGroupWithoutCount", "scoreReward",
                  "<?xml version=\"1.0\"?>\n<scoreReward>\n<Info id=\"1\" activity=\"1\" "
                  "score=\"1\" reward=\"11,5;12\"/>\n</scoreReward>",
                  parseScoreRewards,
                  "table \"scoreReward\", row 1 (line 3), attribute \"reward\": not an id and a "
                  "count: \"12\"",
                  0}),
    [](const ::testing::TestParamInfo<TableCase>& info) { return std::string(info.param.name); });

}  // namespace
