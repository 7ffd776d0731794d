#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "shop/OfferWindow.h"

// The month fund offer: an instant gift and a daily bonus for a month.
class UI_MonthFund : public OfferWindow {
  public:
    static constexpr const char* kTemplate = "Prefabs/uiPrefab/UI_MonthFund";

    std::function<void()> closeCallBack;
    bool isMapEnter = false;  // opened from its lobby button

    static UI_MonthFund* showDialog(engine::Node* parent);

  protected:
    void start() override;

    void taken() override;
    void closed() override;
};
