#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "shop/OfferWindow.h"

// A single-offer window opened at the top level; its child "Canvas" may be raised by the caller.
class UI_CommonGiftWnd : public OfferWindow {
  public:
    static constexpr const char* kTemplate = "Prefabs/uiPrefab/UI_CommonGiftWnd";

    std::vector<std::function<void()>> mCloseCallBack;  // before it is destroyed; callers add
    std::function<void()> mRewardCallBack;              // once the offer is taken and granted

    static UI_CommonGiftWnd* showDialog(int32_t shopId);

  protected:
    void taken() override;

    void closed() override;
};
