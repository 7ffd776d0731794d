#pragma once

#include <cstdint>

#include "events/ProgressGiftWindow.h"

// The Black Friday gift: its packs get cheaper at each discount step, and it counts down to the
// sale's end, a date its template holds.
class UI_BlackFridayGift : public ProgressGiftWindow {
  public:
    static constexpr const char* kTemplate = "Prefabs/uiPrefab/UI_BlackFridayGift";

    int32_t m_id = 0;  // the number it was opened with

    UI_BlackFridayGift();
    static UI_BlackFridayGift* showDialog(int32_t id);
};
