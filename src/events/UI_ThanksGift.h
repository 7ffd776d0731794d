#pragma once

#include "events/ActiveEvent.h"
#include "events/ProgressGiftWindow.h"

// The Thanksgiving event's gift, opened from its trade board: maple leaves fill its bar.
class UI_ThanksGift : public ProgressGiftWindow {
  public:
    static constexpr const char* kTemplate = "Prefabs/uiPrefab/UI_ThanksGift";

    ActiveEvent m_curActive;  // the event it was opened for

    UI_ThanksGift();
    static UI_ThanksGift* showDialog(const ActiveEvent& active);

  protected:
    engine::DateTime eventEnd() const override { return m_curActive.getCloseTime(); }
};
