#pragma once

#include "events/ActiveEvent.h"
#include "events/ProgressGiftWindow.h"

// The summer event's gift, opened from its trade board: sunflowers fill its bar.
class UI_SummerGift : public ProgressGiftWindow {
  public:
    static constexpr const char* kTemplate = "Prefabs/uiPrefab/UI_SummerGift";

    ActiveEvent m_curActive;  // the event it was opened for

    UI_SummerGift();
    static UI_SummerGift* showDialog(const ActiveEvent& active);

  protected:
    engine::DateTime eventEnd() const override { return m_curActive.getCloseTime(); }
};
