#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "shop/OfferWindow.h"

// A single-offer window (the new-player sale and the supply offers): the offer of one shop row.
class ui_luckscale : public OfferWindow {
  public:
    static constexpr const char* kTemplate = "Prefabs/uiPrefab/ui_luckscale";

    std::function<void()> mCloseCallback;  // after taking the offer or on exit

    static ui_luckscale* showDialog(int32_t shopId, engine::Node* parent);

  protected:
    void closed() override;
};
