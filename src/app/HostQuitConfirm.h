#pragma once

#include "engine/scene/Component.h"

// The desktop's quit confirmation, in the game window.
class HostQuitConfirm : public engine::Component {
  public:
    static constexpr const char* kTemplate = "Prefabs/desktop/UI_QuitConfirm";

    void keyQuit();    // ends the run after this frame
    void keyCancel();  // closes the window
};
