#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Node;
}

// The announcement of the current timed event: its banner with an enter button, which opens
// the event's board or album, and an exit button.
class UI_activeEventPopUp : public engine::Component {
  public:
    static constexpr const char* kTemplate = "Prefabs/uiPrefab/UI_activeEventPopUp";

    int m_type = -1;  // the event kind shown
    engine::Ref<engine::Node> m_root;
    std::function<void()> mCloseCallBack;

    static UI_activeEventPopUp* showDialog(int TYPE);

    void showPopUp(int type);
    void closePanel();

    // The analytics names of a kind's pop-up, empty for a kind that sends none.
    static std::string showEvent(int kind);
    static std::string tapEvent(int kind);
    static std::string closeEvent(int kind);

  private:
    void enter();
    bool closing_ = false;
};
