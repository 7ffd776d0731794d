#pragma once

#include "events/ActiveEvent.h"
#include "events/ProgressGiftWindow.h"

// The journey event's gift, opened from its trade board: map pins fill its bar.
class UI_JourneyGift : public ProgressGiftWindow {
  public:
    static constexpr const char* kTemplate = "Prefabs/uiPrefab/UI_JourneyGift";

    ActiveEvent m_curActive;  // the event it was opened for

    UI_JourneyGift();
    static UI_JourneyGift* showDialog(const ActiveEvent& active);

  protected:
    engine::DateTime eventEnd() const override { return m_curActive.getCloseTime(); }
};
