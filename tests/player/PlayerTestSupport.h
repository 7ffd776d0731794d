#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/GameData.h"
#include "core/Global.h"
#include "core/Hooks.h"
#include "engine/base/Clock.h"
#include "engine/base/Files.h"
#include "engine/base/Random.h"
#include "player/PlayerData.h"
#include "support/CityRows.h"
#include "support/TestUserFolder.h"

// A small world for the player state: four cities of six items with four star levels each, a
// featured room 101, a task table with six daily tasks and achievement rows up to key 39, a
// play-time chain and an album of two rounds. The clock is fixed on Wednesday 11 March 2026,
// 10:00:00 (UTC), the random source seeded, and the user folder a fresh temporary folder.
class PlayerFixture : public ::testing::Test {
  public:
    static constexpr int kCities = 4;
    static constexpr int kDailyTasks = 6;
    static constexpr int kTaskRows = 40;
    static constexpr int kAchievementIdBase = 1000;  // achievement row k has id 1000 + k

  protected:
    void SetUp() override {
        engine::Clock::setFixed(engine::DateTime::ymd(2026, 3, 11, 10, 0, 0));
        engine::Random::seed(7);
        Global::mWritePath = userDir_.path().string() + "/playerData";
        Global::m_serverTime = engine::DateTime::ymd(2000, 1, 1);
        Global::m_preLv = 1;
        Global::statsEnable = false;
        PlayerHooks::clear();
        buildTables();
        PlayerData::resetState();
    }

    void TearDown() override {
        PlayerData::resetState();
        PlayerHooks::clear();
        GameData::clearAll();
        Global::mTaskDailyDic.clear();
        Global::mTaskAchievementDic.clear();
        Global::mMaxLevel = 0;
        Global::m_serverTime = engine::DateTime::ymd(2000, 1, 1);
        engine::Clock::useSystem();
    }

    static void buildTables() {
        GameData::clearAll();
        Global::mMaxLevel = kCities;
        const int unlock[kCities] = {1, 3, 6, 10};
        for (int c = 0; c < kCities; ++c) {
            levelData room;
            room.mId = c;
            room.mLevel = unlock[c];
            testsupport::addCity(room);
        }
        levelData featured;
        featured.mId = 101;
        featured.mLevel = 1;
        GameData::mLevelData.add(101, featured);
        for (int k = 0; k < kTaskRows; ++k) {
            auto task = std::make_shared<TaskData>();
            task->id = k < kDailyTasks ? k : kAchievementIdBase + k;
            task->type = k < kDailyTasks ? 0 : 1;
            GameData::mTaskDataDic.add(k, task);
        }
        Global::getDailyAndAchievementTask();
        auto step = std::make_shared<OnlineTimeData>();
        step->time = 5;
        GameData::mOnlineTimeData.add(0, step);
        for (int lv = 0; lv < 3; ++lv) {
            LevelUpReward reward;
            reward.m_id = lv;
            reward.m_level = lv;
            GameData::mlevelUpRewards.push_back(reward);
        }
        for (int r = 0; r < 2; ++r) {
            auto round = std::make_shared<CollectionActivityData>();
            round->id = r;
            for (int p = 0; p < 2; ++p) {
                auto page = std::make_shared<CollectionActivityPageData>();
                page->id = p;
                for (int i = 0; i < 4; ++i)
                    page->ItemDatas.add(i, std::make_shared<CollectionActivityItemData>());
                round->pageDIc.add(p, page);
            }
            GameData::mCollectionActivityData.add(r, round);
        }
    }

    std::string savePath() const { return PlayerData::savePath(); }

    std::vector<uint8_t> fileBytes() const {
        return engine::Files::readAll(savePath()).value_or(std::vector<uint8_t>{});
    }

    void writeFile(const std::vector<uint8_t>& bytes) const {
        ASSERT_TRUE(engine::Files::writeAtomic(savePath(), std::span<const uint8_t>(bytes)));
    }

    // Files in the user folder whose name starts with prefix.
    std::vector<std::filesystem::path> filesStartingWith(const std::string& prefix) const {
        std::vector<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::directory_iterator(userDir_.path())) {
            if (entry.path().filename().string().rfind(prefix, 0) == 0)
                found.push_back(entry.path());
        }
        return found;
    }

    testsupport::TestUserFolder userDir_;
};
