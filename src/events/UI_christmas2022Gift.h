#pragma once

#include <cstdint>

#include "events/ProgressGiftWindow.h"

// The Christmas gift: stockings won in rounds fill its bar toward seven milestones.
class UI_christmas2022Gift : public ProgressGiftWindow {
  public:
    static constexpr const char* kTemplate = "Prefabs/uiPrefab/UI_christmas2022Gift";

    int32_t m_id = 0;  // the number it was opened with

    UI_christmas2022Gift();
    static UI_christmas2022Gift* showDialog(int32_t id);
};
