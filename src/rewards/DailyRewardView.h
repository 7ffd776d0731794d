#pragma once

#include <functional>
#include <string>

#include "engine/base/OrderedMap.h"
#include "shop/OfferWindow.h"

// The seven-day sign-in calendar, in its plain form: today's reward is claimed once and
// granted through the reward window, and the window closes.
class DailyRewardView : public OfferWindow {
  public:
    static constexpr const char* kTemplate = "Prefabs/UI_DailyReward";
    using DialogExit = std::function<void()>;

    DialogExit mCallBack;  // the opener's continuation, once when the window closes

    // Adds an action after those already set.
    void addExit(DialogExit action);

    // Today's reward: the first pair of days 1 to 6, every pair of day 7.
    static engine::OrderedMap<int32_t, int32_t> todaysReward();

    void keyClaim() override;

  protected:
    void start() override;
    void closed() override;
    std::string description() const override;
};
