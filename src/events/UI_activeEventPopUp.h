#pragma once

#include <cstdint>
#include <string>

#include "shop/OfferWindow.h"

// The announcement of the current timed event. Its enter button leads to the event's board or
// album once those are part of the game; until then it closes, like the close button.
class UI_activeEventPopUp : public OfferWindow {
  public:
    static constexpr const char* kTemplate = "Prefabs/uiPrefab/UI_activeEventPopUp";

    int32_t mType = 0;
    int32_t mKind = -1;  // the event kind announced

    static UI_activeEventPopUp* showDialog(int32_t type, int32_t kind);

    void keyClaim() override { keyClose(); }

  protected:
    void start() override;
    std::string description() const override;
};
