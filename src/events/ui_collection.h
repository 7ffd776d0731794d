#pragma once

#include "events/AlbumWindow.h"

// The collection album of the Christmas event: its items are pictures, its sale button the
// event's progress gift.
class ui_collection : public AlbumWindow {
  public:
    static constexpr const char* kTemplate = "Prefabs/uiPrefab/ui_collectionActivityCh";

    ui_collection() : AlbumWindow({"event3", "_s", 0.6f, false}) {}
    static ui_collection* ShowView(int dataid) { return open<ui_collection>(kTemplate, dataid); }

  protected:
    const Parts& parts() const override;
    void keySale() override;
    void keyClose() override;
    void opened() override;
};
