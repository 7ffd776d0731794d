#pragma once

#include <cstdint>

#include "events/ProgressGiftWindow.h"

// The Independence Day gift: fireworks collected in rounds toward its gifts.
class UI_IndependenceGift : public ProgressGiftWindow {
  public:
    static constexpr const char* kTemplate = "Prefabs/uiPrefab/UI_IndependenceGift";

    static UI_IndependenceGift* showDialog(int32_t giftKey) {
        return openGift<UI_IndependenceGift>(giftKey);
    }

  protected:
    int32_t points() const override;
    const char* pointsName() const override { return "Fireworks"; }
};
