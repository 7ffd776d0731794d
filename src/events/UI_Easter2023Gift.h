#pragma once

#include <cstdint>

#include "events/ProgressGiftWindow.h"

// The Easter gift: easter points collected in rounds toward its gifts.
class UI_Easter2023Gift : public ProgressGiftWindow {
  public:
    static constexpr const char* kTemplate = "Prefabs/uiPrefab/UI_easter2023Gift";

    static UI_Easter2023Gift* showDialog(int32_t giftKey) {
        return openGift<UI_Easter2023Gift>(giftKey);
    }

  protected:
    int32_t points() const override;
    const char* pointsName() const override { return "Easter points"; }
};
