#pragma once

#include <cstdint>

#include "events/ProgressGiftWindow.h"

// The Christmas gift: gingerbread collected in rounds toward its gifts.
class UI_christmas2022Gift : public ProgressGiftWindow {
  public:
    static constexpr const char* kTemplate = "Prefabs/uiPrefab/UI_christmas2022Gift";

    static UI_christmas2022Gift* showDialog(int32_t giftKey) {
        return openGift<UI_christmas2022Gift>(giftKey);
    }

  protected:
    int32_t points() const override;
    const char* pointsName() const override { return "Gingerbread"; }
};
