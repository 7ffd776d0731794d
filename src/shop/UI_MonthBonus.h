#pragma once

#include <functional>
#include <string>

#include "engine/base/OrderedMap.h"
#include "shop/OfferWindow.h"

// The daily bonus of the VIP card and the month fund: claimed once a day through the reward
// window.
class UI_MonthBonus : public OfferWindow {
  public:
    static constexpr const char* kTemplate = "Prefabs/uiPrefab/UI_MonthBonus";

    std::function<void()> closeCallBack;  // when the reward window of the claim closes
    std::function<void()> effectAction;   // at once when the bonus is claimed

    static UI_MonthBonus* showDialog(engine::Node* parent);
    // Today's bonus of what the player holds: the VIP card's contents and the month fund's
    // daily part, in that order.
    static engine::OrderedMap<int32_t, int32_t> todaysBonus();

    void keyClaim() override;

  protected:
    void start() override;
    std::string description() const override;
};
