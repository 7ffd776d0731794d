#pragma once

#include <cstdint>
#include <functional>

#include "engine/scene/Component.h"
#include "rewards/RewardGrant.h"

namespace engine {
class Node;
}

// Type of today's claim: the VIP card's, the month fund's or both.
enum MonthBonus { BONUS_NONE = -1, BONUS_VIP = 0, BONUS_MONTH = 1, BONUS_MIX = 2, BONUS_MAX = 3 };

// The daily bonus of the VIP card (33) and the month fund (45): one claim a day, shown as the
// bonus's picture and its rewards, granted through the reward window. It has no close button.
class UI_MonthBonus : public engine::Component {
  public:
    static constexpr const char* kTemplate = "Prefabs/uiPrefab/UI_MonthBonus";

    MonthBonus m_curType = BONUS_NONE;
    std::function<void()> effectAction;   // right after the claim
    std::function<void()> closeCallBack;  // when the claim's reward window closes

    static UI_MonthBonus* showDialog(engine::Node* parent);
    // The type of today's claim from the offers taken.
    static MonthBonus typeOfToday();
    // What the claim of that type grants: the VIP bonus, then the fund's daily bonus.
    static RewardMap bonusOf(MonthBonus type);

    void init();
    void keyClaim();

  protected:
    void start() override;

  private:
    engine::Node* m_root = nullptr;
    RewardMap rewards_;
    bool claimed_ = false;
};
