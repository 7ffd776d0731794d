#pragma once

#include <memory>
#include <string>

#include "core/DailyTables.h"
#include "core/GameData.h"
#include "core/Global.h"
#include "player/PlayerData.h"
#include "player/PlayerTestSupport.h"
#include "rewards/ItemIndex.h"

// The player world with the daily features' tables: a week of sign-in days (day 7 pays three
// rewards), five daily tasks and three achievements with their texts, a three-step online
// chain, and reward kinds for coins, chips, tickets, power-ups and a random box. Saving is on,
// so a reload shows what a restart would.
class DailyRulesFixture : public PlayerFixture {
  protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        PlayerData::setSaveEnabled(true);
        PlayerData::mIsGiftOver = true;  // a restart pays no returning player's gift
        rewardKinds();
        signInWeek();
        tasks();
        onlineChain();
        // The first save of a player moves older per-city counters into their maps.
        PlayerData::saveToFile();
    }

    static void rewardKinds() {
        const std::pair<int, int> kinds[] = {{0, 2},  {3, 2},  {10, 6}, {11, 0},
                                             {12, 1}, {16, 4}, {17, 5}};
        for (auto [id, kind] : kinds) {
            reward row;
            row.id = id;
            row.rewardType = kind;
            row.icon = "Sprite/Item/item_" + std::to_string(id);
            GameData::mRewardTable.set(id, row);
        }
    }

    static void signInWeek() {
        GameData::mDailyRewardData.clear();
        for (int d = 0; d < 7; ++d) {
            dailyRewardData day;
            day.id = d;
            day.rewardId = d == 6 ? std::vector<int>{11, 12, 17} : std::vector<int>{11, 12};
            day.rewardNum =
                d == 6 ? std::vector<int>{5000, 2000, 3} : std::vector<int>{1000 * (d + 1), 99};
            day.iconPath = {"Sprite/Item/item_11", "Sprite/Item/item_12", "Sprite/Item/item_17"};
            GameData::mDailyRewardData.push_back(day);
        }
    }

    static std::shared_ptr<TaskData> task(int id, int type, TaskType kind, int number, int rewardId,
                                          int rewardNum, int points, int island = -1,
                                          const char* key = "rounds") {
        auto t = std::make_shared<TaskData>();
        t->id = id;
        t->type = type;
        t->taskType = kind;
        t->number = number;
        t->rewardType = rewardId;
        t->rewardNum = rewardNum;
        t->weeklyPoint = points;
        t->island = island;
        t->key = key;
        return t;
    }

    // Daily rows 0 to 4 (row 0 is never drawn), then achievements 2000 to 2002.
    static void tasks() {
        GameData::mTaskDataDic.clear();
        Global::mTaskDailyDic.clear();
        Global::mTaskAchievementDic.clear();
        GameData::mTaskContent.clear();
        GameData::mTaskContent.add("rounds", "Play {0} rounds");
        GameData::mTaskContent.add("city", "Win {0} bingos in {1}");
        GameData::mTaskContent.add("coins", "Earn {0} coins");
        const std::shared_ptr<TaskData> rows[] = {
            task(0, 0, TaskType::PlayMatchs, 1, 11, 100, 100),
            task(1, 0, TaskType::PlayMatchs, 3, 11, 500, 200),
            task(2, 0, TaskType::DaubBingosInIsland, 2, 12, 300, 300, 3, "city"),
            task(3, 0, TaskType::EarnCoins, 1000, 0, 2, 400, -1, "coins"),
            task(4, 0, TaskType::PlayMatchs, 1, 17, 1, 500),
            task(2000, 1, TaskType::PlayMatchs, 10, 11, 2000, 0),
            task(2001, 1, TaskType::DaubBingos, 5, 12, 1500, 0),
            task(2002, 1, TaskType::PlayerLv, 5, 17, 2, 0),
        };
        int key = 0;
        for (const auto& row : rows) GameData::mTaskDataDic.add(key++, row);
        Global::getDailyAndAchievementTask();
        PlayerData::taskList = {1, 2, 3, 4, 0, 0, 0, 0};
        PlayerData::taskListState.fill(0);
    }

    static void onlineChain() {
        GameData::mOnlineTimeData.clear();
        const int steps[][3] = {{5, 11, 500}, {10, 12, 300}, {15, 17, 1}};
        for (int i = 0; i < 3; ++i) {
            auto row = std::make_shared<OnlineTimeData>();
            row->m_id = i;
            row->time = steps[i][0];
            row->rewardType = steps[i][1];
            row->rewardNum = steps[i][2];
            GameData::mOnlineTimeData.add(i, row);
        }
        PlayerData::OnlineTimeCount = 0;
        PlayerData::OnlineTIme = engine::TimeSpan::fromMinutes(5);
    }

    // What a restart would find: the state read back from the save file.
    static void restart() {
        PlayerData::resetState();
        PlayerData::loadFromFile();
    }

    static void serverDate(int y, int m, int d) {
        Global::m_serverTime = engine::DateTime::ymd(y, m, d);
        Global::DailyRewardInit();
    }
};
