#pragma once

#include <functional>

#include "core/BaseUI.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"

// The window inviting the player to join the game's group on the social network.
class UI_faceBookGroup : public zub::UI::BaseUI {
  public:
    engine::Ref<engine::Node> root;  // "Canvas/Panel/Bg"; its parent is the dimmer
    engine::Ref<engine::Button> openBtn;
    engine::Ref<engine::Button> closeBtn;
    std::function<void()> callBack;  // runs after the window has closed; set by the opener

    // Loads and shows "Prefabs/uiPrefab/UI_faceBookGroup"; null when it cannot be built.
    static UI_faceBookGroup* showDialog();

  protected:
    void start() override;

  private:
    void openGroup();
    void close();

    float restY_ = 0;  // root's local y in its place
    bool closing_ = false;
};
