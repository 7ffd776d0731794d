#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "shop/OfferWindow.h"

// The summer gift: the last summer pack on sale.
class UI_summer2023 : public OfferWindow {
  public:
    static constexpr const char* kTemplate = "Prefabs/uiPrefab/UI_summer2023";

    std::vector<std::function<void()>> mCloseCallBack;  // callers add to it

    static UI_summer2023* ShowDialog();

  protected:
    void closed() override;
};
