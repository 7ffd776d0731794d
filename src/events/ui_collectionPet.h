#pragma once

#include "events/AlbumWindow.h"

// The pet album: animated pets, the pet gift offer on its sale button, and one event piece for
// a video on leaving.
class ui_collectionPet : public AlbumWindow {
  public:
    static constexpr const char* kTemplate = "Prefabs/uiPrefab/ui_collectionActivity";

    ui_collectionPet() : AlbumWindow({"event5", "", 0.45f, true}) {}
    static ui_collectionPet* ShowView(int dataid) {
        return open<ui_collectionPet>(kTemplate, dataid);
    }

    void closePanel();

  protected:
    const Parts& parts() const override;
    void keySale() override;
    void keyClose() override;
    void opened() override;
};
