#pragma once

#include <cstdint>

#include "events/ProgressGiftWindow.h"

// The Independence Day gift: fireworks won in rounds fill its bar, and its packs get cheaper at
// each discount step.
class UI_IndependenceGift : public ProgressGiftWindow {
  public:
    static constexpr const char* kTemplate = "Prefabs/uiPrefab/UI_IndependenceGift";

    int32_t m_id = 0;  // the number it was opened with

    UI_IndependenceGift();
    static UI_IndependenceGift* showDialog(int32_t id);
};
