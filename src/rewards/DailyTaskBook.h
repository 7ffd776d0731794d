#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "rewards/RewardGrant.h"

struct TaskData;

// The rules of the day's four tasks, the achievements, the four-task gift and the two weekly
// chests: what each task reads of the player's counters, its state, and the one claim of each.
// The window only shows what these give.
class DailyTaskBook {
  public:
    static constexpr int32_t kFirstAchievementId = 2000;
    static constexpr int kDailySlots = 4;
    enum State : int32_t { InProgress = 0, Ready = 1, Claimed = 2 };
    enum class Chest { Locked, Ready, Claimed };

    // City names by index; empty for an index outside the map.
    static std::string islandName(int32_t city);
    // The task's text: "{0}" the target, "{1}" the city; empty for an unknown text key.
    static std::string taskText(const TaskData& task);
    // Today's counter for a daily task, the all-time total for an achievement; none for a kind
    // outside the table.
    static std::optional<int32_t> progressValue(const TaskData& task);
    // Progress against the target, 0 to 1; 0 without a progress value.
    static float progressFill(const TaskData& task);

    // The daily row a slot holds; null for an empty slot or a key outside the table.
    static const TaskData* dailyRow(int slot);
    // Re-reads the slot's state from its progress.
    static int32_t dailyState(int slot);
    static int32_t achievementState(const TaskData& task);
    // The filled slots, ready before in progress before claimed.
    static std::vector<int> sortedSlots();
    // Achievements not yet claimed, ready ones first, in table order otherwise.
    static std::vector<const TaskData*> openAchievements();
    static int readyAchievements();

    // Reward ids a task can pay: power-ups but 6 and 7, daub alerts, coins, chips, tickets.
    static bool payable(int32_t rewardId);
    // Claims a ready daily task (its slot) or achievement (its id from 2000): marks it, grants
    // it, adds a daily task's weekly points, one save. False, with nothing changed, otherwise.
    static bool claim(int32_t slotOrId);

    static int claimedDailyTasks();
    static bool giftReady();
    static RewardMap giftReward();
    static bool claimGift();

    // which: 0 the first chest, 1 the second.
    static int32_t chestThreshold(int which);
    static Chest chestState(int which);
    static RewardMap chestReward(int which);
    static bool claimChest(int which);

  private:
    static bool claimDaily(int slot);
    static bool claimAchievement(int32_t id);
    static void grantTaskReward(const TaskData& task);
};
