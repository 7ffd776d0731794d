// The whole load of the shipped tables against a known result: each member's every field, as
// text, has the digest recorded here. A change to how the tables are read that changes any value,
// its order or its rounding shows as the member it touched. A deliberate change of a shipped
// table changes its member's digest: record the new one the failure prints.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <string>

#include "core/LoadedTablesDump.h"
#include "engine/base/Digest.h"
#include "support/ShippedTablesTest.h"

namespace {

const std::map<std::string, std::string> kRecorded = {
    {"mLevelData", "aa13b97591b1b7dc3928983cde2750c9"},
    {"mCollectData", "22122100bb799973e97e9bbdaab6f39b"},
    {"mCollectReward", "0b4de2e70fedf4f844a0cc616f3d5336"},
    {"mShopData", "8bad3aa10a88b034d5e407853669624e"},
    {"mShopList", "6d4dd5afef022ddad4b6a06026b903c7"},
    {"mRewardTable", "c80715da856b94a17d87810a252b19fc"},
    {"mDailyRewardData", "e890c9d84e6eeb281c97e221404cc0ce"},
    {"mSpinBonusRewards", "84f368fefc22edf513fbf1da8919af22"},
    {"mSlotProbilityList", "9f8b37af96c0165ec199244d6c08d4fb"},
    {"mlevelUpRewards", "5a6b01fbf359e58acd1efc2bf32af17b"},
    {"mLeftBingoData", "7082db905c8e2ecfb466f9e50dcd13fa"},
    {"mPlayCountToRandom", "ec7f2c367dd163dd127ebfbabdf7f1e3"},
    {"mHolidayBallRules", "3fb21ab67c11a4dcafc6e37f9ff31171"},
    {"mOnlineTimeData", "6e2b51c15dd8d472cad45212761d19bf"},
    {"mUIResourceDic", "e9b3675f6f92c925dff82b9c339f6fdb"},
    {"mRobotNameDic", "9a9c92ae5c01a75f30aa75810ded530e"},
    {"mTaskDataDic", "b4b9516a9a84bd003819ef44f9acf618"},
    {"mPuzzleReward", "683a7d723d13b6032933a94259e4f7dc"},
    {"mTaskContent", "39cbeb69d34bd78cf74919388689039b"},
    {"mPassBundleDic", "1dbe2b274ec2a66a69ba5178317af273"},
    {"mActiveEventData", "2d2df59fc70641fa4dc95c58d4153405"},
    {"mActiveEventUIData", "d65ae3f75ad2f1cd5d9bc8f4b91da682"},
    {"m_scoreData", "3295124bed19befa16664cb0b519917c"},
    {"mTradeEventData", "c69aa91f96bb4b94a1321d781cbb29f9"},
    {"mHolidayData", "06bfb6aad3e68d961139e9482c5a382c"},
    {"mHolidayEnd", "294ad58865cd1d94f374e853d81ba2fb"},
    {"mCollectionActivityData", "599c35f1f8338195030261948b4ad2fc"},
    {"mFBFansData", "a906bc3c7fc9240272791902192e8a2d"},
    {"mDailyFreeGiftData", "39e4f36ff49b82c860f001083401fd7d"},
    {"Global::mMaxLevel", "e0e57de87990fdf4ea98143c521ba799"},
    {"Global::m_newGameIdDic", "adef37f35798c76886201993930db893"},
};

class ShippedLoad : public testsupport::ShippedTablesTest {};

TEST_F(ShippedLoad, EveryMemberHoldsTheRecordedValues) {
    const auto members = loaded_tables_dump::members();
    // BINGO_LOAD_DUMP=file writes the whole text, to compare two loads line by line.
    if (const char* file = std::getenv("BINGO_LOAD_DUMP")) {
        std::ofstream out(file);
        for (const auto& [name, text] : members) out << name << " = " << text << "\n";
    }
    for (const auto& [name, text] : members) {
        const auto recorded = kRecorded.find(name);
        const std::string digest = engine::md5Hex(text);
        if (recorded == kRecorded.end()) {
            ADD_FAILURE() << "no digest recorded for " << name << ": " << digest;
            continue;
        }
        EXPECT_EQ(digest, recorded->second) << name;
    }
}

}  // namespace
