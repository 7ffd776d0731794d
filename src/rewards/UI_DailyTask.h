#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

struct TaskData;

// The tasks window: the day's four tasks with the four-task gift and the weekly point bar with
// its two chests, the achievements, and the gift-code page. Its rules are DailyTaskBook's; the
// window lays the rows out and binds their buttons.
class UI_DailyTask : public engine::Component {
  public:
    static constexpr const char* kTemplate = "Prefabs/UI_Daily";
    static constexpr const char* kRowTemplate = "Prefabs/uiPrefab/ui_taskbg";
    static constexpr float kRowStep = 72;

    std::function<void()> ExitUI;      // the lobby's continuation when the window goes
    std::function<void()> mOpenEvent;  // opens the free bonus hub
    std::function<void(int32_t)> act;  // moves the map to a city
    int32_t achievementNum = 0;        // achievements ready to claim
    bool ownsPanelFlag = true;  // a copy made only to refresh the states leaves the flag alone

    void keyTab(int tab);
    void keyClose();
    void ClosePanel(int32_t num);
    void BtnGo(const TaskData& data);

    engine::Node* dailyContent() const;
    engine::Node* achievementContent() const;

  protected:
    void start() override;
    void onDestroy() override;

  private:
    void SetDailyTask();
    void RefreshDailyTaskInfo(engine::Node* row, const TaskData& data, int slot);
    void RefreshAchievementTaskInfo();
    void SetAchievementinfo(engine::Node* row, const TaskData& data);
    void RefreshAchievementNum();
    void RefreshProfiler();
    void RefreshWeeklyTaskProgress();
    void refreshChest(int which);
    void fillReward(engine::Node* row, const TaskData& data);
    void claimDaily(engine::Node* row, const TaskData& data, int slot);
    void claimAchievement(engine::Node* row, const TaskData& data);
    void claimGift();
    void claimChest(int which);
    void layOut(engine::Node* content);
    void closeChooser();
    void playOut(std::function<void()> then);

    engine::Node* panel = nullptr;
    bool closing_ = false;
};
