// Formats of the room and round tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ConfigFixture.h"
#include "core/GameData.h"
#include "core/GameLoader.h"
#include "core/Global.h"

using testing_config::ConfigTest;
using zub::Common::GameLoader;

namespace {

// Apart from the id all rooms carry the same values, so differences between rooms in these tests
// come from the id or the children. Without children the element closes itself.
std::string room(int id, const std::string& children = "") {
    std::string row = "<Item id=\"" + std::to_string(id) +
                      "\" price=\"100\" openLevel=\"2\" collect=\"6,7,8,9,10,11\" gold=\"500\" "
                      "ballSpeed=\"3,2.5,2\" leftbingo=\"20\" group=\"1,3\" cardType=\"1\" "
                      "music=\"m\" voice=\"1\" ratio=\"0.5\"";
    return children.empty() ? row + "/>" : row + ">" + children + "</Item>";
}

// The values differ from those of the enclosing room, such as price 30 against 100 and leftbingo 7
// against 20, so a variant that picked up its room's value would be noticed.
std::string newMode(int id, int mode, const std::string& collectItem,
                    const std::string& placeItemNum) {
    return "<Newmode id=\"" + std::to_string(id) + "\" modeId=\"" + std::to_string(mode) +
           "\" collectItem=\"" + collectItem + "\" placeItemNum=\"" + placeItemNum +
           "\" price=\"30\" collect=\"1,2\" gold=\"900\" ballSpeed=\"2,1.5,1\" leftbingo=\"7\" "
           "group=\"2\" cardType=\"4\" music=\"mm\" voice=\"0\" ratio=\"1.25\"/>";
}

class RoomTablesLoad : public ConfigTest {};

TEST_F(RoomTablesLoad, RoomWithoutVariantsHasNoVariantMapAtAll) {
    writeRows("level", "Levels", room(3));
    ASSERT_TRUE(GameLoader::ParserLevelData(GameData::mLevelData));
    const levelData& d = GameData::mLevelData.at(3);
    // The map is absent, not empty, so code has to test m_newModeData before it looks up a
    // variant.
    EXPECT_FALSE(d.m_newModeData.has_value());
    EXPECT_EQ(d.mLevel, 2);
    EXPECT_EQ(d.group, (std::vector<int>{1, 3}));
    EXPECT_EQ(d.leftbingo, 20);
}

TEST_F(RoomTablesLoad, NewmodeVariantsKeepDocumentOrderAndTheirFields) {
    // The ids 5, 1, 3 are out of numeric order to show that nothing sorts them, and the unrelated
    // Other element between them has to be skipped.
    writeRows("level", "Levels",
              room(101, newMode(5, 2, "a,b;c", "3-6") + newMode(1, 1, "a,b", "0-2") +
                            "<Other id=\"x\"/>" + newMode(3, 4, "x;y,z;ignored", "1-1")));
    ASSERT_TRUE(GameLoader::ParserLevelData(GameData::mLevelData));
    const auto& modes = GameData::mLevelData.at(101).m_newModeData;
    ASSERT_TRUE(modes.has_value());
    EXPECT_EQ(modes->keys(), (std::vector<int>{5, 1, 3}));

    const NewModeConfig& first = modes->at(5);
    EXPECT_EQ(first.m_mode, GameMode_treasure2);
    // Semicolons split collectItem into groups: a,b;c gives the icons a and b and the open icon c.
    // With no second group the open icons stay empty, and a third group is dropped, as the
    // variants 1 and 3 show below.
    EXPECT_EQ(first.m_icons, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(first.m_openIcons, (std::vector<std::string>{"c"}));
    // The range text 3-6 is split at the dash into the lowest and the highest number.
    EXPECT_EQ(first.minCollectNum, 3);
    EXPECT_EQ(first.maxCollectNum, 6);
    EXPECT_EQ(first.m_maxBingo, 7);
    EXPECT_EQ(first.m_group, (std::vector<int>{2}));
    EXPECT_EQ(first.ballSpeed, (std::vector<float>{2.0f, 1.5f, 1.0f}));
    EXPECT_EQ(first.mPrice, 30);
    EXPECT_EQ(first.mCollectId, (std::vector<int>{1, 2}));
    EXPECT_EQ(first.mRewardMoney, 900);
    EXPECT_EQ(first.cardType, 4);
    EXPECT_EQ(first.music, "mm");
    EXPECT_FLOAT_EQ(first.ratio, 1.25f);

    EXPECT_TRUE(modes->at(1).m_openIcons.empty());
    EXPECT_EQ(modes->at(3).m_icons, (std::vector<std::string>{"x"}));
    EXPECT_EQ(modes->at(3).m_openIcons, (std::vector<std::string>{"y", "z"}));
}

TEST_F(RoomTablesLoad, CityRoomsAreCountedAndFeaturedRoomsIndexed) {
    std::string rows;
    for (int id : {0, 1, 2, 102, 100, 101, 105, 110}) rows += room(id) + "\n";
    writeRows("level", "Levels", rows);
    ASSERT_TRUE(GameLoader::ParserLevelData(GameData::mLevelData));
    // This is a count, not the highest id: rooms 0, 1 and 2 make 3. Rooms 102, 105 and 110 are
    // numbered from 0 in the order they are read, while 100 and 101 are loaded but appear in
    // neither total.
    EXPECT_EQ(Global::mMaxLevel, 3);
    ASSERT_EQ(Global::m_newGameIdDic.size(), 3u);
    EXPECT_EQ(Global::m_newGameIdDic.at(0), 102);
    EXPECT_EQ(Global::m_newGameIdDic.at(1), 105);
    EXPECT_EQ(Global::m_newGameIdDic.at(2), 110);
    EXPECT_EQ(GameData::mLevelData.keys(), (std::vector<int>{0, 1, 2, 102, 100, 101, 105, 110}));
}

TEST_F(RoomTablesLoad, ALoadAgainCountsTheRoomsAfresh) {
    std::string rows;
    for (int id : {0, 1, 2, 102, 103}) rows += room(id) + "\n";
    writeRows("level", "Levels", rows);
    for (int load = 1; load <= 3; ++load) {
        SCOPED_TRACE(load);
        // Only the table is emptied here. The globals keep the last load's values, so a load that
        // merely added to them would reach 6 city rooms on the second pass.
        GameData::mLevelData = {};
        ASSERT_TRUE(GameLoader::ParserLevelData(GameData::mLevelData));
        EXPECT_EQ(Global::mMaxLevel, 3);
        ASSERT_EQ(Global::m_newGameIdDic.size(), 2u);
        EXPECT_EQ(Global::m_newGameIdDic.at(1), 103);
    }
}

TEST_F(RoomTablesLoad, RoomNinetyNineIsTheLastCityRoom) {
    struct Case {
        int id;
        int cityRooms;    // Global::mMaxLevel after the load
        size_t newModes;  // entries of Global::m_newGameIdDic
    };
    // The ids straddle both limits: 99 is the last that counts as a city room, 102 the first that
    // gets an index, and 100 and 101 fall between.
    const Case cases[] = {{98, 1, 0}, {99, 1, 0}, {100, 0, 0}, {101, 0, 0}, {102, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // The key check expects this case's room alone, so whatever the case before it loaded has
        // to go first.
        clearLoadedState();
        writeRows("level", "Levels", room(c.id));
        ASSERT_TRUE(GameLoader::ParserLevelData(GameData::mLevelData));
        EXPECT_EQ(Global::mMaxLevel, c.cityRooms);
        EXPECT_EQ(Global::m_newGameIdDic.size(), c.newModes);
        EXPECT_EQ(GameData::mLevelData.keys(), (std::vector<int>{c.id}));
    }
}

TEST_F(RoomTablesLoad, EmptyTableAndIgnoredExtrasAreNoError) {
    writeRows("leftbingo", "leftbingo", "<!-- none yet -->");
    EXPECT_TRUE(GameLoader::ParserLeftBingo(GameData::mLeftBingoData));
    EXPECT_TRUE(GameData::mLeftBingoData.empty());

    // Only Info elements directly under the root become rows. The extra attribute, the Child, the
    // Name and the Info inside Group are passed over without an error, and an empty name is kept
    // as a value.
    writeRows("robotname", "robotname",
              "<Info id=\"2\" name=\"Bob\" extra=\"1\"><Child/></Info><Name id=\"3\"/>"
              "<Group><Info id=\"4\" name=\"deep\"/></Group><Info id=\"1\" name=\"\"/>");
    ASSERT_TRUE(GameLoader::ParserRobotName(GameData::mRobotNameDic));
    EXPECT_EQ(GameData::mRobotNameDic.keys(), (std::vector<int>{2, 1}));
    EXPECT_EQ(GameData::mRobotNameDic.at(2), "Bob");
    EXPECT_EQ(GameData::mRobotNameDic.at(1), "");
}

TEST_F(RoomTablesLoad, BallRulesOfBothTablesShareOneFormat) {
    const std::string row =
        "<Info ID=\"9\" level=\"2\" times=\"-1\" card1=\"1\" card2=\"1,2\" card4=\"1,2,0,3\" "
        "rate=\"0.75\" groupId=\"1,2,4\"/>";
    writeRows("ballsline", "ballsline", row);
    writeRows("event_ballsline", "event_ballsline", row);
    ASSERT_TRUE(GameLoader::ParserPlayCountToRandom(GameData::mPlayCountToRandom));
    ASSERT_TRUE(GameLoader::ParserHolidayBallRules(GameData::mHolidayBallRules));
    for (const auto* map : {&GameData::mPlayCountToRandom, &GameData::mHolidayBallRules}) {
        const auto& r = *map->at(9);
        EXPECT_EQ(r.times, -1);
        EXPECT_EQ(r.cardList2, (std::vector<int>{1, 2}));
        // The attribute card4 fills cardList3; the field is numbered by its place in the row, not
        // by the attribute.
        EXPECT_EQ(r.cardList3, (std::vector<int>{1, 2, 0, 3}));
        EXPECT_FLOAT_EQ(r.rate, 0.75f);
        EXPECT_EQ(r.mGroupId, (std::vector<int>{1, 2, 4}));
    }
}

TEST_F(RoomTablesLoad, LeftBingoRowsKeepTheirNumbers) {
    writeRows("leftbingo", "leftbingo",
              "<Info ID=\"159\" balls=\"10\" Times=\"3\" Rate=\"0.125\" Interval=\"2.5\"/>");
    ASSERT_TRUE(GameLoader::ParserLeftBingo(GameData::mLeftBingoData));
    const LeftBingo& r = *GameData::mLeftBingoData.at(159);
    EXPECT_EQ(r.balls, 10);
    EXPECT_EQ(r.Times, 3);
    EXPECT_FLOAT_EQ(r.Rate, 0.125f);
    EXPECT_FLOAT_EQ(r.Interval, 2.5f);
}

}  // namespace
