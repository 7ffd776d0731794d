/*
 * Checks the play statistics in PlayerData, which are kept as pairs of today's value and a running
 * total, both overall and per city. The getters take a type, 0 for today and 1 for the total, and
 * ClearDailyData empties the first while leaving the second. The later tests cover what is built
 * on such progress: the video milestone, the states of tasks and achievements, the claim counter
 * and the daily task draw.
 */
#include <climits>
#include <functional>
#include <set>

#include "PlayerTestSupport.h"

class CountersTest : public PlayerFixture {};

TEST_F(CountersTest, TypeSelectsTodayOrTheTotal) {
    PlayerData::AddEarnCoins(1, 300);
    PlayerData::AddEarnCredits(1, 40);
    // Splits the additions into two days: 300 coins fall on the first and 5 on the second, so
    // today reads 5 and the total 305.
    PlayerData::ClearDailyData();
    PlayerData::AddEarnCoins(2, 5);
    PlayerData::AddEarnCredits(2, 6);
    EXPECT_EQ(PlayerData::GetEarnCoins(0), 5);
    EXPECT_EQ(PlayerData::GetEarnCoins(1), 305);
    EXPECT_EQ(PlayerData::GetEarnCoins(2), 0);  // only 0 and 1 mean something here
    EXPECT_EQ(PlayerData::GetEarnCredits(0), 6);
    // Chips differ from coins here: type 2 is answered with the total, 40 + 6.
    EXPECT_EQ(PlayerData::GetEarnCredits(2), 46);
    EXPECT_EQ(PlayerData::GetEarnCoinsInIsLand(0, 1), 0);
    EXPECT_EQ(PlayerData::GetEarnCoinsInIsLand(1, 1), 300);
    EXPECT_EQ(PlayerData::GetEarnCoinsInIsLand(1, 3), 0);  // never played
}

// Every quantity: an addition counts today and in total (overall and per city); the daily
// roll-over's clear zeroes only today's values.
TEST_F(CountersTest, DailyAndTotalPairs) {
    // add takes the city and the amount, get the type, and getCity the type and then the city.
    struct Quantity {
        const char* name;
        std::function<void(int32_t, int32_t)> add;
        std::function<int32_t(int32_t)> get;
        std::function<int32_t(int32_t, int32_t)> getCity;
    };
    const std::vector<Quantity> quantities = {
        {"coins", PlayerData::AddEarnCoins, PlayerData::GetEarnCoins,
         PlayerData::GetEarnCoinsInIsLand},
        {"chips", PlayerData::AddEarnCredits, PlayerData::GetEarnCredits,
         PlayerData::GetEarnCreditsInIsLand},
        {"power-ups", PlayerData::AddUsePropTimes, PlayerData::GetUsePropTImes,
         PlayerData::GetUseProTimesInIsIalnd},
        {"bingos", PlayerData::AddDaubBingos, PlayerData::GetDaubBingos,
         PlayerData::GetDaubBingsinIsLand},
        {"rounds", PlayerData::AddPlaymatchs, PlayerData::GetPlayMatches,
         PlayerData::GetPlayMatchsInIsland},
        {"double", PlayerData::AddGetDoubleBingo, PlayerData::GetGetDoubleBingo,
         PlayerData::GetGetDoubleBingoInIsland},
        {"triple", PlayerData::AddGetTrippleBingo, PlayerData::GetGetTrippleBingo,
         PlayerData::GetGetTrippleBingoInisLand},
        {"quadruple", PlayerData::AddGetQuadBingo, PlayerData::GetGetQuadBingo,
         PlayerData::GetGetQuadBingoInIsland},
        {"jackpot", PlayerData::AddGetJackporBingo, PlayerData::GetGetJackpotBingo,
         PlayerData::GetGetJackpotBingoInIsland},
        {"pieces", PlayerData::AddGetCollection, PlayerData::GetGetCOllections,
         PlayerData::GetGetCollectionsInIsLand},
    };
    for (const Quantity& q : quantities) {
        SCOPED_TRACE(q.name);
        // All rows work on the same static state, so each starts from a cleared one.
        PlayerData::resetState();
        q.add(2, 3);
        q.add(0, 4);
        // City 2 is added to twice so that the second addition meets an existing entry: 3 + 1 = 4
        // for the city, and 8 overall with city 0's 4.
        q.add(2, 1);
        EXPECT_EQ(q.get(0), 8);
        EXPECT_EQ(q.get(1), 8);
        EXPECT_EQ(q.getCity(0, 2), 4);
        EXPECT_EQ(q.getCity(1, 2), 4);
        PlayerData::ClearDailyData();
        EXPECT_EQ(q.get(0), 0);
        EXPECT_EQ(q.get(1), 8);
        EXPECT_EQ(q.getCity(0, 2), 0);
        EXPECT_EQ(q.getCity(1, 2), 4);
        // After the clear, today's count starts again from nothing, giving 1, while the city's
        // total goes on from 4 to 5.
        q.add(2, 1);
        EXPECT_EQ(q.getCity(0, 2), 1);
        EXPECT_EQ(q.getCity(1, 2), 5);
    }
}

