// The daily tasks' and achievements' rules on the player's counters: texts, progress, one
// claim each, the four-task gift and the weekly chests with their reset.

#include "rewards/DailyTaskBook.h"

#include "DailyRulesFixture.h"

using engine::DateTime;
using Chest = DailyTaskBook::Chest;

// Each test starts from the rules fixture's player and task tables. Tests use restart() to prove
// that a result was stored and serverDate() to make the day or week roll over.
class DailyTaskBookTest : public DailyRulesFixture {
  protected:
    // Slots 0 to 3 hold daily rows 1 to 4: 3 rounds, 2 bingos in Cairo, 1000 coins, 1 round.
    static void finishAllFour() {
        // One call serves two slots: three rounds reach slot 0's target of 3 and slot 3's target
        // of 1, so three counters finish four tasks.
        PlayerData::AddPlaymatchs(0, 3);
        PlayerData::AddDaubBingos(3, 2);
        PlayerData::AddEarnCoins(0, 1000);
    }
};

// A single row is altered between the checks, which shows that the text is built from the row's
// current key and island each time and is not kept from an earlier call.
TEST_F(DailyTaskBookTest, TextsNameTheTargetAndTheCityAndStayEmptyOutsideTheTables) {
    auto row = task(9, 0, TaskType::DaubBingosInIsland, 4, 11, 10, 0, 3, "city");
    EXPECT_EQ(DailyTaskBook::taskText(*row), "Win 4 bingos in Cairo");
    // An island without a name leaves the rest of the sentence standing, trailing space included.
    // A missing text key, further down, empties the whole text instead.
    row->island = 7;
    EXPECT_EQ(DailyTaskBook::taskText(*row), "Win 4 bingos in ");
    EXPECT_EQ(DailyTaskBook::islandName(-1), "");
    row->key = "missing";
    EXPECT_EQ(DailyTaskBook::taskText(*row), "");
}

