/*
 * Checks how PlayerData changes what a player owns: balances, power-ups, experience and collection
 * pieces. Additions stop at the limits of their type instead of wrapping, and experience that
 * crosses a level also raises the level, may open a city and reports through PlayerHooks. The last
 * argument of most add functions asks for a save; it is false in nearly every test, so that only
 * the live state is involved.
 */
#include <climits>
#include <functional>

#include "PlayerTestSupport.h"

namespace {

// Flattens each hook call into one string, so a whole sequence can be compared at once, order
// included.
struct Recorder {
    std::vector<std::string> events;    // key|param
    std::vector<std::string> levelUps;  // event|value
    std::vector<std::string> milestones;
    std::vector<std::string> stats;

    // The hooks keep a pointer to this object, so it must stay in place for as long as they may be
    // called. The views are copied into strings because they need not outlive the call.
    void install() {
        PlayerHooks::onEvent = [this](std::string_view k, std::string_view p) {
            events.push_back(std::string(k) + "|" + std::string(p));
        };
        PlayerHooks::afLevelUp = [this](std::string_view e, std::string_view v) {
            levelUps.push_back(std::string(e) + "|" + std::string(v));
        };
        PlayerHooks::attributionMilestone = [this](std::string_view m) {
            milestones.emplace_back(m);
        };
        PlayerHooks::statsEvent = [this](std::string_view n) { stats.emplace_back(n); };
    }
};

}  // namespace

class CurrencyTest : public PlayerFixture {};

TEST_F(CurrencyTest, BalancesStopAtZeroAndAtTheLargestValue) {
    // Gives every balance the same three operations, so one table of sums covers them all.
    struct Balance {
        const char* name;
        std::function<void(int32_t)> set;
        std::function<int32_t()> get;
        std::function<void(int32_t)> add;
    };
    const std::vector<Balance> balances = {
        {"coins", PlayerData::setMoney, PlayerData::Money,
         [](int32_t n) { PlayerData::addMoney(n, false); }},
        {"chips", PlayerData::setChip, PlayerData::Chip,
         [](int32_t n) { PlayerData::addChip(n, false); }},
        {"tickets", PlayerData::setTicket, PlayerData::Ticket,
         [](int32_t n) { PlayerData::addTicket(n, false); }},
        {"hint uses", [](int32_t v) { PlayerData::mTipTimes = v; },
         [] { return PlayerData::mTipTimes; },
         [](int32_t n) { PlayerData::addTipTimes(n, false); }},
        {"power-up 9", [](int32_t v) { PlayerData::mItemNum[9] = v; },
         [] { return PlayerData::mItemNum[9]; },
         [](int32_t n) { PlayerData::addItem(9, n, false); }},
    };
    struct Case {
        int32_t start, num, expected;
    };
    // Covers both limits: 300 - 500 would be -200 and stops at 0, and INT_MAX + INT_MAX stops at
    // INT_MAX. INT_MIN is included because it has no positive counterpart in 32 bits, so code that
    // negates the amount would fail on it.
    const Case cases[] = {
        {300, -500, 0},         {5, 7, 12},
        {10, INT_MAX, INT_MAX}, {INT_MAX, INT_MAX, INT_MAX},
        {0, INT_MIN, 0},        {INT_MAX, -1, INT_MAX - 1},
    };
    for (const Balance& b : balances) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(b.name) + " " + std::to_string(c.start) + " + " +
                         std::to_string(c.num));
            b.set(c.start);
            b.add(c.num);
            EXPECT_EQ(b.get(), c.expected);
        }
    }
}

TEST_F(CurrencyTest, PlayCountersClampWithoutAFloor) {
    PlayerData::mCardCount = INT_MAX - 1;
    PlayerData::addCardNum(10, false);
    EXPECT_EQ(PlayerData::mCardCount, INT_MAX);
    PlayerData::mBingoCount = 0;
    PlayerData::addBingoNum(-5, false);
    // Unlike a balance, a play counter may go below zero.
    EXPECT_EQ(PlayerData::mBingoCount, -5);
}

TEST_F(CurrencyTest, PowerUpOutsideTheStockChangesNothing) {
    PlayerData::mItemNum.fill(1);
    // The stock has twelve slots, 0 to 11, so 12 is the first index past its end. With 1 in each
    // slot, the sum of 12 shows that nothing was added.
    PlayerData::addItem(12, 5, false);
    PlayerData::addItem(-1, 5, false);
    EXPECT_EQ(PlayerData::getItemNum(), 12);
}

TEST_F(CurrencyTest, GuardedValuesAreNotHeldPlain) {
    PlayerData::setMoney(123456);
    // Looks at the first two 32-bit words of the stored object: neither may equal the amount,
    // although the getter still returns it.
    const auto* raw = reinterpret_cast<const uint32_t*>(&PlayerData::mMoney);
    EXPECT_NE(raw[0], 123456u);
    EXPECT_NE(raw[1], 123456u);
    EXPECT_EQ(PlayerData::Money(), 123456);
}