TEST_F(CountersTest, FeaturedRoomsCountOnlyMultipleBingos) {
    PlayerData::AddEarnCoins(101, 500);
    PlayerData::AddPlaymatchs(101, 1);
    EXPECT_EQ(PlayerData::GetEarnCoins(0), 0);
    // The addition for room 101 is dropped before the map is touched, so not even an entry of 0
    // appears.
    EXPECT_FALSE(PlayerData::EarnCoinsInIslandDic.contains(101));
    EXPECT_EQ(PlayerData::GetPlayMatches(1), 0);
    PlayerData::AddGetDoubleBingo(101, 1);
    EXPECT_EQ(PlayerData::GetGetDoubleBingo(0), 1);
    EXPECT_EQ(PlayerData::GetGetDoubleBingoInIsland(0, 101), 1);
    EXPECT_EQ(PlayerData::GetGetDoubleBingo(1), 1);  // the total includes room 101
}

TEST_F(CountersTest, EachPerCityMapCountsOnItsOwn) {
    // Today's map lacks city 3 (say after a roll-over that kept only the totals' keys): the
    // addition must not replace the total with today's amount.
    PlayerData::t_PlayMatchsInIslandDic.set(3, 10);
    PlayerData::AddPlaymatchs(3, 2);
    EXPECT_EQ(PlayerData::GetPlayMatchsInIsland(0, 3), 2);
    EXPECT_EQ(PlayerData::GetPlayMatchsInIsland(1, 3), 12);
    // A city absent from both maps starts both at the amount.
    PlayerData::AddPlaymatchs(1, 4);
    EXPECT_EQ(PlayerData::GetPlayMatchsInIsland(0, 1), 4);
    EXPECT_EQ(PlayerData::GetPlayMatchsInIsland(1, 1), 4);
}

TEST_F(CountersTest, SumsAreClampedToThirtyTwoBits) {
    // Adding 10 would pass the 32-bit limit by 9 and wrap to a negative number. The overall total
    // and the city's total are clamped separately.
    PlayerData::t_EarnCoins = INT_MAX - 1;
    PlayerData::t_EarnCoinsInIslandDic.set(0, INT_MAX);
    PlayerData::AddEarnCoins(0, 10);
    EXPECT_EQ(PlayerData::GetEarnCoins(1), INT_MAX);
    EXPECT_EQ(PlayerData::GetEarnCoinsInIsLand(1, 0), INT_MAX);
    // Only the per-city map is filled, so the overall total must come from summing it. Two entries
    // of INT_MAX would wrap to -2 without the clamp.
    PlayerData::t_GetQuadBingoInIslandDic.set(0, INT_MAX);
    PlayerData::t_GetQuadBingoInIslandDic.set(1, INT_MAX);
    EXPECT_EQ(PlayerData::GetGetQuadBingo(1), INT_MAX);
}

TEST_F(CountersTest, FifthVideoIsReportedOnce) {
    int tokens = 0, af = 0;
    // The comparison adds 1 only for "video_5", so other milestones would not disturb the count.
    PlayerHooks::attributionMilestone = [&](std::string_view m) { tokens += m == "video_5"; };
    PlayerHooks::afVideoCount = [&] { ++af; };
    // Seven videos pass the fifth and go two beyond it; the sixth and seventh must not report
    // again.
    for (int i = 0; i < 7; ++i) PlayerData::AddWatchAdsTime();
    EXPECT_EQ(PlayerData::GetWatchAdsTime(0), 7);
    EXPECT_EQ(PlayerData::GetWatchAdsTime(1), 7);
    EXPECT_EQ(tokens, 1);
    EXPECT_EQ(af, 1);
}

