/*
 * Builds throwaway table files for tests and points the engine at them. Each table name is paired
 * with a root element and a sample row, which are joined into an XML document and written under
 * data/xmlData. SetUp swaps the engine's data and user folders for a fresh temporary one and
 * clears the loaded state; TearDown switches back and deletes the folder. Writing or removing a
 * table also releases its cached text, so that the next read sees what is on disk.
 */
#include "core/ConfigFixture.h"

#include <stdlib.h>

#include <fstream>
#include <map>

#include "core/GameData.h"
#include "core/GameLoader.h"
#include "core/Global.h"
#include "engine/base/Files.h"
#include "engine/base/Resources.h"
#include "support/LoadedState.h"

namespace testing_config {

// The first string is the file name without its extension, the second the root element. They are
// not interchangeable: "Task" has the root "task", and "shop" and "shopNew" share "Shop". The list
// is built once, so the returned reference stays valid, and its order is the order in which
// writeAllSampleTables writes.
const std::vector<std::pair<std::string, std::string>>& tableRoots() {
    static const std::vector<std::pair<std::string, std::string>> roots = {
        {"level", "Levels"},
        {"Collects", "Collects"},
        {"collectReward", "collectReward"},
        {"shop", "Shop"},
        {"dailyReward", "dailyReward"},
        {"spinBonus", "spinBonus"},
        {"slots", "slots"},
        {"levelUpReward", "LevelUpReward"},
        {"shopNew", "Shop"},
        {"rewardItems", "rewardItems"},
        {"leftbingo", "leftbingo"},
        {"ballsline", "ballsline"},
        {"UIresource", "UIresource"},
        {"robotname", "robotname"},
        {"levelPuzzleReward", "levelPuzzleReward"},
        {"Task", "task"},
        {"taskkey", "taskkey"},
        {"PassBundle", "PassBundle"},
        {"ActiveEventData", "ActiveEventData"},
        {"activityUI", "activityUI"},
        {"tradeEventData", "tradeEventData"},
        {"scoreReward", "scoreReward"},
        {"eventreward", "eventreward"},
        {"event_ballsline", "event_ballsline"},
        {"playtime", "playtime"},
        {"Fbfans", "Fbfans"},
        {"dailyFreeGift", "dailyFreeGift"},
    };
    return roots;
}

namespace {

// The keys must match the table names of tableRoots exactly, including case. A table added there
// needs an entry here as well, because sampleTable reads with at(), which throws std::out_of_range
// on a missing key. An entry may span several lines and nest elements, as activityUI does.
const std::map<std::string, std::string>& sampleRows() {
    static const std::map<std::string, std::string> rows = {
        {"level",
         R"(<Item id="0" price="100" openLevel="1" collect="0,1,2,3,4,5" gold="500" ballSpeed="3,2.5,2" leftbingo="20" group="1,2" cardType="1" music="bgm_city" voice="1" ratio="0.5"/>)"},
        {"Collects", R"(<Item id="0" name="Tower" describ="A tall tower"/>)"},
        {"collectReward",
         R"(<Info levelId="0" starLevel="0" condition="3,3,3,3,3,3" rewardType="11" rewardNum="100" buffDes="+{1}%" buffNum="5" islandShow="Sprite/isle_0"/>)"},
        {"shop",
         R"(<Item id="1" name="Coins" describ="d" price="99" payType="2" pageIdx="0" icon="i" priceBtn="p" xunzhang="3" jiangling="4" money="1000"/>)"},
        {"dailyReward",
         R"(<Item id="1" name="Day 1" rewardType="0" rewardNum="500" rewardId="11" icon="coin"/>)"},
        {"spinBonus",
         R"(<Item id="1" name="Coins" rewardType="11" rewardNum="500" icon="coin" probility="10"/>)"},
        {"slots", R"(<Item id="1" iconId="3" linkCount="5" lossPerc="20" probility="7"/>)"},
        {"levelUpReward",
         R"(<Item id="1" targetLv="2" rewardType="11,12" rewardNum="100,5" icon="" sku="37" multiple="2"/>)"},
        {"shopNew",
         R"(<Item id="27" name="Alert" des="d" price="199" payType="2" pageIdx="1" icon="i" title="t" gitfIcon="g" pseudoPrice="399" sku="com.bingo.alert" hotSale="50" offIcon="-1" rewardTypes="3" rewardIds="10" rewardPros="100" rewardNums="3" buyLimit="0" canBuyDouble="1"/>)"},
        {"rewardItems",
         R"(<Item id="11" name="Coins" des="d" rewardType="0" icon="Sprite/coin" sheetIndexs="" canuse="1" exchange="0"/>)"},
        {"leftbingo", R"(<Info ID="75" balls="1" Times="2" Rate="0.25" Interval="1.5"/>)"},
        {"ballsline",
         R"(<Info ID="1" level="0" times="1" card1="1,0" card2="1,1" card4="2,1,0,0" rate="1.5" groupId="1,2,3"/>)"},
        {"UIresource",
         R"(<Info id="1" bg="bg_city" board="board" boardPrefab="Prefabs/Board" star="star" bingoButton="btn" check="check" point="point" topDecor="top" underDecor="under"/>)"},
        {"robotname", R"(<Info id="1" name="Alice"/>)"},
        {"levelPuzzleReward",
         R"(<Info ID="1" level="0" count="1.5" cd="10" itemBox="1" money="50" chip="2" bingoMoney="20"/>)"},
        {"Task",
         R"(<Info id="7" number="3" island="-1" type="0" key="task_play" sort="1" rewardType="11" rewardNum="200" summary="1" point="100"/>)"},
        {"taskkey", R"(<Info key="task_play" content="Play {0} rounds"/>)"},
        {"PassBundle",
         R"(<Item id="1" Level="1" Count="5" FreeRewardType="4" FreeRewardNum="100" PayRewardType="3" PayRewardNum="10"/>)"},
        {"ActiveEventData",
         R"(<Info id="1" openlevel="5" dataId="1" opentype="1" switchState="1/1/2024,2/1/2024" markNum="1,3"/>)"},
        {"activityUI",
         R"(<Page id="1" entrance="e" banner="b" bgmusic="m" background="bg" item1="i1" item2="i2" decorate_bottom="db" decorate_top="dt" eft_btn="eb" content="c" activeItemId="103">
  <Item id="0" openBox="5" reward="11,100">
    <Info id="0" needNum="2" icon_collection="ic" collect_complete="cc" reward="12,3">
      <Data id="0" rate="50" needNum="4" icon_collection="dic" collect_complete="dcc"/>
    </Info>
  </Item>
</Page>)"},
        {"tradeEventData",
         R"(<Info id="1" path="p" bg="bg" boardBg="bb" infoBg="ib" rewardBg="rb" itemIcon="ii" gradeIcon="g1,g2" giftIcon="gi" markIcon="mi" decorUnder="du" decorFront="df">
  <Item id="0" count="1,2" rewardId="11,12;13" rewardNum="100,5;1"/>
</Info>)"},
        {"scoreReward", R"(<Info id="1" activity="102" score="100" reward="11,500"/>)"},
        {"eventreward",
         R"(<Info id="1" count="3" freeRewardIds="11" freeRewardNums="100" payRewardIds="12,10" payRewardNums="5,1"/>)"},
        {"event_ballsline",
         R"(<Info ID="1" level="101" times="1" card1="1" card2="1" card4="1" rate="1" groupId="1"/>)"},
        {"playtime", R"(<Info id="1" time="5" rewardType="11" rewardNum="100"/>)"},
        {"Fbfans", R"(<Info id="1" fans="1000" rewardType="11" rewardNum="500"/>)"},
        {"dailyFreeGift",
         R"(<Info id="1" rewardType="11" rewardNum="100" weight="10" icon="coin"/>)"},
    };
    return rows;
}

std::string rootOf(const std::string& table) {
    for (const auto& [name, root] : tableRoots())
        if (name == table) return root;
    // An unlisted table serves as its own root name.
    return table;
}

}  // namespace

std::string document(std::string_view root, std::string_view rows) {
    std::string out = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<";
    out += root;
    out += ">\n";
    out += rows;
    out += "\n</";
    out += root;
    out += ">\n";
    return out;
}

std::string sampleTable(const std::string& table) {
    return document(rootOf(table), sampleRows().at(table));
}

void ConfigTest::SetUp() {
    std::string pattern = (std::filesystem::temp_directory_path() / "config_test_XXXXXX").string();
    // mkdtemp overwrites the six X characters in place, so it needs the string's writable buffer.
    // The unique name keeps test processes that run at the same time out of each other's folders.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    std::filesystem::create_directories(dir_ / "data" / "xmlData");
    std::filesystem::create_directories(dir_ / "user");
    // Must be read before setDataDir replaces it, or TearDown would have nothing to go back to.
    // The user folder is not saved, as an empty path restores its default.
    previousDataDir_ = engine::Resources::dataDir();
    engine::Resources::setDataDir(dir_ / "data");
    engine::Files::setUserDir(dir_ / "user");
    // Comes after the switch, so the test starts without anything an earlier test loaded.
    clearLoadedState();
}

void ConfigTest::clearLoadedState() {
    // The qualifier is needed: a plain clearLoadedState() would find this member first and recurse
    // without end.
    testsupport::clearLoadedState();
    Global::mWritePath.clear();
}

void ConfigTest::TearDown() {
    testsupport::clearLoadedState();
    engine::Resources::setDataDir(previousDataDir_);
    engine::Files::setUserDir({});  // back to the default folder
    std::error_code ec;
    // The error_code overload keeps a failed delete from throwing out of TearDown.
    std::filesystem::remove_all(dir_, ec);
}

// Binary mode writes the text byte for byte, with no newline conversion. The stream is closed, and
// so flushed, when the function returns, before the caller can load the table. A failed
// ASSERT_TRUE leaves only this function: the test is marked as failed, but its body goes on.
void ConfigTest::writeTable(const std::string& table, std::string_view xml) {
    std::ofstream out(dir_ / "data" / "xmlData" / (table + ".xml"), std::ios::binary);
    out << xml;
    ASSERT_TRUE(out.good());
    // A text already read from the old folder contents must not be served again.
    engine::Resources::releaseText("xmlData/" + table);
}

// The caller names the root itself and tableRoots is not consulted, so a test can also write a
// table under a wrong root.
void ConfigTest::writeRows(const std::string& table, std::string_view root, std::string_view rows) {
    writeTable(table, document(root, rows));
}

// Overwrites tables written earlier, so a test that needs one special table should call this first
// and write its own version afterwards.
void ConfigTest::writeAllSampleTables() {
    for (const auto& [table, root] : tableRoots()) writeTable(table, sampleTable(table));
}

void ConfigTest::removeTable(const std::string& table) {
    // Removing a file that does not exist is no error here, so a table that was never written may
    // be passed too.
    std::filesystem::remove(dir_ / "data" / "xmlData" / (table + ".xml"));
    engine::Resources::releaseText("xmlData/" + table);
}

}  // namespace testing_config