TEST_F(CurrencyTest, ExperienceCrossingLevelsKeepsTheRemainderAndReportsEachLevel) {
    Recorder rec;
    rec.install();
    PlayerData::addExp(160, false);  // level 1 needs 50, level 2 needs 100
    EXPECT_EQ(PlayerData::Level(), 3);
    // 160 - 50 - 100 leaves 10 at level 3, where the next level costs 3 * 50 = 150.
    EXPECT_EQ(PlayerData::Exp(), 10);
    EXPECT_EQ(PlayerData::getNextExp(), 150);
    EXPECT_EQ(PlayerData::getNextExp(7), 350);
    EXPECT_EQ(rec.levelUps, (std::vector<std::string>{"af_levelup_2|2", "af_levelup_3|3"}));
    // Both levels are reported one by one, but only level 2 brings milestones and a city; level 3
    // adds just its level_num event.
    EXPECT_EQ(rec.milestones, (std::vector<std::string>{"level_2", "second_city"}));
    EXPECT_EQ(rec.events,
              (std::vector<std::string>{"level_num|param,level_2", "unlock_landmark2|param,1",
                                        "level_num|param,level_3"}));
    EXPECT_TRUE(rec.stats.empty());  // the secondary service is off
}

TEST_F(CurrencyTest, SecondaryLevelEventsOnlyWhenStatisticsAreOn) {
    Recorder rec;
    rec.install();
    Global::statsEnable = true;
    PlayerData::addExp(50, false);
    EXPECT_EQ(rec.stats, (std::vector<std::string>{"f_level_2"}));
}

TEST_F(CurrencyTest, ALevelUnlocksAtMostOneCityAndCreatesItsRecord) {
    LevelManager::addLevel(0);
    // Two cities now open at the same level, so level 2 could unlock both at once.
    GameData::mLevelData.at(1).mLevel = 2;
    GameData::mLevelData.at(2).mLevel = 2;
    PlayerData::addExp(50, false);  // level 2
    EXPECT_EQ(PlayerData::mCityCount, 2);
    EXPECT_NE(LevelManager::getLevel(1), nullptr);
    // The second city waits for the next level-up, which takes it in although its own level has
    // already been passed.
    EXPECT_EQ(LevelManager::getLevel(2), nullptr);
    PlayerData::addExp(100, false);  // level 3
    EXPECT_EQ(PlayerData::mCityCount, 3);
    EXPECT_NE(LevelManager::getLevel(2), nullptr);
    PlayerData::addExp(1'000'000, false);
    EXPECT_EQ(PlayerData::mCityCount, kCities);  // no city beyond the table
}

TEST_F(CurrencyTest, AGrantWithSaveRewritesTheFile) {
    // Without this the save asked for by addExp would not reach the disk.
    PlayerData::setSaveEnabled(true);
    PlayerData::addExp(10, true);
    SaveImage read;
    // The date list gets its full length before the file is parsed into the image.
    read.player.mItemGetTime.assign(kCities * 6, 0);
    ASSERT_TRUE(PlayerData::parseSave(fileBytes(), read));
    EXPECT_EQ(read.player.mExp.get(), 10);
}

TEST_F(CurrencyTest, CollectionPiecesAreCappedAndDatedOnce) {
    PlayerData::mCollect.assign(kCities * 6, 0);
    PlayerData::mItemGetTime.assign(kCities * 6, 0);
    PlayerData::mCollect[2] = 1;  // city 0, item 2: target 3 at star level 0
    // 1 + 5 would be 6, but a positive amount is capped at the target of 3.
    PlayerData::addCollect(0, 2, false, 5);
    EXPECT_EQ(PlayerData::mCollect[2], 3);
    // The date is month, day and year written one after the other without padding.
    EXPECT_EQ(PlayerData::mItemGetTime[2], 3112026);  // 3/11/2026
    engine::Clock::advance(engine::TimeSpan::fromDays(300));
    PlayerData::addCollect(0, 2, false, 0);  // one piece, no cap
    EXPECT_EQ(PlayerData::mCollect[2], 4);
    // The piece already has a date, so a later gain leaves it alone.
    EXPECT_EQ(PlayerData::mItemGetTime[2], 3112026);
    PlayerData::addCollect(0, 3, false, 1);  // target 1; 6 January 2027
    // 300 days after 11 March 2026 is 1/5/2027, which gives 152027.
    EXPECT_EQ(PlayerData::mItemGetTime[3], 152027);
    PlayerData::addCollect(0, 99, false, 1);  // no such piece: ignored
}