TEST_F(CountersTest, TaskAndAchievementStates) {
    // The arguments are the slot, the target and the progress. State 0 means the target is not
    // reached, 1 that it is reached and can be claimed, and 2 that it has been claimed.
    EXPECT_EQ(PlayerData::GetTaskState(1, 10, 3), 0);
    EXPECT_EQ(PlayerData::GetTaskState(1, 10, 10), 1);
    PlayerData::CompleteTask(1);
    EXPECT_EQ(PlayerData::GetTaskState(1, 10, 0), 2);  // a claim never falls back
    EXPECT_EQ(PlayerData::GetTaskState(8, 1, 1), 0);   // no such slot

    // Progress 9 already passes the target of 5, yet the first query only enters the achievement
    // and returns 0. The same query gives 1 the second time.
    EXPECT_EQ(PlayerData::GetAchievement(1016, 5, 9), 0);  // first sight: entered as 0
    EXPECT_EQ(PlayerData::GetAchievement(1016, 5, 9), 1);
    PlayerData::CompleteAchievement(1016);
    EXPECT_EQ(PlayerData::GetAchievement(1016, 5, 0), 2);
}

TEST_F(CountersTest, ClaimsAreCountedUpToEight) {
    std::vector<std::string> stats;
    Global::statsEnable = true;
    PlayerHooks::statsEvent = [&](std::string_view n) { stats.emplace_back(n); };
    // Ten claims, but the stored counter stops at 8 and the last two send no event.
    for (int i = 0; i < 10; ++i) PlayerData::CompleteTask(0);
    EXPECT_EQ(engine::Settings::getInt("Fbase_task"), 8);
    ASSERT_EQ(stats.size(), 8u);
    EXPECT_EQ(stats.front(), "get_1_rewards");
    EXPECT_EQ(stats.back(), "get_8_rewards");
}

TEST_F(CountersTest, DailyTaskDrawFillsFourDistinctSlots) {
    // The draw is random, so it is repeated to make a duplicate or an out-of-range task likely to
    // show.
    for (int run = 0; run < 50; ++run) {
        // Marks every slot as claimed, so that the check for zeros proves the draw resets the
        // states too.
        PlayerData::taskListState.fill(2);
        PlayerData::ResetDailyTask();
        std::set<int32_t> drawn(PlayerData::taskList.begin(), PlayerData::taskList.begin() + 4);
        EXPECT_EQ(drawn.size(), 4u);
        // Task 0 is never drawn, since 0 in the list stands for an empty slot.
        EXPECT_FALSE(drawn.contains(0));
        EXPECT_LT(*drawn.rbegin(), kDailyTasks);
        EXPECT_EQ(PlayerData::taskList[4], 0);
        EXPECT_EQ(PlayerData::taskListState, (std::array<int32_t, 8>{}));
    }
}

TEST_F(CountersTest, DailyTaskDrawEndsWithTooFewTasks) {
    struct Case {
        int dailyTasks;
        std::array<int32_t, 8> expected;
    };
    // Three tasks are numbered 0 to 2 and 0 cannot be drawn, which leaves 1 and 2 for the four
    // slots. With one task or none there is nothing to draw, and the draw must still end instead
    // of searching for four distinct tasks.
    const Case cases[] = {{3, {1, 2, 0, 0, 0, 0, 0, 0}}, {1, {}}, {0, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dailyTasks);
        GameData::mTaskDataDic.clear();
        for (int k = 0; k < c.dailyTasks; ++k)
            GameData::mTaskDataDic.add(k, std::make_shared<TaskData>());
        Global::getDailyAndAchievementTask();
        PlayerData::ResetDailyTask();
        std::array<int32_t, 8> sorted = PlayerData::taskList;
        // The order of the draw is random. Treating 0 as the largest value moves empty slots to
        // the back, so {0, 2, 0, 1} becomes {1, 2, 0, 0}.
        std::sort(sorted.begin(), sorted.begin() + 4,
                  [](int a, int b) { return (a == 0 ? INT_MAX : a) < (b == 0 ? INT_MAX : b); });
        EXPECT_EQ(sorted, c.expected);
    }
}
