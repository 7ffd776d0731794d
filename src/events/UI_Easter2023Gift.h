#pragma once

#include <cstdint>

#include "events/ProgressGiftWindow.h"

// The Easter gift: eggs won in rounds fill its bar toward seven milestones.
class UI_Easter2023Gift : public ProgressGiftWindow {
  public:
    static constexpr const char* kTemplate = "Prefabs/uiPrefab/UI_easter2023Gift";

    int32_t m_id = 0;  // the number it was opened with

    UI_Easter2023Gift();
    static UI_Easter2023Gift* showDialog(int32_t id);
};
