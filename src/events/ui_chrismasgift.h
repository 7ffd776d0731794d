#pragma once

#include "events/ActiveEvent.h"
#include "events/ProgressGiftWindow.h"

// The Christmas album's gift, opened from the album's sale button: gingerbread fills its bar.
class ui_chrismasgift : public ProgressGiftWindow {
  public:
    static constexpr const char* kTemplate = "Prefabs/uiPrefab/UI_christmasGift";

    ActiveEvent m_curActive;  // the event it was opened for

    ui_chrismasgift();
    static ui_chrismasgift* showDialog(const ActiveEvent& active);

  protected:
    engine::DateTime eventEnd() const override { return m_curActive.getCloseTime(); }
};
