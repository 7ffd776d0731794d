#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"

namespace engine {
class Text;
}  // namespace engine
namespace zub {
class DataBundle;
}

struct LevelUpReward;

// The level-up window: one page per level gained since the last results screen. Each page shows
// the rewards of the previous, the current and the next level step; the player collects the
// current step once, or takes the doubled collect (a money-priced offer) for twice as much.
// After the last page the window shrinks away and calls mCloseCallback.
class UI_LevelUpWnd : public engine::Component {
  public:
    static constexpr const char* kTemplate = "Prefabs/uiPrefab/UI_LevelUpWnd";
    static constexpr const char* kItemTemplate = "Prefabs/item/levelUpRewardItem";

    std::function<void()> mCloseCallback;
    engine::Ref<engine::Node> m_root;  // "Canvas/Panel/Bg"
    engine::Ref<engine::Node> m_topPart;
    engine::Ref<engine::Node> m_underPart;
    engine::Ref<engine::Node> m_topLeft;
    engine::Ref<engine::Node> m_topRight;
    engine::Ref<engine::Text> m_curLvTxt;
    engine::Ref<engine::Node> m_effect;  // "eff_upgrade"
    engine::Ref<engine::Node> m_prePart;
    engine::Ref<engine::Node> m_nextPart;
    engine::Ref<engine::Node> m_curPart;
    engine::Ref<engine::Node> m_preMask;
    int32_t m_preLv = 1;  // the page shows the step from this level to the next

    // Creates the window at the top of the scene; the caller sets mCloseCallback and calls init.
    static UI_LevelUpWnd* showDialog();

    void init();
    void keyCollect();
    void keyBuy();
    void buySuccess(const std::string& key, zub::DataBundle* db);
    bool isShowLevelUp() const;

    void updateData();
    engine::Routine showSingleLevelUp();
    // Grants the step from level lv through the reward window (twice over when doubled), then
    // calls callBack once the window is closed.
    void receiveReward(int32_t lv, std::function<void()> callBack, bool isDouble);
    // The step from level lv has been granted: the pending level-up moves past it, and is over
    // after the last step.
    void stepGranted(int32_t lv);

    bool closing() const { return closing_; }

  protected:
    void start() override;
    void onDestroy() override;

  private:
    void findElements();
    void fillRewards(const char* container, const LevelUpReward* row);
    void clearRewards();
    void setButtons(bool shown);
    void showWindow(bool shown);
    void takeStep(bool isDouble);
    void nextPage();
    void close();
    engine::Node* under(std::string_view path) const;
    engine::Node* top(std::string_view path) const;

    bool found_ = false;
    bool listening_ = false;
    bool busy_ = false;  // a collect is being granted
    bool closing_ = false;
    engine::Vec3 preHome_{}, nextHome_{}, curHome_{}, effectHome_{};
};