// The second argument of task() separates daily rows (0), which read today's counters, from
// achievements (1), which read totals. City 3 gets 1 bingo and city 1 gets 4, so the city row for
// Cairo sees 1 while the row for bingos in all sees 5.
TEST_F(DailyTaskBookTest, ProgressComesFromTodaysCountersOrTheTotals) {
    PlayerData::AddPlaymatchs(0, 2);
    PlayerData::AddDaubBingos(3, 1);
    PlayerData::AddDaubBingos(1, 4);
    PlayerData::mLevel = 7;
    struct Case {
        const char* what;
        std::shared_ptr<TaskData> row;
        // An empty optional means that the kind of task is not known. It differs from 0, which is
        // what a known kind reports when nothing has been done yet, as in the city never played.
        std::optional<int32_t> value;
        float fill;
    };
    // The fill is value over target, capped at 1: 2 of 3 rounds gives 2/3 and 1 of 2 bingos gives
    // 0.5, while 5 bingos against a target of 4 stays at 1.0.
    const Case cases[] = {
        {"rounds today", task(1, 0, TaskType::PlayMatchs, 3, 11, 1, 0), 2, 2.0f / 3},
        {"bingos in Cairo today", task(2, 0, TaskType::DaubBingosInIsland, 2, 11, 1, 0, 3), 1,
         0.5f},
        {"bingos in a city never played", task(2, 0, TaskType::DaubBingosInIsland, 2, 11, 1, 0, 5),
         0, 0.0f},
        {"bingos in all", task(2001, 1, TaskType::DaubBingos, 4, 11, 1, 0), 5, 1.0f},
        {"level", task(2002, 1, TaskType::PlayerLv, 5, 11, 1, 0), 7, 1.0f},
        {"a kind outside the table", task(3, 0, static_cast<TaskType>(99), 1, 11, 1, 0),
         std::nullopt, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(DailyTaskBook::progressValue(*c.row), c.value);
        EXPECT_FLOAT_EQ(DailyTaskBook::progressFill(*c.row), c.fill);
    }
}

TEST_F(DailyTaskBookTest, AReadyTaskIsClaimedOnceWithItsRewardAndWeeklyPoints) {
    PlayerData::AddPlaymatchs(0, 3);
    // Ready slots come first and slot order is kept within each group. Three rounds make slots 0
    // and 3 ready, and slots 1 and 2 are still in progress.
    EXPECT_EQ(DailyTaskBook::sortedSlots(), (std::vector<int>{0, 3, 1, 2}));
    const int money = PlayerData::Money();
    EXPECT_FALSE(DailyTaskBook::claim(1));  // not reached
    EXPECT_TRUE(DailyTaskBook::claim(0));
    EXPECT_FALSE(DailyTaskBook::claim(0));  // a second tap
    // The checks after this read reloaded data, so the payment, the points and the claimed mark
    // must all have been stored by claim() itself.
    restart();
    EXPECT_EQ(PlayerData::Money(), money + 500);
    EXPECT_EQ(PlayerData::weeklyPoint, 200);
    EXPECT_EQ(DailyTaskBook::dailyState(0), DailyTaskBook::Claimed);
    // The claimed slot 0 moves behind the unfinished ones instead of leaving the list, unlike a
    // claimed achievement.
    EXPECT_EQ(DailyTaskBook::sortedSlots(), (std::vector<int>{3, 1, 2, 0}));
}

// An unknown kind already shows in the state, whereas an unknown reward is refused at the claim.
// Callers therefore have to use the result of claim() even for a slot that reads Ready.
TEST_F(DailyTaskBookTest, ATaskWithAnUnknownKindOrRewardCannotBeClaimed) {
    Global::getDailyTask().at(1)->taskType = static_cast<TaskType>(0);
    // Nine rounds would be more than enough for slot 0 if its kind were still the one for rounds,
    // so the changed kind alone keeps it in progress.
    PlayerData::AddPlaymatchs(0, 9);
    EXPECT_EQ(DailyTaskBook::dailyState(0), DailyTaskBook::InProgress);
    EXPECT_FALSE(DailyTaskBook::claim(0));
    Global::getDailyTask().at(4)->rewardType = 16;  // a random box: not a task's reward
    EXPECT_EQ(DailyTaskBook::dailyState(3), DailyTaskBook::Ready);
    EXPECT_FALSE(DailyTaskBook::claim(3));
    PlayerData::taskList[2] = 40;  // a key outside the table
    EXPECT_EQ(DailyTaskBook::dailyRow(2), nullptr);
    // Slot 2 no longer leads to a row and drops out of the list. Slot 3 is ready and leads, and
    // slots 0 and 1 follow as unfinished.
    EXPECT_EQ(DailyTaskBook::sortedSlots(), (std::vector<int>{3, 0, 1}));
}

// Finishing the tasks is not enough for the gift: all four are finished from the start, yet it is
// refused while two are claimed.
TEST_F(DailyTaskBookTest, TheFourTaskGiftOpensAfterFourClaimsAndPaysOnce) {
    finishAllFour();
    EXPECT_TRUE(DailyTaskBook::claim(0));
    EXPECT_TRUE(DailyTaskBook::claim(1));
    EXPECT_EQ(DailyTaskBook::claimedDailyTasks(), 2);  // half the bar, 2/4
    EXPECT_FALSE(DailyTaskBook::claimGift());
    EXPECT_TRUE(DailyTaskBook::claim(2));
    EXPECT_TRUE(DailyTaskBook::claim(3));
    ASSERT_TRUE(DailyTaskBook::giftReady());
    // The balances are read after the four claims, so the differences checked below belong to the
    // gift alone.
    const int money = PlayerData::Money();
    const int chips = PlayerData::Chip();
    EXPECT_TRUE(DailyTaskBook::claimGift());
    EXPECT_FALSE(DailyTaskBook::claimGift());
    restart();
    EXPECT_EQ(PlayerData::Money(), money + 1000);
    EXPECT_EQ(PlayerData::Chip(), chips + 900);
    EXPECT_FALSE(DailyTaskBook::giftReady());
    // The sum holds the four tasks' points, 1400 in all, which shows that the gift itself adds
    // none.
    EXPECT_EQ(PlayerData::weeklyPoint, 200 + 300 + 400 + 500);
}

// The table narrows the thresholds down: the first chest opens above 1399 points and by 1500, the
// second above 1500 and by 2800.
TEST_F(DailyTaskBookTest, WeeklyChestsOpenAtTheirThresholdsAndResetWithTheWeek) {
    struct Case {
        int points;
        Chest first;
        Chest second;
    };
    const Case cases[] = {
        {1399, Chest::Locked, Chest::Locked},
        {1500, Chest::Ready, Chest::Locked},
        {2800, Chest::Ready, Chest::Ready},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        // The points are written directly and nothing is claimed in this loop, so no case leaves a
        // claimed chest behind for the next.
        PlayerData::weeklyPoint = c.points;
        EXPECT_EQ(DailyTaskBook::chestState(0), c.first);
        EXPECT_EQ(DailyTaskBook::chestState(1), c.second);
    }
    PlayerData::weeklyPoint = 1500;
    const int chips = PlayerData::Chip();
    // At 1500 points the second chest is still locked, and the refused claim must not disturb the
    // first one, claimed next.
    EXPECT_FALSE(DailyTaskBook::claimChest(1));
    EXPECT_TRUE(DailyTaskBook::claimChest(0));
    EXPECT_FALSE(DailyTaskBook::claimChest(0));
    restart();
    EXPECT_EQ(PlayerData::Chip(), chips + 1500);
    EXPECT_EQ(DailyTaskBook::chestState(0), Chest::Claimed);
    // A Monday restarts the week.
    PlayerData::mLastSignInTime = DateTime::ymd(2026, 3, 15);
    serverDate(2026, 3, 16);
    EXPECT_EQ(PlayerData::weeklyPoint, 0);
    // Locked rather than Claimed shows that the reset removes the claimed mark as well as the
    // points.
    EXPECT_EQ(DailyTaskBook::chestState(0), Chest::Locked);
}

TEST_F(DailyTaskBookTest, AchievementsListReadyOnesFirstAndHideClaimedOnes) {
    PlayerData::AddPlaymatchs(0, 12);
    PlayerData::mLevel = 2;
    // The first look enters each achievement; the second reads its state.
    DailyTaskBook::openAchievements();
    // Every call asks for the list again, so each check sees the order that follows from the
    // player's state at that moment.
    auto ids = [] {
        std::vector<int> out;
        for (const TaskData* t : DailyTaskBook::openAchievements()) out.push_back(t->id);
        return out;
    };
    EXPECT_EQ(ids(), (std::vector<int>{2000, 2001, 2002}));
    // Level 5 meets the target of 2002, which moves ahead of the unfinished 2001 but stays behind
    // 2000, since ready entries keep the order of their ids.
    PlayerData::mLevel = 5;
    EXPECT_EQ(ids(), (std::vector<int>{2000, 2002, 2001}));
    EXPECT_EQ(DailyTaskBook::readyAchievements(), 2);
    const int tickets = PlayerData::Ticket();
    // Achievements go through the same claim() as the daily tasks, but are named by their id
    // instead of a slot from 0 to 3.
    EXPECT_TRUE(DailyTaskBook::claim(2002));
    EXPECT_FALSE(DailyTaskBook::claim(2002));
    EXPECT_FALSE(DailyTaskBook::claim(2001));
    EXPECT_EQ(PlayerData::Ticket(), tickets + 2);
    EXPECT_EQ(ids(), (std::vector<int>{2000, 2001}));
    // Unlike daily tasks, a claimed achievement gives no weekly points.
    EXPECT_EQ(PlayerData::weeklyPoint, 0);
}

// No power-up is used before the saves, so the city counters have to be stored and read back
// correctly without any power-up data beside them. Slot 1 needs 2 bingos in city 3, exactly what
// is added.
TEST_F(DailyTaskBookTest, CityProgressSurvivesSavesOfAPlayerWhoNeverUsedAPowerUp) {
    PlayerData::AddDaubBingos(3, 2);
    PlayerData::saveToFile();
    PlayerData::saveToFile();
    restart();
    EXPECT_EQ(DailyTaskBook::progressValue(*DailyTaskBook::dailyRow(1)), 2);
    EXPECT_EQ(DailyTaskBook::dailyState(1), DailyTaskBook::Ready);
}
